// Decoding the JPEG pictures held in the program, with libjpeg called
// directly: no toolkit, the same code on every platform.
#pragma once

#include "../Pixels.h"
#include "../Types.h"

#include <functional>
#include <span>

namespace vcl {

// Decodes a JPEG picture held in memory at full size and in full colour.
// Returns an empty buffer when the bytes are not a complete, valid JPEG;
// libjpeg's complaints never end the program.
TPixelBuffer decodeJpeg(std::span<const unsigned char> bytes);

// Receives one band of decoded rows: the part `source` of `band` is the part
// of the picture whose top-left corner is `at`.
using JpegBandSink = std::function<void(const TPixelBuffer& band, const TBounds& source, TPoint at)>;

// Decodes the part `area` of a JPEG picture, only the rows and columns the
// area needs, a band of rows at a time: the whole picture is never held
// decoded. Returns false, having handed on at most part of the area, when the
// bytes are not a valid JPEG.
bool decodeJpegArea(std::span<const unsigned char> bytes, const TBounds& area, const JpegBandSink& draw);

} // namespace vcl
