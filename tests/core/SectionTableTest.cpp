// The section table: file names, keys, captions and the expected first lines
// byte for byte, and the first-line rule over byte-level files.
#include "Entries.h"
#include "SectionTable.h"

#include <algorithm>
#include <bitset>
#include <gtest/gtest.h>
#include <set>

using dictionary::kSections;
using vcl::operator""_cp1251;

namespace {

// Keys by section number, as laid out on the keyboard's section keys.
constexpr std::string_view kKeys[] = {
    "Button35", "Button16", "Button31", "Button15", "Button7",  "Button21", "Button5",  "Button22",
    "Button10", "Button28", "Button4",  "Button20", "Button27", "Button6",  "Button19", "Button17",
    "Button18", "Button26", "Button29", "Button3",  "Button13", "Button11", "Button2",  "Button25",
    "Button8",  "Button23", "Button32", "Button24", "Button34", "BitBtn2"};
// A key missing from or added to this table fails the build here rather than shifting every later
// row's key.
static_assert(std::size(kKeys) == dictionary::kSectionCount);

// Length in bytes and the number of full stops in the first run, per row (-1: no run).
struct LineShape {
    // The byte count of the row's expected first line, compared with its size().
    std::size_t length;
    // Compared with firstDotRun, so -1 marks the rows where readEntryLine finds no entry, here
    // rows 0 and 29.
    int dots;
};
// Indexed by section number: row 1, for example, is a 65-byte line whose first run holds 20 full
// stops.
constexpr LineShape kShapes[] = {
    {12, -1}, {65, 20}, {65, 29}, {65, 26}, {62, 31}, {37, 12}, {60, 26}, {35, 12}, {54, 29}, {56, 7},
    {40, 20}, {57, 30}, {70, 30}, {39, 18}, {39, 17}, {60, 32}, {60, 17}, {56, 15}, {58, 25}, {50, 26},
    {64, 12}, {71, 30}, {56, 13}, {67, 26}, {48, 8},  {41, 26}, {65, 25}, {49, 31}, {71, 24}, {59, -1}};
static_assert(std::size(kShapes) == dictionary::kSectionCount);

// Turns readEntryLine's optional result into a plain count, so a line with no entry compares equal
// to -1 in kShapes.
int firstDotRun(std::string_view line) {
    const auto entry = dictionary::readEntryLine(line);
    return entry ? static_cast<int>(entry->dots) : -1;
}

// at() throws std::out_of_range for a position past the line, so a short line fails the test
// instead of being read past its end; the cast lets the result compare with byte values such as
// 0xD2 rather than with a negative char.
unsigned char byteAt(std::size_t row, std::size_t pos) {
    return static_cast<unsigned char>(kSections[row].expectedFirstLine.at(pos));
}

}  // namespace

// std::bitset<5> prints five binary digits with leading zeros, so 5 becomes "00101" and then
// "00101.Z"; the set catches two rows sharing a name.
TEST(SectionTable, FileNamesAreTheNumberInFiveBinaryDigits) {
    std::set<std::string> names;
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
        // The name is copied from data() alone, so sectionFileName must hand back a NUL-terminated
        // string; the EXPECT_STREQ checks below rely on the same.
        const std::string name = dictionary::sectionFileName(n).data();
        EXPECT_EQ(name, std::bitset<5>(n).to_string() + ".Z");
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_STREQ(dictionary::sectionFileName(0).data(), "00000.Z");
    EXPECT_STREQ(dictionary::sectionFileName(5).data(), "00101.Z");
    EXPECT_STREQ(dictionary::sectionFileName(29).data(), "11101.Z");
}

// Rows 1 to 27 are the letter sections, each caption ending in its letter in quotes; rows 0, 28
// and 29 carry whole words and are checked one by one at the end.
TEST(SectionTable, KeysAndCaptions) {
    // CP1251 spends one byte per letter, so letters[n - 1] and substr(n - 1, 1) each pick exactly
    // one letter: row 1 gets the first, row 27 the last.
    constexpr std::string_view letters = "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ"_cp1251;
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
        EXPECT_EQ(kSections[n].key, kKeys[n]) << "row " << n;
        EXPECT_TRUE(kSections[n].caption.starts_with("Kvarzel Slang Dictionary")) << "row " << n;
    }
    for (std::size_t n = 1; n <= 27; ++n) {
        EXPECT_EQ(kSections[n].caption,
                  std::string("Kvarzel Slang Dictionary - Буква \""_cp1251) + letters[n - 1] + "\"");
        EXPECT_EQ(dictionary::shortSectionName(n), letters.substr(n - 1, 1));
    }
    // The short names are words of the captions.
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        EXPECT_NE(kSections[n].caption.find(dictionary::shortSectionName(n)), std::string_view::npos) << "row " << n;
    EXPECT_EQ(dictionary::shortSectionName(0), "Смайлики"_cp1251);
    EXPECT_EQ(dictionary::shortSectionName(28), "Буквы латинского алфавита"_cp1251);
    EXPECT_EQ(dictionary::shortSectionName(29), "Зенобар"_cp1251);
    EXPECT_EQ(kSections[0].caption, "Kvarzel Slang Dictionary - Смайлики"_cp1251);
    EXPECT_EQ(kSections[28].caption, "Kvarzel Slang Dictionary - Буквы латинского алфавита"_cp1251);
    // Unlike every other row, the last caption has no " - " before its short name, which is why
    // the general check above only uses find.
    EXPECT_EQ(kSections[29].caption, "Kvarzel Slang Dictionary aka проект Зенобар v1.0"_cp1251);
}

// Each row's length and dot count must match kShapes, and no row may start or end with a blank,
// since the first-line rule below fails a file with a blank before its line end.
TEST(SectionTable, ExpectedFirstLinesByteForByte) {
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
        const std::string_view line = kSections[n].expectedFirstLine;
        EXPECT_EQ(line.size(), kShapes[n].length) << "row " << n;
        EXPECT_EQ(firstDotRun(line), kShapes[n].dots) << "row " << n;
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
    }
    // The look-alike letters: Latin p (0x70) and Cyrillic р (0xF0) where a reader would not see them.
    EXPECT_EQ(byteAt(0, 6), 0x70);
    // Row 3 is 65 bytes long, so substr(58) is its last seven bytes.
    EXPECT_EQ(kSections[3].expectedFirstLine.substr(58), "Gra\xF0hic");
    // Row 8 is 54 bytes long, so substr(50) is its last four bytes.
    EXPECT_EQ(kSections[8].expectedFirstLine.substr(50), "\xF0ls.");
    EXPECT_TRUE(kSections[10].expectedFirstLine.starts_with("\xCA-root-\xEE\xE9"));
    EXPECT_TRUE(kSections[10].expectedFirstLine.ends_with("R00t."));
    // Two blanks after the term on purpose: the "one space after Обезьяна" case below, with a
    // single blank, must fail.
    EXPECT_TRUE(kSections[14].expectedFirstLine.starts_with("Обезьяна  ."_cp1251));
    EXPECT_TRUE(kSections[17].expectedFirstLine.starts_with("\xD1-trash-\xED\xEE\xE5"));
    EXPECT_EQ(byteAt(18, 0), 0xD2);
    EXPECT_TRUE(kSections[18].expectedFirstLine.ends_with("T-MAIL."));
    EXPECT_NE(kSections[23].expectedFirstLine.find("\xEF\xEE-p\xF3\xF1\xF1\xEA\xE8"), std::string_view::npos);
    // Row 21 ends in a double quote rather than a full stop.
    EXPECT_EQ(kSections[21].expectedFirstLine.back(), '"');
    // Row 28 starts with a digit rather than a letter.
    EXPECT_EQ(byteAt(28, 0), '2');
}

// The cases show the rule: the expected line must stand at the very start of the file, followed by
// CR, LF, a NUL or the end of the file; a blank, a byte-order mark, another encoding, a changed
// dot count, a swapped look-alike letter or an overlong line fails.
TEST(FirstLineRule, WhichFilesPass) {
    // Row 1's expected line, the base of most cases.
    const std::string a(kSections[1].expectedFirstLine);
    const std::string smileys(kSections[0].expectedFirstLine);
    // These bytes are tried against row 5 as the "KOI8-R" and "code page 866" files below.
    const std::string koi8 = "\xE4\xC1\xDA\xC1 \xC2\xC1\xCE\xCE\xD9\xC8 ............ \xE2\xC1\xDA\xC1 \xC4\xC1\xCE\xCE\xD9\xC8.";
    const std::string cp866 = "\x84\xA0\xA7\xA0 \xA1\xA0\xAD\xAD\xEB\xE5 ............ \x81\xA0\xA7\xA0 \xA4\xA0\xAD\xAD\xEB\xE5.";
    struct Case {
        const char* what;
        std::size_t row;
        std::string file;
        bool passes;
    };
    // The "saved as UTF-8" text has no _cp1251 suffix, so its bytes are the compiler's ordinary
    // narrow encoding of the literal rather than CP1251; the "longer than the read-back room" case
    // fails even though it starts with the expected line, because 5000 more bytes follow with no
    // line end.
    const Case cases[] = {
        {"CR LF", 1, a + "\r\nmore\r\n", true},
        {"LF only", 1, a + "\nmore", true},
        {"CR only", 1, a + "\rmore", true},
        {"no line end", 1, a, true},
        {"NUL after the line", 1, a + std::string(1, '\0') + "rest", true},
        {"blank before the line end", 1, a + " \r\n", false},
        {"UTF-8 byte-order mark", 1, "\xEF\xBB\xBF" + a, false},
        {"saved as UTF-8", 1, "Авишник .................... Файл *.avi - видео-файл для Windows.", false},
        {"saved as KOI8-R", 5, koi8, false},
        {"saved as code page 866", 5, cp866, false},
        {"empty file", 1, "", false},
        {"NUL first", 1, std::string(1, '\0') + a, false},
        {"one full stop more", 1, std::string("Авишник ..................... Файл *.avi - видео-файл для Windows."_cp1251), false},
        {"one full stop less", 1, std::string("Авишник ................... Файл *.avi - видео-файл для Windows."_cp1251), false},
        {"Cyrillic р in the heading", 0, std::string("Стандартные:"_cp1251), false},
        {"heading as designed", 0, smileys + "\r\n:-)", true},
        {"по-русски all Cyrillic", 23, std::string("ЧАВО .......................... Тоже, что и FAQ, только по-русски -"_cp1251), false},
        {"Graphic all Latin", 3, std::string("Вагон .......................... Видеоадаптер VGA - Video Graphic"_cp1251), false},
        {"pls all Latin", 8, std::string("ЗДЫ ............................. Пожалуйста - от pls."_cp1251), false},
        {"one space after Обезьяна", 14, std::string("Обезьяна ................. Символ \"@\"."_cp1251), false},
        {"first line of another section", 2, a, false},
        {"longer than the read-back room", 1, a + std::string(5000, 'x'), false},
    };
    // Each file is judged against the expected line of the row its case names, so "first line of
    // another section" is row 2's rule applied to row 1's text.
    for (const Case& c : cases)
        EXPECT_EQ(dictionary::firstLineMatches(c.file, kSections[c.row].expectedFirstLine), c.passes) << c.what;
}
