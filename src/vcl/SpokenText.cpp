/*
 * Splits the text into words with the spaces after each. spokenText joins the words with single
 * spaces. Runs of three or more single letters, joined by single spaces, are closed up.
 */
#include "SpokenText.h"

#include <vector>

namespace vcl {

namespace {

struct Word {
    std::string_view text;
    std::size_t spacesAfter = 0;
};

std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        const std::size_t end = i;
        while (i < text.size() && text[i] == ' ') ++i;
        // The last word's count holds the trailing spaces.
        words.push_back({text.substr(start, end - start), i - end});
    }
    return words;
}

constexpr std::size_t kShortestSpacedWord = 3;

}  // namespace

AnsiString spokenText(std::string_view shown) {
    const std::vector<Word> words = wordsOf(shown);
    AnsiString spoken;
    for (std::size_t i = 0; i < words.size();) {
        if (!spoken.empty()) spoken += ' ';
        // The run of single letters from i that single spaces join.
        std::size_t end = i;
        while (end < words.size() && words[end].text.size() == 1) {
            ++end;
            // A letter followed by more than one space ends the run. In "С д е л а н о   в", "о"
            // closes a run of seven; "в" alone stays.
            if (words[end - 1].spacesAfter != 1) break;
        }
        if (end - i < kShortestSpacedWord) {
            // Only the run's first word is taken; the next pass starts over from the following
            // word.
            spoken += words[i++].text;
            continue;
        }
        for (; i < end; ++i) spoken += words[i].text;
    }
    return spoken;
}

}  // namespace vcl
