// Looking for a short text in long stretches of text: the search for one
// folded text in the index's items.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace dictionary {

// Compares two bytes of the text to find, its two rarest by the counts given,
// at 64 places of the stretch at once; only where both are right is the whole
// text compared. The stretch is read on from a place found rather than
// jumping to where the search goes on, unless that is far: reading on keeps
// the processor's read-ahead of memory busy. A text of one byte is found
// with the C library's memchr.
class TextSearch {
public:
    // `text` is not empty; `byteCounts` tells how often each byte occurs
    // where it will be looked for.
    TextSearch(std::string_view text, const std::array<std::uint32_t, 256>& byteCounts);

    // How many bytes after a stretch a search may read, though it finds
    // nothing there: the haystack must be readable that far.
    static constexpr std::size_t kPadding = 64;

    // Calls `onFound(place)` for the places in [from, end) of `haystack`
    // where the whole text lies before `end`, in order; each call returns
    // where the search goes on, after the place. Places before it are passed
    // over, and the search ends when it reaches `end`.
    template <class OnFound>
    void findEach(const char* haystack, std::size_t from, std::size_t end, OnFound&& onFound) const;

private:
    static constexpr std::size_t kBlock = 64;
    static_assert(kPadding >= kBlock - 1);
    static constexpr std::size_t kFarAhead = 64;

    // Tells, for 64 places at once, where the two chosen bytes stand.
    class Probe {
    public:
        explicit Probe(const TextSearch& search);
        // A bit for each of the 64 places from `at` on where both stand.
        std::uint64_t mask(const char* at) const;

    private:
#ifdef __SSE2__
        __m128i first_;
        __m128i second_;
#else
        char first_;
        char second_;
#endif
        std::size_t firstAt_;
        std::size_t secondAt_;
    };

    std::string_view text_;
    std::size_t first_;   // the rarest byte's place in the text
    std::size_t second_;  // the next rarest's
};

inline TextSearch::Probe::Probe(const TextSearch& search)
    :
#ifdef __SSE2__
      first_(_mm_set1_epi8(search.text_[search.first_])), second_(_mm_set1_epi8(search.text_[search.second_])),
#else
      first_(search.text_[search.first_]), second_(search.text_[search.second_]),
#endif
      firstAt_(search.first_), secondAt_(search.second_) {
}

inline std::uint64_t TextSearch::Probe::mask(const char* at) const {
    std::uint64_t mask = 0;
#ifdef __SSE2__
    // Four 16-byte comparisons, all loads issued before the one branch on
    // their result, so that the memory is asked for much at once.
    for (std::size_t part = 0; part < kBlock; part += 16) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + part + firstAt_));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + part + secondAt_));
        const auto bits = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, first_), _mm_cmpeq_epi8(second, second_))));
        mask |= std::uint64_t{bits} << part;
    }
#else
    for (std::size_t i = 0; i < kBlock; ++i)
        mask |= std::uint64_t{at[i + firstAt_] == first_ && at[i + secondAt_] == second_} << i;
#endif
    return mask;
}

template <class OnFound>
void TextSearch::findEach(const char* haystack, std::size_t from, std::size_t end, OnFound&& onFound) const {
    if (from > end || end - from < text_.size()) return;
    const std::size_t last = end - text_.size();  // the last place the text could begin
    if (text_.size() == 1) {
        while (from <= last) {
            const void* found = std::memchr(haystack + from, text_[0], end - from);
            if (found == nullptr) return;
            from = onFound(static_cast<std::size_t>(static_cast<const char*>(found) - haystack));
        }
        return;
    }
    // Two bytes tell a text of two bytes whole; a longer one is compared
    // where they stand. The last block may compare bytes up to kPadding after
    // `end`; the places after `last` are dropped from its mask.
    const bool probeTellsAll = text_.size() == 2;
    const Probe probe(*this);
    std::size_t next = from;
    for (std::size_t at = from; at <= last; at += kBlock) {
        std::uint64_t mask = probe.mask(haystack + at);
        if (last - at < kBlock - 1) mask &= (std::uint64_t{2} << (last - at)) - 1;
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(mask));
            if (place < next) continue;
            if (!probeTellsAll && std::memcmp(haystack + place, text_.data(), text_.size()) != 0) continue;
            next = onFound(place);
            if (next > last) return;
            // Far ahead, reading on would cost more than jumping.
            if (next - at >= kFarAhead) {
                at = next - kBlock;
                break;
            }
        }
    }
}

}  // namespace dictionary
