/*
 * Builds a section's index in three passes: one sums item sizes, a second writes each folded
 * headword and then each folded explanation, NUL-ended, into folded_ while noting where each
 * begins, and a last one counts each item's bytes and gathers them into a 64-bit signature.
 */
#include "SectionIndex.h"

#include "TextFolding.h"
#include "TextSearch.h"

#include <algorithm>

namespace dictionary {

namespace {

bool isLineEndOrIndentation(char byte) { return byte == '\r' || byte == '\n' || byte == ' ' || byte == '\t'; }

// Writes the folded explanation at `out` and returns its end: each line end
// with the indentation after it becomes one blank.
char* writeFoldedExplanation(std::string_view explanation, char* out) {
    // Example: "ab\r\n  cd" becomes "ab cd": the \r writes the blank, and the \n and both spaces
    // are skipped; blank lines in between fold into the same blank.
    for (std::size_t i = 0; i < explanation.size();) {
        const char byte = explanation[i++];
        if (byte != '\r' && byte != '\n') {
            *out++ = foldByte(byte);
            continue;
        }
        *out++ = ' ';
        while (i < explanation.size() && isLineEndOrIndentation(explanation[i])) ++i;
    }
    return out;
}

}  // namespace

SectionIndex::SectionIndex(std::string_view fileBytes) {
    const std::vector<Entry> entries = sectionEntries(fileBytes);
    std::size_t headwordBytes = 0;
    std::size_t explanationBytes = 0;
    for (const Entry& entry : entries) {
        // Counts one NUL per item; folding never lengthens an item, so this bounds what is
        // written.
        headwordBytes += entry.headword.size() + 1;
        explanationBytes += entry.explanation.size() + 1;
    }

    folded_.resize(headwordBytes + explanationBytes);
    headwords_.reserve(headwordBytes);
    headwordStarts_.reserve(entries.size() + 1);
    explanationStarts_.reserve(entries.size() + 1);
    places_.reserve(entries.size());
    char* const begin = folded_.data();
    char* out = begin;
    for (const Entry& entry : entries) {
        headwordStarts_.push_back(static_cast<std::uint32_t>(out - begin));
        out = std::ranges::transform(entry.headword, out, foldByte).out;
        *out++ = '\0';
        headwords_.append(entry.headword);
        headwords_ += '\0';
        places_.push_back({static_cast<std::uint32_t>(entry.line), static_cast<std::uint32_t>(entry.textOffset)});
    }
    // The end offset: headwords "ab" and "c" give starts 0, 3 and end 5.
    headwordStarts_.push_back(static_cast<std::uint32_t>(out - begin));
    for (const Entry& entry : entries) {
        explanationStarts_.push_back(static_cast<std::uint32_t>(out - begin));
        out = writeFoldedExplanation(entry.explanation, out);
        *out++ = '\0';
    }
    explanationStarts_.push_back(static_cast<std::uint32_t>(out - begin));
    // Shrinks to what was written, since merged line ends leave explanations shorter than counted.
    folded_.resize(static_cast<std::size_t>(out - begin));
    // The padding lets a search or a hit's following bytes read past the last NUL.
    folded_.append(TextSearch::kPadding, '\0');

    const auto sign = [this](const std::vector<std::uint32_t>& starts, std::vector<std::uint64_t>& signatures) {
        signatures.reserve(size());
        for (std::size_t entry = 0; entry < size(); ++entry) {
            std::uint64_t signature = 0;
            for (std::size_t at = start(starts, entry); at < end(starts, entry); ++at) {
                // Counts sum over all items of both kinds; NULs are not counted, as end stops
                // before them.
                ++byteCounts_[static_cast<unsigned char>(folded_[at])];
                signature |= signatureBit(folded_[at]);
            }
            signatures.push_back(signature);
        }
    };
    sign(headwordStarts_, headwordSignatures_);
    sign(explanationStarts_, explanationSignatures_);
}

// headwords_ shares the folded offsets, so this span is the file's headword without its NUL.
std::string_view SectionIndex::headword(std::size_t entry) const {
    return std::string_view(headwords_).substr(start(headwordStarts_, entry),
                                               end(headwordStarts_, entry) - start(headwordStarts_, entry));
}

}  // namespace dictionary
