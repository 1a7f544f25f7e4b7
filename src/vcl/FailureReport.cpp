/*
 * Gives the failure report its text: the message, with a full stop added where needed.
 */
#include "FailureReport.h"

namespace vcl {

AnsiString failureReportText(std::string_view message) {
    AnsiString text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace vcl
