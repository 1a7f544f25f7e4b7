// Pictures and panels.
#pragma once

#include "Controls.h"
#include "Graphics.h"

#include <memory>

namespace vcl {

// Shows an embedded picture at its own size from its top-left corner, cut off
// at the control's edges.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    // The picture by its resource name; it is decoded only where it is painted.
    void SetPicture(std::string_view resource);
    void Paint(TCanvas& canvas) const override;
    // A picture tells a listener nothing unless its design names it.
    TAccessibleRole KindAccessibleRole() const override {
        return AccessibleName().empty() ? TAccessibleRole::None : TAccessibleRole::Image;
    }

private:
    std::unique_ptr<TPicture> picture_;
};

// A windowed control with a raised bevel that holds other controls. While it
// has the focus the arrow keys pass it on; Enter and Space do nothing there.
class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name, int bevelWidth = 2);

    bool KeyDown(TKey key) override;
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Pane; }

protected:
    void PaintBackground(TCanvas& canvas) const override;

private:
    int bevelWidth_;
};

}  // namespace vcl
