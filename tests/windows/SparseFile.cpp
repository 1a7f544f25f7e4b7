#include "SparseFile.h"

#include <stdexcept>
#include <string>
#include <windows.h>
#include <winioctl.h>

// The C runtime would grow the file by writing zeros, or refuse a size beyond
// the free space; marked sparse first, the file system only records the size.
void makeSparseFile(const std::filesystem::path& name, std::uint64_t size) {
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFileW failed, error " + std::to_string(GetLastError()));
    DWORD returned = 0;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool made = DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) &&
                      SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!made) throw std::runtime_error("making a sparse file failed, error " + std::to_string(error));
}
