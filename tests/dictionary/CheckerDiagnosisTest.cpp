// The checker's diagnosis of broken section files: each kind of fault put in
// one file among 29 valid ones, with the verdict, the likely cause, the
// offset of the first difference and the exit status it earns.
#include "Checker.h"
#include "WorkingDirectory.h"
#include "vcl/TextBuffer.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using dictionary::kSections;
using slangcheck::Cause;
using slangcheck::Verdict;
using vcl::operator""_cp1251;

namespace {

// The string is built from data() alone, so the name must end in a NUL.
std::string fileName(std::size_t section) { return dictionary::sectionFileName(section).data(); }

std::string firstLine(std::size_t section) { return std::string(kSections[section].expectedFirstLine); }

// All 30 section files, valid, in the working directory.
void writeValidFiles() {
    // Each file is its expected first line, CR LF, and an indented second line; the indented line
    // continues the first line's entry, which is why the report counts one entry for section 1
    // later on.
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        ScratchWorkingDirectory::write(fileName(n), firstLine(n) + "\r\n    second line\r\n");
}

// The exit status and the text written to standard output followed by standard error.
struct CheckerRun {
    int status;
    std::string output;
};

// Calls the checker in-process with string streams; with no arguments it checks the working
// directory, as "." does in CommandLine.
CheckerRun runChecker(const std::vector<std::string>& arguments = {}) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = slangcheck::run(arguments, out, err);
    return {status, out.str() + err.str()};
}

// The report's line for one file.
std::string reportLine(const std::string& output, std::size_t section) {
    // Searching for a newline, the file name and two blanks only matches a line that starts with
    // that name.
    const std::size_t start = output.find("\n" + fileName(section) + "  ");
    if (start == std::string::npos) return {};
    // If no newline follows, find gives npos and the length wraps round to a huge count, so substr
    // takes the rest of the output.
    return output.substr(start + 1, output.find('\n', start + 1) - start - 1);
}

std::size_t countFine(const std::string& output) {
    std::size_t count = 0;
    // The next search starts one byte on, so the same place is not counted twice.
    for (std::size_t at = output.find("  fine, "); at != std::string::npos; at = output.find("  fine, ", at + 1)) ++count;
    return count;
}

}  // namespace

// Each case writes 30 valid files, breaks one, and expects a Mismatch with the given cause and
// byte offset, then a failing exit status, 29 fine lines, and the cause's phrase in the broken
// file's report line.
TEST(CheckerDiagnosis, FirstLineFaults) {
    const std::string avishnik = firstLine(1);
    const std::string koi8 = "\xE4\xC1\xDA\xC1 \xC2\xC1\xCE\xCE\xD9\xC8 ............ \xE2\xC1\xDA\xC1 \xC4\xC1\xCE\xCE\xD9\xC8.";
    const std::string cp866 = "\x84\xA0\xA7\xA0 \xA1\xA0\xAD\xAD\xEB\xE5 ............ \x81\xA0\xA7\xA0 \xA4\xA0\xAD\xAD\xEB\xE5.";
    const std::string utf8 = "Авишник .................... Файл *.avi - видео-файл для Windows.";
    std::string megaherz = firstLine(12);
    megaherz[36] = 'e';  // the Latin twin of the е in "МегаГерц"
    struct Case {
        const char* what;
        std::size_t section;
        std::string bytes;
        Cause cause;
        std::size_t offset;
    };
    // Offsets follow the byte layout: in row 1 the term is 7 bytes, a blank, then 20 dots at 8 to
    // 27, so a 21st dot shows at 28, a missing one at 27, a second blank at 8, the trailing blank
    // at 65 right after the 65-byte line, and "mp4" at 36 where "avi" starts.
    const Case cases[] = {
        {"saved as UTF-8", 1, utf8 + "\r\n", Cause::SavedAsUtf8, 0},
        {"byte-order mark", 1, "\xEF\xBB\xBF" + avishnik + "\r\n", Cause::ByteOrderMark, 0},
        {"byte-order mark before UTF-8", 1, "\xEF\xBB\xBF" + utf8, Cause::ByteOrderMark, 0},
        {"KOI8-R", 5, koi8 + "\r\n", Cause::Koi8r, 0},
        {"code page 866", 5, cp866 + "\n", Cause::Cp866, 0},
        {"trailing blank", 1, avishnik + " \r\nrest", Cause::TrailingBlank, 65},
        {"Latin e in МегаГерц", 12, megaherz, Cause::LatinForCyrillic, 36},
        {"Cyrillic р where the heading has Latin p", 0, std::string("Стандартные:"_cp1251), Cause::CyrillicForLatin, 6},
        {"21 full stops", 1, std::string("Авишник ..................... Файл *.avi - видео-файл для Windows."_cp1251),
         Cause::OneFullStopMore, 28},
        {"19 full stops", 1, std::string("Авишник ................... Файл *.avi - видео-файл для Windows."_cp1251),
         Cause::OneFullStopLess, 27},
        {"a full stop dropped outside the dots", 21, "\xD5" + firstLine(21).substr(2), Cause::DifferentText, 1},
        {"two blanks after the term", 1, std::string("Авишник  .................... Файл *.avi - видео-файл для Windows."_cp1251), Cause::OneBlankMore, 8},
        {"one blank after Обезьяна", 14, std::string("Обезьяна ................. Символ \"@\"."_cp1251), Cause::OneBlankLess, 9},
        {"empty", 1, "", Cause::EmptyFile, 0},
        {"NUL inside the line", 1, avishnik.substr(0, 10) + '\0' + avishnik.substr(10), Cause::NulCutsLine, 10},
        {"NUL first", 1, '\0' + avishnik, Cause::NulCutsLine, 0},
        {"line breaks lost", 1, avishnik + " " + std::string(5000, 'x'), Cause::LineTooLong, 65},
        {"edited text", 1, std::string("Авишник .................... Файл *.mp4"_cp1251), Cause::DifferentText, 36},
        {"another section's file", 1, firstLine(2) + "\r\n", Cause::DifferentText, 0},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so the broken file of one case cannot reach the next.
        ScratchWorkingDirectory dir;
        writeValidFiles();
        ScratchWorkingDirectory::write(fileName(c.section), c.bytes);

        // An empty path checks the working directory, and the result is indexed by section number.
        const slangcheck::Diagnosis diagnosis = slangcheck::checkFolder({})[c.section];
        EXPECT_EQ(diagnosis.verdict, Verdict::Mismatch) << c.what;
        EXPECT_EQ(diagnosis.cause, c.cause) << c.what;
        EXPECT_EQ(diagnosis.offset, c.offset) << c.what;

        const CheckerRun run = runChecker();
        EXPECT_EQ(run.status, slangcheck::kNotAllFine) << c.what;
        EXPECT_EQ(countFine(run.output), 29u) << c.what;
        EXPECT_NE(reportLine(run.output, c.section).find(slangcheck::explain(c.cause).phrase), std::string::npos)
            << c.what << "\n" << run.output;
    }
}

// Each case spoils section 7 one way and expects its verdict from checkFolder and the command,
// with 29 fine files, or 30 when the verdict is Fine.
TEST(CheckerDiagnosis, FilesTheProgramCannotRead) {
    // Each makes the named file unreadable one way; a returned descriptor is
    // held open until the check is done.
    struct Case {
        const char* what;
        std::function<int(const std::string&)> spoil;
        Verdict verdict;
    };
    const Case cases[] = {
        {"missing", [](const std::string& name) { std::filesystem::remove(name); return -1; }, Verdict::Missing},
        {"dangling link",
         [](const std::string& name) {
             // create_symlink fails when the name already exists, so the valid file goes first;
             // the folder and FIFO cases remove it for the same reason.
             std::filesystem::remove(name);
             std::filesystem::create_symlink("nowhere", name);
             return -1;
         },
         Verdict::Missing},
        {"folder",
         [](const std::string& name) {
             std::filesystem::remove(name);
             std::filesystem::create_directory(name);
             return -1;
         },
         Verdict::NotRegularFile},
        {"FIFO",
         [](const std::string& name) {
             std::filesystem::remove(name);
             ::mkfifo(name.c_str(), 0600);
             return -1;
         },
         Verdict::NotRegularFile},
        {"device",
         [](const std::string& name) {
             std::filesystem::remove(name);
             // The link resolves to a character device, so this name must be judged by the file it
             // points to.
             std::filesystem::create_symlink("/dev/null", name);
             return -1;
         },
         Verdict::NotRegularFile},
        {"locked by a writer",
         [](const std::string& name) {
             // An exclusive flock held by a writer, as in the rewritten-file tests, where a read
             // then fails to open.
             const int writer = ::open(name.c_str(), O_WRONLY);
             ::flock(writer, LOCK_EX);
             return writer;
         },
         Verdict::CannotOpen},
        {"one byte over the capacity",
         [](const std::string& name) {
             // resize_file pads the valid file with NUL bytes; in the exact-capacity case those
             // NULs come after its line ends, so the file still passes.
             std::filesystem::resize_file(name, vcl::kTextBoxCapacity + 1);
             return -1;
         },
         Verdict::TooLarge},
        {"exactly the capacity",
         [](const std::string& name) {
             std::filesystem::resize_file(name, vcl::kTextBoxCapacity);
             return -1;
         },
         Verdict::Fine},
    };
    constexpr std::size_t section = 7;
    for (const Case& c : cases) {
        ScratchWorkingDirectory dir;
        writeValidFiles();
        const int held = c.spoil(fileName(section));

        EXPECT_EQ(slangcheck::checkFolder({})[section].verdict, c.verdict) << c.what;
        // Unlike FirstLineFaults, the folder is given on the command line.
        const CheckerRun run = runChecker({dir.path().string()});
        // Closed only after both checks, so the lock covers the in-process check and the command
        // alike.
        if (held >= 0) ::close(held);

        const bool fine = c.verdict == Verdict::Fine;
        EXPECT_EQ(run.status, fine ? slangcheck::kAllFine : slangcheck::kNotAllFine) << c.what;
        EXPECT_EQ(countFine(run.output), fine ? 30u : 29u) << c.what;
        EXPECT_NE(reportLine(run.output, section).find(slangcheck::explain(c.verdict).phrase), std::string::npos)
            << c.what << "\n" << run.output;
    }
}

TEST(CheckerDiagnosis, ReadThatEndsEarly) {
    // A sysfs file announces a size of a page and delivers a few bytes.
    const std::filesystem::path shortFile = "/sys/devices/system/cpu/online";
    // Skipped where no such sysfs file exists.
    if (!std::filesystem::is_regular_file(shortFile)) GTEST_SKIP() << "no sysfs file to read";
    ScratchWorkingDirectory dir;
    writeValidFiles();
    std::filesystem::remove(fileName(3));
    // The section's name now resolves to the sysfs file, whose read falls short of the size it
    // announces.
    std::filesystem::create_symlink(shortFile, fileName(3));
    EXPECT_EQ(slangcheck::checkFolder({})[3].verdict, Verdict::CannotRead);
}

// Row 5's term and blank take 12 bytes and its run is 12 full stops, 12 to 23, so the extra stop
// shows at byte 24; the report shows both lines round that byte, each with its bytes in hex and
// the differing one in brackets, and a fix naming data/00101.txt.
TEST(CheckerDiagnosis, ReportShowsBothLinesAroundTheDifference) {
    ScratchWorkingDirectory dir;
    writeValidFiles();
    ScratchWorkingDirectory::write(fileName(5), "Даза банных ............. База данных.\r\n"_cp1251);
    const CheckerRun run = runChecker();
    const std::size_t start = run.output.find("00101.Z");
    ASSERT_NE(start, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(start, run.output.find("00110.Z") - start),
              "00101.Z  Д             first line differs at byte 24: one full stop more in the run of dots\n"
              "                       expected  …\"............ База данных.\"\n"
              "                                 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E [20] C1 E0 E7 E0 20 E4 E0 ED ED FB F5 2E\n"
              "                       found     …\"............. База данных\"…\n"
              "                                 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E 2E [2E] 20 C1 E0 E7 E0 20 E4 E0 ED ED FB F5\n"
              "                       fix: Make the run of dots in line 1 of data/00101.txt as\n"
              "                       long as the expected line shows, and rebuild.\n");
    // The summary counts the files that are not fine.
    EXPECT_TRUE(run.output.ends_with("1 of 30 section files are not fine; slang-check --help explains.\n"));

    // A NUL shows as an escape; where a line ends at the difference, the hex says so.
    ScratchWorkingDirectory::write(fileName(5), "Даза\0 банных"_cp1251);
    // The NUL prints as an escape, and the found excerpt has no trailing ellipsis because the file
    // ends there.
    const std::string nul = runChecker().output;
    EXPECT_NE(nul.find("expected  \"Даза банных .....\"…\n"), std::string::npos) << nul;
    EXPECT_NE(nul.find("found     \"Даза\\0 банных\"\n"), std::string::npos) << nul;
    ScratchWorkingDirectory::write(fileName(5), "");
    // An empty file gives an empty found line, with "[end]" at column 33, where the hex bytes
    // start.
    EXPECT_NE(runChecker().output.find("found     \"\"\n" + std::string(33, ' ') + "[end]\n"), std::string::npos);
}

TEST(CheckerDiagnosis, ReportCountsTheEntriesOfFineFiles) {
    ScratchWorkingDirectory dir;
    writeValidFiles();
    // Three entries with LF line ends: the first line, then "Бит", then "Байт", whose indented
    // "вот." line continues it instead of starting a fourth.
    ScratchWorkingDirectory::write(fileName(2), firstLine(2) + std::string("\nБит ...... Единица.\nБайт .... Восемь бит,\n  вот.\n"_cp1251));
    const std::string output = runChecker().output;
    EXPECT_EQ(reportLine(output, 0), "00000.Z  smileys       fine, no entries");
    EXPECT_EQ(reportLine(output, 1), "00001.Z  А             fine, 1 entry");
    EXPECT_EQ(reportLine(output, 2), "00010.Z  Б             fine, 3 entries");
}

// --help succeeds and prints usage; no folder and "." both check the working directory; an unknown
// option, two folders, a missing folder and a file given as the folder each give kUsageError.
TEST(CheckerDiagnosis, CommandLine) {
    ScratchWorkingDirectory dir;
    writeValidFiles();
    const CheckerRun help = runChecker({"--help"});
    EXPECT_EQ(help.status, slangcheck::kAllFine);
    EXPECT_TRUE(help.output.starts_with("Usage: slang-check [FOLDER]")) << help.output;
    EXPECT_EQ(runChecker().status, slangcheck::kAllFine);
    EXPECT_EQ(runChecker({"."}).status, slangcheck::kAllFine);
    for (const std::vector<std::string>& usage : {std::vector<std::string>{"--frobnicate"},
                                                  std::vector<std::string>{".", "."},
                                                  std::vector<std::string>{"no-such-folder"},
                                                  std::vector<std::string>{fileName(0)}})
        EXPECT_EQ(runChecker(usage).status, slangcheck::kUsageError) << usage.front();
}
