// What the checker can say of a section file, why a first line differs, and
// the words the report and the help use for each.
#pragma once

#include <array>
#include <string_view>

namespace slangcheck {

enum class Verdict { Fine, Missing, NotRegularFile, CannotOpen, TooLarge, CannotRead, Mismatch };

// Why line 0 differs from the expected line, in the order they are looked for.
enum class Cause {
    EmptyFile,
    NulCutsLine,
    ByteOrderMark,
    LineTooLong,
    SavedAsUtf8,
    Koi8r,
    Cp866,
    TrailingBlank,
    LatinForCyrillic,
    CyrillicForLatin,
    OneFullStopMore,
    OneFullStopLess,
    OneBlankMore,
    OneBlankLess,
    DifferentText,
};

inline constexpr std::array kVerdicts = {Verdict::Fine,     Verdict::Missing,    Verdict::NotRegularFile,
                                         Verdict::CannotOpen, Verdict::TooLarge, Verdict::CannotRead,
                                         Verdict::Mismatch};

inline constexpr std::array kCauses = {
    Cause::EmptyFile,       Cause::NulCutsLine,      Cause::ByteOrderMark,   Cause::LineTooLong,
    Cause::SavedAsUtf8,     Cause::Koi8r,            Cause::Cp866,           Cause::TrailingBlank,
    Cause::LatinForCyrillic, Cause::CyrillicForLatin, Cause::OneFullStopMore, Cause::OneFullStopLess,
    Cause::OneBlankMore,    Cause::OneBlankLess,     Cause::DifferentText,
};

// A short phrase for the report line, what it means, and how a keeper fixes
// it (nothing for a fine file).
struct Explanation {
    std::string_view phrase;
    std::string_view meaning;
    std::string_view fix;
};

const Explanation& explain(Verdict verdict);
const Explanation& explain(Cause cause);

}  // namespace slangcheck
