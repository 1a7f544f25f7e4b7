#include "ExtCtrls.h"

#include "FormDescription.h"
#include "qt/Surface.h"

#include <QPainter>

namespace vcl {

const QImage& TImage::Picture() const {
    if (!pendingResource_.empty()) {
        picture_ = loadPicture(pendingResource_);
        pendingResource_.clear();
    }
    return picture_;
}

void TImage::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    pendingResource_.clear();
    Invalidate();
}

void TImage::SetPictureResource(std::string_view resource) {
    picture_ = QImage();
    pendingResource_ = resource;
    Invalidate();
}

void TImage::Paint(QPainter& painter) const { painter.drawImage(Left(), Top(), Picture()); }

TPanel::TPanel(TWinControl* parent, std::string_view name, int bevelWidth)
    : TWinControl(parent, name, std::make_unique<qt::Surface>(*this, bevelWidth, parent->Handle())) {}

}  // namespace vcl
