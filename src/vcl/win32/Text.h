// Windows-1251 text as Windows' UTF-16 strings, and back, through our own
// table: the Cyrillic shows right whatever the system's ANSI code page is.
#pragma once

#include "../Cp1251.h"

#include <string>
#include <string_view>

namespace vcl::win32 {

std::wstring toWide(std::string_view bytes);
// A character the code page lacks becomes a question mark.
AnsiString fromWide(std::wstring_view text);
// Whether every character of `text` has a byte in the code page.
bool fitsCodePage(std::wstring_view text);

}  // namespace vcl::win32
