// For start-up benchmarks only: with KVARZEL_REPORT_FIRST_FRAME set, the
// program writes "first-frame" to its standard output once its first window
// has been painted whole (the message loop has nothing left to paint), and
// ends. The timer on the other end notes when the line arrives. Without the
// variable it does nothing.
#pragma once

namespace vcl::win32::benchmark {

// A top-level window has been painted.
void windowPainted();
// The message loop is about to wait: reports the first frame, once, and asks
// the loop to end.
void reportIfDue();

}  // namespace vcl::win32::benchmark
