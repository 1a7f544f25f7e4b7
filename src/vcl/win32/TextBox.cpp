#include "TextBox.h"

#include "PlatformError.h"

namespace vcl::win32 {

NativeTextBox::NativeTextBox(TWinControl& owner, HWND parent, const TFont& font)
    : NativeControl(owner, parent, L"EDIT",
                    WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {
    SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(font, scaleOf(window()))), FALSE);
}

// The window goes before the brush it paints with.
NativeTextBox::~NativeTextBox() { destroyWindow(); }

void NativeTextBox::SetAppearance(const TFont& font, TColor color) {
    NativeControl::SetAppearance(font, color);
    const COLORREF ground = colorOf(color);
    ground_.reset(checked(CreateSolidBrush(ground), "CreateSolidBrush"));
    groundColour_ = ground;
    textColour_ = colorOf(font.Color);
    InvalidateRect(window(), nullptr, TRUE);
}

// A read-only EDIT asks its parent for its colours as a static control does.
HBRUSH NativeTextBox::staticColours(HDC dc) {
    if (!ground_) return nullptr;
    SetTextColor(dc, textColour_);
    SetBkColor(dc, groundColour_);
    return ground_.get();
}

}  // namespace vcl::win32
