// Checking a folder of section files, and the command line around it.
#pragma once

#include "Diagnosis.h"
#include "SectionTable.h"

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace slangcheck {

using FolderDiagnosis = std::array<Diagnosis, dictionary::kSectionCount>;

// Diagnoses every section file in `folder`; an empty path opens them by bare
// name from the working directory, as the program does.
FolderDiagnosis checkFolder(const std::filesystem::path& folder);

inline constexpr int kAllFine = 0;
inline constexpr int kNotAllFine = 1;
inline constexpr int kUsageError = 2;

// slang-check's command line, without the program name: writes the report or
// the help to `out`, usage errors to `err`, and returns the exit status.
int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace slangcheck
