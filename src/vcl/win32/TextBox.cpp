#include "TextBox.h"

#include "PlatformError.h"

#include <algorithm>

namespace vcl::win32 {

NativeTextBox::NativeTextBox(TWinControl& owner, HWND parent, const TFont& font)
    : NativeControl(owner, parent, L"EDIT",
                    WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
                    WS_EX_CLIENTEDGE) {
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

// A line past the last is the end of the text, and a column past its line's
// end is that end.
WPARAM NativeTextBox::characterAt(const TTextPosition& place) const {
    const LRESULT lines = SendMessageW(window(), EM_GETLINECOUNT, 0, 0);
    if (place.Line >= static_cast<std::size_t>(lines)) return static_cast<WPARAM>(GetWindowTextLengthW(window()));
    const auto start = static_cast<WPARAM>(SendMessageW(window(), EM_LINEINDEX, place.Line, 0));
    const auto length = static_cast<std::size_t>(SendMessageW(window(), EM_LINELENGTH, start, 0));
    return start + std::min(place.Column, length);
}

TTextPosition NativeTextBox::placeOf(DWORD character) const {
    const auto line = static_cast<WPARAM>(SendMessageW(window(), EM_LINEFROMCHAR, character, 0));
    const auto start = static_cast<DWORD>(SendMessageW(window(), EM_LINEINDEX, line, 0));
    return {line, character - start};
}

// The box keeps its scroll position: the caller scrolls as it wants next.
void NativeTextBox::Select(const TTextSelection& selection) {
    SendMessageW(window(), EM_SETSEL, characterAt(selection.Start), static_cast<LPARAM>(characterAt(selection.End)));
}

TTextSelection NativeTextBox::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {placeOf(start), placeOf(end)};
}

void NativeTextBox::SetTopLine(std::size_t line) {
    const auto lines = static_cast<LPARAM>(line) - static_cast<LPARAM>(TopLine());
    SendMessageW(window(), EM_LINESCROLL, 0, lines);
}

std::size_t NativeTextBox::TopLine() const {
    return static_cast<std::size_t>(SendMessageW(window(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

}  // namespace vcl::win32
