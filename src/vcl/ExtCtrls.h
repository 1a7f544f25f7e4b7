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

    const QImage& Picture() const;
    void SetPicture(QImage picture);
    // Shows an embedded picture, decoded only when first needed: a window
    // that is never shown costs no decoding.
    void SetPictureResource(std::string_view resource);
    void Paint(QPainter& painter) const override;

private:
    // Decoded on demand from pendingResource_, hence mutable.
    mutable QImage picture_;
    mutable AnsiString pendingResource_;
};

// A windowed control with a raised bevel that holds other controls.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name, int bevelWidth = 2);
};

}  // namespace vcl
