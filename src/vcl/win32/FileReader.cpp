#include "../FileReader.h"

#include "../Exceptions.h"
#include "Text.h"

#include "WindowsApi.h"

#include <algorithm>

namespace vcl {

namespace {

// Owns an open file handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

AnsiString readWholeFile(const AnsiString& fileName, std::uint64_t capacity) {
    // Others may read the file while it is open, not write it. A folder does
    // not open without backup semantics; a device (CON, NUL, COM1) or a pipe
    // is not a disk file, and is refused before anything is read from it.
    const FileHandle file(CreateFileW(win32::toWide(fileName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length{};
    if (file.get() == INVALID_HANDLE_VALUE || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(file.get(), &length))
        throw EFOpenError(fileName);

    const auto size = static_cast<std::uint64_t>(length.QuadPart);
    AnsiString buffer = fileBuffer(size, capacity);

    std::uint64_t done = 0;
    while (done < size) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::uint64_t>(size - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer.data() + done, wanted, &got, nullptr) || got == 0)
            throw EReadError(fileName);
        done += got;
    }
    return buffer;
}

std::optional<FileStamp> fileStamp(const AnsiString& fileName) {
    // The attributes come from the file system's record of the file; no
    // handle to its content is made, so a device or a pipe is not opened.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win32::toWide(fileName).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    return FileStamp{join(data.nFileSizeHigh, data.nFileSizeLow),
                     static_cast<std::int64_t>(join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime))};
}

}  // namespace vcl
