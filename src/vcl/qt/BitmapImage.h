// Windows bitmaps and icons, read by our own code: Qt's image readers would
// scan and load every image-format plugin the first time they are used.
#pragma once

#include <QImage>
#include <span>
#include <vector>

namespace vcl::qt {

// A .bmp file of 1, 4, 8, 24 or 32 bits per pixel, uncompressed. Returns a
// null image when the bytes are not such a bitmap.
QImage decodeBitmap(std::span<const unsigned char> bytes);

// The pictures of a .ico file, one per size, each from the entry with the
// most colours, with the icon's mask as alpha. Entries that are not
// uncompressed bitmaps are left out; damaged data gives no pictures.
std::vector<QImage> decodeIcon(std::span<const unsigned char> bytes);

} // namespace vcl::qt
