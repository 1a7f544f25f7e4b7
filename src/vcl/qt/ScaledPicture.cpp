/*
 * Names the scale-2 companion of a picture and uses the device's pixel ratio to choose which of
 * the two JPEGs paints a logical area.
 */
#include "ScaledPicture.h"

#include "JpegImage.h"
#include "Resources.h"

#include <QPaintDevice>
#include <QPainter>

namespace vcl::qt {

std::string resourceAt2x(std::string_view resource) {
    const std::size_t slash = resource.rfind('/');
    const std::size_t dot = resource.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const std::size_t at = hasExtension ? dot : resource.size();
    std::string name(resource.substr(0, at));
    name += "@2x";
    name += resource.substr(at);
    return name;
}

bool wantsPictureAt2x(qreal devicePixelRatio) { return devicePixelRatio >= 1.5; }

bool paintJpegPicture(QPainter& painter, QPoint origin, QRect area, const QByteArray& bytes,
                      const QByteArray& bytesAt2x) {
    // At a ratio that is not a whole multiple of the picture's scale the
    // pixels are resampled rather than repeated or dropped unevenly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isJpeg(bytesAt2x) || !wantsPictureAt2x(painter.device()->devicePixelRatio()))
        return paintJpeg(painter, origin, area, unsignedBytes(bytes));
    painter.save();
    painter.translate(origin);
    painter.scale(0.5, 0.5);
    // Under the half scale the area is doubled into scale-2 pixels: area (10,20,30,40) decodes
    // (20,40,60,80), which is drawn back at its logical size.
    const bool painted = paintJpeg(painter, QPoint(), QRect(area.topLeft() * 2, area.size() * 2), unsignedBytes(bytesAt2x));
    painter.restore();
    return painted;
}

}  // namespace vcl::qt
