#include "NativeWindow.h"

#include <unordered_map>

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

WindowRecord::~WindowRecord() {
    records().erase(window_);
    DestroyWindow(window_);
}

WindowRecord* WindowRecord::of(HWND window) {
    const auto found = records().find(window);
    return found == records().end() ? nullptr : found->second;
}

WindowRecord& recordOf(TNativeWindow& native) { return dynamic_cast<WindowRecord&>(native); }

}  // namespace vcl::win32
