#include "AccessibleNames.h"

#include "Text.h"

#include <oleacc.h>

namespace vcl::win32 {

AccessibleNames::~AccessibleNames() {
    if (service_) service_->Release();
}

IAccPropServices* AccessibleNames::service() {
    if (!service_)
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&service_));
    return service_;
}

// A name that cannot be given leaves the window unnamed: screen readers miss
// a label, which is no reason to stop the program. Wine's oleacc, for one,
// makes the service but answers every annotation with E_NOTIMPL.
void AccessibleNames::name(HWND window, std::string_view name) {
    if (IAccPropServices* names = service())
        names->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                              toWide(name).c_str());
}

void AccessibleNames::clear(HWND window) {
    if (IAccPropServices* names = service())
        names->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_NAME, 1);
}

}  // namespace vcl::win32
