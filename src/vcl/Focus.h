// Keyboard focus among a form's windowed controls.
#pragma once

namespace vcl {

class TWinControl;

// Chains Qt's Tab order through the windowed controls by TabOrder; a control
// that is not a tab stop (a panel) is passed over, its children standing in
// its place.
void applyTabOrder(TWinControl& root);

// Gives the focus to the first enabled tab stop in tab order.
void focusFirstTabStop(TWinControl& root);

// Moves the focus to the next (or previous) windowed control that can hold it,
// in tab order, tab stop or not, wrapping around: what the arrow keys do.
void selectNextControl(TWinControl& current, bool forward);

}  // namespace vcl
