#include "ExtCtrls.h"

#include "Application.h"
#include "Focus.h"

namespace vcl {

void TImage::SetPicture(std::string_view resource) {
    picture_ = std::make_unique<TPicture>(resource);
    Invalidate();
}

void TImage::Paint(TCanvas& canvas) const {
    if (picture_) picture_->Paint(canvas, Bounds());
}

TPanel::TPanel(TWinControl* parent, std::string_view name, int bevelWidth)
    : TWinControl(parent, name, WidgetSet().CreatePanel(*this, name, parent->Handle())), bevelWidth_(bevelWidth) {}

bool TPanel::KeyDown(TKey key) { return moveFocusByArrow(*this, key); }

void TPanel::PaintBackground(TCanvas& canvas) const {
    TWinControl::PaintBackground(canvas);
    // Bands filled up to the edge rather than lines along it: at a fractional
    // scale a line falls short of the edge and leaves a hairline of face
    // colour outside the bevel.
    for (int i = 0; i < bevelWidth_; ++i) {
        const TBounds edge{i, i, Width() - 2 * i, Height() - 2 * i};
        canvas.FillRect({edge.Left, edge.Top, edge.Width - 1, 1}, clBtnHighlight);
        canvas.FillRect({edge.Left, edge.Top, 1, edge.Height - 1}, clBtnHighlight);
        canvas.FillRect({edge.Left, edge.Bottom() - 1, edge.Width, 1}, clBtnShadow);
        canvas.FillRect({edge.Right() - 1, edge.Top, 1, edge.Height}, clBtnShadow);
    }
}

}  // namespace vcl
