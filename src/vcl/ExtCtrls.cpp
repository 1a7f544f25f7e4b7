#include "ExtCtrls.h"

#include "qt/Surface.h"

#include <QPainter>

namespace vcl {

void TImage::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    Invalidate();
}

void TImage::Paint(QPainter& painter) const { painter.drawImage(Left(), Top(), picture_); }

TPanel::TPanel(TWinControl* parent, std::string_view name, int bevelWidth)
    : TWinControl(parent, name, std::make_unique<qt::Surface>(*this, bevelWidth, parent->Handle())) {}

}  // namespace vcl
