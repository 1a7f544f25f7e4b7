// One section's entries made ready for the find: folded, laid out
// contiguously, and matched against a folded text.
#pragma once

#include "Entries.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// Where a match was found in an entry; the find lists them in this order.
enum class MatchKind : std::uint8_t { HeadwordStart, InHeadword, InExplanation };
inline constexpr std::size_t kMatchKinds = 3;

// An entry that holds the text, how, and a place in its folded headword or
// explanation (SectionIndex's layout): where the text first occurs there
// when `exact`, else a place before that. An exact hit also keeps up to
// kFollowing bytes that follow the text there, so that a text typed on is
// checked there without reading the item again.
class Hit {
public:
    static constexpr std::size_t kFollowing = 8;

    Hit() = default;
    Hit(std::uint32_t entry, MatchKind kind, std::size_t at, bool exact, std::string_view following = {})
        : entryAndKind_(entry | static_cast<std::uint32_t>(kind) << kKindShift),
          at_(static_cast<std::uint32_t>(at) | (exact ? kExact : 0) |
              static_cast<std::uint32_t>(std::min(following.size(), kFollowing)) << kCountShift) {
        following.copy(following_.data(), kFollowing);
    }
    std::uint32_t entry() const { return entryAndKind_ & ((1u << kKindShift) - 1); }
    MatchKind kind() const { return static_cast<MatchKind>(entryAndKind_ >> kKindShift); }
    std::size_t at() const { return at_ & ((1u << kCountShift) - 1); }
    bool exact() const { return (at_ & kExact) != 0; }
    std::string_view following() const { return {following_.data(), (at_ & ~kExact) >> kCountShift}; }

private:
    // The kind takes the top two bits of the entry: a section has far fewer
    // than 2^30 entries. The flag and the count of following bytes take the
    // top five of the place: a section's folded text is far shorter than
    // 2^27 bytes.
    static constexpr unsigned kKindShift = 30;
    static constexpr unsigned kCountShift = 27;
    static constexpr std::uint32_t kExact = 1u << 31;
    std::uint32_t entryAndKind_ = 0;
    std::uint32_t at_ = 0;
    std::array<char, kFollowing> following_{};
};

// The entries of one section that hold a text, in file order.
struct SectionMatches {
    std::vector<Hit> hits;
    std::array<std::size_t, kMatchKinds> counts{};
};

// The matches of a shorter text that the text looked for holds, and where it
// holds it.
struct Narrowing {
    const SectionMatches& matches;
    std::size_t offset;
    std::size_t length;
};

// What a match works in, kept from one match to the next so that typing on
// does not allocate afresh: each entry's state, and its hit, or where its
// search begins.
struct MatchWork {
    std::vector<std::uint8_t> states;
    std::vector<Hit> hits;
};

class SectionIndex {
public:
    // Indexes the entries of a section file's bytes (Entries.h). A text the
    // text box takes has fewer than 2^32 bytes, lines and entries.
    explicit SectionIndex(std::string_view fileBytes);

    std::size_t size() const { return places_.size(); }
    // The entry's first line and where it begins in the text box's text.
    std::size_t line(std::size_t entry) const { return places_[entry].line; }
    std::size_t textOffset(std::size_t entry) const { return places_[entry].textOffset; }
    // The headword as the file has it, in Windows-1251.
    std::string_view headword(std::size_t entry) const;

    // Puts into `matches` the entries that hold `foldedText`, which is not
    // empty and holds no NUL. With `shorter`, only the entries that held the
    // shorter text are looked at: an entry that holds a text holds every part
    // of it. `matches` keeps its memory for the next time.
    void match(std::string_view foldedText, const Narrowing* shorter, SectionMatches& matches, MatchWork& work) const;

private:
    class Matching;

    // Each folded byte's bit in the signature of the items that hold it:
    // every small Russian and Latin letter, so every folded letter of either
    // alphabet, has a bit of its own; all other bytes share the rest.
    static constexpr unsigned kOwnBits = 32 + 26;
    static constexpr unsigned bitOf(unsigned char byte) {
        if (byte >= 0xE0) return byte - 0xE0;
        if (byte >= 'a' && byte <= 'z') return 32 + (byte - 'a');
        return kOwnBits + byte % (64 - kOwnBits);
    }
    static constexpr bool hasOwnBit(char byte) { return bitOf(static_cast<unsigned char>(byte)) < kOwnBits; }
    static constexpr std::uint64_t signatureBit(char byte) {
        return std::uint64_t{1} << bitOf(static_cast<unsigned char>(byte));
    }

    // Where the entry's folded headword or explanation begins and ends
    // (before its NUL), `starts` being headwordStarts_ or explanationStarts_.
    static std::size_t start(const std::vector<std::uint32_t>& starts, std::size_t entry) { return starts[entry]; }
    static std::size_t end(const std::vector<std::uint32_t>& starts, std::size_t entry) { return starts[entry + 1] - 1; }

    struct Place {
        std::uint32_t line;
        std::uint32_t textOffset;
    };

    // The folded headwords, then the folded explanations, each ending in a
    // NUL, which no text to find holds, so that no match runs from one into
    // the next; then TextSearch's padding. An explanation's line ends and the
    // next line's indentation become one blank, so that a text is found
    // across a line end.
    std::string folded_;
    // The headwords as the file has them, at the same offsets as in folded_.
    std::string headwords_;
    // Where each entry's item begins in folded_, and one more: the end.
    std::vector<std::uint32_t> headwordStarts_;
    std::vector<std::uint32_t> explanationStarts_;
    std::vector<Place> places_;
    // Which bytes each entry's headword and explanation hold, a bit for each
    // letter and a bit for several other bytes: items that lack a byte of the
    // text are passed over unread.
    std::vector<std::uint64_t> headwordSignatures_;
    std::vector<std::uint64_t> explanationSignatures_;
    // How often each byte occurs in the items, for the search to look for rare ones.
    std::array<std::uint32_t, 256> byteCounts_{};
};

}  // namespace dictionary
