#include "Jpeg.h"

#include <bit>
#include <csetjmp>
#include <utility>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace vcl {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return;
// we jump back to decodeRows() instead of letting the library end the process.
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

// Pixels are decoded straight into TPixelBuffer's layout, a native 0xffRRGGBB
// word, so drawing them needs no conversion.
constexpr J_COLOR_SPACE kRgb32 = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

constexpr int kCropMargin = 16;

// Where decoded rows go.
class RowSink {
public:
    // Called once the rows and columns of `area` that lie in the picture are
    // known. The columns decoded are `width` from `left`: libjpeg widens a
    // crop to its block grid.
    virtual bool begin(int pictureWidth, int pictureHeight, TBounds area, int left, int width) = 0;
    virtual JSAMPROW row(int y) = 0;
    virtual void end() {}

protected:
    ~RowSink() = default;
};

// Decodes the rows and columns of `wanted` (the whole picture when null) into
// `sink`. Holds only trivially destructible locals, so the long jump skips no
// destructor.
bool decodeRows(const unsigned char* data, unsigned long size, const TBounds* wanted, RowSink* sink) {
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
    info.out_color_space = kRgb32;
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);

    const TBounds whole{0, 0, static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    const TBounds area = wanted ? intersection(*wanted, whole) : whole;
    bool ok = info.output_components == 4;
    if (ok && area.Empty()) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // A crop's edge columns are smoothed as if they were the picture's edge
    // (chroma upsampling looks at neighbours), so a block's width more is
    // decoded on each side than is used.
    const TBounds cropped =
        intersection({area.Left - kCropMargin, area.Top, area.Width + 2 * kCropMargin, area.Height}, whole);
    JDIMENSION left = static_cast<JDIMENSION>(cropped.Left);
    JDIMENSION width = static_cast<JDIMENSION>(cropped.Width);
    if (ok && width < info.output_width)
        jpeg_crop_scanline(&info, &left, &width);
    ok = ok && sink->begin(whole.Width, whole.Height, area, static_cast<int>(left), static_cast<int>(width));
    const auto top = static_cast<JDIMENSION>(area.Top);
    const auto bottom = static_cast<JDIMENSION>(area.Bottom());
    if (ok && top > 0)
        ok = jpeg_skip_scanlines(&info, top) == top;
    while (ok && info.output_scanline < bottom) {
        JSAMPROW row = sink->row(static_cast<int>(info.output_scanline));
        ok = jpeg_read_scanlines(&info, &row, 1) == 1;
    }
    // Reading on to the end marker tells a complete picture from a cut one.
    if (ok && info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    // A truncated or damaged stream only raises warnings (libjpeg pads the
    // picture with grey); such a picture is not what was stored, so reject it.
    ok = ok && errors.base.num_warnings == 0;
    if (ok)
        sink->end();
    jpeg_destroy_decompress(&info);
    return ok;
}

class PictureSink final : public RowSink {
public:
    bool begin(int pictureWidth, int pictureHeight, TBounds, int, int) override {
        image = TPixelBuffer(pictureWidth, pictureHeight, false);
        return true;
    }
    JSAMPROW row(int y) override { return reinterpret_cast<JSAMPROW>(image.Row(y)); }

    TPixelBuffer image;
};

// Hands the rows on as they come, a band at a time (16 rows is the tallest
// block row a JPEG has), with only the columns asked for marked as the source.
class BandSink final : public RowSink {
public:
    explicit BandSink(const JpegBandSink& draw) : draw_(draw) {}

    bool begin(int, int, TBounds area, int left, int width) override {
        area_ = area;
        left_ = left;
        band_ = TPixelBuffer(width, kBandRows, false);
        return true;
    }
    JSAMPROW row(int y) override {
        if (rows_ == kBandRows)
            flush();
        if (rows_ == 0)
            bandTop_ = y;
        return reinterpret_cast<JSAMPROW>(band_.Row(rows_++));
    }
    void end() override { flush(); }

private:
    static constexpr int kBandRows = 16;

    void flush() {
        draw_(band_, TBounds{area_.Left - left_, 0, area_.Width, rows_}, TPoint{area_.Left, bandTop_});
        rows_ = 0;
    }

    const JpegBandSink& draw_;
    TBounds area_;
    TPixelBuffer band_;
    int left_ = 0;
    int bandTop_ = 0;
    int rows_ = 0;
};

} // namespace

TPixelBuffer decodeJpeg(std::span<const unsigned char> bytes) {
    if (bytes.empty())
        return {};
    PictureSink sink;
    if (!decodeRows(bytes.data(), static_cast<unsigned long>(bytes.size()), nullptr, &sink))
        return {};
    return std::move(sink.image);
}

bool decodeJpegArea(std::span<const unsigned char> bytes, const TBounds& area, const JpegBandSink& draw) {
    if (bytes.empty())
        return false;
    BandSink sink(draw);
    return decodeRows(bytes.data(), static_cast<unsigned long>(bytes.size()), &area, &sink);
}

} // namespace vcl
