// One of Windows' own controls (a button, a text box) as Windows presents it
// to screen readers, but with the framework's role, and named by its
// design's name where it has one: a text box's window text is its content,
// not its name.
#pragma once

#include "ClientAccessible.h"

namespace vcl::win32 {

class ControlAccessible final : public ClientAccessible {
public:
    ControlAccessible(HWND window, ComRef<IAccessible> standard);

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    // Windows' own objects know a button's role by its window class, where
    // Wine's call every control a client area.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
};

}  // namespace vcl::win32
