#include "TextBox.h"

namespace vcl::win32 {

NativeTextBox::NativeTextBox(TWinControl& owner, HWND parent, const TFont& font)
    : NativeControl(owner, parent, L"EDIT", WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                    WS_EX_CLIENTEDGE) {
    SendMessageW(window(), WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(font)), FALSE);
}

// A read-only EDIT asks its parent for its colours as a static control does:
// its ground is the window colour, as an editable one's would be.
HBRUSH NativeTextBox::staticColours(HDC dc) {
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace vcl::win32
