// The framework's exceptions. A handler that meets one stops at once; the
// application's failure report shows the message.
#pragma once

#include "Cp1251.h"

#include <exception>

namespace vcl {

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(std::string_view fileName);
};

// A file whose read delivered fewer bytes than its size at opening.
class EReadError : public Exception {
public:
    explicit EReadError(std::string_view fileName);
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory();
};

// The text box refused a text larger than it can hold.
class ETextTooLarge : public Exception {
public:
    ETextTooLarge();
};

// A call to the platform failed: the call's name and the platform's reason.
class EPlatformError : public Exception {
public:
    EPlatformError(std::string_view call, std::string_view reason);
};

// There is no display to show windows on; the message says what is missing.
class ENoDisplay : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vcl
