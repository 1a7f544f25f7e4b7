#include "Text.h"

#include <algorithm>

namespace vcl::qt {

namespace {

// Decodes `bytes` into `out`, one code point a byte: ASCII as it is, the
// upper half through the code page's table. The table is read for every byte
// and the result chosen without a branch, since Cyrillic text mixes both
// halves in no order a processor could predict.
char16_t* decodeRun(std::string_view bytes, char16_t* out) {
    return std::transform(bytes.begin(), bytes.end(), out, [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        const char16_t upper = cp1251::kHighHalf[value & 0x7F];
        return value < 0x80 ? char16_t{value} : upper;
    });
}

// Decodes `bytes` into a string sized for all of them; with `dropCrBeforeLf`,
// a CR followed by LF is left out, so the runs between them go whole.
QString decode(std::string_view bytes, bool dropCrBeforeLf) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    std::size_t runStart = 0;
    if (dropCrBeforeLf)
        for (std::size_t cr; (cr = bytes.find("\r\n", runStart)) != std::string_view::npos; runStart = cr + 1)
            out = decodeRun(bytes.substr(runStart, cr - runStart), out);
    out = decodeRun(bytes.substr(runStart), out);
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

bool fitsCodePage(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return cp1251::fromCodePoint(c.unicode()) >= 0; });
}

}  // namespace vcl::qt
