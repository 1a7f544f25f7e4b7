/*
 * Lays out the checker's text, measuring width in UTF-8 characters rather than bytes, so Cyrillic
 * words wrap and pad like Latin ones.
 */
#include "TextLayout.h"

#include "Utf8.h"

#include <algorithm>
#include <string>

namespace slangcheck {

void writeWrapped(std::ostream& out, std::string_view text, std::size_t indent, std::size_t width) {
    const std::string margin(indent, ' ');
    std::size_t column = 0;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::size_t length = characterCount(word);
        // Example: at column 75 of 79, a four-character word needs 75+1+4=80 and moves to a new
        // line. A word longer than a line still gets a line of its own.
        if (column > 0 && column + 1 + length > width) {
            out << '\n';
            column = 0;
        }
        if (column == 0) {
            out << margin << word;
            column = indent + length;
        } else {
            out << ' ' << word;
            column += 1 + length;
        }
        start = text.find_first_not_of(' ', end);
    }
    if (column > 0) out << '\n';
}

void writePadded(std::ostream& out, std::string_view text, std::size_t width) {
    out << text;
    for (std::size_t length = characterCount(text); length < width; ++length) out << ' ';
}

}  // namespace slangcheck
