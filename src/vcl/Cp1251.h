// Windows-1251 text: the 8-bit code page of every text the program handles.
// Byte strings stay bytes in our code; they become Unicode only where they
// reach the platform, in its back end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl {

// An 8-bit Windows-1251 string.
using AnsiString = std::string;

namespace cp1251 {

// Code points of the bytes 0x80..0xFF. The byte 0x98, which the code page leaves
// unassigned, maps to U+0098 so that every byte value has its own code point.
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char32_t toCodePoint(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kHighHalf[byte - 0x80]};
}

// The byte for a code point, or -1 when the code page has none.
constexpr int fromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == codePoint) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos. Returns the code
// point of a well-formed sequence, or -1 for bytes that are not UTF-8: a lone
// continuation byte, a lead byte no character begins with (C0, C1, F5..FF), a
// sequence cut short, an overlong form, a surrogate or a code point beyond
// U+10FFFF.
constexpr long decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || text.size() - pos < static_cast<std::size_t>(extra)) return -1;
    long codePoint = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return -1;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr long kShortestOfLength[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kShortestOfLength[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return -1;
    return codePoint;
}

// UTF-8 to Windows-1251 at compile time. A character the code page lacks makes
// the conversion throw, which is a compile error in a constant expression.
template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&source)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = source[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

consteval std::size_t encodedLength(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++length) {
        const long codePoint = decodeUtf8(utf8, pos);
        if (codePoint < 0 || fromCodePoint(static_cast<char32_t>(codePoint)) < 0)
            throw "character not in Windows-1251";
    }
    return length;
}

template <Utf8Literal Source>
consteval auto encode() {
    std::array<char, encodedLength(Source.view())> bytes{};
    std::size_t pos = 0;
    for (char& byte : bytes)
        byte = static_cast<char>(fromCodePoint(static_cast<char32_t>(decodeUtf8(Source.view(), pos))));
    return bytes;
}

template <Utf8Literal Source>
inline constexpr auto kEncoded = encode<Source>();

}  // namespace cp1251

// "текст"_cp1251 is the Windows-1251 form of a UTF-8 literal, in static storage.
template <cp1251::Utf8Literal Source>
consteval std::string_view operator""_cp1251() {
    return {cp1251::kEncoded<Source>.data(), cp1251::kEncoded<Source>.size()};
}

}  // namespace vcl
