// The search for a short text in long stretches, against the standard
// library's find from every start to every end, across the 16-byte blocks it
// compares at once, going on right after each place found or further on.
#include "TextSearch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The places of `text` in [from, end) of `haystack`, going on `skip` bytes
// after each.
std::vector<std::size_t> expectedPlaces(std::string_view haystack, std::string_view text, std::size_t from,
                                        std::size_t end, std::size_t skip) {
    std::vector<std::size_t> places;
    const std::string_view stretch = haystack.substr(0, end);
    for (std::size_t at = stretch.find(text, from); at != std::string_view::npos; at = stretch.find(text, at + skip))
        places.push_back(at);
    return places;
}

}  // namespace

TEST(TextSearch, FindsWhatTheStandardFindFinds) {
    // Few distinct bytes, so that the chosen bytes often match where the text
    // does not, and a stretch long enough for a jump far ahead.
    std::string haystack;
    std::uint32_t state = 7;
    for (int i = 0; i < 1200; ++i) {
        state = state * 1664525u + 1013904223u;
        haystack += "abc\xE0\0"[(state >> 24) % 5];
    }
    std::array<std::uint32_t, 256> counts{};
    for (const char byte : haystack) ++counts[static_cast<unsigned char>(byte)];
    // Bytes the search may read past the end it is given, and must not find.
    const std::string padded = haystack + std::string(dictionary::TextSearch::kPadding, 'a');

    for (const std::string_view text : {"a", "\xE0", "ab", "ba", "cc", "a\xE0", "abc", "cab", "aaaa", "bcabca",
                                        "abcabcabcabcabcabc", "z", "az"}) {
        const dictionary::TextSearch search(text, counts);
        for (const std::size_t skip : {std::size_t{1}, std::size_t{5}, std::size_t{1100}}) {
            for (std::size_t end = 0; end <= 90; ++end) {
                for (std::size_t from = 0; from <= end + 1; ++from) {
                    std::vector<std::size_t> places;
                    search.findEach(padded.data(), from, end, [&](std::size_t place) {
                        places.push_back(place);
                        return place + skip;
                    });
                    ASSERT_EQ(places, expectedPlaces(haystack, text, from, end, skip))
                        << text << " from " << from << " to " << end << " on by " << skip;
                }
            }
            std::vector<std::size_t> places;
            search.findEach(padded.data(), 0, haystack.size(), [&](std::size_t place) {
                places.push_back(place);
                return place + skip;
            });
            ASSERT_EQ(places, expectedPlaces(haystack, text, 0, haystack.size(), skip)) << text << " on by " << skip;
        }
    }
}
