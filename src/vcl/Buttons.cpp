#include "Buttons.h"

#include "qt/PushButton.h"

namespace vcl {

TBitBtn::TBitBtn(TWinControl* parent, std::string_view name)
    : TButton(parent, name, std::make_unique<qt::PictureButton>(*this, parent->Handle())) {}

void TBitBtn::SetGlyph(const QImage& glyph) { static_cast<qt::PictureButton*>(Handle())->setGlyph(glyph); }

}  // namespace vcl
