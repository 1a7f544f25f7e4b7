// Pictures and panels.
#pragma once

#include "Controls.h"

#include <QImage>

namespace vcl {

// Shows a picture at its own size from its top-left corner, cut off at the
// control's edges.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    const QImage& Picture() const { return picture_; }
    void SetPicture(QImage picture);
    void Paint(QPainter& painter) const override;

private:
    QImage picture_;
};

// A windowed control with a raised bevel that holds other controls.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name, int bevelWidth = 2);
};

}  // namespace vcl
