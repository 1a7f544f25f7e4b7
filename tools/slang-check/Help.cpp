/*
 * Writes the --help text: fixed paragraphs wrapped to the default width, then one entry for each
 * verdict and cause. The entries come from explain, in the order of kVerdicts and kCauses, so a
 * value added to those lists shows up here. The exit statuses and the options close the text.
 */
#include "Help.h"

#include "TextLayout.h"
#include "Verdicts.h"

namespace slangcheck {

namespace {

// The extra newline leaves an empty line after each paragraph, since writeWrapped ends only its
// own last line.
void writeParagraph(std::ostream& out, std::string_view text) {
    writeWrapped(out, text, 0);
    out << '\n';
}

// The phrase is indented two blanks, and the meaning and fix wrap at six. An empty fix gets no
// "Fix:" line. Any NNNNN in a fix is printed as it stands here, whereas the report fills in the
// section's code.
void writeEntry(std::ostream& out, const Explanation& explanation) {
    out << "  " << explanation.phrase << '\n';
    writeWrapped(out, explanation.meaning, 6);
    if (!explanation.fix.empty()) writeWrapped(out, std::string("Fix: ") + std::string(explanation.fix), 6);
}

}  // namespace

void writeHelp(std::ostream& out) {
    out << "Usage: slang-check [FOLDER]\n\n";
    // The file count, size limit and file names in these paragraphs are literal text. Nothing ties
    // them to the section table or the reader's limits, so they must be kept in step by hand.
    writeParagraph(out,
                   "Checks the 30 section files of the Kvarzel Slang Dictionary, 00000.Z to 11101.Z, in FOLDER "
                   "or, when none is given, in the working directory, the way the program does when it opens "
                   "them. Each must be a plain file that can be read whole, of at most 16 MiB, whose first line "
                   "is byte for byte, in Windows-1251, the line the program expects of that section; the "
                   "program reports any other file as damaged.");
    writeParagraph(out,
                   "For each file it prints one line: the file name, the section (its letter, \"smileys\", "
                   "\"Latin\" or \"introduction\") and the verdict. Beneath a file that is not fine it says how "
                   "to fix it, and for a first line that differs it first shows the expected and the found "
                   "bytes around the first difference, as text and in hex, the differing byte in brackets.");
    writeParagraph(out,
                   "A fine file's line also says how many entries it holds: the entries the program's find "
                   "looks through. A line at the left margin with a dot leader (a blank, then two full stops "
                   "or more) starts an entry; its headword is the text before the leader. Indented lines "
                   "continue it. A blank line, or a line at the left margin without a dot leader, such as a "
                   "heading among the smileys or the introduction's text, belongs to no entry, and the find "
                   "does not look at it. A count lower than expected points at a lost dot leader or a lost "
                   "indentation.");
    writeParagraph(out,
                   "The section files are built from the sources data/NNNNN.txt (UTF-8, NNNNN the section "
                   "number in binary) by \"cmake --build build --target dictionary\", which writes "
                   "build/dictionary/NNNNN.Z. Never edit a .Z file: edit its source and rebuild. Line 1 of each "
                   "source is the line the program checks and must stay exactly as it is.");
    out << "Verdicts:\n";
    for (const Verdict verdict : kVerdicts) writeEntry(out, explain(verdict));
    out << "\nCauses of a differing first line:\n";
    for (const Cause cause : kCauses) writeEntry(out, explain(cause));
    out << '\n';
    // These statuses are kAllFine, kNotAllFine and kUsageError, the values that run returns.
    writeParagraph(out,
                   "Exit status: 0 when all 30 files are fine, 1 when any is not, 2 for a usage error (an "
                   "unknown option, more than one folder, or a folder that is not there).");
    out << "Options:\n  -h, --help  show this text\n";
}

}  // namespace slangcheck
