// Windows-1251 bytes on their way to Qt: every byte value has its own code
// point and comes back unchanged, in long texts as in short ones.
#include "vcl/qt/Text.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Encoding, EveryByteRoundTripsAtEveryOffset) {
    std::string all;
    // Three copies of the 256 byte values, so every suffix taken below still holds each value at
    // least once.
    for (int repeat = 0; repeat < 3; ++repeat)
        for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    // Starting offsets around 16 shift where each byte value falls against multiples of 16.
    for (const std::size_t start : {0u, 1u, 7u, 15u, 16u, 17u}) {
        const std::string bytes = all.substr(start);
        const QString text = vcl::qt::toQString(bytes);
        // One UTF-16 unit per byte means no byte is dropped, doubled or turned into a surrogate
        // pair.
        ASSERT_EQ(static_cast<std::size_t>(text.size()), bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(text[static_cast<qsizetype>(i)].unicode(),
                      vcl::cp1251::toCodePoint(static_cast<unsigned char>(bytes[i])))
                << "byte " << i;
        EXPECT_EQ(vcl::qt::fromQString(text), bytes);
    }
    QSet<char16_t> codePoints;
    for (const QChar c : vcl::qt::toQString(all.substr(0, 256))) codePoints.insert(c.unicode());
    // 256 distinct code points from 256 bytes means no two bytes share a character, so fromQString
    // can tell them apart again.
    EXPECT_EQ(codePoints.size(), 256);
    EXPECT_EQ(vcl::qt::toQString("\xC0\xFF\xA8\xB8\x98"), QString::fromUtf8("АяЁё\xC2\x98"));
}

TEST(Encoding, LinesDropOnlyTheCrOfEachCrLf) {
    for (const std::size_t at : {0u, 14u, 15u, 16u, 31u, 32u}) {
        std::string bytes(40, '\xE0');
        bytes.insert(at, "\r\n");
        bytes += "\rlone\r";
        QString expected = vcl::qt::toQString(bytes);
        // Only CR LF pairs are replaced in the expectation, so the lone CRs appended above must
        // survive linesToQString.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(vcl::qt::linesToQString(bytes), expected) << "line end at " << at;
    }
}
