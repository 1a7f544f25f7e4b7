// Finding a word in every section: how texts are compared, the order of the
// matches, where each match stands, and which section files are searched.
#include "SectionTable.h"
#include "TextFolding.h"
#include "WordFinder.h"
#include "WorkingDirectory.h"
#include "vcl/TextBuffer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>

using dictionary::FindResult;
using dictionary::WordFinder;
using vcl::operator""_cp1251;

namespace {

std::string fileName(std::size_t section) { return dictionary::sectionFileName(section).data(); }

// The sections' texts after their first lines, CR LF at every line end.
const std::map<std::size_t, std::string_view> kSectionTexts = {
    {0, "\r\n:-) .......... Улыбка.\r\n"
        "\r\nОттенки настроения:\r\n:-( ........ Грусть, а не глюк.\r\n"_cp1251},
    {4, "\r\n    только в тысячу раз больше.\r\n"
        "Глюк ........ Сбой в программе.\r\n"
        "Глючить ...... Работать со сбоями.\r\n"
        "Гамер ..... Заядлый игрок,\r\n    любит ГЛЮКИ.\r\n"_cp1251},
    {6, "\r\n    производителя принтеров.\r\n"
        "Ёлка ......... Праздник в отделе.\r\n"
        "Емеля ........ Электронная почта, от e-mail; см. елка.\r\n"_cp1251},
    {7, "\r\nЖать ........ Нажимать, а потом нажать ещё раз.\r\n"_cp1251},
    {10, "\r\nКривой глюк ...... Глюк, который не исправить.\r\n"_cp1251},
    {28, "\r\n    for(four).\r\n"
         "Glitch ....... Глюк по-английски.\r\n"
         "Bug ........ Жук, он же глюк.\r\n"_cp1251},
    {29, "\r\nкоторые слышат слова вроде \"глюк\".\r\n"_cp1251},
};

// All 30 section files in the working directory: each its first line, some
// with the entries above.
void writeSections() {
    // Every section gets a file, even one without entries, and each starts with its table's
    // expected first line, since a file starting otherwise is not searched.
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
        const auto text = kSectionTexts.find(n);
        // The texts above begin with the CR LF that ends the first line; a section without one
        // gets just that CR LF.
        ScratchWorkingDirectory::write(fileName(n), std::string(dictionary::kSections[n].expectedFirstLine) +
                                                        (text == kSectionTexts.end() ? "\r\n" : std::string(text->second)));
    }
}

FindResult findAll(WordFinder& finder, std::string_view text) {
    // The largest limit lists every match; no stop token is passed, so the result is taken as
    // present.
    return *finder.find(text, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> rows(const FindResult& result) {
    std::vector<std::string> rows;
    for (const dictionary::Match& match : result.matches) rows.push_back(dictionary::matchRow(match));
    return rows;
}

std::vector<std::string> rowsOf(std::initializer_list<std::string_view> rows) { return {rows.begin(), rows.end()}; }

}  // namespace

TEST(TextFolding, CapitalsAndYoFoldToSmallLetters) {
    // Capitals of the Russian, Latin and other Cyrillic letters fold to their small letters, Ё and
    // ё to е; digits and marks are left alone.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"АБВЯ"_cp1251, "абвя"_cp1251}, {"ЁёЕе"_cp1251, "ееее"_cp1251}, {"AZaz"_cp1251, "azaz"},
        {"ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_cp1251, "ђѓљњќћџўјґєїіѕ"_cp1251},
        {"019 @.:-)\x97\xAB\xBB", "019 @.:-)\x97\xAB\xBB"},
    };
    for (const auto& [text, folded] : pairs) EXPECT_EQ(dictionary::foldText(text), folded) << text;
    // Over all 256 bytes, folding twice gives what folding once gives, and only NUL folds to NUL,
    // so folding never makes a new NUL in a text.
    for (int byte = 0; byte < 256; ++byte) {
        const char folded = dictionary::foldByte(static_cast<char>(byte));
        EXPECT_EQ(dictionary::foldByte(folded), folded) << byte;
        EXPECT_EQ(folded == '\0', byte == 0) << byte;
    }
}

TEST(Finding, MatchesInOrderOfHeadwordStartInsideHeadwordAndExplanation) {
    ScratchWorkingDirectory dir;
    writeSections();
    struct Case {
        std::string_view text;
        std::vector<std::string> rows;
    };
    // Headwords that start with the text come first, then headwords holding it elsewhere, then
    // explanations; within a kind by section, then by place in the file, so :-( in section 0
    // precedes Гамер in section 4, and Glitch precedes Bug in section 28.
    const std::vector<std::string> glyuk =
        rowsOf({"Глюк — Г"_cp1251, "Кривой глюк — К"_cp1251, ":-( — Смайлики"_cp1251, "Гамер — Г"_cp1251,
                "Glitch — Буквы латинского алфавита"_cp1251, "Bug — Буквы латинского алфавита"_cp1251});
    // Rows absent from the texts above come from the expected first lines, which are entry lines
    // too: ГГц, whose explanation goes on in section 4's next line, and Ебсон in the Е section.
    const Case cases[] = {
        {"глюк"_cp1251, glyuk},
        {"ГЛЮК"_cp1251, glyuk},
        {"гЛЮк"_cp1251, glyuk},
        {"глю"_cp1251, rowsOf({"Глюк — Г"_cp1251, "Глючить — Г"_cp1251, "Кривой глюк — К"_cp1251,
                               ":-( — Смайлики"_cp1251, "Гамер — Г"_cp1251, "Glitch — Буквы латинского алфавита"_cp1251,
                               "Bug — Буквы латинского алфавита"_cp1251})},
        {"елка"_cp1251, rowsOf({"Ёлка — Е"_cp1251, "Емеля — Е"_cp1251})},
        {"ЁЛКА"_cp1251, rowsOf({"Ёлка — Е"_cp1251, "Емеля — Е"_cp1251})},
        {"EPSON"_cp1251, rowsOf({"Ебсон — Е"_cp1251})},
        {"bUg"_cp1251, rowsOf({"Bug — Буквы латинского алфавита"_cp1251})},
        {":-)"_cp1251, rowsOf({":-) — Смайлики"_cp1251})},
        // Explanation lines are joined by one blank; the dot leader is no text.
        {"мгц, только"_cp1251, rowsOf({"ГГц — Г"_cp1251})},
        {"гц ."_cp1251, {}},
        // Headings and the introduction's prose are no entries.
        {"настроения"_cp1251, {}},
        {"слышат"_cp1251, {}},
        {"абракадабра"_cp1251, {}},
        {"", {}},
        {std::string_view("гл\0юк", 5), {}},
        {std::string_view("\0", 1), {}},
    };
    WordFinder finder;
    for (const Case& c : cases) {
        const FindResult result = findAll(finder, c.text);
        EXPECT_EQ(rows(result), c.rows) << c.text;
        // With no limit in effect, count equals the rows listed.
        EXPECT_EQ(result.count, c.rows.size()) << c.text;
        EXPECT_TRUE(result.unsearchedSections.empty()) << c.text;
    }
}

TEST(Finding, EachMatchNamesItsEntrysFirstLineAndHeadword) {
    ScratchWorkingDirectory dir;
    writeSections();
    const std::string_view firstLine = dictionary::kSections[4].expectedFirstLine;
    WordFinder finder;
    const FindResult result = findAll(finder, "глюк"_cp1251);
    ASSERT_EQ(result.matches.size(), 6u);
    const dictionary::Match& glyuk = result.matches[0];
    EXPECT_EQ(glyuk.kind, dictionary::MatchKind::HeadwordStart);
    EXPECT_EQ(glyuk.section, 4u);
    EXPECT_EQ(glyuk.line, 2u);
    EXPECT_EQ(glyuk.textOffset, firstLine.size() + 2 + "    только в тысячу раз больше.\r\n"_cp1251.size());
    EXPECT_EQ(glyuk.headword, "Глюк"_cp1251);
    EXPECT_EQ(result.matches[1].kind, dictionary::MatchKind::InHeadword);
    EXPECT_EQ(result.matches[2].kind, dictionary::MatchKind::InExplanation);
    EXPECT_EQ(result.matches[3].line, 4u);  // Гамер, whose explanation's second line holds the text
}

TEST(Finding, ListsAsManyMatchesAsAskedAndCountsThemAll) {
    ScratchWorkingDirectory dir;
    writeSections();
    WordFinder finder;
    const FindResult all = findAll(finder, "г"_cp1251);
    ASSERT_GT(all.count, 5u);
    const std::vector<std::string> allRows = rows(all);
    // Each limit lists only that many rows, the first ones of the full list, while count still
    // counts every match; a limit of 0 lists none.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
        const FindResult some = *finder.find("г"_cp1251, limit);
        EXPECT_EQ(some.count, all.count);
        EXPECT_EQ(rows(some), std::vector(allRows.begin(), allRows.begin() + static_cast<long>(limit)));
    }
}

// Typing on narrows the last matches, also where the longer text first
// occurs later in an entry than the shorter one did, or is typed in front of
// it; every other change searches afresh. Both must give what a new finder
// gives.
TEST(Finding, TypingLetterByLetterGivesWhatAFreshFindGives) {
    ScratchWorkingDirectory dir;
    writeSections();
    WordFinder typing;
    // The texts grow, shrink, change case and change wholly; наж first meets Нажимать while нажать
    // first stands later in that explanation, and жать, ажать, нажать grow at the front.
    for (const std::string_view text : {"г"_cp1251, "гл"_cp1251, "глю"_cp1251, "глюк"_cp1251, "глюки"_cp1251,
                                        "глюк"_cp1251, "люк"_cp1251, "ГЛЮК"_cp1251, "е"_cp1251, "ел"_cp1251,
                                        "ёлк"_cp1251, "о"_cp1251, "о "_cp1251, "о п"_cp1251, "наж"_cp1251,
                                        "нажа"_cp1251, "нажать"_cp1251, "жать"_cp1251, "ажать"_cp1251,
                                        "нажать"_cp1251, ":"_cp1251, ":-"_cp1251, ":-("_cp1251, "b"_cp1251,
                                        "bu"_cp1251, "bug"_cp1251}) {
        // A finder made for each text has no earlier result to narrow, so it is the reference.
        WordFinder fresh;
        EXPECT_EQ(rows(findAll(typing, text)), rows(findAll(fresh, text))) << text;
    }
}

TEST(Finding, SectionsThatCannotBeSearchedAreNamed) {
    struct Case {
        const char* what;
        void (*spoil)(const std::string& name);
    };
    const Case cases[] = {
        {"missing", [](const std::string& name) { std::filesystem::remove(name); }},
        {"a folder",
         [](const std::string& name) {
             std::filesystem::remove(name);
             std::filesystem::create_directory(name);
         }},
        {"another first line",
         [](const std::string& name) { ScratchWorkingDirectory::write(name, "Глюк ... Сбой."_cp1251); }},
        {"a NUL in the first line",
         [](const std::string& name) {
             std::string firstLine(dictionary::kSections[4].expectedFirstLine);
             // The first line keeps its length but differs from the expected one at byte 4.
             firstLine[4] = '\0';
             ScratchWorkingDirectory::write(name, firstLine + std::string("\r\nГлюк ... Сбой."_cp1251));
         }},
        {"more lines than the text box takes",
         [](const std::string& name) {
             std::string text(dictionary::kSections[4].expectedFirstLine);
             // 150 000 short lines: more lines than the box takes.
             for (int line = 0; line < 150'000; ++line) text += "\nГлюк ... Сбой."_cp1251;
             ScratchWorkingDirectory::write(name, text);
         }},
        {"larger than the text box takes",
         [](const std::string& name) { std::filesystem::resize_file(name, vcl::kTextBoxCapacity + 1); }},
    };
    for (const Case& c : cases) {
        // A new working directory per case, so each case spoils only section 4 of a fresh set.
        ScratchWorkingDirectory dir;
        writeSections();
        c.spoil(fileName(4));
        WordFinder finder;
        const FindResult result = findAll(finder, "глюк"_cp1251);
        EXPECT_EQ(result.unsearchedSections, std::vector<std::size_t>{4}) << c.what;
        // Without section 4, Глюк and Гамер are lost: Кривой глюк from section 10 leads, and four
        // matches remain, Кривой глюк, :-(, Glitch and Bug.
        EXPECT_EQ(rows(result)[0], "Кривой глюк — К"_cp1251) << c.what;
        EXPECT_EQ(result.count, 4u) << c.what;
    }
}

TEST(Finding, ReadsASectionAgainWhenItsSizeOrTimeChanges) {
    ScratchWorkingDirectory dir;
    writeSections();
    const std::string name = fileName(4);
    const std::string firstLine(dictionary::kSections[4].expectedFirstLine);
    // Writes section 4 with its expected first line and one entry, then sets its time, so size and
    // time are chosen by the test alone.
    const auto rewrite = [&](std::string_view entry, std::filesystem::file_time_type time) {
        ScratchWorkingDirectory::write(name, firstLine + "\r\n" + std::string(entry));
        std::filesystem::last_write_time(name, time);
    };
    const auto time = std::filesystem::last_write_time(name);
    const auto headwords = [](const FindResult& result) {
        std::vector<std::string> headwords;
        for (const dictionary::Match& match : result.matches) headwords.push_back(match.headword);
        return headwords;
    };

    WordFinder finder;
    rewrite("Глюк ... Сбой."_cp1251, time);
    // The first find reads section 4 and keeps its stamp.
    EXPECT_EQ(headwords(findAll(finder, "г"_cp1251))[1], "Глюк"_cp1251);
    // The same size and time: taken as the same file, not read again.
    rewrite("Гама ... Сбой."_cp1251, time);
    EXPECT_EQ(headwords(findAll(finder, "г"_cp1251))[1], "Глюк"_cp1251);
    // Another time.
    rewrite("Гама ... Сбой."_cp1251, time + std::chrono::seconds(2));
    EXPECT_EQ(headwords(findAll(finder, "г"_cp1251))[1], "Гама"_cp1251);
    // Another size.
    rewrite("Гамер ... Сбой."_cp1251, time + std::chrono::seconds(2));
    // Гамер is one byte longer than Гама, so the size alone tells the change.
    EXPECT_EQ(headwords(findAll(finder, "г"_cp1251))[1], "Гамер"_cp1251);
    // A file refused for its first line is searched again once it is mended.
    ScratchWorkingDirectory::write(name, "Гамер ... Сбой."_cp1251);
    EXPECT_EQ(findAll(finder, "г"_cp1251).unsearchedSections, std::vector<std::size_t>{4});
    // The mended file differs in size and time from the refused one, so the refusal is not kept.
    rewrite("Гамер ... Сбой."_cp1251, time + std::chrono::seconds(4));
    EXPECT_TRUE(findAll(finder, "г"_cp1251).unsearchedSections.empty());
    // Gone, then back.
    std::filesystem::remove(name);
    EXPECT_EQ(findAll(finder, "г"_cp1251).unsearchedSections, std::vector<std::size_t>{4});
    // Back with the first time: its stamp differs in time from the one read before removal, and
    // the section is read again.
    rewrite("Гамер ... Сбой."_cp1251, time);
    EXPECT_EQ(headwords(findAll(finder, "г"_cp1251))[1], "Гамер"_cp1251);
}

TEST(Finding, LargeSectionsAreSearchedOnEveryCoreAlike) {
    ScratchWorkingDirectory dir;
    // Over 2 MiB in all, so that the find takes helper threads.
    std::string filler;
    // Each line is 44 bytes, so 30 files of 2000 lines hold 2 640 000 bytes, over the 2 097 152 of
    // 2 MiB.
    for (int line = 0; line < 2000; ++line) filler += "Гама ........ Компьютерная игра - от game.\r\n"_cp1251;
    // Only section 17 gets the Глюк entry, after all its filler.
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        ScratchWorkingDirectory::write(fileName(n), std::string(dictionary::kSections[n].expectedFirstLine) + "\r\n" +
                                                        filler + std::string(n == 17 ? "Глюк ... Сбой.\r\n"_cp1251 : ""));
    WordFinder finder;
    const FindResult result = findAll(finder, "глюк"_cp1251);
    EXPECT_EQ(rows(result), rowsOf({"Глюк — С"_cp1251}));
    EXPECT_EQ(result.matches[0].line, 2001u);
    // Every filler headword starts with гам: 30 × 2000 = 60 000 matches, and no first line adds
    // one.
    EXPECT_EQ(findAll(finder, "гам"_cp1251).count, 30u * 2000u);
}

TEST(Finding, StopsWhenAskedAndGivesNothing) {
    ScratchWorkingDirectory dir;
    writeSections();
    std::stop_source stop;
    // Stop is asked for before the find starts, so it gives no result at all, not a partial one.
    stop.request_stop();
    WordFinder finder;
    EXPECT_FALSE(finder.find("глюк"_cp1251, 10, stop.get_token()));
    // The stopped find leaves the finder usable: a find without a token still counts all six.
    EXPECT_EQ(findAll(finder, "глюк"_cp1251).count, 6u);
}
