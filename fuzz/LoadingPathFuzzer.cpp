// The way a section file's bytes become the text box's lines, on any bytes:
// line ends normalised, the text cut at its first NUL, lines read back, and
// line 0 taken straight from the file's bytes as the section check takes it.
#include "FuzzCheck.h"
#include "SectionTable.h"
#include "vcl/TextBuffer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The lines of raw bytes, where CR LF, a lone CR and a lone LF each end one.
std::vector<std::string_view> rawLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The lines of a text whose only line end is CR LF.
std::vector<std::string_view> crLfLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

void checkLineEnds(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == '\n');
        if (text[i] == '\n') FUZZ_CHECK(i > 0 && text[i - 1] == '\r');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vcl::AnsiString fileBytes(reinterpret_cast<const char*>(data), size);

    vcl::AnsiString text = fileBytes;
    vcl::normaliseLineBreaks(text);
    checkLineEnds(text);
    FUZZ_CHECK(crLfLines(text) == rawLines(fileBytes));
    vcl::AnsiString again = text;
    vcl::normaliseLineBreaks(again);
    FUZZ_CHECK(again == text);

    const std::string_view shown = vcl::textBeforeNul(text);
    FUZZ_CHECK(shown.find('\0') == std::string_view::npos);
    FUZZ_CHECK(std::string_view(text).starts_with(shown));
    FUZZ_CHECK(shown.size() == text.size() || text[shown.size()] == '\0');

    // The first few lines and the one past the last: reading line n scans the
    // n lines before it, so all of them would make each run quadratic.
    const std::vector<std::string_view> lines = crLfLines(shown);
    for (const std::size_t index : {std::size_t{0}, std::size_t{1}, std::size_t{2}, lines.size()}) {
        const vcl::AnsiString line = vcl::readLine(shown, index);
        FUZZ_CHECK(line.size() <= vcl::kLineReadLimit);
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == vcl::AnsiString::npos);
        const std::string_view whole = index < lines.size() ? lines[index] : std::string_view();
        FUZZ_CHECK(line == whole.substr(0, vcl::kLineReadLimit));
    }

    // Line 0 taken straight from the file's bytes is the box's line 0.
    FUZZ_CHECK(vcl::shownFirstLine(fileBytes) == lines[0].substr(0, vcl::kLineReadLimit));
    return 0;
}
