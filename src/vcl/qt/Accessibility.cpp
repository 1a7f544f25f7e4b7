#include "Accessibility.h"

#include "../StdCtrls.h"
#include "SpokenText.h"
#include "Text.h"
#include "Surface.h"

#include <QAccessibleWidget>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

namespace vcl::qt {

namespace {

QAccessible::Role qtRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::Frame:
        return QAccessible::Window;  // a "frame" to AT-SPI
    case TAccessibleRole::Dialog:
        return QAccessible::Dialog;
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

// The role a drawn control is listed with; none for decoration.
std::optional<QAccessible::Role> listedRole(const TGraphicControl& control) {
    switch (control.AccessibleRole()) {
    case TAccessibleRole::None:
        return std::nullopt;
    case TAccessibleRole::Default:
        if (dynamic_cast<const TLabel*>(&control)) return QAccessible::StaticText;
        // A picture tells a listener nothing unless its design names it.
        if (!control.AccessibleName().empty()) return QAccessible::Graphic;
        return std::nullopt;
    default:
        return qtRole(control.AccessibleRole());
    }
}

void report(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

// A drawn control as a screen reader sees it: an interface without a QObject,
// registered with Qt's cache and deleted with its surface's interface.
class DrawnAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    DrawnAccessible(const TGraphicControl& control, QWidget& surface, QAccessible::Role role)
        : control_(control), surface_(surface), role_(role), reported_(current()) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_.window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&surface_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return {surface_.mapToGlobal(QPoint(control_.Left(), control_.Top())), QSize(control_.Width(), control_.Height())};
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !control_.Visible() || !surface_.isVisible();
        state.offscreen = !state.invisible && covered();
        state.disabled = !control_.Enabled();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The text exactly as shown; nothing in it can be selected or edited.
    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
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
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    const TGraphicControl& control() const { return control_; }

    // The name before the text: a client that reads the name on the text
    // events then has the new one.
    void reportChanges() {
        const Snapshot now = current();
        if (now.name != reported_.name) report(QAccessibleEvent(this, QAccessible::NameChanged));
        if (now.text != reported_.text) report(QAccessibleTextUpdateEvent(this, 0, reported_.text, now.text));
        if (now.showing != reported_.showing)
            report(QAccessibleEvent(this, now.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide));
        reported_ = now;
    }

private:
    struct Snapshot {
        QString name;
        QString text;
        bool showing;
    };

    QString shownText() const { return toQString(control_.Caption()); }
    // The design's name, else the words of the text shown.
    QString name() const {
        return control_.AccessibleName().empty() ? spokenText(shownText()) : toQString(control_.AccessibleName());
    }
    // Whether the visible child windows together hide the whole control.
    bool covered() const {
        QRegion uncovered(control_.Left(), control_.Top(), control_.Width(), control_.Height());
        for (const QObject* child : surface_.children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && !widget->isWindow() && widget->isVisibleTo(&surface_)) uncovered -= widget->geometry();
        }
        return uncovered.isEmpty();
    }
    Snapshot current() const {
        const QAccessible::State now = state();
        return {name(), shownText(), !now.invisible && !now.offscreen};
    }

    const TGraphicControl& control_;
    QWidget& surface_;
    QAccessible::Role role_;
    Snapshot reported_;
};

class SurfaceAccessible;

// Every surface interface that Qt holds, for reporting changes.
std::vector<SurfaceAccessible*>& surfaceInterfaces() {
    static std::vector<SurfaceAccessible*> interfaces;
    return interfaces;
}

// A form's or panel's surface: its drawn controls first, in creation order,
// then its child windows, as Qt lists them.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface& surface)
        : QAccessibleWidget(&surface), surface_(surface), reportedName_(QAccessibleWidget::text(QAccessible::Name)) {
        surfaceInterfaces().push_back(this);
    }
    ~SurfaceAccessible() override {
        std::erase(surfaceInterfaces(), this);
        // By id: Qt's cache may have deleted them already, when it goes at exit.
        for (const Created& drawn : created_) QAccessible::deleteAccessibleInterface(drawn.id);
    }

    QAccessible::Role role() const override {
        const TAccessibleRole role = surface_.owner().AccessibleRole();
        if (role != TAccessibleRole::Default) return qtRole(role);
        return surface_.isWindow() ? QAccessible::Window : QAccessible::Pane;
    }
    int childCount() const override { return static_cast<int>(drawn().size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<DrawnAccessible*> listed = drawn();
        if (index < 0) return nullptr;
        if (index < static_cast<int>(listed.size())) return listed[static_cast<std::size_t>(index)];
        return QAccessibleWidget::child(index - static_cast<int>(listed.size()));
    }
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
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* candidate = child(i);
            if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y)) return candidate;
        }
        return nullptr;
    }

    void reportChanges() {
        // Every drawn control is followed from the first report on, whether a
        // client has listed the children yet or not: a warning that shows must
        // be announced to a client that has only watched the window.
        drawn();
        if (surface_.isWindow()) {
            // Qt reports nothing when a window's title changes.
            const QString name = text(QAccessible::Name);
            if (name != reportedName_) report(QAccessibleEvent(&surface_, QAccessible::NameChanged));
            reportedName_ = name;
        }
        for (const Created& drawn : std::vector<Created>(created_)) drawn.accessible->reportChanges();
    }

private:
    // The interfaces of the listed drawn controls, made when first asked for.
    std::vector<DrawnAccessible*> drawn() const {
        std::vector<DrawnAccessible*> listed;
        for (const TGraphicControl* control : surface_.owner().DrawnControls()) {
            const std::optional<QAccessible::Role> role = listedRole(*control);
            if (!role) continue;
            auto found = std::find_if(created_.begin(), created_.end(), [control](const Created& drawn) {
                return &drawn.accessible->control() == control;
            });
            if (found == created_.end()) {
                auto* made = new DrawnAccessible(*control, surface_, *role);
                found = created_.insert(created_.end(), {made, QAccessible::registerAccessibleInterface(made)});
            }
            listed.push_back(found->accessible);
        }
        return listed;
    }

    struct Created {
        DrawnAccessible* accessible;
        QAccessible::Id id;
    };

    Surface& surface_;
    mutable std::vector<Created> created_;
    QString reportedName_;
};

QAccessibleInterface* surfaceInterface(const QString& className, QObject* object) {
    // A surface has no meta-object of its own, so Qt offers it as a QWidget.
    if (className != QLatin1String("QWidget")) return nullptr;
    auto* surface = dynamic_cast<Surface*>(object);
    return surface ? new SurfaceAccessible(*surface) : nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(surfaceInterface); }

void reportAccessibilityChanges() {
    for (SurfaceAccessible* surface : std::vector<SurfaceAccessible*>(surfaceInterfaces())) surface->reportChanges();
}

}  // namespace vcl::qt
