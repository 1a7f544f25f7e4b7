/*
 * Builds each framework exception's message by joining fixed text with the call's arguments as
 * AnsiString; the base Exception keeps the result, which Message() and what() return.
 */
#include "Exceptions.h"

namespace vcl {

EFOpenError::EFOpenError(std::string_view fileName)
    : Exception("Cannot open file " + AnsiString(fileName)) {}

EReadError::EReadError(std::string_view fileName)
    : Exception("Cannot read file " + AnsiString(fileName) + " to its end") {}

EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}

ETextTooLarge::ETextTooLarge() : Exception("Text exceeds memo capacity") {}

EPlatformError::EPlatformError(std::string_view call, std::string_view reason)
    : Exception(AnsiString(call) + " failed: " + AnsiString(reason)) {}

}  // namespace vcl
