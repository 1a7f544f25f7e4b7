// Reading a whole file by name, the way the text box loads one.
#pragma once

#include "Cp1251.h"

#include <cstdint>
#include <optional>

namespace vcl {

// Reads the regular file `fileName` (relative to the working directory) whole,
// in one buffer of exactly its size at opening. Opening never waits: a FIFO or
// device is refused, as is a file held under an exclusive lock by a writer;
// while it is read the file is held under a shared lock.
//
// Throws EFOpenError when the file cannot be opened or is not a regular file,
// ETextTooLarge when it is larger than `capacity` bytes, EOutOfMemory when its
// buffer cannot be had, and EReadError when the read ends early.
AnsiString readWholeFile(const AnsiString& fileName, std::uint64_t capacity);

// What tells one version of a file from another without reading it: its size
// and when it was last written, in the platform's own units.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t written = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file `fileName` (relative to the working
// directory), asked without opening it, so that a FIFO or a device is never
// opened or waited on; nothing when no regular file has that name or it
// cannot be asked.
std::optional<FileStamp> fileStamp(const AnsiString& fileName);

// The buffer a file of `size` bytes is read into, as each platform's reader
// makes it: ETextTooLarge beyond `capacity`, EOutOfMemory when it cannot be had.
AnsiString fileBuffer(std::uint64_t size, std::uint64_t capacity);

}  // namespace vcl
