/*
 * Builds the picture button and loads its glyph, and does the arithmetic that places a push
 * button's glyph and focus frame.
 */
#include "Buttons.h"

#include "Application.h"
#include "Graphics.h"

namespace vcl {

TBitBtn::TBitBtn(TWinControl* parent, std::string_view name)
    : TButton(parent, name, WidgetSet().CreatePictureButton(*this, name, parent->Handle())) {}

// Built with a picture button as its native window, always.
void TBitBtn::SetGlyph(std::string_view resource) {
    auto& button = static_cast<TNativePictureButton&>(Handle());
    button.SetGlyph(withTransparentGround(loadPicture(resource)), withTransparentGround(loadPicture(resourceAt2x(resource))));
}

// The +1 rounds odd slack up: for 75×25 held with a 16×16 glyph, the glyph sits at ((60/2)+1,
// (10/2)+1) = (31, 6), and the focus frame is {4, 4, 67, 17}.
TButtonFace buttonFace(int width, int height, bool held, int glyphWidth, int glyphHeight) {
    constexpr int kFocusInset = 4;
    const int shift = held ? 1 : 0;
    return {.Shift = shift,
            .Glyph = {(width - glyphWidth + 1) / 2 + shift, (height - glyphHeight + 1) / 2 + shift, glyphWidth, glyphHeight},
            .FocusFrame = {kFocusInset, kFocusInset, width - 2 * kFocusInset, height - 2 * kFocusInset}};
}

}  // namespace vcl
