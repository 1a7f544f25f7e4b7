// The framework's pixel buffers as Qt's images.
#pragma once

#include "../Pixels.h"

#include <QImage>

namespace vcl::qt {

// A copy that owns its pixels, in the buffer's own layout.
inline QImage toQImage(const TPixelBuffer& pixels) {
    if (pixels.Empty()) return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.Pixels.data()), pixels.Width, pixels.Height,
                  static_cast<qsizetype>(pixels.Width) * 4,
                  pixels.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        .copy();
}

}  // namespace vcl::qt
