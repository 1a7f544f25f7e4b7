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

}  // namespace vcl
