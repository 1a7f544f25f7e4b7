/*
 * Walks the UTF-8 source one code point at a time and maps each through the Windows-1251 table,
 * turning each LF into CR LF. The first character without a byte, or malformed UTF-8, ends the
 * walk with its line and column.
 */
#include "Conversion.h"

#include "vcl/Cp1251.h"

namespace converter {

std::variant<std::string, Unencodable> toSectionFile(std::string_view utf8Source) {
    std::string bytes;
    bytes.reserve(utf8Source.size() + utf8Source.size() / 16);
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t pos = 0; pos < utf8Source.size(); ++column) {
        const long codePoint = vcl::cp1251::decodeUtf8(utf8Source, pos);
        const int byte = codePoint < 0 ? -1 : vcl::cp1251::fromCodePoint(static_cast<char32_t>(codePoint));
        if (byte < 0) return Unencodable{line, column, codePoint};
        if (byte == '\n') {
            // An LF that already follows a CR gets no second CR. Setting column to 0 yields 1
            // after the loop's increment.
            if (bytes.empty() || bytes.back() != '\r') bytes += '\r';
            ++line;
            column = 0;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace converter
