// Cyrillic and Latin letters that look the same on screen.
#pragma once

#include <optional>

namespace slangcheck {

// The Latin twin of a Cyrillic letter, both as Windows-1251 bytes.
std::optional<char> latinTwinOf(char cyrillic);

// Whether the two bytes are a Cyrillic letter and its Latin twin, either way round.
bool areLookAlikes(char a, char b);

}  // namespace slangcheck
