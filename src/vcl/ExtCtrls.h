// Pictures and panels.
#pragma once

#include "Controls.h"

#include <memory>

namespace vcl {

namespace qt {
class Picture;
}

// Shows an embedded picture at its own size from its top-left corner, cut off
// at the control's edges.
class TImage : public TGraphicControl {
public:
    TImage(TWinControl* parent, std::string_view name);
    ~TImage() override;

    // The picture by its resource name; it is decoded only where it is painted.
    void SetPicture(std::string_view resource);
    void Paint(QPainter& painter) const override;

private:
    std::unique_ptr<qt::Picture> picture_;
};

// A windowed control with a raised bevel that holds other controls.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name, int bevelWidth = 2);
};

}  // namespace vcl
