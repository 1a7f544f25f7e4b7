/*
 * Notes that a window was painted; reportIfDue then, once per run and only when the environment
 * variable exists, flushes GDI, writes one line to standard output and posts a quit.
 */
#include "FirstFrameReport.h"

#include "../WindowsApi.h"

namespace vcl::win32::benchmark {

namespace {

bool asked() {
    static const bool set = GetEnvironmentVariableW(L"KVARZEL_REPORT_FIRST_FRAME", nullptr, 0) > 0;
    return set;
}

bool painted = false;
bool reported = false;

}  // namespace

void windowPainted() { painted = true; }

void reportIfDue() {
    if (!painted || reported || !asked()) return;
    reported = true;
    GdiFlush();
    const char line[] = "first-frame\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    PostQuitMessage(0);
}

}  // namespace vcl::win32::benchmark
