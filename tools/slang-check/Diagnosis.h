// Diagnosing one section file: whether the program would take it, and if its
// first line differs, where and most likely why.
#pragma once

#include "Verdicts.h"
#include "vcl/Cp1251.h"

#include <optional>
#include <string>

namespace slangcheck {

struct Diagnosis {
    Verdict verdict = Verdict::Fine;
    // For Verdict::Fine: how many entries the program finds words in (Entries.h).
    std::size_t entries = 0;
    // The rest only for Verdict::Mismatch.
    std::optional<Cause> cause;
    std::size_t offset = 0;         // the first byte of line 0 that differs from the expected line
    vcl::AnsiString firstLineBytes;  // line 0 as stored: up to the first line break, NULs kept
};

// Opens `fileName` as the program does (a bare name is taken from the working
// directory) and judges it against the first line its section expects.
Diagnosis diagnoseSectionFile(const std::string& fileName, std::string_view expectedFirstLine);

// Judges the bytes of a file that could be read.
Diagnosis diagnoseContents(const vcl::AnsiString& fileBytes, std::string_view expectedFirstLine);

}  // namespace slangcheck
