#include "AccessibleProperties.h"

#include <oleacc.h>

namespace vcl::win32 {

long msaaRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Dialog:
        // As Windows' own dialog boxes present their client area: a screen
        // reader then reads the box's contents when it appears.
        return ROLE_SYSTEM_DIALOG;
    case TAccessibleRole::Pane:
        return ROLE_SYSTEM_PANE;
    case TAccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Text:
        return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::List:
        return ROLE_SYSTEM_LIST;
    case TAccessibleRole::Label:
    case TAccessibleRole::Heading:
        // Active Accessibility has no role for a heading.
        return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::StatusBar:
        return ROLE_SYSTEM_STATUSBAR;
    case TAccessibleRole::Notification:
        // A warning that stands by itself, spoken when it is announced.
        return ROLE_SYSTEM_ALERT;
    case TAccessibleRole::Image:
        return ROLE_SYSTEM_GRAPHIC;
    case TAccessibleRole::Frame:
    case TAccessibleRole::Default:
    case TAccessibleRole::None:
        break;
    }
    return ROLE_SYSTEM_CLIENT;
}

long msaaState(const TAccessibleState& state) {
    long bits = 0;
    if (state.Invisible) bits |= STATE_SYSTEM_INVISIBLE;
    if (state.Covered) bits |= STATE_SYSTEM_OFFSCREEN;
    if (state.Disabled) bits |= STATE_SYSTEM_UNAVAILABLE;
    return bits;
}

}  // namespace vcl::win32
