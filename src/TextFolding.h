// How the find compares Windows-1251 text: each byte is replaced by its
// folded form, and folded texts are compared byte for byte.
#pragma once

#include "vcl/Cp1251.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dictionary {

namespace folding {

// The lower-case letter of a capital: Latin A-Z, Cyrillic А-Я, and the
// Cyrillic capitals of the other Slavic alphabets the code page holds (Ђ, Ї,
// Ґ and the like). Then Ё and ё become е, as a reader does not tell them apart.
constexpr char32_t foldCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') c += 0x20;
    else if (c >= 0x0410 && c <= 0x042F) c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F) c += 0x50;
    else if (c == 0x0490) c = 0x0491;
    return c == 0x0451 ? char32_t{0x0435} : c;
}

consteval std::array<char, 256> makeTable() {
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const int folded =
            vcl::cp1251::fromCodePoint(foldCodePoint(vcl::cp1251::toCodePoint(static_cast<unsigned char>(byte))));
        if (folded < 0) throw "a folded letter the code page lacks";
        table[byte] = static_cast<char>(folded);
    }
    return table;
}

}  // namespace folding

// The folded form of every byte. Bytes that are not capitals, ё and Ё stay
// as they are; NUL stays NUL.
inline constexpr std::array<char, 256> kFoldedBytes = folding::makeTable();

constexpr char foldByte(char byte) { return kFoldedBytes[static_cast<unsigned char>(byte)]; }

// `text` with every byte folded.
std::string foldText(std::string_view text);

}  // namespace dictionary
