/*
 * Turns the framework's colours, fonts and pixel buffers into GDI's. Five named colours follow the
 * system's settings on every call, and any other is unpacked from its red, green and blue bytes.
 * Fonts are made on first request and kept in one static map that fontOf and findFont share, and
 * bitmaps are fresh DIB sections filled from the buffer.
 */
#include "Gdi.h"

#include "PlatformError.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace vcl::win32 {

COLORREF colorOf(TColor color) {
    switch (color) {
    case clBtnFace:
        return GetSysColor(COLOR_BTNFACE);
    case clWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case clBtnHighlight:
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    case clBtnShadow:
        return GetSysColor(COLOR_BTNSHADOW);
    case clWindow:
        return GetSysColor(COLOR_WINDOW);
    default:
        // 0x112233 gives red 0x11, green 0x22 and blue 0x33.
        return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
}

HFONT findFont(const TFont& font, double scale) {
    using Key = std::tuple<std::string, int, bool, bool>;
    // Nothing is ever removed, so each font made lives until the process ends.
    static std::map<Key, HFONT> fonts;
    // The key holds the device height: size 9 at scale 1.5 is 13.5, rounded to 14, so one font at
    // two DPIs is two entries.
    const int height = static_cast<int>(std::lround(font.Size * scale));
    const Key key{std::string(font.Name), height, font.Bold, font.Italic};
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    const std::wstring name(font.Name.begin(), font.Name.end());
    // A negative height asks for the letters' height without internal leading.
    const HFONT made = CreateFontW(-height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE, FALSE,
                                   RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, name.c_str());
    // A font Windows could not make is asked for again next time.
    if (made) fonts.emplace(key, made);
    return made;
}

HFONT fontOf(const TFont& font, double scale) { return checked(findFont(font, scale), "CreateFontW"); }

BITMAPINFO bitmapInfoOf(const TPixelBuffer& pixels) {
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so the buffer's first row is the top one.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.Width, -pixels.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

GdiObject<HBITMAP> bitmapOf(const TPixelBuffer& pixels) {
    const BITMAPINFO info = bitmapInfoOf(pixels);
    void* bits = nullptr;
    GdiObject<HBITMAP> bitmap(checked(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), "CreateDIBSection"));
    std::copy(pixels.Pixels.begin(), pixels.Pixels.end(), static_cast<std::uint32_t*>(bits));
    return bitmap;
}

}  // namespace vcl::win32
