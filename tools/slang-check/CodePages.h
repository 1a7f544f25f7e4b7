// The expected first lines written in the other Cyrillic code pages a file
// may wrongly have been saved in, to recognise such a file.
#pragma once

#include "vcl/Cp1251.h"

#include <optional>

namespace slangcheck {

// The Windows-1251 text re-encoded, ASCII kept and the Cyrillic letters
// mapped; nothing when it holds a character the tables do not cover.
std::optional<vcl::AnsiString> toKoi8r(std::string_view windows1251);
std::optional<vcl::AnsiString> toCodePage866(std::string_view windows1251);

}  // namespace slangcheck
