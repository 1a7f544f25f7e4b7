#include "LookAlikes.h"

#include "vcl/Cp1251.h"

namespace slangcheck {

using vcl::operator""_cp1251;

namespace {

// Position by position, each Cyrillic letter above its Latin twin.
constexpr std::string_view kCyrillic = "АВЕКМНОРСТХаеорсух"_cp1251;
constexpr std::string_view kLatin = "ABEKMHOPCTXaeopcyx";
static_assert(kCyrillic.size() == kLatin.size());

}  // namespace

std::optional<char> latinTwinOf(char cyrillic) {
    const std::size_t at = kCyrillic.find(cyrillic);
    if (at == std::string_view::npos) return std::nullopt;
    return kLatin[at];
}

bool areLookAlikes(char a, char b) { return latinTwinOf(a) == b || latinTwinOf(b) == a; }

}  // namespace slangcheck
