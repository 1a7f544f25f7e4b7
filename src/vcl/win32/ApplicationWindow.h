// The application's own window: never seen, at no size, it owns every form
// and carries the program's taskbar entry, titled by the application title
// and not by the main form's caption. Forms owned by it have no entry of
// their own; minimising it hides them, restoring it shows them again. It also
// takes the wake of calls queued for the window's thread, in whatever
// message loop runs then (a message box's, a window being moved).
#pragma once

#include "WindowsApi.h"

#include <atomic>
#include <string>
#include <string_view>

namespace vcl::win32 {

class ApplicationWindow {
public:
    // Makes the window, not yet shown, so that other threads can wake it
    // from the start.
    ApplicationWindow();
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    void setTitle(std::string_view title);
    // The window, shown with its taskbar entry when first asked for (by the
    // first form). Throws EPlatformError when Windows cannot make it.
    HWND window();
    // Minimises the application: its forms go from the screen, its taskbar
    // entry stays. `activate` false leaves the active window as it is.
    void minimize(bool activate);
    // Started minimised: only the taskbar entry shows, and `form` is first
    // shown when the user restores the application, so it never flashes up.
    void startMinimized(HWND form);
    // The application's window came back from the taskbar.
    void restored();
    // Has the calls queued for the window's thread run; from any thread.
    void wake();

private:
    // Null when Windows could not make it.
    HWND make();

    std::wstring title_;
    std::atomic<HWND> window_;
    bool shown_ = false;
    HWND formAfterRestore_ = nullptr;
};

}  // namespace vcl::win32
