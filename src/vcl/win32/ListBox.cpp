/*
 * Fills, empties and selects rows in a Windows list box, and passes the user's row changes and
 * double clicks to the framework list.
 */
#include "ListBox.h"

#include "../StdCtrls.h"

namespace vcl::win32 {

// Its height is what the framework gives it, not a whole number of rows.
NativeListBox::NativeListBox(TListBox& owner, HWND parent)
    : NativeControl(owner, parent, L"LISTBOX", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE),
      list_(owner) {}

void NativeListBox::AddItems(std::span<const AnsiString> rows) {
    // One terminator per row: rows "ab" and "cde" count 3 + 4 = 7 characters, which is 14 bytes of
    // wide text.
    std::size_t characters = 0;
    for (const AnsiString& row : rows) characters += row.size() + 1;
    SendMessageW(window(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(window(), LB_INITSTORAGE, rows.size(), static_cast<LPARAM>(characters * sizeof(wchar_t)));
    for (const AnsiString& row : rows)
        SendMessageW(window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(row).c_str()));
    SendMessageW(window(), WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint, so the whole list is invalidated and erased.
    InvalidateRect(window(), nullptr, TRUE);
}

void NativeListBox::ClearItems() { SendMessageW(window(), LB_RESETCONTENT, 0, 0); }

// LB_SETCURSEL scrolls the row into view; -1 selects none.
void NativeListBox::SetItemIndex(int index) { SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void NativeListBox::notified(WORD code) {
    // LB_GETCURSEL gives -1 when no row is selected.
    if (code == LBN_SELCHANGE)
        list_.SelectionChanged(static_cast<int>(SendMessageW(window(), LB_GETCURSEL, 0, 0)));
    else if (code == LBN_DBLCLK)
        list_.DoubleClicked();
}

}  // namespace vcl::win32
