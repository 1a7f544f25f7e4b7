#include "ApplicationWindow.h"

#include "../Application.h"
#include "PlatformError.h"
#include "Text.h"

namespace vcl::win32 {

namespace {

// The program's icon in the executable's resources.
constexpr const wchar_t* kProgramIcon = L"MAINICON";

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
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    return window_;
}

void ApplicationWindow::minimize(bool activate) { ShowWindow(window(), activate ? SW_MINIMIZE : SW_SHOWMINNOACTIVE); }

}  // namespace vcl::win32
