// A picture as plain pixels: what the decoders produce and what a canvas draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vcl {

// A pixel as a native 32-bit word 0xAARRGGBB: in memory on a little-endian
// machine blue, green, red, alpha, the layout both toolkits draw without
// converting.
constexpr std::uint32_t argb(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return std::uint32_t{alpha} << 24 | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue;
}

struct TPixelBuffer {
    int Width = 0;
    int Height = 0;
    // Whether the alpha bytes count; without it every pixel is opaque.
    bool HasAlpha = false;
    // Row by row from the top, Width pixels each.
    std::vector<std::uint32_t> Pixels;

    TPixelBuffer() = default;
    TPixelBuffer(int width, int height, bool hasAlpha)
        : Width(width), Height(height), HasAlpha(hasAlpha),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    bool Empty() const { return Pixels.empty(); }
    std::uint32_t* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width); }
    const std::uint32_t* Row(int y) const {
        return Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Width);
    }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
};

}  // namespace vcl
