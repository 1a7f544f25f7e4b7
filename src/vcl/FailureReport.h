// The text of the failure report, the message box that shows any failure
// escaping an event handler.
#pragma once

#include "Cp1251.h"

namespace vcl {

// The message with a full stop added unless it is empty or its last byte is a
// control character, a blank or one of the marks "!" to ".".
AnsiString failureReportText(std::string_view message);

}  // namespace vcl
