#include "FormWindow.h"

#include "../Forms.h"
#include "Dpi.h"
#include "PlatformError.h"
#include "Surface.h"
#include "benchmark/FirstFrameReport.h"

#include <cstdlib>
#include <vector>

namespace vcl::win32 {

namespace {

constexpr DWORD kFramed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFrameless = WS_POPUP | WS_CLIPCHILDREN;

// An icon of the picture whose width is nearest to `size`; null when there
// are no pictures.
HICON iconNear(const std::vector<TPixelBuffer>& pictures, int size) {
    const TPixelBuffer* best = nullptr;
    for (const TPixelBuffer& picture : pictures)
        if (!best || std::abs(picture.Width - size) < std::abs(best->Width - size)) best = &picture;
    if (!best) return nullptr;
    const GdiObject<HBITMAP> colour = bitmapOf(*best);
    // The colour bitmap's alpha says what shows; the mask, all zeros (rows
    // of whole 16-bit words), hides nothing of it.
    const std::vector<unsigned char> zeros(static_cast<std::size_t>((best->Width + 15) / 16 * 2 * best->Height));
    const GdiObject<HBITMAP> mask(checked(CreateBitmap(best->Width, best->Height, 1, 1, zeros.data()), "CreateBitmap"));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    return checked(CreateIconIndirect(&parts), "CreateIconIndirect");
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* native = dynamic_cast<NativeForm*>(WindowRecord::of(window));
    if (!native) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CLOSE:
        native->form().CloseRequested();
        return 0;
    case WM_ACTIVATE:
        // The focus returns to the control that had it; Windows would give
        // it to the form's own window.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && native->form().Activated()) return 0;
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            native->application().minimize(true);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        // Moved to a monitor of another density: the window takes the place
        // Windows suggests, and everything on it its new size.
        native->moveToDpi(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_WINDOWPOSCHANGED:
        native->keepPlace(*reinterpret_cast<const WINDOWPOS*>(lParam));
        break;
    case WM_SHOWWINDOW:
        // Hidden with its own owner (the application minimised), a form
        // takes the forms it owns along, and brings them back with it.
        if (lParam == SW_PARENTCLOSING || lParam == SW_PARENTOPENING)
            ShowOwnedPopups(window, lParam == SW_PARENTOPENING);
        break;
    case WM_QUERYENDSESSION:
        // Nothing ever holds up the end of the session.
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) native->form().SessionEnding();
        return 0;
    case WM_PAINT:
        benchmark::windowPainted();
        break;
    default:
        break;
    }
    return surfaceMessage(*native, message, wParam, lParam);
}

const wchar_t* formClass() {
    static const wchar_t* const name = registerWindowClass(L"KvarzelForm", formProcedure);
    return name;
}

// Whether the process was asked to start minimised (a shortcut set to run
// so, say): what wWinMain's nCmdShow would say. A request to start maximised
// is answered with the normal show, as the forms have a fixed size.
bool startsMinimized() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return false;
    switch (startup.wShowWindow) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Made where Windows puts new windows; the framework places it before its
// first show.
NativeForm::NativeForm(TForm& form, ApplicationWindow& application)
    : NativeWindow(form,
                   checked(CreateWindowExW(0, formClass(), L"", kFramed, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                                           application.window(), nullptr, GetModuleHandleW(nullptr), nullptr),
                           "CreateWindowExW")),
      form_(form),
      application_(application) {}

NativeForm::~NativeForm() {
    // The window goes before the icons it shows.
    destroyWindow();
    for (const HICON icon : icons_)
        if (icon) DestroyIcon(icon);
}

void NativeForm::fitFrame() {
    const double scale = scaleOf(window());
    const RECT outer = frameFor(window(), toDevice(clientWidth_, scale), toDevice(clientHeight_, scale));
    SetWindowPos(window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

BOOL CALLBACK applyScaleTo(HWND child, LPARAM) {
    if (WindowRecord* record = WindowRecord::of(child)) record->applyScale();
    return TRUE;
}

}  // namespace

void NativeForm::moveToDpi(const RECT& suggested) {
    if (place_) place_ = POINT{suggested.left, suggested.top};
    SetWindowPos(window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    EnumChildWindows(window(), applyScaleTo, 0);
    fitFrame();
    InvalidateRect(window(), nullptr, FALSE);
}

// A form's bounds are its client area's; where the frame stands is the
// platform's and the first placement's business.
void NativeForm::SetBounds(const TBounds& bounds) {
    clientWidth_ = bounds.Width;
    clientHeight_ = bounds.Height;
    fitFrame();
}

void NativeForm::Show(const TShowRequest& request) {
    if (request.First) {
        const TBounds frame = FrameBounds();
        if (const std::optional<TPoint> at = form_.FirstPlace(frame.Width, frame.Height)) {
            if (frameless_) place_ = POINT{at->X, at->Y};
            SetWindowPos(window(), nullptr, at->X, at->Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (request.StartRequest && startsMinimized()) {
        application_.startMinimized(window());
        return;
    }
    ShowWindow(window(), SW_SHOW);
}

void NativeForm::keepPlace(const WINDOWPOS& moved) {
    if (!place_ || (moved.flags & SWP_NOMOVE) || (moved.x == place_->x && moved.y == place_->y)) return;
    SetWindowPos(window(), nullptr, place_->x, place_->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeForm::SetBorderStyle(TBorderStyle style) {
    frameless_ = style == TBorderStyle::bsNone;
    SetWindowLongPtrW(window(), GWL_STYLE, style == TBorderStyle::bsNone ? kFrameless : kFramed);
    SetWindowPos(window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    fitFrame();
}

void NativeForm::SetFixedSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    fitFrame();
}

void NativeForm::SetIcon(const std::vector<TPixelBuffer>& pictures) {
    const int sizes[2] = {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CXICON)};
    const WPARAM kinds[2] = {ICON_SMALL, ICON_BIG};
    for (int i = 0; i < 2; ++i) {
        const HICON icon = iconNear(pictures, sizes[i]);
        SendMessageW(window(), WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icon));
        if (icons_[i]) DestroyIcon(icons_[i]);
        icons_[i] = icon;
    }
}

TBounds NativeForm::FrameBounds() const {
    RECT frame{};
    GetWindowRect(window(), &frame);
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

// Owned by the main form's window, the box stays above it; the owner takes
// no input until the box has gone.
void NativeForm::BeginModal(TNativeForm* owner) {
    modalOwner_ = owner ? recordOf(*owner).window() : nullptr;
    if (!modalOwner_) return;
    SetWindowLongPtrW(window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(modalOwner_));
    // A new owner does not restack: the box goes above it now, so that what
    // shows on top also takes the pointer.
    SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EnableWindow(modalOwner_, FALSE);
}

void NativeForm::EndModal() {
    if (!modalOwner_) return;
    EnableWindow(modalOwner_, TRUE);
    SetActiveWindow(modalOwner_);
    modalOwner_ = nullptr;
}

void NativeForm::Minimize() { ShowWindow(window(), SW_MINIMIZE); }

void NativeForm::SetOwner(TNativeForm* owner) {
    const HWND ownerWindow = owner ? recordOf(*owner).window() : application_.window();
    SetWindowLongPtrW(window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
}

void NativeForm::BringToFront() {
    if (IsIconic(window())) ShowWindow(window(), SW_RESTORE);
    SetForegroundWindow(window());
}

}  // namespace vcl::win32
