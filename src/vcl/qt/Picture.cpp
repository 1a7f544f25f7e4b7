/*
 * Keeps a JPEG as its embedded bytes and decodes it on each paint; any other picture is decoded on
 * first paint and cached.
 */
#include "Picture.h"

#include "Resources.h"
#include "ScaledPicture.h"

#include <QPainter>

namespace vcl::qt {

Picture::Picture(std::string_view resource) : resource_(resource) {
    const QByteArray bytes = embeddedBytes(resource);
    if (!isJpeg(bytes)) return;
    jpeg_ = bytes;
    jpegAt2x_ = embeddedBytes(resourceAt2x(resource));
}

void Picture::paint(QPainter& painter, QRect place) const {
    if (jpeg_.isEmpty()) {
        if (decoded_.isNull()) decoded_ = loadPicture(resource_);
        painter.drawImage(place.topLeft(), decoded_);
        return;
    }
    // Only the clipped part of the place is decoded: place at (10,10) with clip (30,30,5,5) gives
    // area (20,20,5,5) in picture coordinates.
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect().intersected(place) : place;
    paintJpegPicture(painter, place.topLeft(), area.translated(-place.topLeft()), jpeg_, jpegAt2x_);
}

}  // namespace vcl::qt
