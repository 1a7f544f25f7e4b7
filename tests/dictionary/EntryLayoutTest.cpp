// The dictionary's sources keep the entry layout: a term, a run of dots and
// the definition, continued on indented lines; headings only among the
// smileys; every cross-reference leads to a term that exists. Entries are
// read by the program's own entry rule (Entries.h).
#include "Entries.h"
#include "SectionTable.h"
#include "vcl/Cp1251.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Section indices as sources() numbers them: the smileys are section 0, the letter sections are 1
// to 27, then the Latin section and the introduction.
constexpr std::size_t kSmileys = 0;
constexpr std::size_t kLatin = 28;
constexpr std::size_t kIntroduction = 29;

// The letters of sections 1 to 27, in UTF-8.
constexpr std::string_view kLetters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К", "Л", "М", "Н", "О",
                                         "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Э", "Ю", "Я"};
// The letter sections are the ones between the smileys and the Latin section, so the table needs
// exactly kLatin - 1 = 27 letters; moving kLatin without changing the table stops the build here.
static_assert(std::size(kLetters) == kLatin - 1);

// One section file, read once by sources(); `lines` holds the file's lines in order without their
// newline characters.
struct Source {
    std::size_t section;
    std::string name;  // data/NNNNN.txt
    std::vector<std::string> lines;
};

// The entry rule's kinds, with its NoEntry kind split into Heading and Other.
enum class LineKind { Blank, Continuation, Heading, Entry, Other };

// The entry rule's kinds, with the lines that start no entry told apart: a
// heading is allowed among the smileys only.
LineKind kindOf(std::size_t section, std::string_view line) {
    switch (dictionary::lineKind(line)) {
    case dictionary::LineKind::Blank: return LineKind::Blank;
    case dictionary::LineKind::Continuation: return LineKind::Continuation;
    case dictionary::LineKind::EntryStart: return LineKind::Entry;
    case dictionary::LineKind::NoEntry: break;
    }
    // A line the entry rule starts no entry with is a heading only in section 0 and only when it
    // ends in ':'; every other such line is Other and fails the layout test.
    return section == kSmileys && line.back() == ':' ? LineKind::Heading : LineKind::Other;
}

// Counts characters, not bytes: each decodeUtf8 call moves `pos` past one character, so "Ая" (four
// bytes) counts 2. The loop ends only because the call always advances `pos`.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) vcl::cp1251::decodeUtf8(utf8, pos);
    return count;
}

// Loads every section once per test run, through the function-local static, and all tests share
// the result.
const std::vector<Source>& sources() {
    static const std::vector<Source> all = [] {
        std::vector<Source> loaded;
        for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
            // The first five characters of the section's file name form the NNNNN part; `name`
            // keeps the "data/" prefix only for the messages.
            Source source{n, "data/" + std::string(dictionary::sectionFileName(n).data(), 5) + ".txt", {}};
            // substr(5) drops "data/" again, so the file is opened directly under DATA_DIR. A file
            // that cannot be opened leaves `lines` empty, and the first layout test then stops on
            // it.
            std::ifstream in(std::filesystem::path(DATA_DIR) / source.name.substr(5));
            // std::getline removes '\n' but keeps a '\r', so a line ending in CRLF carries that
            // character into every check.
            for (std::string line; std::getline(in, line);) source.lines.push_back(line);
            loaded.push_back(std::move(source));
        }
        return loaded;
    }();
    return all;
}

// The entries of the dictionary's sections (not the introduction), with where they stand.
struct PlacedEntry {
    // Points into the vector that sources() keeps for the whole run, so it stays valid after
    // entriesOf returns.
    const Source* source;
    std::size_t line;  // from 1
    dictionary::EntryLine entry;
};

// Gives no entries for the introduction. For every other section it parses each Entry line, in
// file order, and relies on readEntryLine giving a value for every line that kindOf calls an
// Entry.
std::vector<PlacedEntry> entriesOf(const Source& source) {
    std::vector<PlacedEntry> entries;
    if (source.section == kIntroduction) return entries;
    for (std::size_t i = 0; i < source.lines.size(); ++i)
        if (kindOf(source.section, source.lines[i]) == LineKind::Entry)
            entries.push_back({&source, i + 1, *dictionary::readEntryLine(source.lines[i])});
    return entries;
}

// For example "data/00003.txt:12", naming the file and the 1-based line.
std::string place(const Source& source, std::size_t line) { return source.name + ":" + std::to_string(line); }

// Puts one problem on each line, so a failing test reports every problem at once.
std::string listed(const std::vector<std::string>& problems) {
    std::ostringstream out;
    for (const std::string& problem : problems) out << problem << '\n';
    return out.str();
}

}  // namespace

TEST(EntryLayout, LinesAreEntriesContinuationsOrHeadings) {
    std::vector<std::string> problems;
    for (const Source& source : sources()) {
        // Stops the test when a file is empty or missing, since its other checks would then pass
        // trivially.
        ASSERT_GT(source.lines.size(), 1u) << source.name;
        // Starting from Blank means a continuation on a file's first line is reported.
        LineKind previous = LineKind::Blank;
        for (std::size_t i = 0; i < source.lines.size(); ++i) {
            const std::string& line = source.lines[i];
            const std::string where = place(source, i + 1) + ": ";
            const LineKind kind = kindOf(source.section, line);
            if (kind == LineKind::Blank && source.section != kSmileys && source.section != kIntroduction)
                problems.push_back(where + "blank line outside the smileys and the introduction");
            // Blank lines are the only thing checked in the introduction.
            if (source.section == kIntroduction) continue;
            if (kind == LineKind::Continuation && previous != LineKind::Entry && previous != LineKind::Continuation)
                problems.push_back(where + "continuation line without an entry above it: " + line);
            if (kind == LineKind::Other) problems.push_back(where + "neither entry nor continuation: " + line);
            // `previous` is updated before non-entries are skipped, so a blank line or a heading
            // breaks the chain and a continuation after it is reported.
            previous = kind;
            if (kind != LineKind::Entry) continue;

            const dictionary::EntryLine entry = *dictionary::readEntryLine(line);
            // Two blanks are allowed only on the first line of section 14; every other entry needs
            // exactly one.
            const std::size_t blanksAllowed = source.section == 14 && i == 0 ? 2 : 1;
            if (entry.blanksBeforeDots != blanksAllowed)
                problems.push_back(where + std::to_string(entry.blanksBeforeDots) + " blanks before the dots: " + line);
            // The run of dots must be 7 to 32 long, both ends included.
            if (entry.dots < 7 || entry.dots > 32)
                problems.push_back(where + std::to_string(entry.dots) + " full stops, not 7 to 32: " + line);
            if (entry.blanksAfterDots != 1)
                problems.push_back(where + std::to_string(entry.blanksAfterDots) + " blanks after the dots: " + line);
            if (entry.explanation.empty()) problems.push_back(where + "no definition after the dots: " + line);
        }
    }
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

// Only neighbours within one file are compared, so the first entry of a section may repeat the run
// length of the previous section's last entry. For example, runs of 12 then 12 are reported, and
// 12, 13, 12 pass.
TEST(EntryLayout, ConsecutiveEntriesHaveRunsOfDifferentLength) {
    std::vector<std::string> problems;
    for (const Source& source : sources()) {
        const std::vector<PlacedEntry> entries = entriesOf(source);
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].entry.dots == entries[i - 1].entry.dots)
                problems.push_back(place(source, entries[i].line) + ": " + std::to_string(entries[i].entry.dots) +
                                   " full stops, as in the entry before: " + source.lines[entries[i].line - 1]);
    }
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(EntryLayout, LetterSectionTermsBeginWithTheLetter) {
    std::vector<std::string> problems;
    for (std::size_t n = 1; n <= 27; ++n)
        for (const PlacedEntry& placed : entriesOf(sources()[n]))
            if (!placed.entry.headword.starts_with(kLetters[n - 1]))
                problems.push_back(place(*placed.source, placed.line) + ": " + std::string(placed.entry.headword));
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(EntryLayout, SectionsHaveEnoughEntries) {
    for (const Source& source : sources()) {
        if (source.section == kIntroduction) continue;
        // The lower bounds are 60 entries for the smileys, 40 for the Latin section and 25 for
        // each letter.
        const std::size_t least = source.section == kSmileys ? 60 : source.section == kLatin ? 40 : 25;
        EXPECT_GE(entriesOf(source).size(), least) << source.name;
    }
}

TEST(EntryLayout, LinesAfterTheFirstFitIn64Characters) {
    std::vector<std::string> problems;
    for (const Source& source : sources())
        for (std::size_t i = 1; i < source.lines.size(); ++i)
            if (const std::size_t length = characterCount(source.lines[i]); length > 64)
                problems.push_back(place(source, i + 1) + ": " + std::to_string(length) + " characters: " +
                                   source.lines[i]);
    EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(EntryLayout, CrossReferencesNameExistingTerms) {
    std::set<std::string> terms;
    for (const Source& source : sources())
        for (const PlacedEntry& placed : entriesOf(source)) terms.insert(std::string(placed.entry.headword));

    // "См. TERM." ends at the first full stop that ends the line or a sentence.
    constexpr std::string_view see = "См. ";
    std::vector<std::string> problems;
    std::size_t references = 0;
    for (const Source& source : sources()) {
        if (source.section == kIntroduction) continue;
        for (std::size_t i = 0; i < source.lines.size(); ++i) {
            const std::string& line = source.lines[i];
            // Searching again from at + 1 finds every reference on a line, not only the first.
            for (std::size_t at = line.find(see); at != std::string::npos; at = line.find(see, at + 1)) {
                const std::size_t start = at + see.size();
                std::size_t end = line.find('.', start);
                // A full stop followed by anything other than a space is skipped. So "См. Web 2.0.
                // Далее" skips the dot in "2.0" and yields the term "Web 2.0".
                while (end != std::string::npos && end + 1 < line.size() && line[end + 1] != ' ')
                    end = line.find('.', end + 1);
                const std::string term = line.substr(start, end == std::string::npos ? end : end - start);
                ++references;
                if (end == std::string::npos || !terms.contains(term))
                    problems.push_back(place(source, i + 1) + ": no entry \"" + term + "\": " + line);
            }
        }
    }
    // Ensures the scan matched at least one reference, so an empty problem list means something.
    EXPECT_GT(references, 0u);
    EXPECT_TRUE(problems.empty()) << listed(problems);
}
