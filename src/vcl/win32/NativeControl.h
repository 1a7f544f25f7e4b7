// Windows' own controls (BUTTON, EDIT) as the framework's windowed controls:
// children of a surface that hand their pointer moves and the focus to their
// framework control first.
#pragma once

#include "NativeWindow.h"

namespace vcl::win32 {

// A control of `windowClass`, a tab stop, with Windows' common controls
// readied before the first is made. Throws EPlatformError when Windows cannot
// make it.
HWND createControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent);
// Subclasses a control so that its pointer moves and the focus reach its
// framework control, and screen readers read it by its design's name; the
// subclass goes with the window.
void handInputToControl(HWND control);

template <class Interface>
class NativeControl : public NativeWindow<Interface> {
protected:
    // Should the subclass fail, the record destroys the window it holds.
    NativeControl(TWinControl& owner, HWND parent, const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0)
        : NativeWindow<Interface>(owner, createControl(windowClass, style, extendedStyle, parent)) {
        handInputToControl(this->window());
    }
};

}  // namespace vcl::win32
