// The section files the build writes pass the checker, in-process and as the
// installed command a keeper runs.
#include "Checker.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

TEST(BundledDictionary, EverySectionFileIsFine) {
    const slangcheck::FolderDiagnosis diagnoses = slangcheck::checkFolder(DICTIONARY_DIR);
    for (std::size_t n = 0; n < diagnoses.size(); ++n)
        EXPECT_EQ(diagnoses[n].verdict, slangcheck::Verdict::Fine) << dictionary::sectionFileName(n).data();
}

TEST(BundledDictionary, SlangCheckCommandReportsAllFine) {
    FILE* pipe = ::popen(SLANG_CHECK " " DICTIONARY_DIR, "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    const int status = ::pclose(pipe);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    std::size_t fineLines = 0;
    for (std::size_t at = output.find(" fine\n"); at != std::string::npos; at = output.find(" fine\n", at + 1)) ++fineLines;
    EXPECT_EQ(fineLines, 30u) << output;
    EXPECT_NE(output.find("\n11101.Z  introduction  fine\n"), std::string::npos) << output;
}
