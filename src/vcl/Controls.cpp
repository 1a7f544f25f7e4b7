/*
 * Implements the control tree. Each TControl setter calls a virtual hook: bounds, visibility,
 * enabling and caption only on a real change, font, colour and accessibility every time. A drawn
 * control answers a hook by invalidating its place on the parent's native window, while a windowed
 * control passes it to its own native window and lays out its children again after a resize. A
 * windowed control owns its children and also keeps the drawn ones in a second list, searched from
 * the top for hits and painted from the bottom. A key goes through form preview, OnKeyDown, Tab
 * navigation and KeyDown, in that order.
 */
#include "Controls.h"

#include "Application.h"
#include "Focus.h"
#include "Forms.h"
#include "Region.h"

#include <algorithm>
#include <iterator>

namespace vcl {

namespace {

// A limit of zero or less means none. The maximum is applied first, so a minimum above the maximum
// wins: value 50, minimum 80, maximum 60 gives 60, then 80.
int clampSide(int value, int minimum, int maximum) {
    if (maximum > 0 && value > maximum) value = maximum;
    if (minimum > 0 && value < minimum) value = minimum;
    return value;
}

}  // namespace

TControl::TControl(TWinControl* parent, std::string_view name) : parent_(parent), name_(name) {}

TBounds TControl::constrained(TBounds bounds) const {
    bounds.Width = clampSide(bounds.Width, constraints_.MinWidth, constraints_.MaxWidth);
    bounds.Height = clampSide(bounds.Height, constraints_.MinHeight, constraints_.MaxHeight);
    return bounds;
}

void TControl::SetBounds(TBounds bounds) {
    bounds = constrained(bounds);
    // Bounds that are the same after clamping return here, so no hook runs and nothing is
    // repainted or laid out again.
    if (bounds.Left == bounds_.Left && bounds.Top == bounds_.Top && bounds.Width == bounds_.Width &&
        bounds.Height == bounds_.Height)
        return;
    const TBounds old = bounds_;
    bounds_ = bounds;
    BoundsChanged(old);
}

void TControl::SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }

void TControl::SetHeight(int height) { SetBounds({bounds_.Left, bounds_.Top, bounds_.Width, height}); }

// Reapplies the current bounds so the new limits hold at once; BoundsChanged runs only if the
// clamp changed a size.
void TControl::SetConstraints(TSizeConstraints constraints) {
    constraints_ = constraints;
    SetBounds(bounds_);
}

void TControl::SetAlign(TAlign align) { align_ = align; }

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::SetCaption(std::string_view caption) {
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    AppearanceChanged();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    AppearanceChanged();
}

void TControl::SetAccessibility(TAccessibleRole role, std::string_view name) {
    accessibleRole_ = role;
    accessibleName_ = name;
    AccessibilityChanged();
}

void TControl::Click() {
    // Going through runHandler gets the failure report and the accessibility report after the
    // outermost handler.
    if (OnClick) runHandler([this] { OnClick(this); });
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) runHandler([&] { OnMouseMove(this, shift, x, y); });
}

void TGraphicControl::BoundsChanged(const TBounds& old) {
    // The old and the new place both need painting.
    if (!Parent()) return;
    Parent()->Handle().Invalidate(old);
    Parent()->Handle().Invalidate(Bounds());
}

void TGraphicControl::Invalidate() const {
    if (Parent()) Parent()->Handle().Invalidate(Bounds());
}

TWinControl::TWinControl(TWinControl* parent, std::string_view name, std::unique_ptr<TNativeWindow> native)
    : TControl(parent, name), native_(std::move(native)) {}

TWinControl::~TWinControl() = default;

void TWinControl::adopt(std::unique_ptr<TControl> control) {
    // drawn_ holds non-owning pointers into controls_, which owns every child; both keep creation
    // order.
    if (auto* drawn = dynamic_cast<TGraphicControl*>(control.get())) drawn_.push_back(drawn);
    controls_.push_back(std::move(control));
}

TGraphicControl* TWinControl::DrawnControlAt(int x, int y) const {
    // Searching from the back finds the last-created match, which is painted last and so lies on
    // top.
    const auto hit = std::find_if(drawn_.rbegin(), drawn_.rend(), [x, y](const TGraphicControl* c) {
        return c->Visible() && c->Enabled() && c->Bounds().Contains(x, y);
    });
    return hit == drawn_.rend() ? nullptr : *hit;
}

// Example: the client area grows from 400×300 to 500×300, so dx = 100. A child anchored left and
// right gets 100 wider, one anchored right only moves 100 right, and one anchored left only stays
// put. alClient ignores the anchors and fills the whole client area.
void TWinControl::AlignChildren(int oldWidth, int oldHeight) {
    const int dx = Width() - oldWidth;
    const int dy = Height() - oldHeight;
    for (const auto& child : controls_) {
        TBounds b = child->Bounds();
        if (child->Align() == TAlign::alClient) {
            b = {0, 0, Width(), Height()};
        } else {
            const TAnchors a = child->Anchors();
            if ((a & akLeft) && (a & akRight)) b.Width += dx;
            else if (a & akRight) b.Left += dx;
            if ((a & akTop) && (a & akBottom)) b.Height += dy;
            else if (a & akBottom) b.Top += dy;
        }
        child->SetBounds(b);
    }
}

void TWinControl::BoundsChanged(const TBounds& old) {
    native_->SetBounds(Bounds());
    // A move alone leaves the children as they are, since their bounds are relative to this
    // control.
    if (old.Width != Width() || old.Height != Height()) AlignChildren(old.Width, old.Height);
}

void TWinControl::VisibleChanged() { native_->SetVisible(Visible()); }

// A disabled child window passes the pointer to what lies beneath it; the
// back end sees to that.
void TWinControl::EnabledChanged() { native_->SetEnabled(Enabled()); }

void TWinControl::AppearanceChanged() { native_->SetAppearance(Font(), Color()); }

// Platforms' own accessibility for buttons and text boxes reads the window's name.
void TWinControl::AccessibilityChanged() { native_->SetAccessibleName(AccessibleName()); }

bool TWinControl::CanFocus() const {
    // Enabling is checked at every level, the form included; visibility is checked only where a
    // parent exists.
    for (const TWinControl* control = this; control; control = control->Parent()) {
        if (!control->Enabled()) return false;
        // A form's own visibility does not count: a control of a form about to
        // be shown can take the focus.
        if (control->Parent() && !control->Visible()) return false;
    }
    return true;
}

void TWinControl::runKeyDown(TKey& key, TShiftState shift) {
    if (OnKeyDown && key != TKey::None) runHandler([&] { OnKeyDown(this, key, shift); });
}

bool TWinControl::KeyPressed(TKey key, TShiftState shift) {
    // Keys that mean something to the whole window (Ctrl+F, Esc) reach a
    // previewing form whichever control has the focus.
    if (TForm* form = formOf(*this); form && form != this && form->KeyPreview())
        form->runKeyDown(key, shift);
    // If the form's handler set the key to None, runKeyDown skips the control's handler and the
    // key counts as handled.
    runKeyDown(key, shift);
    if (key == TKey::None) return true;
    // Bits of the shift state beyond these five modifiers are ignored from here on.
    const unsigned modifiers = shift & (ssShift | ssAlt | ssCtrl | ssMeta | ssAltGr);
    // Tab alone moves forward and Shift+Tab moves back; Ctrl+Tab and the like fall through, fail
    // the check below and go to the platform.
    if (key == TKey::Tab && (modifiers & ~unsigned{ssShift}) == 0) {
        selectNextTabStop(*this, modifiers == 0);
        return true;
    }
    return modifiers == 0 && KeyDown(key);
}

bool TWinControl::KeyDown(TKey) { return false; }

void TWinControl::FocusReceived() {
    // The form itself taking the focus does not become its own active control.
    if (TForm* form = formOf(*this); form && form != this) form->SetActiveControl(this);
}

void TWinControl::PaintBackground(TCanvas& canvas) const { canvas.FillRect({0, 0, Width(), Height()}, Color()); }

void TWinControl::PaintSurface(TCanvas& canvas, std::span<const TBounds> dirty) const {
    PaintBackground(canvas);
    for (auto it = drawn_.begin(); it != drawn_.end(); ++it) {
        const TGraphicControl* control = *it;
        if (!control->Visible()) continue;
        // Skipped where opaque controls drawn later hide all of it that the
        // paint needs: a status change repaints the stripe, not the picture.
        std::vector<TBounds> needed;
        // Example: a picture with an opaque stripe drawn later over its bottom, and a dirty part
        // lying wholly inside the stripe. The part shared with the picture is then subtracted
        // away, so the picture is skipped.
        for (const TBounds& part : dirty)
            if (const TBounds shared = intersection(part, control->Bounds()); !shared.Empty()) needed.push_back(shared);
        for (auto later = std::next(it); later != drawn_.end() && !needed.empty(); ++later)
            if ((*later)->Visible() && (*later)->Opaque()) needed = subtract(needed, (*later)->Bounds());
        if (needed.empty()) continue;
        canvas.PushClip(control->Bounds());
        control->Paint(canvas);
        canvas.PopClip();
    }
}

}  // namespace vcl
