// The dictionary converter: UTF-8 sources become Windows-1251 with CR LF, and
// a character the code page cannot hold is refused with its place.
#include "Conversion.h"

#include <gtest/gtest.h>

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
        {"bad \xC0", 1, 5, -1},                      // not UTF-8
    };
    for (const Case& c : cases) {
        const auto converted = converter::toSectionFile(c.source);
        ASSERT_TRUE(std::holds_alternative<converter::Unencodable>(converted)) << c.source;
        const auto& bad = std::get<converter::Unencodable>(converted);
        EXPECT_EQ(bad.line, c.line) << c.source;
        EXPECT_EQ(bad.column, c.column) << c.source;
        EXPECT_EQ(bad.codePoint, c.codePoint) << c.source;
    }
}
