// The Windows start-up benchmark's reference: the least a Win32 program does
// to show one empty window of the dictionary's size, built as the dictionary
// is (MinGW-w64, static runtime, wWinMain), reporting its first frame the
// same way. With the argument "text" it also draws one line of text, which
// tells what drawing any text at all costs (Wine's font system) apart from
// the rest.
#include "vcl/win32/WindowsApi.h"
#include "vcl/win32/benchmark/FirstFrameReport.h"

#include <iterator>
#include <string_view>

namespace {

bool drawsText = false;

void paintText(HWND window) {
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(window, &painting);
    SetBkMode(dc, TRANSPARENT);
    const wchar_t line[] = L"Словарь компьютерного сленга";
    TextOutW(dc, 16, 16, line, static_cast<int>(std::size(line)) - 1);
    EndPaint(window, &painting);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        vcl::win32::benchmark::windowPainted();
        if (drawsText) {
            paintText(window);
            return 0;
        }
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
    drawsText = std::wstring_view(arguments) == L"text";
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"MinimalWindow";
    if (!RegisterClassExW(&windowClass)) return 1;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, 592, 485};
    AdjustWindowRect(&outer, style, FALSE);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Minimal window", style, CW_USEDEFAULT,
                                        CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                        nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    MSG message;
    for (;;) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) vcl::win32::benchmark::reportIfDue();
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
