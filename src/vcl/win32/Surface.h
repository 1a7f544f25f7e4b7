// The surface of a windowed control that holds drawn controls (a form or a
// panel): it paints them through the framework, double-buffered, and hands
// the pointer and the focus to it; it passes its child buttons' clicks on,
// and hands what its children ask of it to draw themselves back to them.
#pragma once

#include "NativeWindow.h"

namespace vcl::win32 {

// What a surface does with a message; a form's window procedure passes it
// what the form does not handle itself.
LRESULT surfaceMessage(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam);

class NativePanel final : public NativeWindow<TNativeWindow> {
public:
    NativePanel(TWinControl& owner, HWND parent);

private:
    // The window class, registered once.
    static const wchar_t* panelClass();
};

}  // namespace vcl::win32
