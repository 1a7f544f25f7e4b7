// A framework control's native window as a Windows window: what every kind
// does the same way, and the link from a window back to its control.
#pragma once

#include "../Controls.h"
#include "Dpi.h"
#include "Gdi.h"
#include "Text.h"

#include "WindowsApi.h"

namespace vcl::win32 {

// What the back end keeps of every window it made.
class WindowRecord {
public:
    // Takes a window that Windows has made, never a null one.
    WindowRecord(TWinControl& owner, HWND window);
    virtual ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    HWND window() const { return window_; }
    TWinControl& owner() const { return owner_; }

    // The record of a window this back end made; null for any other.
    static WindowRecord* of(HWND window);

    // What Windows asks of a child window's parent, answered by the child:
    // an owner-drawn button draws itself, and says whether it is one.
    virtual bool draw(const DRAWITEMSTRUCT&) { return false; }
    // A read-only text box sets its text colours and gives its ground; null
    // leaves both to Windows.
    virtual HBRUSH staticColours(HDC) { return nullptr; }
    // What a control tells its parent besides a button's click: a field's
    // change of text, a list's choice of a row.
    virtual void notified(WORD) {}
    // Places the window and sizes its font again for its window's DPI, which
    // has changed.
    virtual void applyScale() {}

protected:
    // Destroys the window now, before what it shows goes; the record then
    // answers for no window.
    void destroyWindow();

private:
    TWinControl& owner_;
    HWND window_;
};

WindowRecord& recordOf(TNativeWindow& native);

// A child window of `parent`, visible as the framework's controls start out,
// at no size until the framework places it, above the siblings made before
// it. Throws EPlatformError when Windows cannot make it.
HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent);

template <class Interface>
class NativeWindow : public Interface, public WindowRecord {
public:
    using WindowRecord::WindowRecord;

    // In logical pixels; the window takes as many device pixels as its DPI asks.
    void SetBounds(const TBounds& bounds) override {
        bounds_ = bounds;
        const RECT device = toDevice(bounds, scaleOf(window()));
        SetWindowPos(window(), nullptr, device.left, device.top, device.right - device.left, device.bottom - device.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void SetVisible(bool visible) override { ShowWindow(window(), visible ? SW_SHOWNA : SW_HIDE); }
    void SetEnabled(bool enabled) override { EnableWindow(window(), enabled); }
    void SetText(std::string_view text) override { SetWindowTextW(window(), toWide(text).c_str()); }
    // The font. Surfaces paint their colours through the framework, and the
    // text box takes its own; Windows draws its buttons in the system's
    // button colours, which are the ones the program's buttons are given.
    // A font the window has already is not sent again: a control's font and
    // colour come one after the other as it is built.
    void SetAppearance(const TFont& font, TColor color) override {
        font_ = font;
        color_ = color;
        const HFONT chosen = fontOf(font, scaleOf(window()));
        if (chosen == sentFont_) return;
        SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(chosen), TRUE);
        sentFont_ = chosen;
    }
    // Screen readers ask the window's accessible object, which reads the
    // framework's name on every call.
    void SetAccessibleName(std::string_view) override {}
    void Invalidate(const TBounds& area) override {
        const RECT device = coveringDevice(area, scaleOf(window()));
        InvalidateRect(window(), &device, FALSE);
    }
    // Windows would activate a hidden form to focus its control; such a form
    // gives the focus to its control when it is activated.
    void SetFocus(TFocusReason) override {
        if (IsWindowVisible(GetAncestor(window(), GA_ROOT))) ::SetFocus(window());
    }

    void applyScale() override {
        SetBounds(bounds_);
        SetAppearance(font_, color_);
    }

private:
    TBounds bounds_;
    TFont font_;
    TColor color_ = clBtnFace;
    HFONT sentFont_ = nullptr;
};

}  // namespace vcl::win32
