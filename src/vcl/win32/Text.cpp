/*
 * Converts between Windows-1251 bytes and UTF-16 one character at a time, through the cp1251
 * table, so the length is kept both ways.
 */
#include "Text.h"

#include <algorithm>

namespace vcl::win32 {

std::wstring toWide(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    // Every code point of the code page lies in the Basic Multilingual Plane.
    for (const char byte : bytes) wide.push_back(static_cast<wchar_t>(cp1251::toCodePoint(static_cast<unsigned char>(byte))));
    return wide;
}

AnsiString fromWide(std::wstring_view text) {
    AnsiString bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        // Each UTF-16 unit is looked up alone, so a character outside the Basic Multilingual Plane
        // becomes two question marks.
        const int byte = cp1251::fromCodePoint(static_cast<char32_t>(character));
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

bool fitsCodePage(std::wstring_view text) {
    // Empty text fits.
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t character) { return cp1251::fromCodePoint(static_cast<char32_t>(character)) >= 0; });
}

}  // namespace vcl::win32
