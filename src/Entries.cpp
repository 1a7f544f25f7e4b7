/*
 * Reads a section's text into entries by the rule set out in its header. readEntryLine splits one
 * left-margin line at its dot leader, and lineKind sorts a line into four kinds. sectionEntries
 * walks the text's lines with a flag for whether an entry is open, so that indented lines lengthen
 * the open entry's explanation and any blank or leaderless line closes it.
 */
#include "Entries.h"

#include "vcl/TextBuffer.h"

#include <algorithm>

namespace dictionary {

namespace {

bool isIndentation(char byte) { return byte == ' ' || byte == '\t'; }

bool isBlankLine(std::string_view line) { return std::ranges::all_of(line, isIndentation); }

// The first position at or after `from` that does not hold `byte`, or the line's end.
std::size_t skip(std::string_view line, char byte, std::size_t from) {
    return std::min(line.find_first_not_of(byte, from), line.size());
}

}  // namespace

std::optional<EntryLine> readEntryLine(std::string_view line) {
    if (line.empty() || isIndentation(line.front())) return std::nullopt;
    // Two full stops at least, so that a headword may hold a blank before a
    // single full stop, as in "файл .exe".
    const std::size_t leader = line.find(" ..");
    if (leader == std::string_view::npos) return std::nullopt;
    // The first byte is no blank, so a non-blank byte comes before the leader and this never wraps
    // round from npos. For "ab  ... cd" the leader is 3, headwordEnd 2, dotsEnd 7 and explanation
    // 8, which gives 2 blanks before, 3 dots and 1 blank after.
    const std::size_t headwordEnd = line.find_last_not_of(' ', leader) + 1;
    const std::size_t dotsEnd = skip(line, '.', leader + 1);
    const std::size_t explanation = skip(line, ' ', dotsEnd);
    return EntryLine{.headword = line.substr(0, headwordEnd),
                     .blanksBeforeDots = leader + 1 - headwordEnd,
                     .dots = dotsEnd - leader - 1,
                     .blanksAfterDots = explanation - dotsEnd,
                     .explanation = line.substr(explanation)};
}

LineKind lineKind(std::string_view line) {
    // Blank is tested first, so front() is read only on a line that holds a non-blank byte; an
    // empty line counts as blank.
    if (isBlankLine(line)) return LineKind::Blank;
    if (isIndentation(line.front())) return LineKind::Continuation;
    return readEntryLine(line) ? LineKind::EntryStart : LineKind::NoEntry;
}

std::vector<Entry> sectionEntries(std::string_view fileBytes) {
    std::vector<Entry> entries;
    bool inEntry = false;
    std::size_t nextIndex = 0;
    std::size_t nextOffset = 0;
    vcl::TextLines lines(vcl::textBeforeNul(fileBytes));
    while (const std::optional<std::string_view> line = lines.next()) {
        const std::size_t index = nextIndex++;
        const std::size_t offset = nextOffset;
        // The box's text ends every line with CR LF, which is two bytes whatever ending the file
        // had, so each line end adds two to the offset.
        nextOffset += line->size() + 2;
        if (isBlankLine(*line)) {
            inEntry = false;
        } else if (isIndentation(line->front())) {
            if (inEntry) {
                std::string_view& explanation = entries.back().explanation;
                explanation = {explanation.data(),
                               static_cast<std::size_t>(line->data() + line->size() - explanation.data())};
            }
        } else if (const auto entryLine = readEntryLine(*line)) {
            entries.push_back({index, offset, entryLine->headword, entryLine->explanation});
            inEntry = true;
        } else {
            inEntry = false;
        }
    }
    return entries;
}

}  // namespace dictionary
