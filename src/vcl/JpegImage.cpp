#include "JpegImage.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace vcl {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return;
// we jump back to decode() instead of letting the library end the process.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings (such as data ending early) are counted by libjpeg and judged
// after decoding; nothing is printed.
void stayQuiet(j_common_ptr) {}

// Holds only trivially destructible locals, so the long jump skips no
// destructor. Fills *image and returns true on success.
bool decode(const unsigned char* data, unsigned long size, QImage* image) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = stayQuiet;

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);

    bool ok = info.output_components == 3;
    if (ok) {
        *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
        ok = !image->isNull();
    }
    while (ok && info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (ok)
        jpeg_finish_decompress(&info);
    // A truncated or damaged stream only raises warnings (libjpeg pads the
    // picture with grey); such a picture is not what was stored, so reject it.
    ok = ok && errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return ok;
}

} // namespace

QImage decodeJpeg(std::span<const unsigned char> bytes) {
    if (bytes.empty())
        return {};
    QImage image;
    if (!decode(bytes.data(), static_cast<unsigned long>(bytes.size()), &image))
        return {};
    return image;
}

} // namespace vcl
