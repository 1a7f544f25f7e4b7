// Work handed back to the window's thread: a thread of the program's own that
// has a result for the windows queues a call, which the window's thread runs
// as it runs an event handler.
#pragma once

#include <functional>

namespace vcl {

class TWidgetSet;

class TThread {
public:
    // Runs `method` soon on the window's thread, as an event handler: a
    // failure that escapes it goes to the failure report. Safe from any
    // thread. Calls are run in the order they were queued; once the
    // application is ending, none is run, whether queued before or after.
    static void Queue(std::function<void()> method);
};

// From the back end, on the window's thread: runs the calls queued so far.
void runQueuedCalls();

// The application's side: calls are taken from its start, waking the window's
// thread through `widgetSet`, until it ends.
void openCallQueue(TWidgetSet& widgetSet);
void closeCallQueue();

}  // namespace vcl
