// A file held open by a second process (hold-file, beside the test program)
// for as long as this object lives: Windows' share modes between two
// processes' handles, as a user's editor would hold a section file.
#pragma once

#include <windows.h>

#include <string>

class HeldFile {
public:
    enum class Access { Read, Write };

    // Returns once the other process has the file open; throws
    // std::runtime_error when it cannot start or cannot open the file.
    HeldFile(Access access, const std::wstring& name);
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    // Ends the other process and waits for it, so the file is free again.
    ~HeldFile();

private:
    void release();

    HANDLE process_ = nullptr;
    HANDLE input_ = nullptr;  // the other process's standard input
};
