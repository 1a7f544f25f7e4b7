// Windows-1251 texts as UTF-16 for Windows and back: the Win32 back end's
// conversion through the program's own table.
#include "vcl/win32/Text.h"

#include <gtest/gtest.h>
#include <windows.h>

using vcl::win32::fromWide;
using vcl::win32::toWide;

namespace {

std::string everyByte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

}  // namespace

TEST(Cp1251Text, EveryByteRoundTrips) {
    const std::string bytes = everyByte();
    const std::wstring wide = toWide(bytes);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(fromWide(wide), bytes);
}

TEST(Cp1251Text, LettersAndSignsAsUnicode) {
    struct Case {
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"\xC0\xDF\xE0\xFF", L"АЯая"},
        {"\xA8\xB8", L"Ёё"},
        {"\xA5\xB4\xB2\xB3\xAA\xBA\xAF\xBF\xA1\xA2", L"ҐґІіЄєЇїЎў"},
        {"\x80\x81\x8A\x90\x9A", L"ЂЃЉђљ"},
        {"\xB9\x88\x99\x85\x96\x97\xAB\xBB\x84\x93\x94", L"№€™…–—«»„“”"},
        {"\xA0\xAD", L"\u00A0\u00AD"},
        {std::string("a\0\r\n\x7F", 5), std::wstring(L"a\0\r\n\x7F", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toWide(c.bytes), c.text) << testing::PrintToString(c.bytes);
        EXPECT_EQ(fromWide(c.text), c.bytes) << testing::PrintToString(c.bytes);
    }
}

TEST(Cp1251Text, TheTableIsWindowsOwnCodePage1251) {
    for (int byte = 0; byte < 256; ++byte) {
        // The byte the code page leaves unassigned has a code point of its own in our table.
        if (byte == 0x98) continue;
        const char narrow = static_cast<char>(byte);
        wchar_t windows = 0;
        ASSERT_EQ(MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &narrow, 1, &windows, 1), 1) << byte;
        EXPECT_EQ(toWide(std::string(1, narrow)), std::wstring(1, windows)) << "byte " << byte;
    }
    EXPECT_EQ(toWide("\x98"), L"\u0098");
}

TEST(Cp1251Text, EveryOtherCharacterBecomesAQuestionMark) {
    const std::wstring images = toWide(everyByte());
    std::size_t kept = 0;
    for (int unit = 0; unit < 0x10000; ++unit) {
        const std::wstring text(1, static_cast<wchar_t>(unit));
        const std::string byte = fromWide(text);
        ASSERT_EQ(byte.size(), 1u);
        if (images.find(text[0]) != std::wstring::npos) {
            EXPECT_EQ(toWide(byte), text) << "U+" << std::hex << unit;
            ++kept;
        } else {
            EXPECT_EQ(byte, "?") << "U+" << std::hex << unit;
        }
    }
    EXPECT_EQ(kept, 256u);
    // A character beyond the Basic Multilingual Plane is two units, each refused.
    EXPECT_EQ(fromWide(L"a\U0001F600b"), "a??b");
}
