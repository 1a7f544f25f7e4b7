#include "Surface.h"

#include "Canvas.h"
#include "Controls.h"
#include "Input.h"
#include "PlatformError.h"

#include <windowsx.h>

namespace vcl::win32 {

namespace {

void paint(HWND window, TWinControl& owner) {
    PAINTSTRUCT painting;
    const HDC screen = BeginPaint(window, &painting);
    const RECT& dirty = painting.rcPaint;
    const int width = dirty.right - dirty.left;
    const int height = dirty.bottom - dirty.top;
    if (width > 0 && height > 0) {
        // Drawn off screen and copied in one step: no flicker when the status
        // line changes under a moving pointer.
        const HDC buffer = CreateCompatibleDC(screen);
        const HBITMAP pixels = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ previous = SelectObject(buffer, pixels);
        SetViewportOrgEx(buffer, -dirty.left, -dirty.top, nullptr);
        IntersectClipRect(buffer, dirty.left, dirty.top, dirty.right, dirty.bottom);
        Canvas canvas(buffer);
        const TBounds area{dirty.left, dirty.top, width, height};
        owner.PaintSurface(canvas, {&area, 1});
        BitBlt(screen, dirty.left, dirty.top, width, height, buffer, dirty.left, dirty.top, SRCCOPY);
        SelectObject(buffer, previous);
        DeleteObject(pixels);
        DeleteDC(buffer);
    }
    EndPaint(window, &painting);
}

TMouseButton buttonOf(UINT message) {
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return TMouseButton::mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

LRESULT CALLBACK surfaceProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = WindowRecord::of(window);
    return record ? surfaceMessage(*record, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT surfaceMessage(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = record.window();
    TWinControl& owner = record.owner();
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, owner);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        // The surface keeps the pointer while a button is held, as the
        // framework's capture expects.
        SetCapture(window);
        const bool doubleClick = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
                                 message == WM_MBUTTONDBLCLK;
        owner.Pointer().Press(buttonOf(message), doubleClick, x, y);
        return 0;
    }
    case WM_MOUSEMOVE:
        owner.Pointer().Move(shiftStateOf(wParam), x, y);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        owner.Pointer().Release(buttonOf(message), shiftStateOf(wParam), x, y);
        return 0;
    case WM_SETFOCUS:
        owner.FocusReceived();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (WindowRecord* button = WindowRecord::of(reinterpret_cast<HWND>(lParam))) button->owner().Click();
        return 0;
    case WM_DRAWITEM:
        if (auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); WindowRecord::of(item->hwndItem)) {
            drawPictureButton(*item);
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC:
        // The read-only text box paints its ground in the window colour, as
        // an editable one would.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

NativePanel::NativePanel(TWinControl& owner, HWND parent)
    : NativeWindow(owner, CreateWindowExW(0, panelClass(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                          0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {}

const wchar_t* NativePanel::panelClass() {
    static const wchar_t* const name = registerWindowClass(L"KvarzelPanel", surfaceProcedure);
    return name;
}

}  // namespace vcl::win32
