/*
 * Checks every section file of one folder and drives the command line around it. run parses the
 * arguments and calls checkFolder, which asks diagnoseSectionFile about each section in table
 * order. Each result goes to writeSectionReport, a summary line follows, and the return value is
 * the exit status.
 */
#include "Checker.h"

#include "Help.h"
#include "Report.h"

#include <algorithm>

namespace slangcheck {

namespace {

// The folder as a keeper would name it: absolute, without "." and "..".
std::filesystem::path shownFolder(const std::filesystem::path& folder) {
    // An empty folder stands for the working directory. Example: absolute "." gives "/home/k/.",
    // normalised to "/home/k/"; that path has no filename, so its parent "/home/k" is shown. The
    // root is kept as it is.
    const std::filesystem::path shown = std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal();
    return shown.has_filename() || shown == shown.root_path() ? shown : shown.parent_path();
}

}  // namespace

FolderDiagnosis checkFolder(const std::filesystem::path& folder) {
    FolderDiagnosis diagnoses;
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        diagnoses[n] = diagnoseSectionFile((folder / dictionary::sectionFileName(n).data()).string(),
                                           dictionary::kSections[n].expectedFirstLine);
    return diagnoses;
}

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto usageError = [&err](std::string_view problem) {
        err << "slang-check: " << problem << "\nUsage: slang-check [FOLDER]; slang-check --help explains.\n";
        return kUsageError;
    };
    std::vector<std::string> folders;
    // Arguments are taken in order and help returns at once, so "--help -x" prints help while "-x
    // --help" is a usage error. A lone "-" counts as an unknown option.
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            writeHelp(out);
            return kAllFine;
        }
        if (argument.starts_with('-')) return usageError("unknown option " + argument);
        folders.push_back(argument);
    }
    if (folders.size() > 1) return usageError("give one folder at most");
    std::filesystem::path folder;
    if (!folders.empty()) {
        std::error_code error;
        // The error_code overload does not throw; a folder that is absent or cannot be queried
        // gives false and becomes a usage error.
        if (!std::filesystem::is_directory(folders.front(), error))
            return usageError(folders.front() + " is not a folder");
        folder = folders.front();
    }

    const FolderDiagnosis diagnoses = checkFolder(folder);
    out << "Section files in " << shownFolder(folder).string() << ":\n";
    for (std::size_t n = 0; n < diagnoses.size(); ++n) writeSectionReport(out, n, diagnoses[n]);
    const auto notFine =
        std::ranges::count_if(diagnoses, [](const Diagnosis& d) { return d.verdict != Verdict::Fine; });
    if (notFine == 0) {
        out << "All " << diagnoses.size() << " section files are fine.\n";
        return kAllFine;
    }
    out << notFine << " of " << diagnoses.size() << " section files are not fine; slang-check --help explains.\n";
    return kNotAllFine;
}

}  // namespace slangcheck
