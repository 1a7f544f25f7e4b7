#include "PlatformError.h"

#include "../Exceptions.h"
#include "Text.h"

#include <string>

namespace vcl::win32 {

void throwLastError(const char* call) {
    const DWORD error = GetLastError();
    // Some calls (the common controls' among them) fail without saying why:
    // "The operation completed successfully" would mislead.
    if (error == ERROR_SUCCESS) throw EPlatformError(call, "Windows gave no reason");
    wchar_t* reason = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    std::wstring text = length ? std::wstring(reason, length) : L"error " + std::to_wstring(error);
    if (reason) LocalFree(reason);
    // Windows ends its reasons with a full stop and a line break.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) text.pop_back();
    throw EPlatformError(call, fromWide(text));
}

const wchar_t* registerWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    checked(RegisterClassExW(&windowClass), "RegisterClassExW");
    return name;
}

}  // namespace vcl::win32
