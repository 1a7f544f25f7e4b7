// Windows-1251 bytes shown as UTF-8, the checker's output encoding.
#pragma once

#include <string>
#include <string_view>

namespace slangcheck {

void appendUtf8(std::string& out, char32_t codePoint);

// The text the bytes stand for in Windows-1251, as UTF-8.
std::string utf8FromWindows1251(std::string_view bytes);

// The same, with control bytes written as escapes (\0, \t, \r, \n, \xNN) so
// that nothing invisible hides in a terminal.
std::string readableFromWindows1251(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 holding at least one character
// beyond ASCII: Windows-1251 Cyrillic text almost never is.
bool isUtf8BeyondAscii(std::string_view bytes);

// Characters in UTF-8 text, for lining up columns.
std::size_t characterCount(std::string_view utf8);

}  // namespace slangcheck
