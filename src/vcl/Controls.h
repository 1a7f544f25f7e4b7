// Controls: drawn controls paint on their parent's surface; windowed controls
// are child windows, always above the drawn ones.
#pragma once

#include "AccessibleRole.h"
#include "Canvas.h"
#include "Cp1251.h"
#include "PointerRouting.h"
#include "Types.h"
#include "WidgetSet.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vcl {

class TWinControl;

// What screen readers were last told of a control (see Accessibility.h).
struct TAccessibleSnapshot {
    bool Taken = false;
    AnsiString Name;
    AnsiString Text;
    bool Showing = false;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// A key pressed, with the modifiers held; setting Key to None uses it up.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

class TControl : public TObject {
public:
    TControl(TWinControl* parent, std::string_view name);

    const AnsiString& Name() const { return name_; }
    TWinControl* Parent() const { return parent_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const TBounds& Bounds() const { return bounds_; }
    // Sizes are brought within Constraints.
    void SetBounds(TBounds bounds);
    void SetTop(int top);
    void SetHeight(int height);

    const TSizeConstraints& Constraints() const { return constraints_; }
    void SetConstraints(TSizeConstraints constraints);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const AnsiString& Caption() const { return caption_; }
    // Setting the text already shown changes nothing and repaints nothing.
    void SetCaption(std::string_view caption);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // How a screen reader presents the control; an empty name leaves it to
    // the caption.
    TAccessibleRole AccessibleRole() const { return accessibleRole_; }
    const AnsiString& AccessibleName() const { return accessibleName_; }
    void SetAccessibility(TAccessibleRole role, std::string_view name);
    // The role the control's kind gives it, where its design gives none.
    virtual TAccessibleRole KindAccessibleRole() const { return TAccessibleRole::None; }
    TAccessibleSnapshot& ReportedToScreenReaders() const { return reported_; }

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;

    // Input as the framework routes it; each handler runs through the
    // application's failure report.
    void Click();
    void MouseMove(TShiftState shift, int x, int y);

protected:
    virtual void BoundsChanged(const TBounds& /*old*/) {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void CaptionChanged() {}
    virtual void AppearanceChanged() {}
    virtual void AccessibilityChanged() {}

private:
    TBounds constrained(TBounds bounds) const;

    TWinControl* parent_;
    AnsiString name_;
    TBounds bounds_;
    TSizeConstraints constraints_;
    TAnchors anchors_ = akLeft | akTop;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString caption_;
    TFont font_;
    TColor color_ = clBtnFace;
    TAccessibleRole accessibleRole_ = TAccessibleRole::Default;
    AnsiString accessibleName_;
    mutable TAccessibleSnapshot reported_;
};

// A control without a window of its own, painted by its parent.
class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    // Paints the control in its place in the parent's coordinates; the
    // canvas is clipped to that place.
    virtual void Paint(TCanvas& canvas) const = 0;
    // Whether Paint fills every pixel of the control's place.
    virtual bool Opaque() const { return false; }

protected:
    void BoundsChanged(const TBounds& old) override;
    void VisibleChanged() override { Invalidate(); }
    void CaptionChanged() override { Invalidate(); }
    void AppearanceChanged() override { Invalidate(); }
    void Invalidate() const;
};

// A control with a window of its own; it owns its child controls.
class TWinControl : public TControl {
public:
    TWinControl(TWinControl* parent, std::string_view name, std::unique_ptr<TNativeWindow> native);
    ~TWinControl() override;

    TNativeWindow& Handle() const { return *native_; }

    // Takes ownership of a child control created with this as its parent.
    template <class Control, class... Args>
    Control* Add(std::string_view name, Args&&... args) {
        auto control = std::make_unique<Control>(this, name, std::forward<Args>(args)...);
        Control* raw = control.get();
        adopt(std::move(control));
        return raw;
    }

    // The children, in creation order.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    // The drawn children, in creation order (the order they are painted in).
    const std::vector<TGraphicControl*>& DrawnControls() const { return drawn_; }
    // The topmost visible, enabled drawn child at a point, if any.
    TGraphicControl* DrawnControlAt(int x, int y) const;

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // Whether Tab stops here (buttons and text boxes); any control that is
    // shown and enabled can take the focus from the arrow keys.
    virtual bool TabStop() const { return false; }
    // Shown and enabled, and so are all its parents up to the form.
    bool CanFocus() const;

    // Runs first when a key is pressed while the control has the focus, and
    // for a form that previews keys, before any of its controls' own.
    TKeyEvent OnKeyDown;

    // Input from the platform: a key pressed while the control has the focus,
    // with the modifiers held. It goes to the form's OnKeyDown if the form
    // previews keys, then to the control's; a key neither used up keeps the
    // framework's meaning: Tab and Shift+Tab move the focus along the form's
    // tab stops, and any other key counts only with no modifier held and goes
    // to KeyDown. False leaves the key to the platform.
    bool KeyPressed(TKey key, TShiftState shift);
    // A key pressed with no modifier: false leaves it to the platform.
    virtual bool KeyDown(TKey key);
    // From the platform: the control has taken the keyboard focus; its form
    // gives it back the focus whenever the form is activated again.
    void FocusReceived();
    // On a form's or panel's surface: the pointer, routed to the drawn controls.
    TPointerRouter& Pointer() { return pointer_; }
    // Paints the surface's parts `dirty`: its colour and frame, then the
    // drawn controls in creation order, each clipped to its place, leaving
    // out those that opaque controls drawn later hide there.
    void PaintSurface(TCanvas& canvas, std::span<const TBounds> dirty) const;

protected:
    void BoundsChanged(const TBounds& old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void AppearanceChanged() override;
    void AccessibilityChanged() override;
    // Paints the surface beneath the drawn controls: by default its colour.
    virtual void PaintBackground(TCanvas& canvas) const;

private:
    // Runs OnKeyDown, unless the key is used up already.
    void runKeyDown(TKey& key, TShiftState shift);
    void adopt(std::unique_ptr<TControl> control);
    // Keeps the children's distances to the anchored edges after a change of
    // the client area from oldWidth × oldHeight to the current size.
    void AlignChildren(int oldWidth, int oldHeight);

    std::unique_ptr<TNativeWindow> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TGraphicControl*> drawn_;
    int tabOrder_ = -1;
    TPointerRouter pointer_{*this};
};

}  // namespace vcl
