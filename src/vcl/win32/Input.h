// Windows' input in the framework's terms: translations only; what a key or
// a click means is the framework's.
#pragma once

#include "../Types.h"

#include "WindowsApi.h"

namespace vcl::win32 {

// The modifier keys held now, read from the keyboard.
inline unsigned heldModifiers() {
    unsigned state = ssNone;
    if (GetKeyState(VK_SHIFT) < 0) state |= ssShift;
    if (GetKeyState(VK_MENU) < 0) state |= ssAlt;
    if (GetKeyState(VK_CONTROL) < 0) state |= ssCtrl;
    return state;
}

// From a mouse message's key flags, with Alt read from the keyboard.
inline TShiftState shiftStateOf(WPARAM flags) {
    unsigned state = ssNone;
    if (flags & MK_SHIFT) state |= ssShift;
    if (GetKeyState(VK_MENU) < 0) state |= ssAlt;
    if (flags & MK_CONTROL) state |= ssCtrl;
    if (flags & MK_LBUTTON) state |= ssLeft;
    if (flags & MK_RBUTTON) state |= ssRight;
    if (flags & MK_MBUTTON) state |= ssMiddle;
    return TShiftState(state);
}

// A letter key's virtual key is its Latin capital under any keyboard layout.
inline TKey keyOf(WPARAM virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return letterKey(static_cast<char>(virtualKey));
    switch (virtualKey) {
    case VK_RETURN:
        return TKey::Enter;
    case VK_ESCAPE:
        return TKey::Escape;
    case VK_F3:
        return TKey::F3;
    case VK_LEFT:
        return TKey::Left;
    case VK_UP:
        return TKey::Up;
    case VK_RIGHT:
        return TKey::Right;
    case VK_DOWN:
        return TKey::Down;
    case VK_TAB:
        return TKey::Tab;
    default:
        return TKey::Other;
    }
}

}  // namespace vcl::win32
