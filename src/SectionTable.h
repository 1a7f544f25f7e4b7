// The dictionary's 30 sections: which key opens each, the caption the main
// window takes, and the first line its file must begin with.
#pragma once

#include "vcl/Cp1251.h"

#include <array>
#include <string_view>

namespace dictionary {

struct SectionRow {
    std::string_view key;                // the component whose click opens the section
    std::string_view caption;            // the main window's caption while it is shown
    std::string_view expectedFirstLine;  // Windows-1251, without a line end
};

inline constexpr std::size_t kSectionCount = 30;

// Indexed by section number: 0 smileys, 1 to 27 the letters, 28 the words in
// Latin letters, 29 the introduction.
extern const std::array<SectionRow, kSectionCount> kSections;

// The section file's name: the number in five binary digits, then ".Z".
using SectionFileName = std::array<char, 8>;
constexpr SectionFileName sectionFileName(std::size_t number) {
    SectionFileName name{'0', '0', '0', '0', '0', '.', 'Z', '\0'};
    for (int digit = 4; digit >= 0; --digit, number >>= 1) name[digit] = static_cast<char>('0' + (number & 1));
    return name;
}

// The section's name where many are listed, as in a list of matches: the
// letter for sections 1 to 27, and words of the caption for the others.
std::string_view shortSectionName(std::size_t section);

// Whether a file's bytes would show this first line in the text box, compared
// exactly.
bool firstLineMatches(std::string_view fileBytes, std::string_view expectedFirstLine);

}  // namespace dictionary
