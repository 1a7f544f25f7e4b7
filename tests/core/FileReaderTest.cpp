// Opening and reading a section file on any platform: the whole file or a
// failure, and nothing read beyond the capacity.
#include "ReadFailure.h"
#include "SparseFile.h"
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

TEST(FileReader, ReadsTheWholeFileByteForByte) {
    ScratchWorkingDirectory dir;
    const std::string bytes("line\r\n\0\xff end", 12);
    ScratchWorkingDirectory::write("00001.Z", bytes);
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), bytes);
    ScratchWorkingDirectory::write("empty.Z", "");
    EXPECT_EQ(vcl::readWholeFile("empty.Z", kLargeCapacity), "");
}

TEST(FileReader, RefusesWhatIsMissingOrAFolder) {
    ScratchWorkingDirectory dir;
    std::filesystem::create_directory("dir.Z");
    for (const char* name : {"missing.Z", "dir.Z"})
        expectReadFailure<vcl::EFOpenError>(name, kLargeCapacity, std::string("Cannot open file ") + name);
}

TEST(FileReader, RefusesAFileLargerThanTheCapacityBeforeReadingIt) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("small.Z", "12345678901");
    expectReadFailure<vcl::ETextTooLarge>("small.Z", 10, "Text exceeds memo capacity");
    EXPECT_EQ(vcl::readWholeFile("small.Z", 11), "12345678901");
    // Sizes are 64-bit: a file far beyond 4 GiB is measured, not read.
    makeSparseFile("huge.Z", std::uint64_t{1} << 40);
    expectReadFailure<vcl::ETextTooLarge>("huge.Z", kLargeCapacity, "Text exceeds memo capacity");
}
