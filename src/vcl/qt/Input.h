// Qt's input in the framework's terms.
#pragma once

#include "../Types.h"

#include <QKeyEvent>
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

inline TMouseButton buttonOf(const QMouseEvent& event) {
    switch (event.button()) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

// The framework's key for a key pressed with no modifier (the keypad's
// counts as none); Other for anything else.
inline TKey keyOf(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier) return TKey::Other;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Down:
        return TKey::Down;
    default:
        return TKey::Other;
    }
}

}  // namespace vcl::qt
