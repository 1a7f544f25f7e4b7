/*
 * Makes Windows' standard controls as children of a surface and subclasses them, so that pointer
 * moves and the focus reach the framework control before the control's own procedure does, and
 * screen readers get an accessible object for the client area.
 */
#include "NativeControl.h"

#include "ControlAccessible.h"
#include "Dpi.h"
#include "Input.h"
#include "PlatformError.h"

#include <commctrl.h>
#include <windowsx.h>

namespace vcl::win32 {

namespace {

LRESULT CALLBACK controlInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        // The window's last message: the subclass is removed before it goes.
        RemoveWindowSubclass(window, controlInput, 0);
    } else if (WindowRecord* record = WindowRecord::of(window)) {
        // Client coordinates arrive in device pixels and go to the framework in logical ones.
        if (message == WM_MOUSEMOVE) {
            const double scale = scaleOf(window);
            record->owner().MouseMove(shiftStateOf(wParam), toLogical(GET_X_LPARAM(lParam), scale),
                                      toLogical(GET_Y_LPARAM(lParam), scale));
        }
        else if (message == WM_SETFOCUS)
            record->owner().FocusReceived();
        else if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            if (const LRESULT object = answerClientObjectRequest<ControlAccessible>(window, wParam)) return object;
    }
    // Apart from an accessibility request that was answered, every message still reaches the
    // control's own procedure.
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

HWND createControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent) {
    static const INITCOMMONCONTROLSEX standardClasses{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    // The static local runs InitCommonControlsEx once, and if it throws, the next call tries
    // again.
    [[maybe_unused]] static const BOOL ready = checked(InitCommonControlsEx(&standardClasses), "InitCommonControlsEx");
    return createChildWindow(windowClass, WS_TABSTOP | style, extendedStyle, parent);
}

void handInputToControl(HWND control) { checked(SetWindowSubclass(control, controlInput, 0, 0), "SetWindowSubclass"); }

}  // namespace vcl::win32
