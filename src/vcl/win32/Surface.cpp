/*
 * Handles a surface window's messages: it paints through the owner's PaintSurface into an
 * off-screen bitmap, hands the mouse to the owner's Pointer in logical pixels, and reports the
 * focus. What its child controls send it (clicks, other notifications, owner-draw and colour
 * requests) goes back to the child's own WindowRecord. surfaceProcedure finds the window's record
 * and passes the message through surfaceMessage.
 */
#include "Surface.h"

#include "Canvas.h"
#include "Dpi.h"
#include "Input.h"
#include "PlatformError.h"
#include "SurfaceAccessible.h"

#include <windowsx.h>

namespace vcl::win32 {

namespace {

// Paints the device rectangle `area` of the surface.
void paintArea(HDC dc, TWinControl& owner, const TBounds& area, double scale) {
    Canvas canvas(dc, scale);
    // The owner gets the dirty area in logical pixels, as one rectangle.
    const TBounds logical =
        coveringLogical({area.Left, area.Top, area.Right(), area.Bottom()}, scale);
    owner.PaintSurface(canvas, {&logical, 1});
}

// Drawn off screen and copied in one step: no flicker when the status line
// changes under a moving pointer. False when Windows cannot make the
// off-screen bitmap.
bool paintBuffered(HDC screen, TWinControl& owner, const TBounds& area, double scale) {
    const HDC buffer = CreateCompatibleDC(screen);
    if (!buffer) return false;
    const GdiObject<HBITMAP> pixels(CreateCompatibleBitmap(screen, area.Width, area.Height));
    if (pixels) {
        const HGDIOBJ previous = SelectObject(buffer, pixels.get());
        // The bitmap is only as big as the dirty area, so the origin is moved: with the area at
        // (100, 40), what the owner draws at (100, 40) lands at the bitmap's (0, 0).
        SetViewportOrgEx(buffer, -area.Left, -area.Top, nullptr);
        IntersectClipRect(buffer, area.Left, area.Top, area.Right(), area.Bottom());
        paintArea(buffer, owner, area, scale);
        BitBlt(screen, area.Left, area.Top, area.Width, area.Height, buffer, area.Left, area.Top, SRCCOPY);
        // The bitmap is selected out again before the memory DC is deleted.
        SelectObject(buffer, previous);
    }
    DeleteDC(buffer);
    // False only when the bitmap could not be made; the DC is deleted either way.
    return pixels != nullptr;
}

void paint(HWND window, TWinControl& owner) {
    PAINTSTRUCT painting;
    const HDC screen = BeginPaint(window, &painting);
    const RECT& dirty = painting.rcPaint;
    const TBounds area{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top};
    // Short of memory for the bitmap, the surface is painted straight into
    // the window, flicker and all, rather than not at all.
    const double scale = scaleOf(window);
    // An empty dirty area paints nothing; EndPaint still validates it.
    if (!area.Empty() && !paintBuffered(screen, owner, area, scale)) paintArea(screen, owner, area, scale);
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

// Until the window has a record, its messages get Windows' default handling.
LRESULT CALLBACK surfaceProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = WindowRecord::of(window);
    return record ? surfaceMessage(*record, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

LRESULT surfaceMessage(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = record.window();
    TWinControl& owner = record.owner();
    // The pointer in logical pixels.
    const double scale = scaleOf(window);
    const int x = toLogical(GET_X_LPARAM(lParam), scale);
    const int y = toLogical(GET_Y_LPARAM(lParam), scale);
    switch (message) {
    // The background is reported erased without drawing it, so nothing is wiped before WM_PAINT
    // paints.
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
        // Capture goes only when no button is still held: letting go of the left while the right
        // is down keeps it.
        if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
        owner.Pointer().Release(buttonOf(message), shiftStateOf(wParam), x, y);
        return 0;
    case WM_SETFOCUS:
        owner.FocusReceived();
        return 0;
    case WM_COMMAND:
        // A child's notification names its window in lParam and its code in wParam's high word.
        if (WindowRecord* child = WindowRecord::of(reinterpret_cast<HWND>(lParam))) {
            if (HIWORD(wParam) == BN_CLICKED) child->owner().Click();
            else child->notified(HIWORD(wParam));
        }
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // TRUE only when the child drew itself; otherwise the default handling.
        if (WindowRecord* child = WindowRecord::of(item.hwndItem); child && child->draw(item)) return TRUE;
        break;
    }
    // Object IDs are negative longs, so only the low 32 bits of lParam are compared; a null answer
    // falls through to the default.
    case WM_GETOBJECT:
        // Screen readers ask for the client area, with its drawn controls.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            if (const LRESULT object = answerClientObjectRequest<SurfaceAccessible>(window, wParam)) return object;
        break;
    case WM_CTLCOLORSTATIC:
        // A null brush leaves Windows' own colours.
        if (WindowRecord* child = WindowRecord::of(reinterpret_cast<HWND>(lParam)))
            if (const HBRUSH ground = child->staticColours(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(ground);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

NativePanel::NativePanel(TWinControl& owner, HWND parent)
    : NativeWindow(owner, createChildWindow(panelClass(), WS_CLIPCHILDREN, 0, parent)) {}

const wchar_t* NativePanel::panelClass() {
    // Registered on the first call only; later calls return the same name.
    static const wchar_t* const name = registerWindowClass(L"KvarzelPanel", surfaceProcedure);
    return name;
}

}  // namespace vcl::win32
