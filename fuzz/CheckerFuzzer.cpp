// The dictionary checker's diagnosis and report, on any file bytes. The first
// input byte picks the section whose expected first line the rest is judged
// against, so the fuzzer can steer towards each section's near misses.
#include "Diagnosis.h"
#include "FuzzCheck.h"
#include "Report.h"
#include "SectionTable.h"
#include "vcl/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {

// Whether the report is well-formed UTF-8 whose only control character is
// the line end: file bytes must never reach a terminal unescaped.
bool isPrintableUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const long codePoint = vcl::cp1251::decodeUtf8(text, pos);
        if (codePoint < 0) return false;
        if (codePoint == '\n') continue;
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return false;
    }
    return true;
}

void checkMismatch(const vcl::AnsiString& fileBytes, const slangcheck::Diagnosis& diagnosis, std::string_view expected) {
    using slangcheck::Cause;
    FUZZ_CHECK(diagnosis.cause.has_value());
    FUZZ_CHECK(diagnosis.firstLineBytes == fileBytes.substr(0, fileBytes.find_first_of("\r\n")));

    // The offset is where the shown line first differs from the expected one.
    const vcl::AnsiString found = vcl::shownFirstLine(fileBytes);
    const std::size_t offset = diagnosis.offset;
    FUZZ_CHECK(offset <= std::min(found.size(), expected.size()));
    FUZZ_CHECK(found.compare(0, offset, expected, 0, offset) == 0);
    FUZZ_CHECK(offset == found.size() || offset == expected.size() || found[offset] != expected[offset]);

    switch (*diagnosis.cause) {
        case Cause::EmptyFile: FUZZ_CHECK(fileBytes.empty()); break;
        case Cause::NulCutsLine: FUZZ_CHECK(diagnosis.firstLineBytes.find('\0') == found.size()); break;
        case Cause::ByteOrderMark: FUZZ_CHECK(fileBytes.starts_with("\xEF\xBB\xBF")); break;
        case Cause::LineTooLong: FUZZ_CHECK(found.size() == vcl::kLineReadLimit); break;
        case Cause::LatinForCyrillic:
        case Cause::CyrillicForLatin: FUZZ_CHECK(found.size() == expected.size() && offset < found.size()); break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t section = data[0] % dictionary::kSectionCount;
    const vcl::AnsiString fileBytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view expected = dictionary::kSections[section].expectedFirstLine;

    const slangcheck::Diagnosis diagnosis = slangcheck::diagnoseContents(fileBytes, expected);
    const bool fine = diagnosis.verdict == slangcheck::Verdict::Fine;
    FUZZ_CHECK(fine == dictionary::firstLineMatches(fileBytes, expected));
    FUZZ_CHECK(fine || diagnosis.verdict == slangcheck::Verdict::Mismatch);
    if (!fine) checkMismatch(fileBytes, diagnosis, expected);

    std::ostringstream report;
    slangcheck::writeSectionReport(report, section, diagnosis);
    FUZZ_CHECK(isPrintableUtf8(report.str()));
    return 0;
}
