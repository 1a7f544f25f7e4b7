// The checker's report on the section files.
#pragma once

#include "Diagnosis.h"

#include <ostream>
#include <string>

namespace slangcheck {

// The section's name in the report: its letter, "smileys", "Latin" or "introduction".
std::string sectionLabel(std::size_t section);

// One line for the section's file: its name, the section and the verdict. A
// file that is not fine gets indented lines beneath: for a differing first
// line the expected and the found bytes around the first difference, then
// how to fix it.
void writeSectionReport(std::ostream& out, std::size_t section, const Diagnosis& diagnosis);

}  // namespace slangcheck
