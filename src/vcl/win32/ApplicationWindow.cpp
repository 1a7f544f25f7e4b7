#include "ApplicationWindow.h"

#include "../Application.h"
#include "../Threads.h"
#include "PlatformError.h"
#include "Text.h"

namespace vcl::win32 {

namespace {

// The program's icon in the executable's resources.
constexpr const wchar_t* kProgramIcon = L"MAINICON";

// Posted by another thread: the calls it queued wait.
constexpr UINT kRunQueuedCalls = WM_APP + 1;

LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Close on the taskbar entry is the main form's close request.
        if (Application && Application->MainForm()) Application->MainForm()->CloseRequested();
        return 0;
    case WM_ACTIVATE:
        // Brought to the front from the taskbar: the form last active takes over.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            if (const HWND form = GetLastActivePopup(window); form != window && IsWindowEnabled(form)) {
                SetActiveWindow(form);
                return 0;
            }
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case kRunQueuedCalls:
        runQueuedCalls();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* applicationClass() {
    static const wchar_t* const name =
        registerWindowClass(L"KvarzelApplication", applicationProcedure, LoadIconW(GetModuleHandleW(nullptr), kProgramIcon));
    return name;
}

}  // namespace

ApplicationWindow::ApplicationWindow() : window_(make()) {}

ApplicationWindow::~ApplicationWindow() {
    if (const HWND made = window_.load()) DestroyWindow(made);
}

void ApplicationWindow::setTitle(std::string_view title) {
    title_ = toWide(title);
    if (const HWND made = window_.load()) SetWindowTextW(made, title_.c_str());
}

// In the middle of the screen with no size, as a window that is never seen
// but has a taskbar entry.
HWND ApplicationWindow::make() const {
    return CreateWindowExW(0, applicationClass(), title_.c_str(),
                           WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                           GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HWND ApplicationWindow::window() {
    if (!window_.load()) window_ = checked(make(), "CreateWindowExW");
    if (!shown_) {
        ShowWindow(window_.load(), SW_SHOWNOACTIVATE);
        shown_ = true;
    }
    return window_.load();
}

void ApplicationWindow::minimize(bool activate) { ShowWindow(window(), activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE); }

// Without a window (Windows could not make one) no form could be shown
// either: the calls have nothing to show their results in.
void ApplicationWindow::wake() {
    if (const HWND made = window_.load()) PostMessageW(made, kRunQueuedCalls, 0, 0);
}

}  // namespace vcl::win32
