// The text box's text rules: line ends, the NUL cut and line read-back.
#pragma once

#include "Cp1251.h"

#include <cstddef>
#include <cstdint>

namespace vcl {

// The largest text, in bytes, that the text box takes: beyond it loading and
// painting would no longer finish within about a second.
inline constexpr std::uint64_t kTextBoxCapacity = 16 * 1024 * 1024;

// Turns CR LF, lone CR and lone LF into CR LF, in place. A buffer that already
// uses CR LF throughout is left as it is, without a copy.
void normaliseLineBreaks(AnsiString& text);

// The text a text box holds of `text`: everything before its first NUL byte.
std::string_view textBeforeNul(std::string_view text);

// Line `index` of a text whose line ends are CR LF, as the text box reads a line
// back: into room for kLineReadLimit characters, so a longer line comes back cut.
inline constexpr std::size_t kLineReadLimit = 4096;
AnsiString readLine(std::string_view text, std::size_t index);

}  // namespace vcl
