// A framework control's native window as a Windows window: what every kind
// does the same way, and the link from a window back to its control.
#pragma once

#include "../Controls.h"
#include "Gdi.h"
#include "Text.h"

#include "WindowsApi.h"

namespace vcl::win32 {

// What the back end keeps of every window it made. Child windows are made
// visible, as the framework's controls start out.
class WindowRecord {
public:
    WindowRecord(TWinControl& owner, HWND window);
    virtual ~WindowRecord();
    WindowRecord(const WindowRecord&) = delete;
    WindowRecord& operator=(const WindowRecord&) = delete;

    HWND window() const { return window_; }
    TWinControl& owner() const { return owner_; }

    // The record of a window this back end made; null for any other.
    static WindowRecord* of(HWND window);

protected:
    // Destroys the window now, before what it shows goes; the record then
    // answers for no window.
    void destroyWindow();

private:
    TWinControl& owner_;
    HWND window_;
};

WindowRecord& recordOf(TNativeWindow& native);

template <class Interface>
class NativeWindow : public Interface, public WindowRecord {
public:
    using WindowRecord::WindowRecord;

    void SetBounds(const TBounds& bounds) override {
        SetWindowPos(window(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void SetVisible(bool visible) override { ShowWindow(window(), visible ? SW_SHOWNA : SW_HIDE); }
    void SetEnabled(bool enabled) override { EnableWindow(window(), enabled); }
    void SetText(std::string_view text) override { SetWindowTextW(window(), toWide(text).c_str()); }
    void SetAppearance(const TFont& font, TColor color) override {
        SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(font)), TRUE);
        color_ = color;
    }
    void SetAccessibleName(std::string_view) override {}
    void Invalidate(const TBounds& area) override {
        const RECT rect{area.Left, area.Top, area.Right(), area.Bottom()};
        InvalidateRect(window(), &rect, FALSE);
    }
    void SetFocus(TFocusReason) override { ::SetFocus(window()); }

    TColor color() const { return color_; }

private:
    TColor color_ = clBtnFace;
};

}  // namespace vcl::win32
