/*
 * Chooses the text's two rarest bytes, by the given counts, as the ones TextSearch probes.
 */
#include "TextSearch.h"

namespace dictionary {

TextSearch::TextSearch(std::string_view text, const std::array<std::uint32_t, 256>& byteCounts) : text_(text) {
    const auto rarer = [&](std::size_t a, std::size_t b) {
        return byteCounts[static_cast<unsigned char>(text[a])] < byteCounts[static_cast<unsigned char>(text[b])];
    };
    first_ = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (rarer(i, first_)) first_ = i;
    // Starts from a place other than first_; a one-byte text keeps both at 0.
    second_ = first_ == 0 ? text.size() - 1 : 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != first_ && rarer(i, second_)) second_ = i;
}

}  // namespace dictionary
