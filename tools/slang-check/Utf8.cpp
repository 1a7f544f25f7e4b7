/*
 * Converts Windows-1251 bytes to UTF-8 for the report, plainly or with control bytes escaped. It
 * also tests whether bytes are UTF-8 that goes beyond ASCII.
 */
#include "Utf8.h"

#include "vcl/Cp1251.h"

#include <cstdio>

namespace slangcheck {

// The range picks the sequence length. Example: U+0410 is below 0x800 and becomes 0xD0 0x90.
void appendUtf8(std::string& out, char32_t codePoint) {
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string utf8FromWindows1251(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) appendUtf8(out, vcl::cp1251::toCodePoint(static_cast<unsigned char>(byte)));
    return out;
}

std::string readableFromWindows1251(std::string_view bytes) {
    std::string out;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const char32_t codePoint = vcl::cp1251::toCodePoint(value);
        switch (value) {
            // A doubled backslash keeps these escapes apart from a real backslash in the text.
            case '\0': out += "\\0"; continue;
            case '\t': out += "\\t"; continue;
            case '\r': out += "\\r"; continue;
            case '\n': out += "\\n"; continue;
            case '\\': out += "\\\\"; continue;
            default: break;
        }
        // Other control codes, including 0x7F to 0x9F after decoding, appear as \x with the stored
        // byte.
        if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", value);
            out += escape;
        } else {
            appendUtf8(out, codePoint);
        }
    }
    return out;
}

bool isUtf8BeyondAscii(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        // A negative result counts as invalid UTF-8 and rejects the whole text. Empty or pure
        // ASCII text also gives false.
        const long codePoint = vcl::cp1251::decodeUtf8(bytes, pos);
        if (codePoint < 0) return false;
        beyondAscii = beyondAscii || codePoint >= 0x80;
    }
    return beyondAscii;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Continuation bytes (10xxxxxx) are skipped, so a three-byte ellipsis counts as one character.
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace slangcheck
