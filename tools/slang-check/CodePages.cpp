/*
 * Re-encodes a Windows-1251 line into two other Cyrillic code pages, so a found first line can be
 * compared with the expected line as each page would store it. Each page is a table of letter
 * runs, read by one shared routine.
 */
#include "CodePages.h"

namespace slangcheck {

using vcl::operator""_cp1251;

namespace {

// A stretch of a code page: these letters take consecutive codes from `first`.
struct LetterRun {
    std::string_view letters;  // in Windows-1251
    unsigned char first;
};

constexpr LetterRun kKoi8r[] = {
    {"юабцдефгхийклмнопярстужвьызшэщчъ"_cp1251, 0xC0},
    {"ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ"_cp1251, 0xE0},
    {"ё"_cp1251, 0xA3},
    {"Ё"_cp1251, 0xB3},
};

constexpr LetterRun kCodePage866[] = {
    {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп"_cp1251, 0x80},
    {"рстуфхцчшщъыьэюяЁё"_cp1251, 0xE0},
};

template <std::size_t N>
std::optional<vcl::AnsiString> reencode(std::string_view windows1251, const LetterRun (&table)[N]) {
    vcl::AnsiString out;
    out.reserve(windows1251.size());
    for (const char byte : windows1251) {
        if (static_cast<unsigned char>(byte) < 0x80) {
            out += byte;
            continue;
        }
        std::optional<char> code;
        // Every run is searched, and a later match overwrites an earlier one. Example: a letter at
        // position 2 of a run starting at 0xC0 gets the code 0xC2.
        for (const LetterRun& run : table)
            if (const std::size_t at = run.letters.find(byte); at != std::string_view::npos)
                code = static_cast<char>(run.first + at);
        // One byte of 0x80 or above that no run holds makes the whole line unmappable.
        if (!code) return std::nullopt;
        out += *code;
    }
    return out;
}

}  // namespace

std::optional<vcl::AnsiString> toKoi8r(std::string_view windows1251) { return reencode(windows1251, kKoi8r); }

std::optional<vcl::AnsiString> toCodePage866(std::string_view windows1251) {
    return reencode(windows1251, kCodePage866);
}

}  // namespace slangcheck
