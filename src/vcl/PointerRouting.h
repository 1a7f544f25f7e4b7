// The pointer on a form's or panel's surface: which drawn control receives it,
// capture until release, and what counts as a click.
#pragma once

#include "Types.h"

namespace vcl {

class TControl;
class TWinControl;

class TPointerRouter {
public:
    explicit TPointerRouter(TWinControl& owner) : owner_(owner) {}
    ~TPointerRouter();
    TPointerRouter(const TPointerRouter&) = delete;
    TPointerRouter& operator=(const TPointerRouter&) = delete;

    // Coordinates are the surface's client coordinates. `shift` holds the
    // modifiers and the buttons held after the event.
    void Press(TMouseButton button, bool doubleClick, int x, int y);
    void Move(TShiftState shift, int x, int y);
    void Release(TMouseButton button, TShiftState shift, int x, int y);

    // Forgets any capture and pending click, as the failure report asks.
    static void ReleaseCapture();

private:
    // The topmost visible, enabled drawn control under a point, else the owner.
    TControl& receiverAt(int x, int y) const;

    TWinControl& owner_;
    // The control pressed keeps the pointer until every button is released.
    TControl* captured_ = nullptr;
    // A press and a release on the same control make a click; the second
    // press of a double click does not.
    bool clickPending_ = false;
};

}  // namespace vcl
