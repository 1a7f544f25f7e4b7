#include "NativeWindow.h"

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

}  // namespace vcl::win32
