// Windows' input in the framework's terms.
#pragma once

#include "../Types.h"

#include "WindowsApi.h"

namespace vcl::win32 {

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

// The framework's key for a key pressed with no modifier; Other for anything else.
inline TKey keyOf(WPARAM virtualKey) {
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return TKey::Other;
    switch (virtualKey) {
    case VK_RETURN:
        return TKey::Enter;
    case VK_LEFT:
        return TKey::Left;
    case VK_UP:
        return TKey::Up;
    case VK_RIGHT:
        return TKey::Right;
    case VK_DOWN:
        return TKey::Down;
    default:
        return TKey::Other;
    }
}

}  // namespace vcl::win32
