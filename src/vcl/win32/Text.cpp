#include "Text.h"

#include "../Cp1251.h"

namespace vcl::win32 {

std::wstring toWide(std::string_view bytes) {
    std::wstring wide;
    wide.reserve(bytes.size());
    // Every code point of the code page lies in the Basic Multilingual Plane.
    for (const char byte : bytes) wide.push_back(static_cast<wchar_t>(cp1251::toCodePoint(static_cast<unsigned char>(byte))));
    return wide;
}

}  // namespace vcl::win32
