/*
 * Formats one section's report. The first line holds the file name, a padded label and the
 * verdict. A file that is not fine gets indented detail beneath: byte windows of the expected and
 * found first lines for a mismatch, then the fix with the section's code filled in.
 */
#include "Report.h"

#include "LookAlikes.h"
#include "SectionTable.h"
#include "TextLayout.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>

namespace slangcheck {

namespace {

constexpr std::size_t kLabelWidth = 12;
// Seven characters of file name, two blanks, the label and two more blanks make 23 columns, where
// verdictText begins.
constexpr std::size_t kDetailIndent = 7 + 2 + kLabelWidth + 2;  // under the verdict
constexpr std::size_t kContext = 12;                             // bytes shown on each side of a difference

std::string hexByte(char byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(byte));
    return text;
}

// Bytes around `offset` (at most the line's length) as text and in hex, the
// byte at `offset` in brackets and "[end]" where the line ends at it.
void writeWindow(std::ostream& out, std::string_view title, std::string_view bytes, std::size_t offset) {
    // Example: offset 30 in a 50-byte line gives start 18 and end 43, so 25 bytes with an ellipsis
    // on each side. Offset 3 gives start 0 and end 16.
    const std::size_t start = offset > kContext ? offset - kContext : 0;
    const std::size_t end = std::min(bytes.size(), offset + kContext + 1);
    const std::string_view shown = bytes.substr(start, end - start);

    out << std::string(kDetailIndent, ' ');
    writePadded(out, title, 10);
    out << (start > 0 ? "…" : "") << '"' << readableFromWindows1251(shown) << '"' << (end < bytes.size() ? "…" : "")
        << '\n';

    out << std::string(kDetailIndent + 10, ' ');
    for (std::size_t i = start; i < end; ++i) {
        if (i > start) out << ' ';
        if (i == offset) out << '[' << hexByte(bytes[i]) << ']';
        else out << hexByte(bytes[i]);
    }
    // At or past the line's end no byte is bracketed, so "[end]" marks the spot, preceded by a
    // blank only if bytes were shown.
    if (offset >= bytes.size()) out << (end > start ? " " : "") << "[end]";
    out << '\n';
}

std::string letterInQuotes(std::string_view alphabet, char byte) {
    return std::string(alphabet) + " \"" + utf8FromWindows1251(std::string_view(&byte, 1)) + "\"";
}

// Which letters a look-alike swap puts in place of which.
std::string lookAlikeDetail(const Diagnosis& diagnosis, std::string_view expected) {
    const char want = expected[diagnosis.offset];
    const char got = diagnosis.firstLineBytes[diagnosis.offset];
    // An expected byte with a Latin twin means Cyrillic was expected and Latin found; otherwise
    // the reverse.
    const bool latinFound = latinTwinOf(want).has_value();
    return " (" + letterInQuotes(latinFound ? "Latin" : "Cyrillic", got) + " for " +
           letterInQuotes(latinFound ? "Cyrillic" : "Latin", want) + ")";
}

std::string entryCount(std::size_t entries) {
    if (entries == 0) return "no entries";
    return std::to_string(entries) + (entries == 1 ? " entry" : " entries");
}

std::string verdictText(const Diagnosis& diagnosis, std::string_view expected) {
    if (diagnosis.verdict == Verdict::Fine)
        return std::string(explain(diagnosis.verdict).phrase) + ", " + entryCount(diagnosis.entries);
    if (diagnosis.verdict != Verdict::Mismatch) return std::string(explain(diagnosis.verdict).phrase);
    // Mismatches from diagnoseContents always carry a cause, which is dereferenced here.
    std::string text = std::string(explain(diagnosis.verdict).phrase) + " at byte " +
                       std::to_string(diagnosis.offset) + ": " + std::string(explain(*diagnosis.cause).phrase);
    if (diagnosis.cause == Cause::LatinForCyrillic || diagnosis.cause == Cause::CyrillicForLatin)
        text += lookAlikeDetail(diagnosis, expected);
    return text;
}

// The fix, with the section's own source named in place of NNNNN.
std::string fixText(std::size_t section, const Diagnosis& diagnosis) {
    // Only a mismatch has a cause, and its fix replaces the verdict's. The first five characters
    // of the file name, the section's code, replace each NNNNN.
    std::string fix(diagnosis.cause ? explain(*diagnosis.cause).fix : explain(diagnosis.verdict).fix);
    const std::string code(dictionary::sectionFileName(section).data(), 5);
    for (std::size_t at = fix.find("NNNNN"); at != std::string::npos; at = fix.find("NNNNN", at))
        fix.replace(at, 5, code);
    return "fix: " + fix;
}

}  // namespace

std::string sectionLabel(std::size_t section) {
    // Sections 0, 28 and 29 get fixed names; the others get their short name in UTF-8.
    if (section == 0) return "smileys";
    if (section == 28) return "Latin";
    if (section == 29) return "introduction";
    return utf8FromWindows1251(dictionary::shortSectionName(section));
}

void writeSectionReport(std::ostream& out, std::size_t section, const Diagnosis& diagnosis) {
    const std::string_view expected = dictionary::kSections[section].expectedFirstLine;
    out << dictionary::sectionFileName(section).data() << "  ";
    writePadded(out, sectionLabel(section), kLabelWidth);
    out << "  " << verdictText(diagnosis, expected) << '\n';
    if (diagnosis.verdict == Verdict::Fine) return;
    if (diagnosis.verdict == Verdict::Mismatch) {
        writeWindow(out, "expected", expected, diagnosis.offset);
        writeWindow(out, "found", diagnosis.firstLineBytes, diagnosis.offset);
    }
    writeWrapped(out, fixText(section, diagnosis), kDetailIndent);
}

}  // namespace slangcheck
