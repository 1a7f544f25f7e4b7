// The dictionary converter: UTF-8 sources become Windows-1251 with CR LF, and
// a character the code page cannot hold, or bytes that are not UTF-8, are
// refused with their place; the command writes to any output path.
#include "Conversion.h"
#include "WorkingDirectory.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

TEST(Conversion, EncodesAndEndsLinesWithCrLf) {
    const auto converted = converter::toSectionFile("Юзать ... use\nЁ ёлки «p»\r\nlast");
    ASSERT_TRUE(std::holds_alternative<std::string>(converted));
    EXPECT_EQ(std::get<std::string>(converted), "\xDE\xE7\xE0\xF2\xFC ... use\r\n\xA8 \xB8\xEB\xEA\xE8 \xABp\xBB\r\nlast");
}

TEST(Conversion, RefusesWhatWindows1251CannotHold) {
    struct Case {
        std::string_view source;
        std::size_t line;
        std::size_t column;
        long codePoint;
    };
    const Case cases[] = {
        {"abc\nde€f\xE2\x82\xBD", 2, 5, 0x20BD},   // the rouble sign; the euro sign is in the code page
        {"\xEF\xBB\xBFheading", 1, 1, 0xFEFF},       // a byte-order mark
        {"ok\nok\n  \xF0\x9F\x98\x80", 3, 3, 0x1F600},
        // Bytes that are not UTF-8: each refused at the character it begins.
        {"bad \xC0", 1, 5, -1},                      // a lead byte at the end
        {"a\xC0\x80" "b", 1, 2, -1},                 // NUL written in two bytes
        {"a\xC1\xBF", 1, 2, -1},                     // an overlong two-byte form
        {"a\xE0\x80\x80", 1, 2, -1},                 // an overlong three-byte form
        {"a\xF0\x8F\xBF\xBF", 1, 2, -1},             // an overlong four-byte form
        {"x\ny\xED\xA0\x80", 2, 2, -1},              // a surrogate
        {"\xED\xBF\xBF", 1, 1, -1},                  // the last surrogate
        {"a\xF4\x90\x80\x80", 1, 2, -1},             // beyond U+10FFFF
        {"a\xF5\x80\x80\x80", 1, 2, -1},             // a lead byte no character starts with
        {"a\xF8\x88\x80\x80\x80", 1, 2, -1},
        {"a\xFF", 1, 2, -1},
        {"ab\x80", 1, 3, -1},                       // a lone continuation byte
        {"\xD0\x90\xBF", 1, 2, -1},                  // one continuation byte too many
        {"a\xE2\x82" "b", 1, 2, -1},                 // a sequence cut short by a character
        {"a\xF0\x9F\x98", 1, 2, -1},                 // and by the end of the source
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.source)));
        const auto converted = converter::toSectionFile(c.source);
        const auto* bad = std::get_if<converter::Unencodable>(&converted);
        if (bad == nullptr) {
            ADD_FAILURE() << "converted";
            continue;
        }
        EXPECT_EQ(bad->line, c.line);
        EXPECT_EQ(bad->column, c.column);
        EXPECT_EQ(bad->codePoint, c.codePoint);
    }
}

namespace {

struct CommandResult {
    int status;
    std::string output;  // standard error and output together
};

CommandResult convert(const std::string& source, const std::string& output) {
    const std::string command = std::string(DICTIONARY_CONVERTER) + " '" + source + "' '" + output + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string printed;
    char chunk[256];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) printed.append(chunk, got);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ConverterCommand, WritesToAnyOutputPath) {
    const ScratchWorkingDirectory directory;
    ScratchWorkingDirectory::write("source.txt", "Ёж\nlast");
    const std::string outputs[] = {"out.Z", "sections/a/out.Z", "./out2.Z", (directory.path() / "abs/out.Z").string()};
    for (const std::string& output : outputs) {
        const CommandResult result = convert("source.txt", output);
        EXPECT_EQ(result.status, 0) << output << ": " << result.output;
        EXPECT_EQ(result.output, "") << output;
        EXPECT_EQ(fileBytes(output), "\xA8\xE6\r\nlast") << output;
        EXPECT_FALSE(std::filesystem::exists(output + ".partial")) << output;
    }
}

TEST(ConverterCommand, FailuresAreOneLineAndLeaveNoOutput) {
    const ScratchWorkingDirectory directory;
    ScratchWorkingDirectory::write("bad.txt", "ok\na\xC0\x80" "b\n");
    ScratchWorkingDirectory::write("good.txt", "ok\n");
    ScratchWorkingDirectory::write("plain-file", "");
    std::filesystem::create_directory("folder");
    struct Case {
        std::string source;
        std::string output;
        std::string printed;
    };
    const Case cases[] = {
        {"bad.txt", "out.Z", "bad.txt:2:2: these bytes are not UTF-8\n"},
        {"missing.txt", "out.Z", "missing.txt: cannot be read: No such file or directory\n"},
        {"folder", "out.Z", "folder: cannot be read: not a regular file\n"},
        {"good.txt", "plain-file/out.Z", "plain-file: folder cannot be made: Not a directory\n"},
        {"good.txt", "folder", "folder: cannot be written\n"},
    };
    for (const Case& c : cases) {
        const CommandResult result = convert(c.source, c.output);
        EXPECT_EQ(result.status, 1) << c.output;
        EXPECT_EQ(result.output, c.printed);
        EXPECT_FALSE(std::filesystem::is_regular_file(c.output)) << c.output;
        EXPECT_FALSE(std::filesystem::exists(c.output + ".partial")) << c.output;
    }
}
