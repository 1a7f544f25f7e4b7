#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace picgen {

using Bytes = std::vector<unsigned char>;

// Baseline JFIF JPEG with three YCbCr components. With fullChroma the colour
// planes are not subsampled, which keeps sharp coloured edges clean.
Bytes encodeJpeg(const QImage& image, int quality, bool fullChroma);

// Uncompressed (BI_RGB) 24-bit Windows bitmap, rows bottom-up.
Bytes encodeBmp24(const QImage& image);

// One image of an icon: palette indices (4 or 8 bits per pixel) or colours
// with alpha (32 bits per pixel) row by row from the top, and a transparency
// flag per pixel that becomes the 1-bit AND mask.
struct IconImage {
    int size = 0;
    int bitsPerPixel = 0;             // 4, 8 or 32
    std::vector<QRgb> palette;        // 16 or 256 entries; none at 32 bits
    std::vector<std::uint8_t> indices;
    std::vector<QRgb> colours;        // 32 bits only: non-premultiplied ARGB
    std::vector<bool> transparent;
};

// Windows icon file holding the images in the given order, each stored as a
// BITMAPINFOHEADER with doubled height, palette, XOR bitmap and AND mask.
Bytes encodeIco(const std::vector<IconImage>& images);

void writeFile(const std::filesystem::path& path, const Bytes& bytes);

} // namespace picgen
