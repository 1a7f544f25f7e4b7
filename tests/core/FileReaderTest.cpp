// Opening and reading a section file: only regular files, never waiting, the
// whole file or a failure.
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"
#include "vcl/FileReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

constexpr std::uint64_t kLargeCapacity = 1u << 20;

template <class Failure>
void expectFailure(const std::string& name, std::uint64_t capacity, std::string_view message) {
    try {
        vcl::readWholeFile(name, capacity);
        ADD_FAILURE() << name << " was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(), message);
    }
}

}  // namespace

TEST(FileReader, ReadsTheWholeFileByteForByte) {
    ScratchWorkingDirectory dir;
    const std::string bytes("line\r\n\0\xff end", 12);
    ScratchWorkingDirectory::write("00001.Z", bytes);
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), bytes);
    ScratchWorkingDirectory::write("empty.Z", "");
    EXPECT_EQ(vcl::readWholeFile("empty.Z", kLargeCapacity), "");
}

TEST(FileReader, RefusesWhatIsNotARegularFileWithoutWaiting) {
    ScratchWorkingDirectory dir;
    std::filesystem::create_directory("dir.Z");
    ASSERT_EQ(::mkfifo("fifo.Z", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "device.Z");
    std::filesystem::create_symlink("nowhere", "dangling.Z");
    for (const char* name : {"missing.Z", "dir.Z", "fifo.Z", "device.Z", "dangling.Z"})
        expectFailure<vcl::EFOpenError>(name, kLargeCapacity, std::string("Cannot open file ") + name);
}

TEST(FileReader, RefusesAFileThatAWriterHoldsLocked) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("00001.Z", "text");
    const int writer = ::open("00001.Z", O_WRONLY);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    expectFailure<vcl::EFOpenError>("00001.Z", kLargeCapacity, "Cannot open file 00001.Z");
    ::close(writer);
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), "text");
}

TEST(FileReader, RefusesAFileLargerThanTheCapacityBeforeReadingIt) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("small.Z", "12345678901");
    expectFailure<vcl::ETextTooLarge>("small.Z", 10, "Text exceeds memo capacity");
    // Sizes are 64-bit: a sparse file far beyond 4 GiB is measured, not read.
    {
        std::ofstream("huge.Z");
    }
    std::filesystem::resize_file("huge.Z", std::uint64_t{1} << 40);
    expectFailure<vcl::ETextTooLarge>("huge.Z", kLargeCapacity, "Text exceeds memo capacity");
}

TEST(FileReader, ReportsAReadThatEndsEarly) {
    // Files in sysfs announce a size of a page and deliver less.
    const std::filesystem::path folder = "/sys/kernel/mm/transparent_hugepage";
    if (!std::filesystem::exists(folder / "enabled")) GTEST_SKIP() << "no sysfs file to read";
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    expectFailure<vcl::EReadError>("enabled", kLargeCapacity, "Cannot read file enabled to its end");
    std::filesystem::current_path(previous);
}
