#include "ExtCtrls.h"

#include "qt/Picture.h"
#include "qt/Surface.h"

#include <QPainter>

namespace vcl {

TImage::TImage(TWinControl* parent, std::string_view name) : TGraphicControl(parent, name) {}

TImage::~TImage() = default;

void TImage::SetPicture(std::string_view resource) {
    picture_ = std::make_unique<qt::Picture>(resource);
    Invalidate();
}

void TImage::Paint(QPainter& painter) const {
    if (picture_) picture_->paint(painter, QRect(Left(), Top(), Width(), Height()));
}

TPanel::TPanel(TWinControl* parent, std::string_view name, int bevelWidth)
    : TWinControl(parent, name, std::make_unique<qt::Surface>(*this, bevelWidth, parent->Handle())) {}

}  // namespace vcl
