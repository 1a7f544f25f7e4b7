#include "ApplicationWindow.h"

#include "../Application.h"
#include "../Threads.h"
#include "PlatformError.h"
#include "Text.h"

#include <utility>

namespace vcl::win32 {

namespace {

// The program's icon in the executable's resources.
constexpr const wchar_t* kProgramIcon = L"MAINICON";

// The form that takes over when the application's window is activated: the
// one last active, or else the topmost shown and enabled form it owns. A
// hidden form (the About box before it is needed) never takes over.
HWND formToActivate(HWND application) {
    const auto takesOver = [application](HWND form) {
        return form && form != application && IsWindowVisible(form) && IsWindowEnabled(form);
    };
    if (const HWND last = GetLastActivePopup(application); takesOver(last)) return last;
    for (HWND form = GetTopWindow(nullptr); form; form = GetWindow(form, GW_HWNDNEXT))
        if (GetWindow(form, GW_OWNER) == application && takesOver(form)) return form;
    return nullptr;
}

// Posted by another thread: the calls it queued wait.
constexpr UINT kRunQueuedCalls = WM_APP + 1;

LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* application = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_CLOSE:
        // Close on the taskbar entry is the main form's close request.
        if (Application && Application->MainForm()) Application->MainForm()->CloseRequested();
        return 0;
    case WM_SIZE:
        if (application && wParam != SIZE_MINIMIZED) application->restored();
        break;
    case WM_ACTIVATE:
        // Brought to the front from the taskbar: a form takes over.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            if (application) application->restored();
            if (const HWND form = formToActivate(window)) {
                SetActiveWindow(form);
                return 0;
            }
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
HWND ApplicationWindow::make() {
    const HWND made = CreateWindowExW(0, applicationClass(), title_.c_str(),
                                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (made) SetWindowLongPtrW(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return made;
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

void ApplicationWindow::startMinimized(HWND form) {
    formAfterRestore_ = form;
    minimize(false);
}

void ApplicationWindow::restored() {
    if (formAfterRestore_) ShowWindow(std::exchange(formAfterRestore_, nullptr), SW_SHOW);
}

// Without a window (Windows could not make one) no form could be shown
// either: the calls have nothing to show their results in.
void ApplicationWindow::wake() {
    if (const HWND made = window_.load()) PostMessageW(made, kRunQueuedCalls, 0, 0);
}

}  // namespace vcl::win32
