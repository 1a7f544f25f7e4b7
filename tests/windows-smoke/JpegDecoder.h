// Decoding a JPEG held in memory with libjpeg-turbo, for the Windows smoke
// programs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A picture as 8-bit RGB triples, rows from the top, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes a whole JPEG. A damaged or unsupported file gives false and
// libjpeg's message in `error`; libjpeg's warnings are ignored.
bool decodeJpeg(std::span<const std::uint8_t> bytes, RgbImage& image, std::string& error);
