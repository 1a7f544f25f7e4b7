// A Windows GUI program (wWinMain) that decodes the JPEG in its resources with
// the program's own decoder over the statically linked libjpeg-turbo, hands
// the decoded pixels to GDI unconverted and shows them in a window. Its exit
// status is 0 when every step gave what the sample holds; otherwise it names
// the failed step on standard error.
#include "vcl/pictures/Jpeg.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int sampleResource = 1;

// The sample as the build draws it: 30 × 16 in four quarters of different
// colours, so that rows or columns in the wrong order show. Each point lies
// inside an 8 × 8 block of one colour, so JPEG keeps it within a few steps.
constexpr int sampleWidth = 30;
constexpr int sampleHeight = 16;
constexpr int tolerance = 8;
struct SamplePoint {
    int x;
    int y;
    std::uint8_t red, green, blue;
};
constexpr SamplePoint samplePoints[] = {
    { 3, 3, 200, 30, 40 },
    { 26, 3, 30, 80, 200 },
    { 3, 12, 40, 170, 60 },
    { 26, 12, 230, 200, 40 },
};

bool within(int actual, int expected)
{
    return std::abs(actual - expected) <= tolerance;
}

bool matches(std::uint8_t red, std::uint8_t green, std::uint8_t blue, const SamplePoint& point)
{
    return within(red, point.red) && within(green, point.green) && within(blue, point.blue);
}

// A decoded pixel is a native 0xAARRGGBB word.
bool matches(std::uint32_t pixel, const SamplePoint& point)
{
    return matches(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
        static_cast<std::uint8_t>(pixel), point);
}

// A GUI program has no console; Wine hands it the standard error it was
// started with, which is where the test runner looks.
void report(const std::wstring& text)
{
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return;
    const std::wstring line = L"jpeg-window: " + text + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::span<const std::uint8_t> resourceBytes(int id)
{
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (found == nullptr)
        return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr)
        return {};
    return { static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, found) };
}

// A 32-bit DIB with rows from the top holds exactly what a pixel buffer
// does: one word a pixel, blue, green and red in memory order, then a byte GDI
// ignores, and no padding. GDI paints the buffer as it is.
void paint(HDC dc, const vcl::TPixelBuffer& image)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.Width;
    info.bmiHeader.biHeight = -image.Height; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(image.Width), static_cast<DWORD>(image.Height), 0, 0, 0,
        static_cast<UINT>(image.Height), image.Pixels.data(), &info, DIB_RGB_COLORS);
}

// Paints the picture onto a memory bitmap and reads the sample points back
// through GDI.
bool paintsSample(const vcl::TPixelBuffer& image)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, image.Width, image.Height);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    paint(memory, image);
    bool all = true;
    for (const SamplePoint& point : samplePoints) {
        const COLORREF colour = GetPixel(memory, point.x, point.y);
        if (!matches(GetRValue(colour), GetGValue(colour), GetBValue(colour), point)) {
            report(L"GDI shows the wrong colour at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
            all = false;
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return all;
}

struct Shown {
    const vcl::TPixelBuffer* image;
    bool painted = false;
};

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* shown = reinterpret_cast<Shown*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        break;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(window, &ps);
        if (shown != nullptr) {
            paint(dc, *shown->image);
            shown->painted = true;
        }
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Shows the picture in a window with a Cyrillic title, lets it paint once,
// then closes it through the ordinary message loop.
bool showsWindow(HINSTANCE instance, Shown& shown)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = L"KvarzelJpegSmoke";
    if (RegisterClassExW(&windowClass) == 0) {
        report(L"RegisterClassExW failed");
        return false;
    }
    RECT frame { 0, 0, shown.image->Width, shown.image->Height };
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Проба JPEG", WS_OVERLAPPEDWINDOW,
        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
        nullptr, nullptr, instance, &shown);
    if (window == nullptr) {
        report(L"CreateWindowExW failed");
        return false;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    DestroyWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (!shown.painted)
        report(L"the window was never painted");
    return shown.painted;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const std::span<const std::uint8_t> bytes = resourceBytes(sampleResource);
    if (bytes.empty()) {
        report(L"the sample is missing from the resources");
        return 1;
    }

    const vcl::TPixelBuffer image = vcl::decodeJpeg(bytes);
    if (image.Empty()) {
        report(L"the sample does not decode");
        return 1;
    }
    if (image.Width != sampleWidth || image.Height != sampleHeight) {
        report(L"the sample decodes as " + std::to_wstring(image.Width) + L"×" + std::to_wstring(image.Height));
        return 1;
    }
    for (const SamplePoint& point : samplePoints) {
        if (!matches(image.At(point.x, point.y), point)) {
            report(L"the decoded colour is wrong at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y));
            return 1;
        }
    }

    // Without its start-of-image marker the file must be refused, through
    // libjpeg's error exit and the decoder's long jump back, not crash the
    // program.
    std::vector<std::uint8_t> damaged(bytes.begin(), bytes.end());
    damaged[1] = 0;
    if (!vcl::decodeJpeg(damaged).Empty()) {
        report(L"a JPEG without its start marker was accepted");
        return 2;
    }

    if (!paintsSample(image))
        return 3;

    Shown shown { &image };
    if (!showsWindow(instance, shown))
        return 4;
    return 0;
}
