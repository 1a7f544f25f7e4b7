// Windows' LISTBOX for the framework's list box: rows in the order added,
// never sorted; the user's choice of a row and a double click reach the
// framework control.
#pragma once

#include "NativeControl.h"

namespace vcl {
class TListBox;
}

namespace vcl::win32 {

class NativeListBox final : public NativeControl<TNativeListBox> {
public:
    NativeListBox(TListBox& owner, HWND parent);
    void SetText(std::string_view) override {}
    // Without redrawing until the last is in, with the memory for all of
    // them asked for first.
    void AddItems(std::span<const AnsiString> rows) override;
    void ClearItems() override;
    void SetItemIndex(int index) override;
    // LBN_SELCHANGE and LBN_DBLCLK, which Windows sends for the user's
    // actions only.
    void notified(WORD code) override;

private:
    TListBox& list_;
};

}  // namespace vcl::win32
