#include "Text.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vcl::qt {

namespace {

// The code point of every byte value.
constexpr auto kCodePoints = [] {
    std::array<char16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = static_cast<char16_t>(cp1251::toCodePoint(static_cast<unsigned char>(byte)));
    return table;
}();

// Whether the byte at `at` is a CR that linesToQString leaves out.
bool isCrBeforeLf(const unsigned char* at, const unsigned char* end) {
    return *at == '\r' && at + 1 < end && at[1] == '\n';
}

char16_t* decodeBytes(const unsigned char* in, const unsigned char* stop, const unsigned char* end,
                      bool dropCrBeforeLf, char16_t* out) {
    for (; in < stop; ++in)
        if (!dropCrBeforeLf || !isCrBeforeLf(in, end)) *out++ = kCodePoints[*in];
    return out;
}

#if defined(__SSE2__)
__m128i load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

unsigned bytesEqual(__m128i block, char byte) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
}

// Stores the code points of sixteen bytes, but for the upper-half symbols
// 0x80..0xBF: ASCII maps to itself and the letters 0xC0..0xFF map in order to
// U+0410..U+044F, so both are computed.
void storeAsciiAndLetters(__m128i block, char16_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lastSymbol = _mm_set1_epi16(0xBF);
    const __m128i letterShift = _mm_set1_epi16(0x0410 - 0xC0);
    __m128i low = _mm_unpacklo_epi8(block, zero);
    __m128i high = _mm_unpackhi_epi8(block, zero);
    low = _mm_add_epi16(low, _mm_and_si128(_mm_cmpgt_epi16(low, lastSymbol), letterShift));
    high = _mm_add_epi16(high, _mm_and_si128(_mm_cmpgt_epi16(high, lastSymbol), letterShift));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), high);
}

// The symbols 0x80..0xBF among sixteen bytes, one bit a byte: bit 7 set and
// bit 6 (which the shift moves up to bit 7) clear.
unsigned symbolsIn(__m128i block) {
    return static_cast<unsigned>(_mm_movemask_epi8(block) & ~_mm_movemask_epi8(_mm_slli_epi16(block, 1)));
}

// Sixteen bytes at a time, without a branch on where the CRs are: after the
// block's code points, those following its CR before LF are stored again one
// place earlier; with no such CR, that second store lands past the block,
// where the next block overwrites it. A block with two such CRs goes byte by
// byte. Returns where it stopped, with `result` moved on; reads 33 bytes ahead.
const unsigned char* decodeBlocks(const unsigned char* in, const unsigned char* end, bool dropCrBeforeLf,
                                  char16_t*& result) {
    char16_t* out = result;
    for (; end - in > 32; in += 16) {
        const __m128i block = load(in);
        const unsigned dropped = dropCrBeforeLf ? bytesEqual(block, '\r') & bytesEqual(load(in + 1), '\n') : 0;
        if ((dropped & (dropped - 1)) != 0) {
            out = decodeBytes(in, in + 16, end, true, out);
            continue;
        }
        const auto at = static_cast<unsigned>(std::countr_zero(dropped | 0x10000u));
        storeAsciiAndLetters(block, out);
        storeAsciiAndLetters(load(in + at + 1), out + at);
        for (unsigned symbols = symbolsIn(block); symbols != 0; symbols &= symbols - 1) {
            const auto index = static_cast<unsigned>(std::countr_zero(symbols));
            out[index - (index > at)] = kCodePoints[in[index]];
        }
        out += 16 - (dropped != 0);
    }
    result = out;
    return in;
}
#endif

// Decodes `bytes` into a string sized for all of them, one code point a byte;
// with `dropCrBeforeLf`, a CR followed by LF is left out.
QString decode(std::string_view bytes, bool dropCrBeforeLf) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
#if defined(__SSE2__)
    in = decodeBlocks(in, end, dropCrBeforeLf, out);
#endif
    out = decodeBytes(in, end, end, dropCrBeforeLf, out);
    text.truncate(out - begin);
    return text;
}

}  // namespace

QString toQString(std::string_view bytes) { return decode(bytes, false); }

QString linesToQString(std::string_view crlfText) { return decode(crlfText, true); }

AnsiString fromQString(const QString& text) {
    AnsiString bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const int byte = cp1251::fromCodePoint(c.unicode());
        bytes += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

}  // namespace vcl::qt
