/*
 * Finds line ends and reshapes text for the text box. LineEnds scans for CRs and LFs separately
 * with memchr, keeps the next of each and yields the nearer one. TextLines, measureText and
 * normaliseLineBreaks all walk the text through it, so they agree on what ends a line. measureText
 * predicts the CR LF shape without copying, and normaliseLineBreaks uses that shape to skip or
 * size its rewrite. The read-back helpers assume CR LF text and step between lines by searching
 * for that pair.
 */
#include "TextBuffer.h"

#include <algorithm>
#include <cstring>

namespace vcl {

LineEnds::LineEnds(std::string_view text)
    : begin_(text.data()), end_(begin_ + text.size()), cr_(find('\r', begin_)), lf_(find('\n', begin_)) {}

std::optional<LineEnd> LineEnds::next() {
    // The nearer of the next CR and the next LF is the next line end; both equal end_ once neither
    // is left.
    const char* const at = std::min(cr_, lf_);
    if (at == end_) return std::nullopt;
    // A CR directly followed by an LF is one two-byte end. For "a\r\nb\rc" the first call returns
    // {1, true} and moves the CR to 4 and the LF to the end; the second call returns {4, false}.
    const bool crLf = at == cr_ && lf_ == at + 1 && lf_ != end_;
    if (at == cr_) cr_ = find('\r', at + 1);
    // After a CR LF its LF is used up too, so the LF search restarts past it.
    if (at == lf_ || crLf) lf_ = find('\n', lf_ + 1);
    return LineEnd{static_cast<std::size_t>(at - begin_), crLf};
}

const char* LineEnds::find(char byte, const char* from) const {
    const void* found = std::memchr(from, byte, static_cast<std::size_t>(end_ - from));
    // A miss gives end_, so end_ stands for none and the min in next needs no special case.
    return found ? static_cast<const char*>(found) : end_;
}

std::optional<std::string_view> TextLines::next() {
    if (done_) return std::nullopt;
    const std::size_t start = lineStart_;
    if (const auto end = ends_.next()) {
        lineStart_ = end->at + (end->crLf ? 2 : 1);
        return text_.substr(start, end->at - start);
    }
    done_ = true;
    return text_.substr(start);
}

TextShape measureText(std::string_view text) {
    // Size starts at the raw length, and each lone end adds one byte as it becomes CR LF. For
    // "a\nbc\r\nd" (7 bytes, two ends) this gives 3 lines, longest 2, size 8.
    TextShape shape{.size = text.size()};
    std::size_t lineStart = 0;
    for (LineEnds ends(text); const auto end = ends.next();) {
        ++shape.lines;
        shape.longestLine = std::max(shape.longestLine, end->at - lineStart);
        lineStart = end->at + (end->crLf ? 2 : 1);
        shape.size += !end->crLf;
    }
    // The text after the last end is a line too.
    shape.longestLine = std::max(shape.longestLine, text.size() - lineStart);
    return shape;
}

bool fitsTextBox(const TextShape& shape) {
    return shape.size <= kTextBoxCapacity && shape.lines <= kTextBoxLineCapacity &&
           shape.longestLine <= kTextBoxLineLength;
}

TextShape normaliseLineBreaks(AnsiString& text) {
    const TextShape shape = measureText(text);
    // Equal sizes mean there is no lone end, so the text is already CR LF and is left as it is.
    if (shape.size == text.size()) return shape;

    // Each lone line end grows by one byte; the runs between line ends are
    // copied whole.
    AnsiString result;
    result.reserve(shape.size);
    std::size_t runStart = 0;
    for (LineEnds ends(text); const auto end = ends.next();) {
        result.append(text, runStart, end->at - runStart);
        result += "\r\n";
        runStart = end->at + (end->crLf ? 2 : 1);
    }
    result.append(text, runStart);
    text = std::move(result);
    return shape;
}

std::string_view textBeforeNul(std::string_view text) {
    const auto* nul = static_cast<const char*>(std::memchr(text.data(), '\0', text.size()));
    return nul ? text.substr(0, static_cast<std::size_t>(nul - text.data())) : text;
}

AnsiString shownFirstLine(std::string_view bytes) {
    // The needle is given length 3 so that the NUL is one of the searched bytes; npos becomes the
    // whole length.
    const std::size_t end = std::min(bytes.find_first_of(std::string_view("\r\n\0", 3)), bytes.size());
    return AnsiString(bytes.substr(0, std::min(end, kLineReadLimit)));
}

AnsiString readLine(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (; index > 0; --index) {
        const std::size_t end = text.find("\r\n", start);
        // Asking past the last line gives an empty line.
        if (end == std::string_view::npos) return {};
        start = end + 2;
    }
    return shownFirstLine(text.substr(start));
}

TTextPosition positionOf(std::string_view crlfText, std::size_t offset) {
    offset = std::min(offset, crlfText.size());
    TTextPosition position;
    std::size_t lineStart = 0;
    for (std::size_t end; (end = crlfText.find("\r\n", lineStart)) != std::string_view::npos && end < offset;
         lineStart = end + 2) {
        if (offset == end + 1) return {position.Line, end - lineStart};
        ++position.Line;
    }
    position.Column = offset - lineStart;
    return position;
}

std::size_t offsetOf(std::string_view crlfText, const TTextPosition& position) {
    std::size_t lineStart = 0;
    for (std::size_t line = 0; line < position.Line; ++line) {
        const std::size_t end = crlfText.find("\r\n", lineStart);
        if (end == std::string_view::npos) return crlfText.size();
        lineStart = end + 2;
    }
    const std::size_t lineEnd = std::min(crlfText.find("\r\n", lineStart), crlfText.size());
    // The column is clamped to the line's length, so a column that is too large lands before the
    // CR LF or at the text's end.
    return lineStart + std::min(position.Column, lineEnd - lineStart);
}

}  // namespace vcl
