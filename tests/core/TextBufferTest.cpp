// Line ends, the NUL cut and line read-back: the rules by which a file's bytes
// become the text box's lines.
#include "vcl/TextBuffer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using vcl::AnsiString;

// normaliseLineBreaks rewrites the text in place so that each CR LF, lone LF and lone CR becomes
// one CR LF, and returns its shape: lines is the count of line ends plus one, so empty text is one
// line; longestLine is in bytes without the line end; size is the rewritten length.
TEST(LineBreaks, EveryKindOfLineEndBecomesCrLf) {
    struct Case {
        AnsiString input;
        AnsiString expected;
        std::size_t lines;
        std::size_t longestLine;
    };
    // For "abc\rlongest\r\nxy" the lines are abc, longest and xy, so 3 lines with the longest 7
    // bytes; in the last case NUL and high bytes are ordinary bytes, giving "x\0" of 2 and
    // "y\x01\x7f\xff" of 4, so longestLine is 4.
    const Case cases[] = {
        {"", "", 1, 0},
        {"a", "a", 1, 1},
        {"a\r\nb", "a\r\nb", 2, 1},
        {"a\nb", "a\r\nb", 2, 1},
        {"a\rb", "a\r\nb", 2, 1},
        {"a\n\rb", "a\r\n\r\nb", 3, 1},      // LF CR makes two line ends
        {"a\r\r\nb", "a\r\n\r\nb", 3, 1},    // and so does CR CR LF
        {"\n", "\r\n", 2, 0},
        {"\r", "\r\n", 2, 0},
        {"\r\n\r\n", "\r\n\r\n", 3, 0},
        {"a\r\n\nb\r", "a\r\n\r\nb\r\n", 4, 1},
        {"abc\rlongest\r\nxy", "abc\r\nlongest\r\nxy", 3, 7},
        {"ab\nlast line", "ab\r\nlast line", 2, 9},
        {AnsiString("x\0\ny\x01\x7f\xff", 7), AnsiString("x\0\r\ny\x01\x7f\xff", 8), 2, 4},
    };
    for (const Case& c : cases) {
        // A copy, since normaliseLineBreaks changes its argument.
        AnsiString text = c.input;
        const vcl::TextShape shape = vcl::normaliseLineBreaks(text);
        EXPECT_EQ(shape.lines, c.lines) << testing::PrintToString(c.input);
        EXPECT_EQ(shape.longestLine, c.longestLine) << testing::PrintToString(c.input);
        EXPECT_EQ(shape.size, c.expected.size()) << testing::PrintToString(c.input);
        EXPECT_EQ(text, c.expected) << testing::PrintToString(c.input);
    }
}

// Comparing the data pointer before and after shows that a text already in CR LF keeps its storage
// rather than being rebuilt.
TEST(LineBreaks, TextAlreadyInCrLfKeepsItsBuffer) {
    AnsiString text = "first\r\nsecond\r\n" + AnsiString(1000, 'x');
    const char* const before = text.data();
    vcl::normaliseLineBreaks(text);
    EXPECT_EQ(text.data(), before);
}

TEST(NulCut, TextEndsBeforeTheFirstNul) {
    // The explicit length 7 keeps the NUL inside the view; the plain "abc" in the last check has
    // no NUL and comes back whole.
    EXPECT_EQ(vcl::textBeforeNul(std::string_view("abc\0def", 7)), "abc");
    EXPECT_EQ(vcl::textBeforeNul(std::string_view("\0abc", 4)), "");
    EXPECT_EQ(vcl::textBeforeNul("abc"), "abc");
}

// readLine(text, n) gives line n counted from 0 and split at CR LF; a line number past the last,
// as 5 in a two-line text, gives an empty string, and a line longer than kLineReadLimit is cut to
// that many bytes.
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

TEST(LineReadBack, FirstLineOfAFilesBytesAsTheBoxHoldsIt) {
    struct Case {
        std::string_view bytes;
        AnsiString line;
    };
    // One byte over the limit, so the last x is dropped.
    const AnsiString longLine(vcl::kLineReadLimit + 1, 'x');
    const Case cases[] = {
        {"", ""},
        {"first", "first"},
        {"first\r\nsecond", "first"},
        {"first\nsecond", "first"},
        {"first\rsecond", "first"},
        {"\n\rsecond", ""},
        {std::string_view("first\0\r\n", 8), "first"},
        {std::string_view("\0first", 6), ""},
        {" first \t\r\n", " first \t"},
        {longLine, AnsiString(vcl::kLineReadLimit, 'x')},
    };
    // Printed as an AnsiString so that a failing case with a NUL shows in full.
    for (const Case& c : cases) EXPECT_EQ(vcl::shownFirstLine(c.bytes), c.line) << testing::PrintToString(AnsiString(c.bytes));
}

namespace {

// The rule stated plainly, one byte at a time: the yardstick for the fast version.
AnsiString normalisedByteByByte(const AnsiString& text) {
    // Builds a new string one byte at a time, with no shortcuts, to serve as the yardstick.
    AnsiString result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR always gives CR LF and swallows an LF right after it, so "\n\r" gives two line
        // ends, "\r\n\r\n".
        if (text[i] == '\r') {
            result += "\r\n";
            // The bound check keeps a CR in the last byte from reading one past the end.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

// The fast normaliseLineBreaks must match the byte-by-byte yardstick and report its LF count plus
// one as the line count.
TEST(LineBreaks, LongTextsAgreeWithTheRuleAtEveryOffset) {
    // Line ends of every kind at the start, the end and in between.
    std::vector<AnsiString> texts;
    // Offsets around 16, 32 and 64 put each kind of line end just before, on and across those
    // boundaries, as well as at the start.
    for (const std::size_t at : {0u, 1u, 14u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u})
        for (const char* end : {"\n", "\r", "\r\n", "\n\r", "\r\r\n"}) {
            AnsiString text(80, 'x');
            text.insert(at, end);
            texts.push_back(text);
            // The copy cut one byte after the insert point ends in the line end's first byte
            // alone: at 15 with "\r\n" it is 16 bytes ending in a bare CR.
            texts.push_back(text.substr(0, at + 1));
        }
    // Dense and mixed line ends with every byte value among them, from a fixed seed.
    std::uint32_t state = 12345;
    for (int n = 0; n < 300; ++n) {
        // Lengths run from 0 to 256: n = 37 gives 259 % 257 = 2.
        AnsiString text(static_cast<std::size_t>(n * 7 % 257), '\0');
        for (char& c : text) {
            state = state * 1664525u + 1013904223u;
            // The top byte of the linear congruential state picks the byte: below 40 an LF, 40 to
            // 79 a CR, otherwise that byte value itself, so about 31% of bytes are line ends.
            const unsigned pick = state >> 24;
            c = pick < 40 ? '\n' : pick < 80 ? '\r' : static_cast<char>(pick);
        }
        texts.push_back(text);
    }
    for (const AnsiString& text : texts) {
        AnsiString fast = text;
        const std::size_t lines = vcl::normaliseLineBreaks(fast).lines;
        const AnsiString expected = normalisedByteByByte(text);
        EXPECT_EQ(fast, expected) << "input of " << text.size() << " bytes";
        // Each CR LF in the yardstick holds one LF, so the LF count plus one is the line count
        // normaliseLineBreaks must report.
        EXPECT_EQ(lines, static_cast<std::size_t>(std::ranges::count(expected, '\n')) + 1);
    }
}

// positionOf maps a byte offset to a line and column and offsetOf maps back; an offset between a
// CR and its LF maps to before the CR, and one past the end maps to the end.
TEST(TextPositions, ByteOffsetsAndLinePlacesMapBothWays) {
    const std::string_view text = "ab\r\n\r\nlast";
    const struct {
        std::size_t offset;
        vcl::TTextPosition position;
        std::size_t backToOffset;
    } cases[] = {
        {0, {0, 0}, 0},
        {2, {0, 2}, 2},
        {3, {0, 2}, 2},    // between CR and LF: before the CR
        {4, {1, 0}, 4},
        {5, {1, 0}, 4},
        {6, {2, 0}, 6},
        {10, {2, 4}, 10},
        {99, {2, 4}, 10},  // past the end: the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::positionOf(text, c.offset), c.position) << c.offset;
        EXPECT_EQ(vcl::offsetOf(text, c.position), c.backToOffset) << c.offset;
    }
    // A column past a line's end clamps to that line's end, before its CR at offset 2, and a line
    // past the last gives the text's size.
    EXPECT_EQ(vcl::offsetOf(text, {0, 9}), 2u) << "a column past its line's end";
    EXPECT_EQ(vcl::offsetOf(text, {7, 0}), text.size()) << "a line past the last";
    EXPECT_EQ(vcl::positionOf("", 5), (vcl::TTextPosition{0, 0}));
}
