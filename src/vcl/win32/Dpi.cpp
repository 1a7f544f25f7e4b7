/*
 * Converts between the framework's logical pixels, 96 to the inch, and a window's device pixels.
 * The DPI comes from GetDpiForWindow where user32 has it, otherwise from the screen's LOGPIXELSX.
 * Rectangles are converted edge by edge rather than as an origin and a size. The covering forms
 * round outward, so no partly covered pixel is left out.
 */
#include "Dpi.h"

#include <cmath>

namespace vcl::win32 {

namespace {

constexpr double kLogicalDpi = 96.0;

// Calls that Windows 10 added are looked up, so that the program still
// starts on older systems, which have one DPI for every monitor.
template <class Function>
Function fromUser32(const char* name) {
    // Null when user32 lacks the name; each caller checks before calling.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

UINT systemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    // Without a screen DC or a positive answer, 96 is used, which is a scale of 1.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT dpiOf(HWND window) {
    // Looked up once per process, on the first call.
    static const auto forWindow = fromUser32<DpiForWindow>("GetDpiForWindow");
    // A null window, a missing function or a zero answer all fall back to the system DPI.
    const UINT dpi = forWindow && window ? forWindow(window) : 0;
    return dpi ? dpi : systemDpi();
}

// At scale 1.5, logical 5 gives 7.5, which lround makes 8. A rectangle from 5 to 9 becomes 8 to
// 14, and its neighbour starting at 9 also starts at 14.
int edge(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

}  // namespace

double scaleOf(HWND window) { return dpiOf(window) / kLogicalDpi; }

RECT toDevice(const TBounds& logical, double scale) {
    return {edge(logical.Left, scale), edge(logical.Top, scale), edge(logical.Right(), scale),
            edge(logical.Bottom(), scale)};
}

int toDevice(int logical, double scale) { return edge(logical, scale); }

RECT coveringDevice(const TBounds& logical, double scale) {
    // At 1.25, Left 3 and width 3 give floor(3.75) = 3 and ceil(7.5) = 8.
    return {static_cast<int>(std::floor(logical.Left * scale)), static_cast<int>(std::floor(logical.Top * scale)),
            static_cast<int>(std::ceil(logical.Right() * scale)), static_cast<int>(std::ceil(logical.Bottom() * scale))};
}

int toLogical(int device, double scale) { return static_cast<int>(std::floor(device / scale)); }

TBounds coveringLogical(const RECT& device, double scale) {
    const int left = toLogical(device.left, scale);
    const int top = toLogical(device.top, scale);
    // Right and bottom are rounded up, while left and top are rounded down through toLogical.
    const int right = static_cast<int>(std::ceil(device.right / scale));
    const int bottom = static_cast<int>(std::ceil(device.bottom / scale));
    return {left, top, right - left, bottom - top};
}

RECT frameFor(HWND window, int clientWidth, int clientHeight) {
    static const auto adjustForDpi = fromUser32<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT outer{0, 0, clientWidth, clientHeight};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (adjustForDpi) adjustForDpi(&outer, style, FALSE, extendedStyle, dpiOf(window));
    else AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    return outer;
}

}  // namespace vcl::win32
