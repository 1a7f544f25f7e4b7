// The Windows API as the back end uses it: without the macro that would
// rename the canvas's DrawText to DrawTextW wherever both are seen.
#pragma once

#include <windows.h>

#undef DrawText
