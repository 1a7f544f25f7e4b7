/*
 * Routes the pointer on one surface to the drawn control under it, or to the surface itself. Press
 * captures the receiver. Move goes to it while a button stays held. Release ends the capture once
 * no button remains and clicks when press and release hit the same drawn control. The file-level
 * capturing pointer shares capture across all routers.
 */
#include "PointerRouting.h"

#include "Controls.h"

namespace vcl {

namespace {

constexpr unsigned kButtons = ssLeft | ssRight | ssMiddle;

// At most one surface holds the pointer at a time.
TPointerRouter* capturing = nullptr;

}  // namespace

TPointerRouter::~TPointerRouter() {
    // A destroyed router must not stay as the capturing one.
    if (capturing == this) capturing = nullptr;
}

void TPointerRouter::ReleaseCapture() {
    if (!capturing) return;
    capturing->captured_ = nullptr;
    capturing->clickPending_ = false;
    capturing = nullptr;
}

TControl& TPointerRouter::receiverAt(int x, int y) const {
    TGraphicControl* drawn = owner_.DrawnControlAt(x, y);
    return drawn ? static_cast<TControl&>(*drawn) : owner_;
}

void TPointerRouter::Press(TMouseButton button, bool doubleClick, int x, int y) {
    // A press on another surface drops that surface's capture and pending click.
    if (capturing && capturing != this) ReleaseCapture();
    capturing = this;
    captured_ = &receiverAt(x, y);
    clickPending_ = !doubleClick && button == TMouseButton::mbLeft;
}

void TPointerRouter::Move(TShiftState shift, int x, int y) {
    const bool held = (shift & kButtons) != 0;
    TControl& receiver = (captured_ && held) ? *captured_ : receiverAt(x, y);
    // A drawn control gets its own coordinates; the surface its client ones.
    if (&receiver == &owner_) receiver.MouseMove(shift, x, y);
    else receiver.MouseMove(shift, x - receiver.Left(), y - receiver.Top());
}

void TPointerRouter::Release(TMouseButton button, TShiftState shift, int x, int y) {
    TControl* pressed = captured_;
    const bool click = clickPending_ && button == TMouseButton::mbLeft;
    // Releasing the left button while the right is still held keeps the capture.
    if ((shift & kButtons) == 0) {
        captured_ = nullptr;
        if (capturing == this) capturing = nullptr;
    }
    clickPending_ = false;
    // Click only for a single left press on a drawn control, released over that same control; the
    // surface itself gets none here.
    if (click && pressed && pressed != &owner_ && &receiverAt(x, y) == pressed) pressed->Click();
}

}  // namespace vcl
