#include "ApplicationWindow.h"

#include "../Application.h"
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

ApplicationWindow::~ApplicationWindow() {
    if (window_) DestroyWindow(window_);
}

void ApplicationWindow::setTitle(std::string_view title) {
    title_ = toWide(title);
    if (window_) SetWindowTextW(window_, title_.c_str());
}

HWND ApplicationWindow::window() {
    if (window_) return window_;
    // In the middle of the screen with no size, as a window that is never
    // seen but has a taskbar entry.
    window_ = checked(CreateWindowExW(0, applicationClass(), title_.c_str(),
                                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
                      "CreateWindowExW");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    return window_;
}

void ApplicationWindow::minimize(bool activate) { ShowWindow(window(), activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE); }

void ApplicationWindow::startMinimized(HWND form) {
    formAfterRestore_ = form;
    minimize(false);
}

void ApplicationWindow::restored() {
    if (formAfterRestore_) ShowWindow(std::exchange(formAfterRestore_, nullptr), SW_SHOW);
}

}  // namespace vcl::win32
