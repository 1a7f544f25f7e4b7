/*
 * Gives Windows' own controls the framework's name and role. For the control itself
 * (CHILDID_SELF), the name is the owner's AccessibleName when that is not empty, and the role is
 * the framework's accessibleRole turned into an MSAA role. Other child IDs, and an empty name, get
 * the standard answers.
 */
#include "ControlAccessible.h"

#include "AccessibleProperties.h"
#include "NativeWindow.h"

namespace vcl::win32 {

ControlAccessible::ControlAccessible(HWND window, ComRef<IAccessible> standard)
    : ClientAccessible(window, std::move(standard)) {}

HRESULT ControlAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    return withRecord([&](const WindowRecord& control) -> HRESULT {
        if (!isSelf(child) || control.owner().AccessibleName().empty()) return ClientAccessible::get_accName(child, name);
        *name = clientString(toWide(control.owner().AccessibleName()).c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT ControlAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    // Initialised first, so that any failure, kWindowGone included, leaves role as VT_EMPTY.
    VariantInit(role);
    return withRecord([&](const WindowRecord& control) -> HRESULT {
        if (!isSelf(child)) return ClientAccessible::get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = msaaRole(accessibleRole(control.owner()));
        return S_OK;
    });
}

}  // namespace vcl::win32
