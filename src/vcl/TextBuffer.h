// The text box's text rules: line ends, the NUL cut and line read-back.
#pragma once

#include "Cp1251.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vcl {

// The largest text the text box takes, in bytes (with its line ends made CR
// LF), in lines, and in bytes on one line: on a 2-core machine Qt's text box
// costs about 15 ns a byte and 2.5 us a line to show, and lays out every line
// in view whole at about 0.85 us a byte, so that a text at these limits, of any
// shape, loads and paints within about a second (docs/performance.md).
inline constexpr std::uint64_t kTextBoxCapacity = 16 * 1024 * 1024;
inline constexpr std::uint64_t kTextBoxLineCapacity = 150'000;
inline constexpr std::uint64_t kTextBoxLineLength = 16 * 1024;

// A line end: where it starts, and whether it is a CR LF (two bytes) or a
// lone CR or LF (one byte).
struct LineEnd {
    std::size_t at;
    bool crLf;
};

// A text's line ends in order, as the text box reads them: CR LF, a lone CR
// and a lone LF each end a line. The CRs and the LFs are each found with the C
// library's vectorised memchr, so every byte is looked at once for each.
class LineEnds {
public:
    explicit LineEnds(std::string_view text);
    std::optional<LineEnd> next();

private:
    const char* find(char byte, const char* from) const;

    const char* begin_;
    const char* end_;
    const char* cr_;
    const char* lf_;
};

// A text's lines without their line ends, split where LineEnds finds them;
// the text after the last line end is the last line, so there is always one
// line more than line ends.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text), ends_(text) {}
    std::optional<std::string_view> next();

private:
    std::string_view text_;
    LineEnds ends_;
    std::size_t lineStart_ = 0;
    bool done_ = false;
};

// What the capacity is measured on, once every line end is CR LF: the number
// of lines (the line ends plus one), the length of the longest without its
// line end, and the size in bytes.
struct TextShape {
    std::size_t lines = 1;
    std::size_t longestLine = 0;
    std::size_t size = 0;
};

// The shape `text` takes once its line ends are made CR LF; it is only read.
TextShape measureText(std::string_view text);

// Whether the text box takes a text of this shape.
bool fitsTextBox(const TextShape& shape);

// Turns CR LF, lone CR and lone LF into CR LF, in place, and returns the
// text's shape. A buffer that already uses CR LF throughout is only searched,
// and keeps its memory.
TextShape normaliseLineBreaks(AnsiString& text);

// The text a text box holds of `text`: everything before its first NUL byte.
std::string_view textBeforeNul(std::string_view text);

// A line is read back from the text box into room for kLineReadLimit
// characters, so a longer line comes back cut.
inline constexpr std::size_t kLineReadLimit = 4096;

// Line 0 of `bytes` as the text box holds it once they are its text: every line
// end becomes CR LF and the text ends before its first NUL, so line 0 is the
// bytes before the first CR, LF or NUL, read back cut at kLineReadLimit. The
// same for a file's bytes as they are read and for the box's own text.
AnsiString shownFirstLine(std::string_view bytes);

// Line `index` of a text whose line ends are CR LF, read back from the box.
AnsiString readLine(std::string_view text, std::size_t index);

// Byte `offset` of a text whose line ends are CR LF as a line and column. An
// offset past the end is the end; one between a CR and its LF stands before
// the CR.
TTextPosition positionOf(std::string_view crlfText, std::size_t offset);
// The byte offset of a line and column of that text; a column past its line's
// end is that end, and a line past the last is the text's end.
std::size_t offsetOf(std::string_view crlfText, const TTextPosition& position);

}  // namespace vcl
