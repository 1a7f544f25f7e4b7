// The file reader on what only POSIX systems have: FIFOs, device files and
// links, locks, and files whose size is not what they deliver.
#include "ReadFailure.h"
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(PosixFileReader, RefusesWhatIsNotARegularFileWithoutWaiting) {
    ScratchWorkingDirectory dir;
    ASSERT_EQ(::mkfifo("fifo.Z", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "device.Z");
    std::filesystem::create_symlink("nowhere", "dangling.Z");
    for (const char* name : {"fifo.Z", "device.Z", "dangling.Z"}) {
        expectReadFailure<vcl::EFOpenError>(name, kLargeCapacity, std::string("Cannot open file ") + name);
        EXPECT_FALSE(vcl::fileStamp(name)) << name;
    }
}

TEST(PosixFileReader, RefusesAFileThatAWriterHoldsLocked) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("00001.Z", "text");
    const int writer = ::open("00001.Z", O_WRONLY);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    expectReadFailure<vcl::EFOpenError>("00001.Z", kLargeCapacity, "Cannot open file 00001.Z");
    ::close(writer);
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), "text");
}

TEST(PosixFileReader, ReportsAReadThatEndsEarly) {
    // Files in sysfs announce a size of a page and deliver less.
    const std::filesystem::path folder = "/sys/kernel/mm/transparent_hugepage";
    if (!std::filesystem::exists(folder / "enabled")) GTEST_SKIP() << "no sysfs file to read";
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    expectReadFailure<vcl::EReadError>("enabled", kLargeCapacity, "Cannot read file enabled to its end");
    std::filesystem::current_path(previous);
}
