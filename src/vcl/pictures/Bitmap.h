// Windows bitmaps and icons, read by our own code, with no toolkit: the same
// reader serves every platform, and a toolkit's image readers may load every
// image-format plugin the first time they are used.
#pragma once

#include "../Pixels.h"

#include <span>
#include <vector>

namespace vcl {

// A .bmp file of 1, 4, 8, 24 or 32 bits per pixel, uncompressed. Returns an
// empty buffer when the bytes are not such a bitmap.
TPixelBuffer decodeBitmap(std::span<const unsigned char> bytes);

// The pictures of a .ico file, one per size, each from the entry with the
// most colours, with the icon's mask as alpha. Entries that are not
// uncompressed bitmaps are left out; damaged data gives no pictures.
std::vector<TPixelBuffer> decodeIcon(std::span<const unsigned char> bytes);

} // namespace vcl
