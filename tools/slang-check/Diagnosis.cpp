#include "Diagnosis.h"

#include "CodePages.h"
#include "Entries.h"
#include "LookAlikes.h"
#include "Utf8.h"
#include "vcl/Exceptions.h"
#include "vcl/FileReader.h"
#include "vcl/TextBuffer.h"

#include <algorithm>
#include <filesystem>

namespace slangcheck {

namespace {

Diagnosis verdictOnly(Verdict verdict) {
    Diagnosis diagnosis;
    diagnosis.verdict = verdict;
    return diagnosis;
}

// The index of the first differing byte, or the shorter length when one is a prefix: "abc" against
// "abd" gives 2, and "ab" against "abc" also gives 2.
std::size_t firstDifference(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// When `longer` is `shorter` with one byte put in at `offset`, that byte.
std::optional<char> oneByteMore(std::string_view longer, std::string_view shorter, std::size_t offset) {
    // Only the tails after the extra byte are compared; the caller passes the first difference, so
    // the bytes before it already agree.
    if (longer.size() != shorter.size() + 1 || offset >= longer.size()) return std::nullopt;
    if (longer.substr(offset + 1) != shorter.substr(offset)) return std::nullopt;
    return longer[offset];
}

bool besideAFullStop(std::string_view text, std::size_t offset) {
    return (offset > 0 && text[offset - 1] == '.') || (offset + 1 < text.size() && text[offset + 1] == '.');
}

bool differsOnlyByLookAlikes(std::string_view found, std::string_view expected) {
    if (found.size() != expected.size()) return false;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i] != expected[i] && !areLookAlikes(found[i], expected[i])) return false;
    return true;
}

// One byte more or less: a full stop in a run of dots, or a blank.
std::optional<Cause> oneByteMoreOrLess(std::string_view found, std::string_view expected, std::size_t offset) {
    // Example: found "a..b" against expected "a.b" first differs at 2. Both tails are "b", and the
    // extra full stop sits beside another, so the cause is OneFullStopMore.
    if (const auto extra = oneByteMore(found, expected, offset)) {
        if (*extra == '.' && besideAFullStop(found, offset)) return Cause::OneFullStopMore;
        if (*extra == ' ') return Cause::OneBlankMore;
    }
    if (const auto missing = oneByteMore(expected, found, offset)) {
        if (*missing == '.' && besideAFullStop(expected, offset)) return Cause::OneFullStopLess;
        if (*missing == ' ') return Cause::OneBlankLess;
    }
    return std::nullopt;
}

Cause likelyCause(std::string_view fileBytes, std::string_view storedLine, std::string_view found,
                  std::string_view expected, std::size_t offset) {
    // Byte-level causes (empty file, NUL, byte order mark, overlong line) are tried before the
    // text is compared.
    if (fileBytes.empty()) return Cause::EmptyFile;
    // found is a prefix of expected and ends exactly at the stored line's first NUL, so the NUL
    // cut the line short.
    if (offset == found.size() && storedLine.find('\0') == found.size()) return Cause::NulCutsLine;
    if (fileBytes.starts_with("\xEF\xBB\xBF")) return Cause::ByteOrderMark;
    if (vcl::textBeforeNul(storedLine).size() > vcl::kLineReadLimit) return Cause::LineTooLong;
    if (isUtf8BeyondAscii(found)) return Cause::SavedAsUtf8;
    // An empty optional never compares equal, so a line the tables cannot map matches neither code
    // page.
    if (found == toKoi8r(expected)) return Cause::Koi8r;
    if (found == toCodePage866(expected)) return Cause::Cp866;
    const std::size_t lastNonBlank = found.find_last_not_of(" \t");
    // Trailing blanks and tabs are stripped. Example: "abc  " against "abc" keeps 3 bytes and
    // gives TrailingBlank.
    if (lastNonBlank + 1 < found.size() && found.substr(0, lastNonBlank + 1) == expected) return Cause::TrailingBlank;
    // An expected byte with a Latin twin is Cyrillic, so a Latin letter was found in its place.
    if (differsOnlyByLookAlikes(found, expected))
        return latinTwinOf(expected[offset]) ? Cause::LatinForCyrillic : Cause::CyrillicForLatin;
    return oneByteMoreOrLess(found, expected, offset).value_or(Cause::DifferentText);
}

}  // namespace

Diagnosis diagnoseContents(const vcl::AnsiString& fileBytes, std::string_view expectedFirstLine) {
    // Line 0 as the program's text box would hold it.
    const vcl::AnsiString found = vcl::shownFirstLine(fileBytes);
    if (found == expectedFirstLine) {
        Diagnosis fine;
        fine.entries = dictionary::sectionEntries(fileBytes).size();
        return fine;
    }

    Diagnosis diagnosis = verdictOnly(Verdict::Mismatch);
    // Everything up to the first CR or LF, or the whole file when there is none; NULs stay in.
    diagnosis.firstLineBytes = fileBytes.substr(0, fileBytes.find_first_of("\r\n"));
    diagnosis.offset = firstDifference(found, expectedFirstLine);
    diagnosis.cause = likelyCause(fileBytes, diagnosis.firstLineBytes, found, expectedFirstLine, diagnosis.offset);
    return diagnosis;
}

Diagnosis diagnoseSectionFile(const std::string& fileName, std::string_view expectedFirstLine) {
    std::error_code error;
    const auto status = std::filesystem::status(fileName, error);
    // The not-found case is tested before the error code, so a missing file is reported as Missing
    // whatever the code holds.
    if (status.type() == std::filesystem::file_type::not_found) return verdictOnly(Verdict::Missing);
    if (error) return verdictOnly(Verdict::CannotOpen);
    if (status.type() != std::filesystem::file_type::regular) return verdictOnly(Verdict::NotRegularFile);

    vcl::AnsiString bytes;
    try {
        // A file beyond the text box's capacity becomes TooLarge. Running out of memory is
        // reported as a read failure.
        bytes = vcl::readWholeFile(fileName, vcl::kTextBoxCapacity);
    } catch (const vcl::EFOpenError&) {
        return verdictOnly(Verdict::CannotOpen);
    } catch (const vcl::ETextTooLarge&) {
        return verdictOnly(Verdict::TooLarge);
    } catch (const vcl::EReadError&) {
        return verdictOnly(Verdict::CannotRead);
    } catch (const vcl::EOutOfMemory&) {
        return verdictOnly(Verdict::CannotRead);
    }
    return diagnoseContents(bytes, expectedFirstLine);
}

}  // namespace slangcheck
