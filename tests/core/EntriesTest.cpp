// The entry rule: which lines start, continue and end entries, how a line
// that starts one is taken apart, and where each entry stands in the text box.
#include "Entries.h"
#include "vcl/Cp1251.h"
#include "vcl/TextBuffer.h"

#include <gtest/gtest.h>

using dictionary::LineKind;
using vcl::operator""_cp1251;

TEST(EntryRule, TakesAnEntryLineApart) {
    struct Case {
        std::string_view line;
        std::string_view headword;
        std::size_t blanksBefore, dots, blanksAfter;
        std::string_view explanation;
    };
    // Dots inside the explanation, and a lone dot after a blank in the headword, stay text; the
    // leader in these cases is the first run of two or more dots after a blank. The last two cases
    // end at the leader: trailing blanks are still counted after it and the explanation is empty.
    const Case cases[] = {
        {"Глюк ........ Сбой, ошибка."_cp1251, "Глюк"_cp1251, 1, 8, 1, "Сбой, ошибка."_cp1251},
        {"Обезьяна  ..... Символ \"@\"."_cp1251, "Обезьяна"_cp1251, 2, 5, 1, "Символ \"@\"."_cp1251},
        {"Х.З. ..... Хакер Знает!"_cp1251, "Х.З."_cp1251, 1, 5, 1, "Хакер Знает!"_cp1251},
        {"Даза банных .. База данных. Ещё ... нет."_cp1251, "Даза банных"_cp1251, 1, 2, 1,
         "База данных. Ещё ... нет."_cp1251},
        // A single full stop after a blank is part of the headword.
        {"Файл .exe ....... Программа."_cp1251, "Файл .exe"_cp1251, 1, 7, 1, "Программа."_cp1251},
        {":-) .......... Улыбка."_cp1251, ":-)", 1, 10, 1, "Улыбка."_cp1251},
        {"Гиг ...."_cp1251, "Гиг"_cp1251, 1, 4, 0, ""},
        {"Гиг ....   "_cp1251, "Гиг"_cp1251, 1, 4, 3, ""},
    };
    for (const Case& c : cases) {
        const auto entry = dictionary::readEntryLine(c.line);
        // ASSERT ends the test at a line not read as an entry, before entry is dereferenced below.
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->headword, c.headword) << c.line;
        EXPECT_EQ(entry->blanksBeforeDots, c.blanksBefore) << c.line;
        EXPECT_EQ(entry->dots, c.dots) << c.line;
        EXPECT_EQ(entry->blanksAfterDots, c.blanksAfter) << c.line;
        EXPECT_EQ(entry->explanation, c.explanation) << c.line;
    }
}

TEST(EntryRule, KindsOfLines) {
    struct Case {
        std::string_view line;
        LineKind kind;
    };
    // A leading blank or tab makes a line a continuation even when an entry follows; blanks and
    // tabs alone make it Blank; dots must follow a blank and be more than one to start an entry,
    // so the last two lines start none.
    const Case cases[] = {
        {"Глюк ........ Сбой."_cp1251, LineKind::EntryStart},
        {"    только в тысячу раз больше."_cp1251, LineKind::Continuation},
        {"\tс табуляцией"_cp1251, LineKind::Continuation},
        {"    Гиг ........ Гигабайт."_cp1251, LineKind::Continuation},
        {"", LineKind::Blank},
        {"   \t ", LineKind::Blank},
        {"Стандаpтные:"_cp1251, LineKind::NoEntry},
        {"Изначально проект Зенобар создавался для просвещения людей,"_cp1251, LineKind::NoEntry},
        {"Одна точка . не отточие"_cp1251, LineKind::NoEntry},
        {"Без пробела.... перед точками"_cp1251, LineKind::NoEntry},
    };
    for (const Case& c : cases) EXPECT_EQ(dictionary::lineKind(c.line), c.kind) << c.line;
}

TEST(EntryRule, EntriesSpanTheirContinuationLines) {
    const std::string text(
        "Стандаpтные:\r\n"
        "    без записи выше\r\n"
        "Гама ..... Компьютерная игра.\r\n"
        "Гамер .... Заядлый игрок\r\n"
        "    в компьютерные\r\n"
        "\tигры.\r\n"
        "\r\n"
        "    после пустой строки\r\n"
        "Гейт ...... Шлюз.\r\n"
        "Заголовок:\r\n"
        "    после заголовка\r\n"
        "Гиг ....\r\n"
        "    Гигабайт."_cp1251);
    const std::vector<dictionary::Entry> entries = dictionary::sectionEntries(text);
    // An indented line at the start, after a blank line or after a heading belongs to no entry, so
    // only four entries come out.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].headword, "Гама"_cp1251);
    EXPECT_EQ(entries[0].explanation, "Компьютерная игра."_cp1251);
    EXPECT_EQ(entries[1].headword, "Гамер"_cp1251);
    // Continuation lines are joined with their CR LF and indentation kept as in the text.
    EXPECT_EQ(entries[1].explanation, "Заядлый игрок\r\n    в компьютерные\r\n\tигры."_cp1251);
    EXPECT_EQ(entries[2].explanation, "Шлюз."_cp1251);
    // Гиг's own line has nothing after the leader, so its explanation starts with the line break
    // before its continuation.
    EXPECT_EQ(entries[3].explanation, "\r\n    Гигабайт."_cp1251);
    // Lines count from zero, so Гиг, the twelfth line, is 11.
    EXPECT_EQ(entries[3].line, 11u);
}

// Each entry's first line and offset, checked against the text as the box
// holds it, for every kind of line end and a NUL that cuts the text short.
TEST(EntryRule, PlacesEntriesAsTheTextBoxCountsLines) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::size_t> lines;
    };
    const Case cases[] = {
        {"CR LF", "A .. a\r\n  b\r\nB .. b\r\n\r\nC .. c", {0, 2, 4}},
        {"LF", "A .. a\n  b\nB .. b\n\nC .. c", {0, 2, 4}},
        {"CR", "A .. a\r  b\rB .. b\r\rC .. c", {0, 2, 4}},
        {"LF CR is two line ends", "A .. a\n\rB .. b", {0, 2}},
        {"mixed", "x\r\r\nA .. a\n\r\nB .. b\rC .. c\r\n", {2, 4, 5}},
        {"NUL cuts the text", std::string("A .. a\r\nB .. b\0\r\nC .. c", 22), {0, 1}},
        {"NUL at the start", std::string("\0A .. a", 7), {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        vcl::AnsiString held(vcl::textBeforeNul(c.bytes));
        vcl::normaliseLineBreaks(held);
        // sectionEntries gets the raw bytes, NUL and lone line ends included, and must still give
        // lines and offsets that fit held.
        const std::vector<dictionary::Entry> entries = dictionary::sectionEntries(c.bytes);
        ASSERT_EQ(entries.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const dictionary::Entry& entry = entries[i];
            EXPECT_EQ(entry.line, c.lines[i]) << c.what;
            EXPECT_TRUE(vcl::readLine(held, entry.line).starts_with(entry.headword)) << c.what;
            // textOffset counts bytes of held, not of the raw text: in the LF case B stands at 11
            // in the raw bytes and at 13 in held, each earlier line end having gained a byte.
            EXPECT_EQ(held.substr(entry.textOffset, entry.headword.size()), entry.headword) << c.what;
            // Every entry starts a line, so the CR LF ending the line above stands just before it,
            // unless it opens the text.
            EXPECT_TRUE(entry.textOffset == 0 || held.substr(entry.textOffset - 2, 2) == "\r\n") << c.what;
        }
    }
}
