/*
 * Gives screen readers, through Qt's accessibility, the controls the framework draws itself, which
 * have no widget of their own. The installed factory answers Qt's query for a Surface with a
 * SurfaceAccessible, whose children are its drawn controls, then Qt's children of the widget. Each
 * drawn control gets a DrawnAccessible on first listing, registered with Qt's cache and kept by id
 * in its surface's interface until that interface is deleted. A DrawnAccessible exposes the
 * control's name, role, state, screen rectangle and read-only caption text.
 * reportAccessibilityChanges turns the framework's changes into Qt events, finding drawn controls
 * through their parent's surface interface.
 */
#include "Accessibility.h"

#include "NativeWidget.h"
#include "Surface.h"
#include "Text.h"

#include <QAccessibleWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace vcl::qt {

namespace {

// Roles with no entry in the switch, Default and None, fall through to NoRole.
QAccessible::Role qtRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Frame:
        return QAccessible::Window;  // a "frame" to AT-SPI
    case TAccessibleRole::Dialog:
        return QAccessible::Dialog;
    case TAccessibleRole::Pane:
        return QAccessible::Pane;
    case TAccessibleRole::PushButton:
        return QAccessible::PushButton;
    case TAccessibleRole::Text:
        return QAccessible::EditableText;
    case TAccessibleRole::List:
        return QAccessible::List;
    case TAccessibleRole::Label:
        return QAccessible::StaticText;
    case TAccessibleRole::Heading:
        return QAccessible::Heading;
    case TAccessibleRole::StatusBar:
        return QAccessible::StatusBar;
    case TAccessibleRole::Notification:
        return QAccessible::Notification;
    case TAccessibleRole::Image:
        return QAccessible::Graphic;
    case TAccessibleRole::Default:
    case TAccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

// updateAccessibility takes a pointer; the temporary event lives until this call returns.
void report(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

// A drawn control as a screen reader sees it: an interface without a QObject,
// registered with Qt's cache and deleted with its surface's interface.
class DrawnAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // Holds references only: the control and surface must outlive this interface.
    DrawnAccessible(const TGraphicControl& control, QWidget& surface) : control_(control), surface_(surface) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    // The native window of the top-level widget that holds the surface.
    QWindow* window() const override { return surface_.window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt's query runs the installed factory, so the parent is the surface's SurfaceAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&surface_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? toQString(accessibleName(control_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The control's Left and Top are relative to the surface, so they are mapped to screen
    // coordinates; the size is used as is.
    QRect rect() const override {
        return {surface_.mapToGlobal(QPoint(control_.Left(), control_.Top())), QSize(control_.Width(), control_.Height())};
    }
    QAccessible::Role role() const override { return qtRole(accessibleRole(control_)); }
    // Only these three flags are set; every other flag keeps its default.
    QAccessible::State state() const override {
        const TAccessibleState shown = accessibleState(control_);
        QAccessible::State state;
        state.invisible = shown.Invisible;
        state.offscreen = shown.Covered;
        state.disabled = shown.Disabled;
        return state;
    }
    // The text interface is the only extra interface offered; Qt gets null for any other.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The text exactly as shown; nothing in it can be selected or edited.
    QString text(int startOffset, int endOffset) const override {
        // For a caption "Save", offsets 1 and 3 give "av".
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    // The caption is converted again on each call, so the count follows the current caption.
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    // Reports an empty selection at offset 0, matching selectionCount's 0.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // An empty range at the offset with no attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Used by the surface to match interfaces to controls by address.
    const TGraphicControl& control() const { return control_; }

private:
    QString shownText() const { return toQString(control_.Caption()); }

    const TGraphicControl& control_;
    QWidget& surface_;
};

// A form's or panel's surface: its drawn controls first, in creation order,
// then its child windows, as Qt lists them.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface& surface) : QAccessibleWidget(&surface), surface_(surface) {}
    // Deleting through stored pointers could free an interface twice at exit; Qt ignores an id it
    // no longer knows.
    ~SurfaceAccessible() override {
        // By id: Qt's cache may have deleted them already, when it goes at exit.
        for (const Created& drawn : created_) QAccessible::deleteAccessibleInterface(drawn.id);
    }

    // The role comes from the form or panel that owns the surface.
    QAccessible::Role role() const override { return qtRole(accessibleRole(surface_.owner())); }
    // Calling drawn() here also creates interfaces for newly listed controls.
    int childCount() const override { return static_cast<int>(drawn().size()) + QAccessibleWidget::childCount(); }
    // With two drawn controls, index 1 is the second drawn control and index 3 is Qt's child 1.
    QAccessibleInterface* child(int index) const override {
        const std::vector<DrawnAccessible*> listed = drawn();
        if (index < 0) return nullptr;
        if (index < static_cast<int>(listed.size())) return listed[static_cast<std::size_t>(index)];
        return QAccessibleWidget::child(index - static_cast<int>(listed.size()));
    }
    // The inverse of child(): Qt's index for a child window is shifted past the drawn controls,
    // and -1 stays -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<DrawnAccessible*> listed = drawn();
        const auto found = std::find(listed.begin(), listed.end(), child);
        if (found != listed.end()) return static_cast<int>(found - listed.begin());
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + static_cast<int>(listed.size());
    }
    // The topmost visible child at a point on the screen: child windows lie
    // above drawn controls, and the later-created above the earlier.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Walks from the last index down, so child windows are tried before drawn controls and
        // later ones before earlier.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* candidate = child(i);
            // Hidden children are passed over even when the point lies inside their rectangle.
            if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y)) return candidate;
        }
        return nullptr;
    }

    // The interface of a listed drawn control of this surface.
    DrawnAccessible* drawnFor(const TControl& control) const {
        for (DrawnAccessible* listed : drawn())
            if (&listed->control() == &control) return listed;
        return nullptr;
    }

private:
    // The interfaces of the listed drawn controls, made when first asked for.
    std::vector<DrawnAccessible*> drawn() const {
        // Each listed control is looked up in created_ by address; only a control seen for the
        // first time gets a new interface.
        std::vector<DrawnAccessible*> listed;
        for (const TGraphicControl* control : listedDrawnControls(surface_.owner())) {
            auto found = std::find_if(created_.begin(), created_.end(), [control](const Created& drawn) {
                return &drawn.accessible->control() == control;
            });
            if (found == created_.end()) {
                auto* made = new DrawnAccessible(*control, surface_);
                // The new interface is registered at once, and the iterator to the inserted entry
                // is reused below.
                found = created_.insert(created_.end(), {made, QAccessible::registerAccessibleInterface(made)});
            }
            listed.push_back(found->accessible);
        }
        return listed;
    }

    // The pointer is used to match controls; the id is what the destructor deletes by.
    struct Created {
        DrawnAccessible* accessible;
        QAccessible::Id id;
    };

    Surface& surface_;
    // Mutable so const queries such as childCount can create interfaces on first use.
    mutable std::vector<Created> created_;
};

// Qt calls the factory for each object it needs an interface for; null lets Qt make its own.
QAccessibleInterface* surfaceInterface(const QString& className, QObject* object) {
    // A surface has no meta-object of its own, so Qt offers it as a QWidget.
    if (className != QLatin1String("QWidget")) return nullptr;
    // A QWidget that is not a Surface gets Qt's usual interface.
    auto* surface = dynamic_cast<Surface*>(object);
    return surface ? new SurfaceAccessible(*surface) : nullptr;
}

}  // namespace

// Installing the factory is all that is needed; Qt calls it for each new widget.
void installAccessibility() { QAccessible::installFactory(surfaceInterface); }

void reportAccessibilityChanges(std::span<const TAccessibleChange> changes) {
    // No assistive tool is listening, so no event would be used.
    if (!QAccessible::isActive()) return;
    for (const TAccessibleChange& change : changes) {
        // A windowed control has a widget of its own, whose other changes Qt reports itself.
        const auto* windowed = dynamic_cast<const TWinControl*>(change.Control);
        if (windowed) {
            // Qt reports nothing when a window's title changes.
            if (change.Kind == TAccessibleChange::TKind::Name)
                report(QAccessibleEvent(&widgetOf(*windowed), QAccessible::NameChanged));
            continue;
        }
        // A drawn control is reached through its parent's surface interface, which the factory
        // makes on this query.
        auto* surface = dynamic_cast<SurfaceAccessible*>(
            QAccessible::queryAccessibleInterface(&widgetOf(*change.Control->Parent())));
        DrawnAccessible* drawn = surface ? surface->drawnFor(*change.Control) : nullptr;
        // Changes to controls the surface does not list are dropped.
        if (!drawn) continue;
        switch (change.Kind) {
        case TAccessibleChange::TKind::Name:
            report(QAccessibleEvent(drawn, QAccessible::NameChanged));
            break;
        case TAccessibleChange::TKind::Text:
            // The whole text is reported replaced from position 0, old text by new.
            report(QAccessibleTextUpdateEvent(drawn, 0, toQString(change.Before), toQString(change.After)));
            break;
        case TAccessibleChange::TKind::Shown:
            report(QAccessibleEvent(drawn, QAccessible::ObjectShow));
            break;
        case TAccessibleChange::TKind::Hidden:
            report(QAccessibleEvent(drawn, QAccessible::ObjectHide));
            break;
        }
    }
}

}  // namespace vcl::qt
