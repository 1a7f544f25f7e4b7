/*
 * Decodes an in-memory JPEG into packed RGB with libjpeg, turning libjpeg's fatal errors into a
 * false return. decodeJpeg installs leaveDecoder as the error exit and arms the jump buffer; on
 * failure, leaveDecoder stores the formatted message in the shared ErrorManager and jumps back.
 */
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace {

// base must stay the first member, because leaveDecoder casts libjpeg's err pointer, which points
// at base, back to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf failed;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must not return from an error: jump back to decodeJpeg.
[[noreturn]] void leaveDecoder(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->failed, 1);
}

void ignoreWarning(j_common_ptr) {}

} // namespace

// Nothing with a destructor lives in this frame, so the jump back from
// leaveDecoder skips no clean-up.
bool decodeJpeg(std::span<const std::uint8_t> bytes, RgbImage& image, std::string& error)
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveDecoder;
    errors.base.output_message = ignoreWarning;
    jpeg_create_decompress(&info);
    if (setjmp(errors.failed) != 0) {
        jpeg_destroy_decompress(&info);
        error = errors.message;
        return false;
    }

    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // RGB output gives three bytes a pixel whatever the file's colour space, which rowBytes
    // assumes: a width of 30 makes 90 bytes a row.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = std::size_t { info.output_width } * 3;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
