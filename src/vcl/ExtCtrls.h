// Pictures and panels.
#pragma once

#include "Controls.h"

#include <QByteArray>
#include <QImage>

namespace vcl {

// Shows a picture at its own size from its top-left corner, cut off at the
// control's edges.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    const QImage& Picture() const;
    void SetPicture(QImage picture);
    // Shows an embedded picture. A JPEG is decoded while painting, only where
    // the paint needs it, and never kept decoded; other pictures are decoded
    // when first needed. A window never shown costs no decoding.
    void SetPictureResource(std::string_view resource);
    void Paint(QPainter& painter) const override;

private:
    // The picture set, or the embedded one decoded when asked for.
    mutable QImage picture_;
    AnsiString resource_;
    QByteArray jpeg_;
};

// A windowed control with a raised bevel that holds other controls.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name, int bevelWidth = 2);
};

}  // namespace vcl
