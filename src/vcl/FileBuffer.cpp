/*
 * Sizes the buffer a whole file is read into: capacity is checked before any allocation, and a
 * failed allocation becomes EOutOfMemory.
 */
#include "Exceptions.h"
#include "FileReader.h"

#include <new>

namespace vcl {

AnsiString fileBuffer(std::uint64_t size, std::uint64_t capacity) {
    if (size > capacity) throw ETextTooLarge();
    AnsiString buffer;
    try {
        buffer.resize(size);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    return buffer;
}

}  // namespace vcl
