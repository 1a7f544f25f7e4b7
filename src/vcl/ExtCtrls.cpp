#include "ExtCtrls.h"

#include "Resources.h"
#include "qt/ScaledPicture.h"
#include "qt/Surface.h"

#include <QPainter>

namespace vcl {

const QImage& TImage::Picture() const {
    if (picture_.isNull() && !resource_.empty())
        picture_ = loadPicture(resource_);
    return picture_;
}

void TImage::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    resource_.clear();
    jpeg_.clear();
    Invalidate();
}

void TImage::SetPictureResource(std::string_view resource) {
    picture_ = QImage();
    resource_ = resource;
    const QByteArray bytes = embeddedBytes(resource);
    jpeg_ = isJpeg(bytes) ? bytes : QByteArray();
    Invalidate();
}

void TImage::Paint(QPainter& painter) const {
    if (!picture_.isNull() || jpeg_.isEmpty()) {
        painter.drawImage(Left(), Top(), Picture());
        return;
    }
    const QRect place(Left(), Top(), Width(), Height());
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect().intersected(place) : place;
    qt::paintJpegPicture(painter, place.topLeft(), area.translated(-place.topLeft()), jpeg_, resource_);
}

TPanel::TPanel(TWinControl* parent, std::string_view name, int bevelWidth)
    : TWinControl(parent, name, std::make_unique<qt::Surface>(*this, bevelWidth, parent->Handle())) {}

}  // namespace vcl
