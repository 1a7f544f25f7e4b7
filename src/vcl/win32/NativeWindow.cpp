#include "NativeWindow.h"

#include "PlatformError.h"

#include <unordered_map>
#include <utility>

namespace vcl::win32 {

namespace {

std::unordered_map<HWND, WindowRecord*>& records() {
    static std::unordered_map<HWND, WindowRecord*> made;
    return made;
}

}  // namespace

WindowRecord::WindowRecord(TWinControl& owner, HWND window) : owner_(owner), window_(window) {
    records()[window] = this;
}

WindowRecord::~WindowRecord() { destroyWindow(); }

void WindowRecord::destroyWindow() {
    if (!window_) return;
    records().erase(window_);
    DestroyWindow(std::exchange(window_, nullptr));
}

WindowRecord* WindowRecord::of(HWND window) {
    const auto found = records().find(window);
    return found == records().end() ? nullptr : found->second;
}

WindowRecord& recordOf(TNativeWindow& native) { return dynamic_cast<WindowRecord&>(native); }

HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent) {
    const HWND child = checked(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                               0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr),
                               "CreateWindowExW");
    // Windows puts a new child beneath its siblings; the framework stacks the
    // later-created above the earlier, and what shows on top takes the
    // pointer there too (the enlarged text box over the keys).
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return child;
}

}  // namespace vcl::win32
