// The section files the build writes pass the checker, in-process and as the
// installed command a keeper runs, and hold the entries of their sources.
#include "Checker.h"
#include "Entries.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

// The source of each section file is the name's first five characters plus ".txt" in DATA_DIR, so
// "00101.Z" is checked against "00101.txt"; only section 29, the introduction, may have no
// entries.
TEST(BundledDictionary, EverySectionFileIsFineWithItsSourcesEntries) {
    const slangcheck::FolderDiagnosis diagnoses = slangcheck::checkFolder(DICTIONARY_DIR);
    for (std::size_t n = 0; n < diagnoses.size(); ++n) {
        const std::string name = dictionary::sectionFileName(n).data();
        EXPECT_EQ(diagnoses[n].verdict, slangcheck::Verdict::Fine) << name;
        std::ifstream source(std::filesystem::path(DATA_DIR) / (name.substr(0, 5) + ".txt"), std::ios::binary);
        const std::string sourceBytes{std::istreambuf_iterator<char>(source), {}};
        EXPECT_EQ(diagnoses[n].entries, dictionary::sectionEntries(sourceBytes).size()) << name;
        EXPECT_EQ(diagnoses[n].entries == 0, n == 29) << name;
    }
}

TEST(BundledDictionary, SlangCheckCommandReportsAllFine) {
    // Runs the installed command on the same folder and collects all it writes to standard output.
    FILE* pipe = ::popen(SLANG_CHECK " " DICTIONARY_DIR, "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[4096];
    // Reads until fread returns 0, at the end of the command's output.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    const int status = ::pclose(pipe);

    // WEXITSTATUS is only meaningful when WIFEXITED says the command exited normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    std::size_t fineLines = 0;
    // Each fine file's report line holds "  fine, ", so 30 of them means every section passed.
    for (std::size_t at = output.find("  fine, "); at != std::string::npos; at = output.find("  fine, ", at + 1)) ++fineLines;
    EXPECT_EQ(fineLines, 30u) << output;
    EXPECT_NE(output.find("\n11101.Z  introduction  fine, no entries\n"), std::string::npos) << output;
}
