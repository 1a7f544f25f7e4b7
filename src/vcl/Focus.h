// Keyboard focus among a form's windowed controls.
#pragma once

#include "Types.h"

namespace vcl {

class TWinControl;

// The first tab stop in tab order that can take the focus, if any.
TWinControl* firstTabStop(TWinControl& root);

// What Tab (forward) and Shift+Tab do: the focus moves to the next tab stop
// in tab order that can take it, wrapping at both ends. From a control that
// is no tab stop (a panel, the form itself) it goes to the first one after it.
// False when no other tab stop can take the focus.
bool selectNextTabStop(TWinControl& current, bool forward);

// Moves the focus to the next (or previous) windowed control that can hold it,
// in tab order, tab stop or not, wrapping around: what the arrow keys do.
void selectNextControl(TWinControl& current, bool forward);

// What an arrow key does on a button or panel: the focus moves on (Right,
// Down) or back (Left, Up). False for any other key.
bool moveFocusByArrow(TWinControl& current, TKey key);

}  // namespace vcl
