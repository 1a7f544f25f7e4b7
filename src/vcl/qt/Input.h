// Qt's input in the framework's terms: translations only; what a key or a
// click means is the framework's.
#pragma once

#include "../Types.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vcl::qt {

// The modifiers held; the keypad's flag is no modifier.
inline unsigned modifiersOf(Qt::KeyboardModifiers modifiers) {
    unsigned state = ssNone;
    if (modifiers & Qt::ShiftModifier) state |= ssShift;
    if (modifiers & Qt::AltModifier) state |= ssAlt;
    if (modifiers & Qt::ControlModifier) state |= ssCtrl;
    if (modifiers & Qt::MetaModifier) state |= ssMeta;
    if (modifiers & Qt::GroupSwitchModifier) state |= ssAltGr;
    return state;
}

inline TShiftState shiftStateOf(const QMouseEvent& event) {
    unsigned state = modifiersOf(event.modifiers());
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

// The framework's key; Qt reports Shift+Tab as a key of its own. With Ctrl
// held, Qt on X11 names a letter key by its Latin letter under any layout.
inline TKey keyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return letterKey(static_cast<char>('A' + (key - Qt::Key_A)));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Escape:
        return TKey::Escape;
    case Qt::Key_F3:
        return TKey::F3;
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Down:
        return TKey::Down;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TKey::Tab;
    default:
        return TKey::Other;
    }
}

inline TShiftState keyShiftStateOf(const QKeyEvent& event) {
    const unsigned state = modifiersOf(event.modifiers());
    return TShiftState(event.key() == Qt::Key_Backtab ? state | ssShift : state);
}

}  // namespace vcl::qt
