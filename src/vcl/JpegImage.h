#pragma once

#include <QImage>

#include <span>

namespace vcl {

// Decodes a JPEG picture held in memory at full size and in full colour.
// Returns a null image when the bytes are not a complete, valid JPEG;
// libjpeg's complaints never end the program.
QImage decodeJpeg(std::span<const unsigned char> bytes);

} // namespace vcl
