/*
 * Encodes QImages as JPEG through libjpeg, as 24-bit Windows bitmaps and as icon files, and writes
 * byte buffers to disk. BMP and ICO share the little-endian writers, the row-stride rule and the
 * 40-byte info header. The icon encoder checks each image, builds every image body first and then
 * writes the directory, whose offsets depend on the body sizes.
 */
#include "Writers.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

namespace picgen {
namespace {

// Little-endian, low byte first; only the low 16 bits are kept.
void put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Bytes per row of a bottom-up Windows bitmap: rows are padded to 4 bytes.
int strideOf(int width, int bitsPerPixel) {
    // Rows are rounded up to whole 32-bit words. For example, width 30 at 24 bits gives (720 + 31)
    // / 32 * 4 = 92 bytes: 90 of pixels and 2 of padding.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The trailing four zeros are the two resolutions and the two palette counts.
void putInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize) {
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bitsPerPixel));
    put32(out, 0); // BI_RGB
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
}

} // namespace

Bytes encodeJpeg(const QImage& image, int quality, bool fullChroma) {
    // RGB888 rows are 3 bytes per pixel, matching input_components and JCS_RGB, so scan lines can
    // be passed straight to libjpeg.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // A failure here is a broken build tool: the default handler reports it and exits.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates `buffer` with malloc and sets `size` when compression finishes; it is
    // freed with std::free after copying.
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = FALSE;
    // The defaults subsample chroma. Setting every component to 1 x 1 keeps full colour
    // resolution.
    if (fullChroma) {
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes encodeBmp24(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const int stride = strideOf(width, 24);
    // The 54-byte offset is the 14-byte file header plus the 40-byte info header.
    const auto imageSize = static_cast<std::uint32_t>(stride * height);

    Bytes out;
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageSize);
    put32(out, 0);
    put32(out, 54);
    putInfoHeader(out, width, height, 24, imageSize);

    // A positive height means bottom-up, so the last row comes first. Each pixel is written as B,
    // G, R, then the row is padded with zeros.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.push_back(static_cast<unsigned char>(qBlue(pixel)));
            out.push_back(static_cast<unsigned char>(qGreen(pixel)));
            out.push_back(static_cast<unsigned char>(qRed(pixel)));
        }
        out.insert(out.end(), static_cast<std::size_t>(stride - width * 3), 0);
    }
    return out;
}

Bytes encodeIco(const std::vector<IconImage>& images) {
    std::vector<Bytes> bodies;
    for (const IconImage& image : images) {
        const int n = image.size;
        const int bpp = image.bitsPerPixel;
        const auto pixels = static_cast<std::size_t>(n * n);
        // A paletted image needs exactly 2^bpp palette entries and one index per pixel. A 32-bit
        // image needs colours and no palette. Both need one transparency flag per pixel, or the
        // function throws.
        const bool paletted = bpp == 4 || bpp == 8;
        const bool consistent = paletted ? image.palette.size() == (1u << bpp) && image.indices.size() == pixels
                                         : bpp == 32 && image.palette.empty() && image.colours.size() == pixels;
        if (!consistent || image.transparent.size() != pixels)
            throw std::invalid_argument("inconsistent icon image");

        const int xorStride = strideOf(n, bpp);
        const int andStride = strideOf(n, 1);
        Bytes body;
        // The stored height is 2n because the pixel image and the 1-bit AND mask are counted
        // together.
        putInfoHeader(body, n, 2 * n, bpp, static_cast<std::uint32_t>((xorStride + andStride) * n));
        for (QRgb colour : image.palette) {
            body.push_back(static_cast<unsigned char>(qBlue(colour)));
            body.push_back(static_cast<unsigned char>(qGreen(colour)));
            body.push_back(static_cast<unsigned char>(qRed(colour)));
            body.push_back(0);
        }
        for (int y = n - 1; y >= 0; --y) {
            Bytes row(static_cast<std::size_t>(xorStride), 0);
            for (int x = 0; x < n; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * n + x);
                if (bpp == 32) {
                    const QRgb colour = image.colours[i];
                    const auto at = static_cast<std::size_t>(4 * x);
                    row[at] = static_cast<unsigned char>(qBlue(colour));
                    row[at + 1] = static_cast<unsigned char>(qGreen(colour));
                    row[at + 2] = static_cast<unsigned char>(qRed(colour));
                    row[at + 3] = static_cast<unsigned char>(qAlpha(colour));
                    continue;
                }
                // Transparent pixels carry index 0 (black) so that the AND/XOR pair leaves the screen unchanged.
                const unsigned index = image.transparent[i] ? 0u : image.indices[i];
                if (bpp == 8)
                    row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(index);
                else
                    row[static_cast<std::size_t>(x / 2)] |= static_cast<unsigned char>(x % 2 ? index : index << 4);
            }
            body.insert(body.end(), row.begin(), row.end());
        }
        // The AND mask has 1 bit per pixel, most significant bit first, and it is written for
        // 32-bit images too. For example, a transparent pixel at x = 10 sets row[1] |= 0x20.
        for (int y = n - 1; y >= 0; --y) {
            Bytes row(static_cast<std::size_t>(andStride), 0);
            for (int x = 0; x < n; ++x)
                if (image.transparent[static_cast<std::size_t>(y * n + x)])
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }

    Bytes out;
    put16(out, 0);
    // The directory is reserved 0, type 1 and the image count. The first body starts after its 6
    // bytes plus 16 bytes per entry.
    put16(out, 1);
    put16(out, static_cast<unsigned>(images.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        // A stored width or height of 0 stands for 256.
        out.push_back(static_cast<unsigned char>(image.size >= 256 ? 0 : image.size));
        out.push_back(static_cast<unsigned char>(image.size >= 256 ? 0 : image.size));
        // The colour count is 16 for 4-bit images and 0 for the others.
        out.push_back(static_cast<unsigned char>(image.bitsPerPixel == 4 ? 16 : 0));
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(image.bitsPerPixel));
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies)
        out.insert(out.end(), body.begin(), body.end());
    return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream state is checked after close, so a failed open, write or flush throws.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace picgen
