#include "Canvas.h"

#include "Gdi.h"
#include "Text.h"

#include <cmath>

namespace vcl::win32 {

namespace {

RECT rectOf(const TBounds& bounds) { return {bounds.Left, bounds.Top, bounds.Right(), bounds.Bottom()}; }

// A font selected into a device context while this lives. A font Windows
// cannot make leaves the context's own: the text is drawn in that rather
// than the paint failing.
class SelectedFont {
public:
    SelectedFont(HDC dc, const TFont& font) : dc_(dc) {
        // At its designed size: the world transform scales it.
        if (const HFONT chosen = findFont(font, 1.0)) previous_ = SelectObject(dc_, chosen);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    ~SelectedFont() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

XFORM scaling(double scale) {
    const auto factor = static_cast<FLOAT>(scale);
    return {factor, 0, 0, factor, 0, 0};
}

}  // namespace

Canvas::Canvas(HDC dc, double scale) : dc_(dc), scale_(scale) {
    previousMode_ = SetGraphicsMode(dc_, GM_ADVANCED);
    const XFORM transform = scaling(scale_);
    SetWorldTransform(dc_, &transform);
}

Canvas::~Canvas() {
    ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
    if (previousMode_) SetGraphicsMode(dc_, previousMode_);
}

void Canvas::FillRect(const TBounds& rect, TColor color) {
    const RECT area = rectOf(rect);
    SetDCBrushColor(dc_, colorOf(color));
    ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Canvas::DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) {
    const std::wstring wide = toWide(text);
    RECT area = rectOf(rect);
    const SelectedFont selected(dc_, font);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, colorOf(font.Color));
    const UINT flags = DT_TOP | DT_NOPREFIX | (format.Centred ? DT_CENTER : DT_LEFT) |
                       (format.WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &area, flags);
}

int Canvas::TextWidth(std::string_view text, const TFont& font) {
    const std::wstring wide = toWide(text);
    const SelectedFont selected(dc_, font);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

void Canvas::DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) {
    // The buffer is a top-down 32-bit DIB as it stands: drawn without a copy,
    // in device pixels, where a picture of twice the size lands whole pixels
    // on half logical ones.
    const BITMAPINFO info = bitmapInfoOf(pixels);
    const auto device = [this](double logical) { return static_cast<int>(std::lround(logical * scale_)); };
    const int left = device(destination.Left);
    const int top = device(destination.Top);
    const int width = device(destination.Left + destination.Width) - left;
    const int height = device(destination.Top + destination.Height) - top;
    ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
    if (width != source.Width || height != source.Height) SetStretchBltMode(dc_, HALFTONE);
    // A top-down DIB's source rectangle is counted from its bottom row.
    StretchDIBits(dc_, left, top, width, height, source.Left, pixels.Height - source.Bottom(), source.Width,
                  source.Height, pixels.Pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    const XFORM transform = scaling(scale_);
    SetWorldTransform(dc_, &transform);
}

TBounds Canvas::ClipBounds() const {
    RECT box{};
    GetClipBox(dc_, &box);
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

void Canvas::PushClip(const TBounds& rect) {
    SaveDC(dc_);
    IntersectClipRect(dc_, rect.Left, rect.Top, rect.Right(), rect.Bottom());
}

void Canvas::PopClip() { RestoreDC(dc_, -1); }

}  // namespace vcl::win32
