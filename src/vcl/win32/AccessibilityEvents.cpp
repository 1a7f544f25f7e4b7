/*
 * Tells screen readers of accessibility changes as WinEvents. Each change is first tested as a
 * drawn control, then as a windowed one. A drawn control is announced on its parent window's
 * client object by its child ID, with one event for each kind of change. A windowed control is
 * announced only when its name changes, on the window's own object. A change whose control has no
 * window, or no child ID, is dropped without a word.
 */
#include "AccessibilityEvents.h"

#include "../Controls.h"
#include "AccessibleProperties.h"
#include "NativeWindow.h"
#include "SurfaceAccessible.h"

#include <oleacc.h>

namespace vcl::win32 {

namespace {

// Null when the control's handle is not a WindowRecord, so no window is known to announce on.
HWND windowOf(const TWinControl& control) {
    const auto* record = dynamic_cast<const WindowRecord*>(&control.Handle());
    return record ? record->window() : nullptr;
}

void announceDrawn(const TGraphicControl& drawn, TAccessibleChange::TKind kind) {
    const HWND surface = windowOf(*drawn.Parent());
    const long child = drawnChildId(drawn);
    // A zero child ID would be CHILDID_SELF and speak of the whole surface, so nothing is told.
    if (!surface || !child) return;
    const auto announce = [surface, child](DWORD event) { NotifyWinEvent(event, surface, OBJID_CLIENT, child); };
    switch (kind) {
    // Each kind maps to one WinEvent, except Shown, which may send two.
    case TAccessibleChange::TKind::Name:
        announce(EVENT_OBJECT_NAMECHANGE);
        break;
    case TAccessibleChange::TKind::Text:
        announce(EVENT_OBJECT_VALUECHANGE);
        break;
    case TAccessibleChange::TKind::Shown:
        announce(EVENT_OBJECT_SHOW);
        // A notification is spoken by itself when it comes into view:
        // screen readers speak an alert when told of it.
        if (msaaRole(accessibleRole(drawn)) == ROLE_SYSTEM_ALERT) announce(EVENT_SYSTEM_ALERT);
        break;
    case TAccessibleChange::TKind::Hidden:
        announce(EVENT_OBJECT_HIDE);
        break;
    }
}

}  // namespace

void announceAccessibilityChanges(std::span<const TAccessibleChange> changes) {
    for (const TAccessibleChange& change : changes) {
        if (const auto* drawn = dynamic_cast<const TGraphicControl*>(change.Control)) {
            // A drawn control without a parent has no surface to announce on, so it is skipped.
            if (drawn->Parent()) announceDrawn(*drawn, change.Kind);
        } else if (const auto* windowed = dynamic_cast<const TWinControl*>(change.Control)) {
            // Told on the window's own object, where screen readers read a
            // window's title.
            if (const HWND window = windowOf(*windowed); window && change.Kind == TAccessibleChange::TKind::Name)
                NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_WINDOW, CHILDID_SELF);
        }
    }
}

}  // namespace vcl::win32
