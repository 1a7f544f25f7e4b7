// Generated dictionary-like text in Windows-1251 for the benchmarks, shaped
// like the bundled sections: entries of a headword, a dash and a short
// explanation, mostly Cyrillic with some Latin, about 90 bytes a line, and now
// and then one of the code page's upper-half symbols («, », —). The same seed
// gives the same text.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace bench {

inline std::string dictionaryText(std::size_t bytes, std::string_view lineEnd, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const auto word = [&](std::string& line, bool capitals) {
        const int length = pick(2, 10);
        const bool latin = pick(0, 9) == 0;
        for (int i = 0; i < length; ++i) {
            const int letter = latin ? 'a' + pick(0, 25) : 0xE0 + pick(0, 31);
            line += static_cast<char>(capitals ? letter - 0x20 : letter);
        }
    };

    std::string text;
    text.reserve(bytes + 128);
    std::string line;
    while (text.size() < bytes) {
        line.clear();
        word(line, true);
        line += pick(0, 7) == 0 ? " \x97 " : " - ";
        for (int words = pick(3, 17); words > 0; --words) {
            word(line, false);
            line += pick(0, 7) == 0 ? ", " : " ";
        }
        line += pick(0, 7) == 0 ? "\xAB\xE8\xED\xF4\xEE\xBB." : "(1998).";  // «инфо»
        text += line;
        text += lineEnd;
    }
    text.resize(bytes);
    // A CR LF cut in half would leave a lone CR, a line end of another kind.
    if (!text.empty() && text.back() == '\r') text.back() = '.';
    return text;
}

}  // namespace bench
