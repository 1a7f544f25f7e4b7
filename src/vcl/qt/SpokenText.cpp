/*
 * Rewrites shown text for speech. Three or more single letters joined by single spaces become one
 * word, and the words are rejoined with single spaces.
 */
#include "SpokenText.h"

#include <QStringList>
#include <vector>

namespace vcl::qt {

namespace {

struct Word {
    QString text;
    qsizetype spacesAfter = 0;
};

// Splits on spaces only and skips leading spaces. Each word records how many spaces follow it, so
// trailing spaces count after the last word.
std::vector<Word> wordsOf(const QString& text) {
    std::vector<Word> words;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    while (i < text.size()) {
        const qsizetype start = i;
        while (i < text.size() && text[i] != u' ') ++i;
        const qsizetype end = i;
        while (i < text.size() && text[i] == u' ') ++i;
        words.push_back({text.mid(start, end - start), i - end});
    }
    return words;
}

constexpr std::size_t kShortestSpacedWord = 3;

}  // namespace

QString spokenText(const QString& shown) {
    const std::vector<Word> words = wordsOf(shown);
    QStringList spoken;
    for (std::size_t i = 0; i < words.size();) {
        // The run of single letters from i that single spaces join.
        std::size_t end = i;
        while (end < words.size() && words[end].text.size() == 1) {
            ++end;
            // The letter before a wider gap still ends the run: "A B C  D" gives "ABC", then "D".
            if (words[end - 1].spacesAfter != 1) break;
        }
        if (end - i < kShortestSpacedWord) {
            spoken << words[i++].text;
            continue;
        }
        QString word;
        for (; i < end; ++i) word += words[i].text;
        spoken << word;
    }
    return spoken.join(u' ');
}

}  // namespace vcl::qt
