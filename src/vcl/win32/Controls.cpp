/*
 * Creates Windows' BUTTON and EDIT controls as children of a parent window, and subclasses each
 * one so that pointer moves and focus reach the framework control before the control's own
 * handling. The picture button is owner-drawn. SetGlyph turns the framework's pixels into a
 * premultiplied 32-bit DIB section. draw, reached through drawPictureButton, paints a push frame,
 * alpha-blends the glyph where buttonFace puts it, and adds the focus rectangle. The text box gets
 * its font once, at creation.
 */
#include "Controls.h"

#include "../Buttons.h"
#include "Input.h"

#include <algorithm>
#include <commctrl.h>
#include <windowsx.h>

namespace vcl::win32 {

namespace {

// Reports the message to the framework and then always passes it on, so the control still handles
// moves and focus itself. A window with no record gets only the default handling.
LRESULT CALLBACK controlInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (WindowRecord* record = WindowRecord::of(window)) {
        if (message == WM_MOUSEMOVE)
            record->owner().MouseMove(shiftStateOf(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        else if (message == WM_SETFOCUS)
            record->owner().FocusReceived();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// Created at the origin with no size and empty text. The subclass is installed after
// CreateWindowExW returns, so messages sent while the window is being created do not reach
// controlInput.
HWND makeControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle, HWND parent) {
    const HWND window = CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                        parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(window, controlInput, 0, 0);
    return window;
}

}  // namespace

NativeButton::NativeButton(TWinControl& owner, HWND parent)
    : NativeWindow(owner, makeControl(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, parent)) {}

NativePictureButton::NativePictureButton(TWinControl& owner, HWND parent)
    : NativeWindow(owner, makeControl(L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0, parent)) {}

void NativePictureButton::SetAccessibleName(std::string_view name) { SetWindowTextW(window(), toWide(name).c_str()); }

NativePictureButton::~NativePictureButton() {
    if (glyph_) DeleteObject(glyph_);
}

void NativePictureButton::SetGlyph(TPixelBuffer glyph, TPixelBuffer) {
    if (glyph_) DeleteObject(glyph_);
    glyph_ = nullptr;
    // The size is kept even for an empty glyph, since buttonFace still receives it. glyph_ stays
    // null, so draw blends nothing.
    glyphWidth_ = glyph.Width;
    glyphHeight_ = glyph.Height;
    if (!glyph.Empty()) {
        BITMAPINFO info{};
        // A negative height makes the DIB top-down, so the buffer's first row is the bitmap's top
        // row, in the same order as Pixels.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), glyph.Width, -glyph.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        glyph_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // Transparent pixels become black with no alpha: premultiplied, as
        // AlphaBlend wants them.
        if (glyph_ && bits)
            std::transform(glyph.Pixels.begin(), glyph.Pixels.end(), static_cast<std::uint32_t*>(bits),
                           [](std::uint32_t pixel) { return (pixel >> 24) == 0 ? 0 : pixel; });
    }
    // FALSE leaves the background unerased, because draw paints the frame over the item's whole
    // rectangle.
    InvalidateRect(window(), nullptr, FALSE);
}

void NativePictureButton::draw(const DRAWITEMSTRUCT& item) const {
    RECT outline = item.rcItem;
    const bool held = item.itemState & ODS_SELECTED;
    const TButtonFace face =
        buttonFace(item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top, held, glyphWidth_, glyphHeight_);
    DrawFrameControl(item.hDC, &outline, DFC_BUTTON, DFCS_BUTTONPUSH | (held ? DFCS_PUSHED : 0));
    if (glyph_) {
        const HDC source = CreateCompatibleDC(item.hDC);
        const HGDIOBJ previous = SelectObject(source, glyph_);
        // Constant alpha 255 with AC_SRC_ALPHA lets each pixel's own alpha alone decide what
        // shows. That is why the bits were premultiplied.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(item.hDC, face.Glyph.Left, face.Glyph.Top, glyphWidth_, glyphHeight_, source, 0, 0, glyphWidth_,
                   glyphHeight_, blend);
        SelectObject(source, previous);
        DeleteDC(source);
    }
    if (item.itemState & ODS_FOCUS) {
        // TBounds keeps an origin and a size, while RECT wants edges, so the right and bottom
        // edges come from Right() and Bottom().
        const RECT focus{face.FocusFrame.Left, face.FocusFrame.Top, face.FocusFrame.Right(), face.FocusFrame.Bottom()};
        DrawFocusRect(item.hDC, &focus);
    }
}

void drawPictureButton(const DRAWITEMSTRUCT& item) {
    // Items whose window has no record, or whose record is not a picture button, are ignored.
    if (auto* button = dynamic_cast<NativePictureButton*>(WindowRecord::of(item.hwndItem))) button->draw(item);
}

NativeTextBox::NativeTextBox(TWinControl& owner, HWND parent, const TFont& font)
    : NativeWindow(owner, makeControl(L"EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                      WS_EX_CLIENTEDGE, parent)) {
    // Passes the font's handle, and FALSE asks for no redraw now.
    SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(font)), FALSE);
}

}  // namespace vcl::win32
