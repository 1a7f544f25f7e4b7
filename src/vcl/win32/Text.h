// Windows-1251 text as Windows' UTF-16 strings, through our own table: the
// Cyrillic shows right whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace vcl::win32 {

std::wstring toWide(std::string_view bytes);

}  // namespace vcl::win32
