/*
 * Folds a text byte by byte through kFoldedBytes, keeping its length.
 */
#include "TextFolding.h"

namespace dictionary {

std::string foldText(std::string_view text) {
    std::string folded(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) folded[i] = foldByte(text[i]);
    return folded;
}

}  // namespace dictionary
