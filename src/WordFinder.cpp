#include "WordFinder.h"

#include "SectionTable.h"
#include "TextFolding.h"
#include "vcl/Exceptions.h"
#include "vcl/TextBuffer.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <system_error>
#include <thread>

namespace dictionary {

using vcl::operator""_cp1251;

namespace {

// Below this many bytes of section files in all, a find runs on its caller's
// thread alone: starting threads would cost more than they save.
constexpr std::uint64_t kBytesWorthThreads = 2 * 1024 * 1024;

}  // namespace

// What is known of one section: the file it was last read from, and the
// matches of the last text it was searched for.
struct WordFinder::Section {
    // The stamp of the file the index was made of, or of a file refused for
    // its content (then without an index), which is not read again unchanged.
    std::optional<vcl::FileStamp> stamp;
    std::unique_ptr<SectionIndex> index;
    std::string matchedText;  // folded; empty when `matches` belong to no text
    SectionMatches matches;
    // The matches before the last, whose memory the next ones take over,
    // and the match's work space, so that typing on does not allocate afresh.
    SectionMatches spare;
    MatchWork work;
};

vcl::AnsiString matchRow(const Match& match) {
    return match.headword + std::string(" — "_cp1251) + std::string(shortSectionName(match.section));
}

WordFinder::WordFinder() {
    for (std::size_t n = 0; n < kSectionCount; ++n) sections_.push_back(std::make_unique<Section>());
}

WordFinder::~WordFinder() = default;

void WordFinder::bringUpToDate(Section& section, std::size_t number, const std::optional<vcl::FileStamp>& stamp) {
    if (!stamp) {
        section = {};
        return;
    }
    if (stamp == section.stamp) return;
    section = {};
    vcl::AnsiString bytes;
    try {
        bytes = vcl::readWholeFile(sectionFileName(number).data(), vcl::kTextBoxCapacity);
    } catch (const vcl::ETextTooLarge&) {
        section.stamp = stamp;
        return;
    } catch (const vcl::Exception&) {
        // Opening or reading failed, or memory ran out: tried again next time.
        return;
    }
    section.stamp = stamp;
    if (!firstLineMatches(bytes, kSections[number].expectedFirstLine) ||
        !vcl::fitsTextBox(vcl::measureText(vcl::textBeforeNul(bytes))))
        return;
    try {
        section.index = std::make_unique<SectionIndex>(bytes);
    } catch (const std::bad_alloc&) {
        section = {};
    }
}

bool WordFinder::matchSection(Section& section, const std::string& foldedText) {
    if (section.matchedText == foldedText) return true;
    try {
        const std::size_t offset =
            section.matchedText.empty() ? std::string::npos : foldedText.find(section.matchedText);
        const Narrowing shorter{section.matches, offset, section.matchedText.size()};
        section.index->match(foldedText, offset == std::string::npos ? nullptr : &shorter, section.spare, section.work);
        std::swap(section.matches, section.spare);
        section.matchedText = foldedText;
        return true;
    } catch (const std::bad_alloc&) {
        section.matchedText.clear();
        section.matches = {};
        section.spare = {};
        section.work = {};
        return false;
    }
}

bool WordFinder::search(std::size_t number, const std::optional<vcl::FileStamp>& stamp,
                        const std::string& foldedText) {
    Section& section = *sections_[number];
    bringUpToDate(section, number, stamp);
    return section.index && matchSection(section, foldedText);
}

std::optional<FindResult> WordFinder::find(std::string_view text, std::size_t limit, std::stop_token stop) {
    if (text.empty() || text.find('\0') != std::string_view::npos) return FindResult{};
    const std::vector<char> searched = searchAll(foldText(text), stop);
    if (stop.stop_requested()) return std::nullopt;
    return listed(searched, limit);
}

std::vector<char> WordFinder::searchAll(const std::string& foldedText, const std::stop_token& stop) {
    std::vector<std::optional<vcl::FileStamp>> stamps;
    std::uint64_t bytes = 0;
    for (std::size_t n = 0; n < kSectionCount; ++n) {
        stamps.push_back(vcl::fileStamp(sectionFileName(n).data()));
        if (stamps.back()) bytes += stamps.back()->size;
    }

    // Each thread takes the next section not yet taken; each section's state
    // is touched by the thread that took it alone.
    std::vector<char> searched(kSectionCount, 0);
    std::atomic<std::size_t> nextSection{0};
    const auto work = [&] {
        for (std::size_t n; !stop.stop_requested() && (n = nextSection++) < kSectionCount;)
            searched[n] = search(n, stamps[n], foldedText);
    };
    std::vector<std::jthread> helpers;
    if (bytes >= kBytesWorthThreads) {
        const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kSectionCount);
        try {
            while (helpers.size() + 1 < threads) helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer helpers than cores: the work is shared among those there are.
        }
    }
    work();
    for (std::jthread& helper : helpers) helper.join();
    return searched;
}

FindResult WordFinder::listed(const std::vector<char>& searched, std::size_t limit) const {
    FindResult result;
    for (std::size_t n = 0; n < kSectionCount; ++n) {
        if (searched[n]) result.count += sections_[n]->matches.hits.size();
        else result.unsearchedSections.push_back(n);
    }
    result.matches.reserve(std::min(limit, result.count));
    for (const MatchKind kind : {MatchKind::HeadwordStart, MatchKind::InHeadword, MatchKind::InExplanation}) {
        for (std::size_t n = 0; n < kSectionCount; ++n) {
            if (!searched[n]) continue;
            const SectionIndex& index = *sections_[n]->index;
            std::size_t left = sections_[n]->matches.counts[static_cast<std::size_t>(kind)];
            for (auto hit = sections_[n]->matches.hits.begin(); left > 0; ++hit) {
                if (hit->kind() != kind) continue;
                if (result.matches.size() == limit) return result;
                result.matches.push_back({kind, n, index.line(hit->entry()), index.textOffset(hit->entry()),
                                          vcl::AnsiString(index.headword(hit->entry()))});
                --left;
            }
        }
    }
    return result;
}

}  // namespace dictionary
