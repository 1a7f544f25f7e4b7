// A surface's client area (a form's or a panel's) as screen readers see it
// through Active Accessibility: its listed drawn controls first, as simple
// elements with child IDs 1 to n in the framework's order, then its child
// windows, each as its window's own object.
#pragma once

#include "ClientAccessible.h"

namespace vcl {
class TGraphicControl;
}

namespace vcl::win32 {

class SurfaceAccessible final : public ClientAccessible {
public:
    SurfaceAccessible(HWND window, ComRef<IAccessible> standard);

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;

protected:
    HRESULT delegateFor(const VARIANT& child, ComRef<IAccessible>& answerer, VARIANT& asked) override;
};

// The child ID a listed drawn control has in its surface's object; 0 when
// the control is not listed.
long drawnChildId(const TGraphicControl& control);

}  // namespace vcl::win32
