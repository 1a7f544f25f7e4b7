/*
 * On EN_CHANGE, reads the EDIT control's whole text and gives it to the TEdit, together with
 * whether it fits the code page.
 */
#include "Edit.h"

#include "../StdCtrls.h"

#include <string>

namespace vcl::win32 {

NativeEdit::NativeEdit(TEdit& owner, HWND parent)
    : NativeControl(owner, parent, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), edit_(owner) {}

void NativeEdit::notified(WORD code) {
    if (code != EN_CHANGE) return;
    // The extra character leaves room for the null GetWindowTextW writes; the string is then cut
    // to the length it returns.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window(), text.data(), static_cast<int>(text.size()))));
    edit_.TextEdited(fromWide(text), fitsCodePage(text));
}

}  // namespace vcl::win32
