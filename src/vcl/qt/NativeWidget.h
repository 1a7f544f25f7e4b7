// A framework control's native window as a Qt widget: what every kind does
// the same way.
#pragma once

#include "../Controls.h"
#include "ControlInput.h"
#include "Style.h"
#include "Text.h"

#include <QWidget>
#include <memory>

namespace vcl::qt {

// The widget behind a native window of this back end.
class WidgetHolder {
public:
    virtual ~WidgetHolder() = default;
    virtual QWidget& widget() const = 0;
};

// The widget behind a windowed control; for the back end and the toolkit's tests.
QWidget& widgetOf(const TWinControl& control);
QWidget& widgetOf(TNativeWindow& native);

inline Qt::FocusReason focusReasonOf(TFocusReason reason) {
    switch (reason) {
    case TFocusReason::Backward:
        return Qt::BacktabFocusReason;
    case TFocusReason::Activation:
        return Qt::ActiveWindowFocusReason;
    case TFocusReason::Forward:
        break;
    }
    return Qt::TabFocusReason;
}

template <class Interface, class Widget>
class NativeWidget : public Interface, public WidgetHolder {
public:
    NativeWidget(TWinControl& owner, std::unique_ptr<Widget> widget, std::string_view name)
        : widget_(std::move(widget)) {
        new ControlInput(owner, *widget_);
        widget_->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        // Pointer input over a child window is that control's alone; Qt would
        // otherwise hand what the child ignores to the parent's surface beneath.
        if (!widget_->isWindow()) widget_->setAttribute(Qt::WA_NoMousePropagation);
    }

    QWidget& widget() const override { return *widget_; }
    Widget& typed() const { return *widget_; }

    void SetBounds(const TBounds& bounds) override {
        widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    }
    void SetVisible(bool visible) override { widget_->setVisible(visible); }
    void SetEnabled(bool enabled) override {
        widget_->setEnabled(enabled);
        // A disabled child window passes the pointer to what lies beneath it:
        // Qt's hit-testing then skips it and the surface gets the event.
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
    }
    void SetAppearance(const TFont& font, TColor color) override {
        widget_->setFont(fontOf(font));
        applyColours(*widget_, color, font.Color);
    }
    // Qt's own interfaces for buttons and text boxes read the widget's name.
    void SetAccessibleName(std::string_view name) override { widget_->setAccessibleName(toQString(name)); }
    void Invalidate(const TBounds& area) override { widget_->update(area.Left, area.Top, area.Width, area.Height); }
    void SetFocus(TFocusReason reason) override { widget_->setFocus(focusReasonOf(reason)); }

private:
    std::unique_ptr<Widget> widget_;
};

}  // namespace vcl::qt
