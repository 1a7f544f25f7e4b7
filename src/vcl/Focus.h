// Keyboard focus among a form's windowed controls.
#pragma once

#include "Types.h"

namespace vcl {

class TWinControl;

// Chains the platform's Tab order through the windowed controls by TabOrder;
// a control that is not a tab stop (a panel) is passed over, its children
// standing in its place.
void applyTabOrder(TWinControl& root);

// Gives the focus to the first tab stop in tab order that can take it.
void focusFirstTabStop(TWinControl& root);

// Moves the focus to the next (or previous) windowed control that can hold it,
// in tab order, tab stop or not, wrapping around: what the arrow keys do.
void selectNextControl(TWinControl& current, bool forward);

// What an arrow key does on a button or panel: the focus moves on (Right,
// Down) or back (Left, Up). False for any other key.
bool moveFocusByArrow(TWinControl& current, TKey key);

}  // namespace vcl
