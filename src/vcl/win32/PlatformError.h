// Calls to Windows that can fail, checked: a failure becomes the framework's
// EPlatformError, with the call's name and Windows' own reason, and goes to
// the failure report like every other.
#pragma once

#include "WindowsApi.h"

namespace vcl::win32 {

[[noreturn]] void throwLastError(const char* call);

// The call's result, unless it is null or zero.
template <class Result>
Result checked(Result result, const char* call) {
    if (!result) throwLastError(call);
    return result;
}

// Registers a window class of ours, with the arrow pointer and double
// clicks, and its windows' icon if given; its name.
const wchar_t* registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr);

}  // namespace vcl::win32
