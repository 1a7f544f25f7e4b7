// The application's own window: never seen, at no size, it owns every form
// and carries the program's taskbar entry, titled by the application title
// and not by the main form's caption. Forms owned by it have no entry of
// their own; minimising it hides them, restoring it shows them again.
#pragma once

#include "WindowsApi.h"

#include <string>
#include <string_view>

namespace vcl::win32 {

class ApplicationWindow {
public:
    ApplicationWindow() = default;
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    void setTitle(std::string_view title);
    // The window, made when first asked for (by the first form). Throws
    // EPlatformError when Windows cannot make it.
    HWND window();
    // Minimises the application: its forms go from the screen, its taskbar
    // entry stays. `activate` false leaves the active window as it is.
    void minimize(bool activate);
    // Started minimised: only the taskbar entry shows, and `form` is first
    // shown when the user restores the application, so it never flashes up.
    void startMinimized(HWND form);
    // The application's window came back from the taskbar.
    void restored();

private:
    HWND window_ = nullptr;
    HWND formAfterRestore_ = nullptr;
    std::wstring title_;
};

}  // namespace vcl::win32
