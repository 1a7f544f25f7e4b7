// Laying out the checker's plain-text output.
#pragma once

#include <ostream>
#include <string_view>

namespace slangcheck {

// Writes UTF-8 text word by word in lines of at most `width` characters, each
// begun with `indent` blanks.
void writeWrapped(std::ostream& out, std::string_view text, std::size_t indent, std::size_t width = 79);

// Writes UTF-8 text followed by blanks up to `width` characters.
void writePadded(std::ostream& out, std::string_view text, std::size_t width);

}  // namespace slangcheck
