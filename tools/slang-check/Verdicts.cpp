/*
 * Holds the report's wording for every verdict and for every cause of a first-line mismatch, as
 * two constant tables of phrase, meaning and fix, and looks an entry up by the enumerator's value.
 * Rows are found by the enumerator's underlying integer, so each table's order must follow the
 * enumerator order declared in Verdicts.h. The returned references point into arrays with static
 * storage and stay valid for the whole run. The fine verdict's fix is the empty text, as the
 * header promises nothing to fix for a fine file.
 */
#include "Verdicts.h"

namespace slangcheck {

namespace {

// Rows follow Verdict's enumerator order, Fine as row 0 through Mismatch as row 6. The phrase goes
// on the report line. Mismatch has no single fix of its own; its fix text sends the reader to the
// cause, whose words come from kCauseTexts.
constexpr Explanation kVerdictTexts[] = {
    {"fine",
     "The file is a plain file that can be read whole and its first line is exactly the one the program "
     "expects.",
     ""},
    {"missing",
     "There is no file of this name in the folder.",
     "Rebuild the dictionary; the build writes every section file. If data/NNNNN.txt itself is gone, "
     "restore it from version control first."},
    {"not a regular file",
     "The name belongs to a folder, a FIFO, a device or a socket; the program reads only plain files.",
     "Remove or rename what has taken the name, then rebuild so that the section file is written afresh."},
    {"cannot be opened",
     "The file is there but cannot be opened for reading: another program holds it locked while writing "
     "it, or its permissions forbid reading.",
     "Let the writer finish or close it, make the file readable (chmod a+r), and check again."},
    {"too large",
     "The file is over 16 MiB, more than the text box holds; the program refuses it unread.",
     "A section of many megabytes is a mistake, such as text pasted in many times: shorten "
     "data/NNNNN.txt and rebuild."},
    {"cannot be read to its end",
     "Reading stopped before the size the file had when it was opened: it shrank while being read, the "
     "disk reported an error, memory ran out, or it is a special file that claims a size it does not "
     "deliver.",
     "Check again when nothing is writing to the file; if it persists, rebuild and check the disk."},
    {"first line differs",
     "The first line as the text box reads it back is not byte for byte the line the program expects, so "
     "the program reports the file as damaged. The report shows the byte offset of the first difference, "
     "the expected and the found text around it, and the likely cause.",
     "Depends on the cause; see below."},
};

// One row per Cause, in declaration order, which is also the order the causes are looked for. For
// example, Cause::Koi8r has the value 5, so its words sit in the sixth row.
constexpr Explanation kCauseTexts[] = {
    {"empty file",
     "The file has no bytes at all.",
     "Rebuild; if data/NNNNN.txt is empty too, restore it from version control."},
    {"a NUL byte cuts the line short",
     "A NUL byte (00) comes before the end of the first line; the text box keeps only the text before the "
     "first NUL. It usually comes from a damaged copy or disk.",
     "Rebuild from data/NNNNN.txt; never patch the .Z file."},
    {"UTF-8 byte-order mark",
     "The file starts with the bytes EF BB BF that some editors put before UTF-8 text; the program sees "
     "them as three stray characters.",
     "The .Z file was saved by an editor: rebuild it from data/NNNNN.txt instead."},
    {"first line longer than 4096 characters",
     "The first line runs over 4096 characters, usually because its line breaks are lost; the text box "
     "reads back only the first 4096.",
     "Make sure data/NNNNN.txt keeps its line breaks, and rebuild."},
    {"saved as UTF-8",
     "The file holds UTF-8, not Windows-1251: it was saved by an editor instead of being written by the "
     "build.",
     "Never edit a .Z file: make the change in data/NNNNN.txt, which is UTF-8, and rebuild; the build "
     "writes Windows-1251."},
    {"saved in the KOI8-R code page",
     "The line is the expected text in another Cyrillic code page, KOI8-R.",
     "Rebuild the file from data/NNNNN.txt instead of converting it by hand."},
    {"saved in code page 866",
     "The line is the expected text in another Cyrillic code page, the DOS code page 866.",
     "Rebuild the file from data/NNNNN.txt instead of converting it by hand."},
    {"trailing blank",
     "The line ends with a blank (space or tab) that the expected line does not have.",
     "Remove the blank at the end of line 1 of data/NNNNN.txt and rebuild."},
    {"a Latin letter where a Cyrillic one belongs",
     "A letter looks right but is the Latin twin of the Cyrillic one, such as Latin o for Cyrillic о.",
     "Retype the letter in line 1 of data/NNNNN.txt in the Russian layout and rebuild."},
    {"a Cyrillic letter where a Latin one belongs",
     "A letter looks right but is the Cyrillic twin of the Latin one. Some first lines mix the alphabets "
     "on purpose; the expected line is the authority.",
     "Retype the letter in line 1 of data/NNNNN.txt in the Latin layout and rebuild."},
    {"one full stop more in the run of dots",
     "The run of dots after the term has one full stop more than expected.",
     "Make the run of dots in line 1 of data/NNNNN.txt as long as the expected line shows, and rebuild."},
    {"one full stop less in the run of dots",
     "The run of dots after the term has one full stop less than expected.",
     "Make the run of dots in line 1 of data/NNNNN.txt as long as the expected line shows, and rebuild."},
    {"one blank more",
     "The line has one blank more than expected at the place shown.",
     "Remove the blank from line 1 of data/NNNNN.txt and rebuild."},
    {"one blank less",
     "The line has one blank less than expected at the place shown.",
     "Put the blank back into line 1 of data/NNNNN.txt and rebuild."},
    {"different text",
     "The line is other text: it was edited, or another section's file is in this one's place.",
     "Line 1 of every source must stay exactly as it is: restore line 1 of data/NNNNN.txt to the expected "
     "text and rebuild. If the text belongs to another section, give the files back their own names."},
};

// Each assert compares a table's length with the enumerator list in the header, so adding a
// Verdict without a text row, or a row without a Verdict, fails to compile. A row moved out of
// order still compiles and pairs the wrong words with an enumerator.
static_assert(std::size(kVerdictTexts) == kVerdicts.size());
// The same length check for causes: fifteen rows against the fifteen entries of kCauses.
static_assert(std::size(kCauseTexts) == kCauses.size());

}  // namespace

// Casts the enumerator to its integer and indexes the table directly, with no bounds check, so the
// value must be one of the declared enumerators. For example, Verdict::TooLarge is 4 and yields
// the "too large" row.
const Explanation& explain(Verdict verdict) { return kVerdictTexts[static_cast<std::size_t>(verdict)]; }

// The same lookup for causes. DifferentText, the last enumerator with the value 14, yields the
// last row.
const Explanation& explain(Cause cause) { return kCauseTexts[static_cast<std::size_t>(cause)]; }

}  // namespace slangcheck
