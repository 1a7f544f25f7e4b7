// Opening and reading a section file on any platform: the whole file or a
// failure, and nothing read beyond the capacity; a file's stamp.
#include "ReadFailure.h"
#include "SparseFile.h"
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"

#include <chrono>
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

TEST(FileReader, StampsChangeWithTheSizeOrTheTimeOfWriting) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("00001.Z", "text");
    // Set, not read: the C library may read the time less precisely than the file system keeps it.
    const auto written = std::filesystem::last_write_time("00001.Z") - std::chrono::hours(1);
    std::filesystem::last_write_time("00001.Z", written);
    const auto stamp = vcl::fileStamp("00001.Z");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->size, 4u);

    ScratchWorkingDirectory::write("00001.Z", "next");
    std::filesystem::last_write_time("00001.Z", written);
    EXPECT_EQ(vcl::fileStamp("00001.Z"), stamp);
    std::filesystem::last_write_time("00001.Z", written + std::chrono::seconds(1));
    EXPECT_NE(vcl::fileStamp("00001.Z"), stamp);
    ScratchWorkingDirectory::write("00001.Z", "longer");
    std::filesystem::last_write_time("00001.Z", written);
    EXPECT_EQ(vcl::fileStamp("00001.Z")->size, 6u);

    makeSparseFile("huge.Z", std::uint64_t{1} << 40);
    EXPECT_EQ(vcl::fileStamp("huge.Z")->size, std::uint64_t{1} << 40);
    std::filesystem::create_directory("dir.Z");
    EXPECT_FALSE(vcl::fileStamp("dir.Z"));
    EXPECT_FALSE(vcl::fileStamp("missing.Z"));
}
