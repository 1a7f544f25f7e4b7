// What an entry of the dictionary is, read from a section's text.
//
// A line at the left margin that has a dot leader starts an entry: its
// headword is the text before the leader, its explanation begins after it.
// The dot leader is the line's first run of at least two full stops after a
// blank, together with the blanks on either side of it. An indented line (one
// that begins with a blank or a tab and holds more than blanks) continues the
// entry above it. Every other line ends the entry above it and belongs to no
// entry: a blank line, and a line at the left margin without a dot leader,
// such as the smileys' group headings ("Стандаpтные:") and the
// introduction's prose. An indented line with no entry above it belongs to
// none either.
//
// The rule reads bytes and looks only at blanks, tabs and full stops, so it
// reads Windows-1251 and UTF-8 alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace dictionary {

// A line that starts an entry, taken apart.
struct EntryLine {
    std::string_view headword;       // from the line's start to the last non-blank before the leader
    std::size_t blanksBeforeDots;
    std::size_t dots;
    std::size_t blanksAfterDots;
    std::string_view explanation;    // the rest of the line
};

enum class LineKind { Blank, Continuation, EntryStart, NoEntry };

LineKind lineKind(std::string_view line);

// The line taken apart when it starts an entry.
std::optional<EntryLine> readEntryLine(std::string_view line);

// An entry in a section's text as the text box holds it.
struct Entry {
    std::size_t line;        // the index of its first line, counted as the text box counts lines
    std::size_t textOffset;  // where that line, and so the headword, begins in the box's text (CR LF line ends)
    std::string_view headword;
    // From the explanation's start on the first line to the end of its last
    // continuation line, as the bytes stand: line ends and indentation included.
    std::string_view explanation;
};

// The entries of a section file's bytes, in file order. The bytes are read as
// the text box holds them: up to the first NUL byte, with CR LF, a lone CR and
// a lone LF each ending a line. The views point into `fileBytes`.
std::vector<Entry> sectionEntries(std::string_view fileBytes);

}  // namespace dictionary
