#include "TextBuffer.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

// Position of the first line end that is not already CR LF, or npos.
std::size_t firstIrregularBreak(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end;) {
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
        const char* limit = cr ? cr : end;
        if (std::memchr(p, '\n', limit - p)) return static_cast<std::size_t>(std::find(p, limit, '\n') - begin);
        if (!cr) return std::string_view::npos;
        if (cr + 1 == end || cr[1] != '\n') return static_cast<std::size_t>(cr - begin);
        p = cr + 2;
    }
    return std::string_view::npos;
}

}  // namespace

void normaliseLineBreaks(AnsiString& text) {
    const std::size_t first = firstIrregularBreak(text);
    if (first == std::string_view::npos) return;

    AnsiString result;
    result.reserve(text.size() + text.size() / 8 + 2);
    result.append(text, 0, first);
    const std::size_t size = text.size();
    for (std::size_t i = first; i < size; ++i) {
        const char c = text[i];
        if (c == '\r') {
            result += "\r\n";
            if (i + 1 < size && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    text = std::move(result);
}

std::string_view textBeforeNul(std::string_view text) {
    const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', text.size()));
    return nul ? text.substr(0, static_cast<std::size_t>(nul - text.data())) : text;
}

AnsiString readLine(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (; index > 0; --index) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) return {};
        start = end + 2;
    }
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    return AnsiString(text.substr(start, std::min(end - start, kLineReadLimit)));
}

}  // namespace vcl
