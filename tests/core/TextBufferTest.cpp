// Line ends, the NUL cut and line read-back: the rules by which a file's bytes
// become the text box's lines.
#include "vcl/TextBuffer.h"

#include <gtest/gtest.h>

using vcl::AnsiString;

TEST(LineBreaks, EveryKindOfLineEndBecomesCrLf) {
    struct Case {
        AnsiString input;
        AnsiString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\r\nb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},      // LF CR makes two line ends
        {"a\r\r\nb", "a\r\n\r\nb"},    // and so does CR CR LF
        {"\n", "\r\n"},
        {"\r", "\r\n"},
        {"a\r\n\nb\r", "a\r\n\r\nb\r\n"},
        {AnsiString("x\0\ny\x01\x7f\xff", 7), AnsiString("x\0\r\ny\x01\x7f\xff", 8)},
    };
    for (const Case& c : cases) {
        AnsiString text = c.input;
        vcl::normaliseLineBreaks(text);
        EXPECT_EQ(text, c.expected) << "input of " << c.input.size() << " bytes";
    }
}

TEST(LineBreaks, TextAlreadyInCrLfKeepsItsBuffer) {
    AnsiString text = "first\r\nsecond\r\n" + AnsiString(1000, 'x');
    const char* const before = text.data();
    vcl::normaliseLineBreaks(text);
    EXPECT_EQ(text.data(), before);
}

TEST(NulCut, TextEndsBeforeTheFirstNul) {
    EXPECT_EQ(vcl::textBeforeNul(std::string_view("abc\0def", 7)), "abc");
    EXPECT_EQ(vcl::textBeforeNul(std::string_view("\0abc", 4)), "");
    EXPECT_EQ(vcl::textBeforeNul("abc"), "abc");
}

TEST(LineReadBack, ReadsOneLineCutAtTheLimit) {
    EXPECT_EQ(vcl::readLine("", 0), "");
    EXPECT_EQ(vcl::readLine("one\r\ntwo\r\nthree", 0), "one");
    EXPECT_EQ(vcl::readLine("one\r\ntwo\r\nthree", 1), "two");
    EXPECT_EQ(vcl::readLine("one\r\ntwo\r\nthree", 2), "three");
    EXPECT_EQ(vcl::readLine("one\r\ntwo", 5), "");
    EXPECT_EQ(vcl::readLine("\r\nsecond", 0), "");

    const AnsiString longLine(vcl::kLineReadLimit + 10, 'x');
    EXPECT_EQ(vcl::readLine(longLine + "\r\nnext", 0), AnsiString(vcl::kLineReadLimit, 'x'));
    EXPECT_EQ(vcl::readLine(AnsiString(vcl::kLineReadLimit, 'y'), 0).size(), vcl::kLineReadLimit);
}
