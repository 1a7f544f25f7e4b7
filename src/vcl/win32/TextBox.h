// Windows' read-only EDIT for the framework's text box: multi-line, with a
// vertical scroll bar, lines not wrapped.
#pragma once

#include "NativeControl.h"

namespace vcl::win32 {

class NativeTextBox final : public NativeControl<TNativeWindow> {
public:
    NativeTextBox(TWinControl& owner, HWND parent, const TFont& font);

    HBRUSH staticColours(HDC dc) override;
};

}  // namespace vcl::win32
