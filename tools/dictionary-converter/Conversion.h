// Turning a section's UTF-8 source into the Windows-1251, CR LF file the
// program reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace converter {

// Where the source holds a character Windows-1251 cannot hold (or bytes that
// are not UTF-8); line and column count from 1, the column in characters.
struct Unencodable {
    std::size_t line;
    std::size_t column;
    long codePoint;  // -1 for malformed UTF-8
};

// The section file's bytes, or where the source cannot be converted.
std::variant<std::string, Unencodable> toSectionFile(std::string_view utf8Source);

}  // namespace converter
