#include "SectionIndex.h"

#include "TextSearch.h"

#include <algorithm>
#include <cstring>

namespace dictionary {

namespace {

// How many entries ahead a narrowed match asks memory for the place it will
// look at first.
constexpr std::size_t kLookAhead = 16;

// An entry's state while it is matched, after the match kinds: still to be
// looked at in its headword and explanation, in its explanation only, or not.
constexpr std::uint8_t kBoth = kMatchKinds;
constexpr std::uint8_t kExplanationOnly = kMatchKinds + 1;
constexpr std::uint8_t kOut = kMatchKinds + 2;

}  // namespace

// One match of a text in the index: each entry's state and hit in `work`.
// An entry still to be looked at is searched from its hit's place on; once
// it is matched, its state becomes its match kind and its hit is noted. An
// entry's hit is read only where its state says it was written: where it is
// matched, or, when narrowing, where it is still to be looked at.
class SectionIndex::Matching {
public:
    Matching(const SectionIndex& index, std::string_view foldedText, const Narrowing* shorter, MatchWork& work)
        : index_(index), text_(foldedText), shorter_(shorter), states_(work.states), hits_(work.hits) {
        states_.assign(index.size(), shorter ? kOut : kBoth);
        hits_.resize(index.size());
        for (const char byte : foldedText) textSignature_ |= signatureBit(byte);
    }

    // Only the entries that held the shorter text are looked at, and a
    // headword that did not hold it does not hold this one. Typed on at its
    // end, the text first occurs where the shorter one first did when it goes
    // on there: told by the bytes the hit keeps, else checked in the item,
    // whose memory is asked for some entries ahead so that the waits
    // overlap. Elsewhere the text cannot occur before the shorter one, less
    // the shorter one's offset in it.
    void keepWhatHeldTheShorterText() {
        const std::vector<Hit>& previous = shorter_->matches.hits;
        const bool typedOn = shorter_->offset == 0;
        const std::string_view added = text_.substr(std::min(shorter_->length, text_.size()));
        const auto readsItem = [&](const Hit& hit) {
            return typedOn && hit.exact() && hit.following().size() < added.size();
        };
        for (std::size_t i = 0; i < previous.size(); ++i) {
            if (i + kLookAhead < previous.size() && readsItem(previous[i + kLookAhead]))
                __builtin_prefetch(index_.folded_.data() + previous[i + kLookAhead].at());
            const Hit& hit = previous[i];
            const bool inExplanation = hit.kind() == MatchKind::InExplanation;
            if (typedOn && hit.exact()) {
                const std::size_t after = hit.at() + shorter_->length;
                const std::string_view known = hit.following();
                if (!readsItem(hit) && known.starts_with(added)) {
                    found(hit.entry(), hit.kind(), hit.at(), true, known.substr(added.size()));
                    continue;
                }
                const auto& starts = inExplanation ? index_.explanationStarts_ : index_.headwordStarts_;
                if (readsItem(hit) && after + added.size() <= end(starts, hit.entry()) &&
                    std::memcmp(index_.folded_.data() + after, added.data(), added.size()) == 0) {
                    found(hit.entry(), hit.kind(), hit.at(), true, followingAt(after + added.size()));
                    continue;
                }
            }
            // Where the text does not go on at its first place, it can only
            // occur after it.
            const std::size_t from =
                typedOn && hit.exact() ? hit.at() + 1 : hit.at() - std::min(hit.at(), shorter_->offset);
            states_[hit.entry()] = inExplanation ? kExplanationOnly : kBoth;
            hits_[hit.entry()] = Hit(hit.entry(), hit.kind(), from, false);
        }
    }

    // A letter alone is told by the signatures; the place noted is the
    // item's start, or the next byte when the headword does not begin with it.
    bool isALetter() const { return text_.size() == 1 && hasOwnBit(text_.front()); }
    void matchLetter() {
        for (std::uint32_t entry = 0; entry < index_.size(); ++entry) {
            if (states_[entry] == kBoth && holds(index_.headwordSignatures_[entry])) {
                const std::size_t headword = start(index_.headwordStarts_, entry);
                const bool atStart = index_.folded_[headword] == text_.front();
                found(entry, atStart ? MatchKind::HeadwordStart : MatchKind::InHeadword, headword + !atStart, atStart,
                      atStart ? followingAt(headword + 1) : std::string_view());
            } else if (isToLookAtInExplanation(states_[entry]) && holds(index_.explanationSignatures_[entry])) {
                found(entry, MatchKind::InExplanation, start(index_.explanationStarts_, entry), false, {});
            }
        }
    }

    void searchItems() {
        const TextSearch search(text_, index_.byteCounts_);
        scan(search, index_.headwordStarts_, index_.headwordSignatures_,
             [](std::uint8_t state) { return state == kBoth; },
             [&](std::uint32_t entry, std::size_t at) {
                 const bool atStart = at == start(index_.headwordStarts_, entry);
                 found(entry, atStart ? MatchKind::HeadwordStart : MatchKind::InHeadword, at, true,
                       followingAt(at + text_.size()));
             });
        scan(search, index_.explanationStarts_, index_.explanationSignatures_, isToLookAtInExplanation,
             [&](std::uint32_t entry, std::size_t at) {
                 found(entry, MatchKind::InExplanation, at, true, followingAt(at + text_.size()));
             });
    }

    // The matched entries in file order. The list has room for every entry
    // from the first time on, so that it never moves while it grows; only
    // the memory it fills is touched.
    void listMatches(SectionMatches& matches) const {
        matches.hits.clear();
        matches.hits.reserve(index_.size());
        matches.counts = {};
        for (std::size_t entry = 0; entry < index_.size(); ++entry) {
            if (states_[entry] >= kMatchKinds) continue;
            matches.hits.push_back(hits_[entry]);
            ++matches.counts[states_[entry]];
        }
    }

private:
    static bool isToLookAtInExplanation(std::uint8_t state) { return state == kBoth || state == kExplanationOnly; }

    bool holds(std::uint64_t signature) const { return (signature & textSignature_) == textSignature_; }

    void found(std::uint32_t entry, MatchKind kind, std::size_t at, bool exact, std::string_view following) {
        states_[entry] = static_cast<std::uint8_t>(kind);
        hits_[entry] = Hit(entry, kind, at, exact, following);
    }

    // The bytes after a place, kept in a hit: the padding after the last item
    // makes them readable everywhere.
    std::string_view followingAt(std::size_t at) const {
        static_assert(TextSearch::kPadding >= Hit::kFollowing);
        return {index_.folded_.data() + at, Hit::kFollowing};
    }

    // Searches the items of the entries in a state that `isToLookAt`, and
    // whose signature has every byte of the text, as one stretch of folded_;
    // after a match, or a place in an item not to look at, the search goes on
    // at the next item to look at, from its place.
    template <class IsToLookAt, class OnMatch>
    void scan(const TextSearch& search, const std::vector<std::uint32_t>& starts,
              const std::vector<std::uint64_t>& signatures, IsToLookAt isToLookAt, OnMatch onMatch) {
        const std::size_t size = index_.size();
        const auto looked = [&](std::size_t entry) { return isToLookAt(states_[entry]) && holds(signatures[entry]); };
        const auto nextLooked = [&](std::size_t entry) {
            while (entry < size && !looked(entry)) ++entry;
            return entry;
        };
        const auto from = [&](std::size_t entry) {
            return shorter_ && entry < size ? std::max(start(starts, entry), hits_[entry].at()) : start(starts, entry);
        };
        std::size_t entry = nextLooked(0);
        if (entry == size) return;
        search.findEach(index_.folded_.data(), from(entry), start(starts, size), [&](std::size_t at) {
            while (start(starts, entry + 1) <= at) ++entry;
            if (looked(entry)) onMatch(static_cast<std::uint32_t>(entry), at);
            entry = nextLooked(entry + 1);
            return from(entry);
        });
    }

    const SectionIndex& index_;
    std::string_view text_;
    const Narrowing* shorter_;
    std::vector<std::uint8_t>& states_;
    std::vector<Hit>& hits_;
    std::uint64_t textSignature_ = 0;
};

void SectionIndex::match(std::string_view foldedText, const Narrowing* shorter, SectionMatches& matches,
                         MatchWork& work) const {
    Matching matching(*this, foldedText, shorter, work);
    if (shorter) matching.keepWhatHeldTheShorterText();
    if (matching.isALetter()) matching.matchLetter();
    else matching.searchItems();
    matching.listMatches(matches);
}

}  // namespace dictionary
