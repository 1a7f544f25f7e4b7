// Reading a whole file by name, the way the text box loads one.
#pragma once

#include "Cp1251.h"

#include <cstdint>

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

// The buffer a file of `size` bytes is read into, as each platform's reader
// makes it: ETextTooLarge beyond `capacity`, EOutOfMemory when it cannot be had.
AnsiString fileBuffer(std::uint64_t size, std::uint64_t capacity);

}  // namespace vcl
