// The one road by which the framework calls the program's event handlers.
#pragma once

#include <functional>

namespace vcl {

// Runs an event handler. A failure that escapes it is shown by the
// application's failure report and goes no further, so no exception ever
// crosses Qt's event loop.
void runHandler(const std::function<void()>& handler);

}  // namespace vcl
