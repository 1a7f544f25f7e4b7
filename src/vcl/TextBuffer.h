// The text box's text rules: line ends, the NUL cut and line read-back.
#pragma once

#include "Cp1251.h"

#include <cstddef>
#include <cstdint>

namespace vcl {

// The largest text the text box takes, in bytes (with its line ends made CR
// LF) and in lines: on a 2-core machine Qt's text box costs about 15 ns a byte
// and 2.5 us a line to show, and the program's memory some more, so that a
// text at both limits loads and paints within about a second. A very long
// line costs more (docs/performance.md).
inline constexpr std::uint64_t kTextBoxCapacity = 16 * 1024 * 1024;
inline constexpr std::uint64_t kTextBoxLineCapacity = 150'000;

// Turns CR LF, lone CR and lone LF into CR LF, in place, and returns the
// number of lines: the line ends plus one. A buffer that already uses CR LF
// throughout is only searched, and keeps its memory.
std::size_t normaliseLineBreaks(AnsiString& text);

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

}  // namespace vcl
