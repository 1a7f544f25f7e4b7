// Windows' one-line EDIT for the framework's field: typing through the
// keyboard's own characters (WM_CHAR), Cyrillic included; every change of its
// text reaches the framework control in the code page.
#pragma once

#include "NativeControl.h"

namespace vcl {
class TEdit;
}

namespace vcl::win32 {

class NativeEdit final : public NativeControl<TNativeWindow> {
public:
    NativeEdit(TEdit& owner, HWND parent);
    // EN_CHANGE, also after the text set, which the control takes as no change.
    void notified(WORD code) override;

private:
    TEdit& edit_;
};

}  // namespace vcl::win32
