#include "TextBuffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vcl {

namespace {

// Whether the byte at `at` is a line end that is not half of a CR LF.
bool isLoneBreak(const char* begin, const char* at, const char* end) {
    if (*at == '\n') return at == begin || at[-1] != '\r';
    if (*at == '\r') return at + 1 == end || at[1] != '\n';
    return false;
}

#if defined(__SSE2__)
unsigned bytesEqual(__m128i block, char byte) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
}

// The lone line ends among at[0..15], one bit a byte; reads at[-1] and at[16].
struct LoneBreaks {
    unsigned lf;
    unsigned cr;
};
LoneBreaks loneBreaksAt(const char* at) {
    const auto load = [](const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i block = load(at);
    return {bytesEqual(block, '\n') & ~bytesEqual(load(at - 1), '\r'),
            bytesEqual(block, '\r') & ~bytesEqual(load(at + 1), '\n')};
}
#endif

// Position of the first line end that is not already CR LF, or npos.
std::size_t firstIrregularBreak(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
#if defined(__SSE2__)
    // The blocks read the byte before them, so the first byte goes alone.
    if (p < end && !isLoneBreak(begin, p, end)) ++p;
    for (; p > begin && end - p > 16; p += 16) {
        const LoneBreaks breaks = loneBreaksAt(p);
        if (const unsigned found = breaks.lf | breaks.cr)
            return static_cast<std::size_t>(p - begin) + static_cast<std::size_t>(std::countr_zero(found));
    }
#endif
    for (; p < end; ++p)
        if (isLoneBreak(begin, p, end)) return static_cast<std::size_t>(p - begin);
    return std::string_view::npos;
}

// The result, written through a pointer: sized for the text plus one line
// end in eight becoming two bytes, and grown when that runs out. A write at
// `out` has room for kRoom bytes while `out` is at most limit().
class ResultBuffer {
public:
    static constexpr std::size_t kRoom = 64;

    explicit ResultBuffer(std::size_t textSize) { bytes_.resize(textSize + textSize / 8 + kRoom); }
    char* begin() { return bytes_.data(); }
    char* limit() { return bytes_.data() + bytes_.size() - kRoom; }
    // Returns where `out` points in the grown buffer.
    char* grow(char* out) {
        const auto written = static_cast<std::size_t>(out - bytes_.data());
        bytes_.resize(bytes_.size() + bytes_.size() / 2 + kRoom);
        return bytes_.data() + written;
    }
    AnsiString take(const char* out) {
        bytes_.resize(static_cast<std::size_t>(out - bytes_.data()));
        return std::move(bytes_);
    }

private:
    AnsiString bytes_;
};

// Writes what the byte at `at` becomes: CR LF for a lone line end, else itself.
std::size_t normaliseByte(const char* begin, const char* at, const char* end, char* out) {
    if (!isLoneBreak(begin, at, end)) {
        *out = *at;
        return 1;
    }
    out[0] = '\r';
    out[1] = '\n';
    return 2;
}

}  // namespace

void normaliseLineBreaks(AnsiString& text) {
    const std::size_t first = firstIrregularBreak(text);
    if (first == std::string_view::npos) return;

    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* in = begin + first;
    ResultBuffer result(text.size());
    char* out = result.begin();
    char* limit = result.limit();
    std::memcpy(out, begin, first);
    out += first;
#if defined(__SSE2__)
    if (in == begin) out += normaliseByte(begin, in++, end, out);  // as in firstIrregularBreak
    // Sixteen bytes at a time, without a branch on where the line ends are:
    // the block is copied whole, then the byte that its lone line end needs
    // is put in (a CR before a lone LF, an LF after a lone CR) and the rest of
    // the block stored again one place on. With no lone line end, the same
    // stores land past the block, where the next block overwrites them.
    // A block with two or more lone line ends goes byte by byte.
    for (; end - in > 32; in += 16) {
        if (out > limit) {
            out = result.grow(out);
            limit = result.limit();
        }
        const LoneBreaks breaks = loneBreaksAt(in);
        const unsigned lone = breaks.lf | breaks.cr;
        if ((lone & (lone - 1)) != 0) {
            for (int i = 0; i < 16; ++i) out += normaliseByte(begin, in + i, end, out);
            continue;
        }
        const auto at = static_cast<unsigned>(std::countr_zero(lone | 0x10000u));
        const unsigned isLf = (breaks.lf >> at) & 1u;
        const unsigned inserted = at + 1 - isLf;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + inserted + 1),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + inserted)));
        out[inserted] = isLf ? '\r' : '\n';
        out += 16 + (lone != 0);
    }
#endif
    for (; in < end; ++in) {
        if (out > limit) {
            out = result.grow(out);
            limit = result.limit();
        }
        out += normaliseByte(begin, in, end, out);
    }
    text = result.take(out);
}

std::string_view textBeforeNul(std::string_view text) {
    const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', text.size()));
    return nul ? text.substr(0, static_cast<std::size_t>(nul - text.data())) : text;
}

AnsiString shownFirstLine(std::string_view bytes) {
    const std::size_t end = std::min(bytes.find_first_of(std::string_view("\r\n\0", 3)), bytes.size());
    return AnsiString(bytes.substr(0, std::min(end, kLineReadLimit)));
}

AnsiString readLine(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (; index > 0; --index) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) return {};
        start = end + 2;
    }
    return shownFirstLine(text.substr(start));
}

}  // namespace vcl
