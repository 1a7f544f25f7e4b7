// The file reader on what only Windows has: device names, named pipes, the
// share modes between two processes' handles, and names beyond ASCII.
#include "HeldFile.h"
#include "ReadFailure.h"
#include "WorkingDirectory.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>
#include <windows.h>

using vcl::operator""_cp1251;

TEST(WindowsFileReader, RefusesDevicesAndPipesWithoutReadingThem) {
    // A pipe nobody writes to: a reader that read it would wait for ever.
    const std::string pipeName = "\\\\.\\pipe\\kvarzel-test-" + std::to_string(GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeW(std::wstring(pipeName.begin(), pipeName.end()).c_str(), PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& name : {std::string("CON"), std::string("NUL"), std::string("nul"), std::string("COM1"), pipeName}) {
        expectReadFailure<vcl::EFOpenError>(name, kLargeCapacity, "Cannot open file " + name);
        EXPECT_FALSE(vcl::fileStamp(name)) << name;
    }
    CloseHandle(pipe);
}

TEST(WindowsFileReader, SharesTheFileWithReadersButNotWithWriters) {
    ScratchWorkingDirectory dir;
    ScratchWorkingDirectory::write("00001.Z", "text");
    {
        const HeldFile reader(HeldFile::Access::Read, L"00001.Z");
        EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), "text");
    }
    {
        const HeldFile writer(HeldFile::Access::Write, L"00001.Z");
        expectReadFailure<vcl::EFOpenError>("00001.Z", kLargeCapacity, "Cannot open file 00001.Z");
    }
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), "text");
}

TEST(WindowsFileReader, ReadsInAFolderNamedInCyrillicWithSpaces) {
    const ScratchWorkingDirectory dir(u8"Словарь сленга ");
    ASSERT_TRUE(std::filesystem::current_path().filename().u8string().starts_with(u8"Словарь сленга "));
    ScratchWorkingDirectory::write("00001.Z", "\xC0\xE1\r\n");
    EXPECT_EQ(vcl::readWholeFile("00001.Z", kLargeCapacity), "\xC0\xE1\r\n");
    // A name in Windows-1251 reaches Windows as the same letters.
    ScratchWorkingDirectory::write(u8"Раздел 1.Z", "text");
    EXPECT_EQ(vcl::readWholeFile(std::string("Раздел 1.Z"_cp1251), kLargeCapacity), "text");
    const std::string missing("Нет такого.Z"_cp1251);
    expectReadFailure<vcl::EFOpenError>(missing, kLargeCapacity, "Cannot open file " + missing);
}
