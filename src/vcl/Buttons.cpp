#include "Buttons.h"

#include "qt/PushButton.h"
#include "qt/Resources.h"
#include "qt/ScaledPicture.h"

namespace vcl {

TBitBtn::TBitBtn(TWinControl* parent, std::string_view name)
    : TButton(parent, name, std::make_unique<qt::PictureButton>(*this, parent->Handle())) {}

void TBitBtn::SetGlyph(std::string_view resource) {
    static_cast<qt::PictureButton*>(Handle())->setGlyph(qt::loadPicture(resource),
                                                         qt::loadPicture(qt::resourceAt2x(resource)));
}

}  // namespace vcl
