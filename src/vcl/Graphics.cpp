/*
 * Loads embedded JPEGs, bitmaps and icons and paints pictures, each with its scale-2 companion
 * beside it. TPicture keeps the JPEG bytes of both scales from construction. On each paint it
 * decodes only the clipped part, through decodeJpegArea, from whichever scale wantsPictureAt2x
 * picks. Other pictures go once through loadPicture and stay in decoded_. loadIcon merges the
 * sizes of an icon and its companion.
 */
#include "Graphics.h"

#include "Application.h"
#include "pictures/Bitmap.h"
#include "pictures/Jpeg.h"

#include <algorithm>

namespace vcl {

// A dot counts only after the last slash: ":/a.b/pic" has no extension and becomes ":/a.b/pic@2x".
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

bool wantsPictureAt2x(double pixelRatio) { return pixelRatio >= 1.5; }

// Only the two-byte JPEG start-of-image marker is checked; anything else goes to the bitmap
// decoder.
bool isJpeg(std::span<const unsigned char> bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

TPixelBuffer loadPicture(std::string_view resource) {
    const std::span<const unsigned char> bytes = WidgetSet().EmbeddedBytes(resource);
    return isJpeg(bytes) ? decodeJpeg(bytes) : decodeBitmap(bytes);
}

std::vector<TPixelBuffer> loadIcon(std::string_view resource) {
    std::vector<TPixelBuffer> pictures = decodeIcon(WidgetSet().EmbeddedBytes(resource));
    // The scale-2 companion adds the larger sizes that dense screens and
    // task switchers ask for; where both have a size, the icon's own stays.
    for (TPixelBuffer& larger : decodeIcon(WidgetSet().EmbeddedBytes(resourceAt2x(resource)))) {
        const bool known = std::any_of(pictures.begin(), pictures.end(), [&](const TPixelBuffer& picture) {
            return picture.Width == larger.Width && picture.Height == larger.Height;
        });
        if (!known) pictures.push_back(std::move(larger));
    }
    return pictures;
}

TPixelBuffer withTransparentGround(TPixelBuffer glyph) {
    if (glyph.Empty()) return glyph;
    const std::uint32_t ground = glyph.At(0, glyph.Height - 1);
    // Alpha is forced to full on every kept pixel because HasAlpha now makes the alpha bytes
    // count, and a bitmap's may be zero.
    for (std::uint32_t& pixel : glyph.Pixels) pixel = pixel == ground ? 0 : pixel | 0xFF000000u;
    glyph.HasAlpha = true;
    return glyph;
}

TPicture::TPicture(std::string_view resource) : resource_(resource) {
    const std::span<const unsigned char> bytes = WidgetSet().EmbeddedBytes(resource);
    if (!isJpeg(bytes)) return;
    jpeg_ = bytes;
    jpegAt2x_ = WidgetSet().EmbeddedBytes(resourceAt2x(resource));
}

void TPicture::Paint(TCanvas& canvas, const TBounds& place) const {
    if (jpeg_.empty()) {
        // An empty result is not kept, so a picture that fails to decode is tried again on the
        // next paint.
        if (decoded_.Empty()) decoded_ = loadPicture(resource_);
        if (decoded_.Empty()) return;
        canvas.DrawPixels(decoded_, {0, 0, decoded_.Width, decoded_.Height},
                          {double(place.Left), double(place.Top), double(decoded_.Width), double(decoded_.Height)});
        return;
    }
    // The part of the picture the paint needs, in the picture's coordinates.
    const TBounds needed = intersection(canvas.ClipBounds(), place);
    if (needed.Empty()) return;
    // With place at (100,50) and a clip of (120,60,40,30) inside it, area is (20,10,40,30).
    const TBounds area{needed.Left - place.Left, needed.Top - place.Top, needed.Width, needed.Height};
    // From the scale-2 companion where the device wants it: each of its
    // pixels is half a logical one.
    const bool sharp = isJpeg(jpegAt2x_) && wantsPictureAt2x(canvas.PixelRatio());
    const double scale = sharp ? 0.5 : 1.0;
    // The companion's coordinates are doubled, so that area becomes (40,20,80,60) there. A band
    // placed at X 40 in it is drawn at 100 + 40 × 0.5 = 120.
    const TBounds decoded = sharp ? TBounds{area.Left * 2, area.Top * 2, area.Width * 2, area.Height * 2} : area;
    decodeJpegArea(sharp ? jpegAt2x_ : jpeg_, decoded, [&](const TPixelBuffer& band, const TBounds& source, TPoint at) {
        canvas.DrawPixels(band, source,
                          {place.Left + at.X * scale, place.Top + at.Y * scale, source.Width * scale,
                           source.Height * scale});
    });
}

}  // namespace vcl
