// Screens of any density: the framework lays out in logical pixels, 96 to the
// inch; a window's device pixels are its DPI over 96 times as many.
#pragma once

#include "../Types.h"

#include "WindowsApi.h"

namespace vcl::win32 {

// Device pixels per logical pixel of a window: its monitor's DPI (the
// system's before Windows 10) over 96.
double scaleOf(HWND window);

// A logical rectangle in device pixels: each edge rounded, so that rectangles
// that meet still meet.
RECT toDevice(const TBounds& logical, double scale);
int toDevice(int logical, double scale);
// The device rectangle that covers a logical one.
RECT coveringDevice(const TBounds& logical, double scale);
// A device position in logical pixels, rounded down.
int toLogical(int device, double scale);
// The logical rectangle that covers a device one.
TBounds coveringLogical(const RECT& device, double scale);

// The outer size of a window for a client area, at the window's DPI.
RECT frameFor(HWND window, int clientWidth, int clientHeight);

}  // namespace vcl::win32
