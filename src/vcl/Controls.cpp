#include "Controls.h"

#include "Handlers.h"
#include "qt/Style.h"

#include <QWidget>
#include <algorithm>

namespace vcl {

namespace {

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
    if (bounds.Left == bounds_.Left && bounds.Top == bounds_.Top && bounds.Width == bounds_.Width &&
        bounds.Height == bounds_.Height)
        return;
    const TBounds old = bounds_;
    bounds_ = bounds;
    BoundsChanged(old);
}

void TControl::SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }

void TControl::SetHeight(int height) { SetBounds({bounds_.Left, bounds_.Top, bounds_.Width, height}); }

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
    if (OnClick) runHandler([this] { OnClick(this); });
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) runHandler([&] { OnMouseMove(this, shift, x, y); });
}

void TGraphicControl::BoundsChanged(const TBounds&) {
    // The old and the new place both need painting; repainting the parent covers both.
    if (Parent()) Parent()->Handle()->update();
}

void TGraphicControl::Invalidate() const {
    if (Parent()) Parent()->Handle()->update(Left(), Top(), Width(), Height());
}

TWinControl::TWinControl(TWinControl* parent, std::string_view name, std::unique_ptr<QWidget> widget)
    : TControl(parent, name), widget_(std::move(widget)) {
    widget_->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // Pointer input over a child window is that control's alone; Qt would
    // otherwise hand what the child ignores to the parent's surface beneath.
    if (parent) widget_->setAttribute(Qt::WA_NoMousePropagation);
}

TWinControl::~TWinControl() = default;

void TWinControl::adopt(std::unique_ptr<TControl> control) {
    if (auto* drawn = dynamic_cast<TGraphicControl*>(control.get())) drawn_.push_back(drawn);
    controls_.push_back(std::move(control));
}

TGraphicControl* TWinControl::DrawnControlAt(int x, int y) const {
    const auto hit = std::find_if(drawn_.rbegin(), drawn_.rend(), [x, y](const TGraphicControl* c) {
        return c->Visible() && c->Enabled() && x >= c->Left() && x < c->Left() + c->Width() &&
               y >= c->Top() && y < c->Top() + c->Height();
    });
    return hit == drawn_.rend() ? nullptr : *hit;
}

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
    widget_->setGeometry(Left(), Top(), Width(), Height());
    if (old.Width != Width() || old.Height != Height()) AlignChildren(old.Width, old.Height);
}

void TWinControl::VisibleChanged() { widget_->setVisible(Visible()); }

void TWinControl::EnabledChanged() {
    widget_->setEnabled(Enabled());
    // A disabled child window passes the pointer to what lies beneath it.
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled());
}

void TWinControl::AppearanceChanged() {
    widget_->setFont(qt::fontOf(Font()));
    qt::applyColours(*widget_, Color(), Font().Color);
}

// Qt's own interfaces for buttons and text boxes read the widget's name.
void TWinControl::AccessibilityChanged() { widget_->setAccessibleName(qt::toQString(AccessibleName())); }

}  // namespace vcl
