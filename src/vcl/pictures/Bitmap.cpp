/*
 * Decodes Windows bitmap and icon bytes into pixel buffers. Every field read goes through Reader,
 * which returns 0 and records a failure when it reads past the end, so callers read several fields
 * and check ok() once. readDib parses an info header into a Dib that holds the palette and pixel
 * offsets. decodeDib checks that those ranges fit, converts each pixel, and for icons without
 * alpha applies the 1-bit mask. decodeBitmap and decodeIcon supply the header and pixel offsets
 * from their own file headers.
 */
#include "Bitmap.h"

#include <cstdint>
#include <map>
#include <optional>

namespace vcl {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
// Far beyond any picture we embed; keeps size arithmetic small.
constexpr std::int64_t kLargestSide = 1 << 14;

// Little-endian fields read with bounds checks: a read past the end makes
// the whole reader fail instead of touching memory beyond the bytes.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // The test is written as count <= size - offset so that a large offset plus count cannot wrap
    // around.
    bool has(std::size_t offset, std::size_t count) const { return offset <= bytes_.size() && count <= bytes_.size() - offset; }
    std::uint32_t u8(std::size_t at) const { return has(at, 1) ? bytes_[at] : fail(); }
    std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    bool ok() const { return ok_; }
    std::span<const unsigned char> bytes() const { return bytes_; }

private:
    std::uint32_t fail() const {
        ok_ = false;
        return 0;
    }

    std::span<const unsigned char> bytes_;
    mutable bool ok_ = true;
};

std::size_t strideOf(std::int64_t width, std::uint32_t bitsPerPixel) {
    // Rows are padded to a multiple of 4 bytes. Width 10 at 24 bits is 240 bits, rounded up to
    // 256, so 32 bytes; at 1 bit it is 4 bytes.
    return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// A device-independent bitmap: the info header at `header`, the palette after
// it, the pixels at `pixels` (bottom row first unless the height is negative).
// An icon's bitmap is twice its height: the colours, then a 1-bit mask whose
// set bits are transparent.
struct Dib {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    std::uint32_t bitsPerPixel = 0;
    std::size_t palette = 0;
    std::uint32_t colours = 0;
    std::size_t pixels = 0;
};

std::optional<Dib> readDib(const Reader& in, std::size_t header, bool isIcon) {
    Dib dib;
    // Info header fields sit at fixed offsets: size 0, width 4, height 8, planes 12, bits per
    // pixel 14, compression 16, colours used 32.
    const std::uint32_t headerSize = in.u32(header);
    dib.width = in.s32(header + 4);
    const std::int64_t height = in.s32(header + 8);
    dib.bitsPerPixel = in.u16(header + 14);
    const std::uint32_t compression = in.u32(header + 16);
    const std::uint32_t coloursUsed = in.u32(header + 32);
    // One check covers all the reads above, since a failed read only clears ok().
    if (!in.ok() || headerSize < kInfoHeaderSize || in.u16(header + 12) != 1 || compression != kUncompressed)
        return std::nullopt;
    dib.topDown = height < 0 && !isIcon;
    // An icon's stored height counts its mask too, so it is halved; icons are read bottom row
    // first whatever the sign.
    dib.height = (height < 0 ? -height : height) / (isIcon ? 2 : 1);
    if (dib.width <= 0 || dib.height <= 0 || dib.width > kLargestSide || dib.height > kLargestSide)
        return std::nullopt;
    switch (dib.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
        // A count of zero means the full palette of 2^bits entries. 24 and 32 bits keep 0 colours,
        // so their pixels follow the header directly.
        dib.colours = coloursUsed ? coloursUsed : 1u << dib.bitsPerPixel;
        if (dib.colours > 1u << dib.bitsPerPixel)
            return std::nullopt;
        break;
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    dib.palette = header + headerSize;
    // Palette entries are 4 bytes each.
    dib.pixels = dib.palette + std::size_t{4} * dib.colours;
    return dib;
}

// Decodes the colours (and, for an icon, the mask) of `dib`; empty if the
// bytes end too soon or a pixel names a colour the palette lacks.
TPixelBuffer decodeDib(const Reader& in, const Dib& dib, std::size_t pixels, bool isIcon) {
    const std::size_t stride = strideOf(dib.width, dib.bitsPerPixel);
    const std::size_t maskStride = strideOf(dib.width, 1);
    const auto rows = static_cast<std::size_t>(dib.height);
    const std::size_t maskAt = pixels + stride * rows;
    // Every range is checked before any raw pointer into the bytes is formed; both callers pass
    // pixels no lower than the palette's start.
    if (!in.has(dib.palette, pixels - dib.palette) || !in.has(pixels, stride * rows) || (isIcon && !in.has(maskAt, maskStride * rows)))
        return {};
    const std::span<const unsigned char> bytes = in.bytes();
    TPixelBuffer image(static_cast<int>(dib.width), static_cast<int>(dib.height), isIcon);
    bool anyAlpha = false;
    for (int y = 0; y < image.Height; ++y) {
        const auto storedRow = static_cast<std::size_t>(dib.topDown ? y : image.Height - 1 - y);
        const unsigned char* row = bytes.data() + pixels + storedRow * stride;
        std::uint32_t* out = image.Row(y);
        for (int x = 0; x < image.Width; ++x) {
            const unsigned char* colour = nullptr;
            int alpha = 255;
            if (dib.bitsPerPixel >= 24) {
                colour = row + static_cast<std::size_t>(x) * (dib.bitsPerPixel / 8);
                // Only a 32-bit icon carries alpha of its own.
                if (isIcon && dib.bitsPerPixel == 32)
                    alpha = colour[3], anyAlpha = anyAlpha || alpha != 0;
            } else {
                const std::uint32_t perByte = 8 / dib.bitsPerPixel;
                // The leftmost pixel is in the highest bits. At 4 bits, x=0 shifts by 4 and x=1 by
                // 0; at 1 bit, x=0 shifts by 7.
                const std::uint32_t shift = 8 - dib.bitsPerPixel * (1 + static_cast<std::uint32_t>(x) % perByte);
                const std::uint32_t index = (row[static_cast<std::size_t>(x) / perByte] >> shift) & ((1u << dib.bitsPerPixel) - 1);
                if (index >= dib.colours)
                    return {};
                colour = bytes.data() + dib.palette + std::size_t{4} * index;
            }
            // Stored colour bytes run blue, green, red, so they are passed in reverse.
            out[x] = argb(static_cast<unsigned>(alpha), colour[2], colour[1], colour[0]);
        }
    }
    // A 32-bit icon with any non-zero alpha keeps that alpha and ignores its mask.
    if (!isIcon || anyAlpha)
        return image;
    // Otherwise the mask decides: a set bit makes the pixel fully transparent (0) and a clear bit
    // makes it opaque. Mask rows are bottom row first, and the high bit is leftmost.
    for (int y = 0; y < image.Height; ++y) {
        const unsigned char* mask = bytes.data() + maskAt + static_cast<std::size_t>(image.Height - 1 - y) * maskStride;
        std::uint32_t* out = image.Row(y);
        for (int x = 0; x < image.Width; ++x)
            out[x] = (mask[x / 8] & (0x80 >> (x % 8))) ? 0 : out[x] | 0xFF000000u;
    }
    return image;
}

} // namespace

TPixelBuffer decodeBitmap(std::span<const unsigned char> bytes) {
    const Reader in(bytes);
    constexpr std::size_t kFileHeaderSize = 14;
    if (in.u8(0) != 'B' || in.u8(1) != 'M')
        return {};
    // The pixel data offset sits at byte 10 of the 14-byte file header; it must not fall before
    // the palette's end.
    const std::size_t pixels = in.u32(10);
    const std::optional<Dib> dib = readDib(in, kFileHeaderSize, false);
    if (!in.ok() || !dib || pixels < dib->pixels)
        return {};
    return decodeDib(in, *dib, pixels, false);
}

std::vector<TPixelBuffer> decodeIcon(std::span<const unsigned char> bytes) {
    const Reader in(bytes);
    constexpr std::size_t kDirectorySize = 6;
    constexpr std::size_t kEntrySize = 16;
    // The directory holds a reserved 0, type 1 and the entry count; each 16-byte entry holds its
    // image's offset at byte 12.
    const std::uint32_t count = in.u16(4);
    if (!in.ok() || in.u16(0) != 0 || in.u16(2) != 1)
        return {};
    // The deepest entry of each size, by width.
    std::map<std::int64_t, std::pair<std::uint32_t, TPixelBuffer>> best;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        const std::size_t header = in.u32(entry + 12);
        // An entry whose offset cannot be read fails the whole icon.
        if (!in.ok())
            return {};
        const std::optional<Dib> dib = readDib(in, header, true);
        // Entries that readDib rejects are skipped rather than failing the icon.
        if (!dib)
            continue;
        auto& [depth, image] = best[dib->width];
        // Entries are keyed by the bitmap's own width; at equal depth the first entry wins.
        if (!image.Empty() && depth >= dib->bitsPerPixel)
            continue;
        TPixelBuffer decoded = decodeDib(in, *dib, dib->pixels, true);
        // A chosen entry whose data is damaged empties the whole result.
        if (decoded.Empty())
            return {};
        depth = dib->bitsPerPixel;
        image = std::move(decoded);
    }
    std::vector<TPixelBuffer> images;
    // The map yields the pictures in ascending width.
    for (auto& [width, entry] : best)
        if (!entry.second.Empty())
            images.push_back(std::move(entry.second));
    return images;
}

} // namespace vcl
