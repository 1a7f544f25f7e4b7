// The surface of a windowed control that holds drawn controls (a form or a
// panel): a window class of ours that paints them through the framework,
// double-buffered, and hands the pointer and keys to it; it also passes its
// child buttons' clicks and drawing requests on.
#pragma once

#include "NativeWindow.h"

namespace vcl::win32 {

// The window class, registered once.
const wchar_t* surfaceClass();

class NativePanel final : public NativeWindow<TNativeWindow> {
public:
    NativePanel(TWinControl& owner, HWND parent);
};

}  // namespace vcl::win32
