// Accessible names given to windows through Dynamic Annotation, Windows'
// documented interface for naming a control whose own text is not its name
// (a text box's window text is its content). Needs COM on this thread.
#pragma once

#include "WindowsApi.h"

#include <string_view>

struct IAccPropServices;

namespace vcl::win32 {

class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // Names the window's client area for screen readers.
    void name(HWND window, std::string_view name);
    // Takes a name back, as a window must before it goes.
    void clear(HWND window);

private:
    // The annotation service, made when first needed; null when Windows
    // offers none.
    IAccPropServices* service();

    IAccPropServices* service_ = nullptr;
};

}  // namespace vcl::win32
