/*
 * Implements the framework's drawing calls on a borrowed QPainter, converting bounds and colours
 * into Qt's types. PushClip saves the painter's whole state and PopClip restores it, so the two
 * must pair, and a font, pen or render hint set between them is undone too.
 */
#include "Canvas.h"

#include "Style.h"
#include "Text.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace vcl::qt {

namespace {

QRect rectOf(const TBounds& bounds) { return {bounds.Left, bounds.Top, bounds.Width, bounds.Height}; }

}  // namespace

void Canvas::FillRect(const TBounds& rect, TColor color) { painter_.fillRect(rectOf(rect), colorOf(color)); }

void Canvas::DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) {
    painter_.setFont(fontOf(font));
    painter_.setPen(colorOf(font.Color));
    // Text is laid out from the rectangle's top, centred or left-aligned, wrapped at words or kept
    // on one line.
    const int flags = Qt::AlignTop | (format.Centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                      (format.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter_.drawText(rectOf(rect), flags, toQString(text));
}

int Canvas::TextWidth(std::string_view text, const TFont& font) {
    painter_.setFont(fontOf(font));
    // Measured with the same font set on the painter that drawing uses.
    return painter_.fontMetrics().horizontalAdvance(toQString(text));
}

void Canvas::DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) {
    // The buffer's layout is Qt's own 32-bit one: drawn without a copy.
    const QImage image(reinterpret_cast<const uchar*>(pixels.Pixels.data()), pixels.Width, pixels.Height,
                       static_cast<qsizetype>(pixels.Width) * 4,
                       pixels.HasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // At a ratio that is not a whole multiple of the picture's scale the
    // pixels are resampled rather than repeated or dropped unevenly.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(destination.Left, destination.Top, destination.Width, destination.Height);
    // A 32×32 source drawn to (10, 20, 32, 32) is drawn unscaled at a point; any fractional or
    // resized target is scaled into the rectangle.
    if (target == QRectF(target.toRect()) && target.size() == QSizeF(source.Width, source.Height))
        painter_.drawImage(target.topLeft().toPoint(), image, rectOf(source));
    else
        painter_.drawImage(target, image, QRectF(rectOf(source)));
}

double Canvas::PixelRatio() const { return painter_.device()->devicePixelRatio(); }

TBounds Canvas::ClipBounds() const {
    // Without clipping, the whole device counts; a clip's bounding box is widened outward to whole
    // pixels.
    const QRect clip = painter_.hasClipping() ? painter_.clipBoundingRect().toAlignedRect()
                                              : QRect(0, 0, painter_.device()->width(), painter_.device()->height());
    return {clip.x(), clip.y(), clip.width(), clip.height()};
}

void Canvas::PushClip(const TBounds& rect) {
    painter_.save();
    painter_.setClipRect(rectOf(rect), Qt::IntersectClip);
}

void Canvas::PopClip() { painter_.restore(); }

}  // namespace vcl::qt
