// Qt's input state in the framework's terms.
#pragma once

#include "../Types.h"

#include <QMouseEvent>

namespace vcl::qt {

inline TShiftState shiftStateOf(const QMouseEvent& event) {
    unsigned state = ssNone;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier) state |= ssShift;
    if (modifiers & Qt::AltModifier) state |= ssAlt;
    if (modifiers & Qt::ControlModifier) state |= ssCtrl;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) state |= ssLeft;
    if (buttons & Qt::RightButton) state |= ssRight;
    if (buttons & Qt::MiddleButton) state |= ssMiddle;
    return TShiftState(state);
}

}  // namespace vcl::qt
