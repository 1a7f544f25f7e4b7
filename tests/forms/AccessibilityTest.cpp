// What a screen reader sees of both windows in each state, and what it is
// told when something changes.
#include "vcl/qt/NativeWidget.h"
#include "About.h"
#include "SectionTable.h"
#include "WindowFixture.h"
#include "vcl/Application.h"

#include <QAccessible>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

using vcl::operator""_cp1251;

namespace {

// Turns a cp1251-encoded string into a QString through the layer's own conversion.
QString text(std::string_view cp1251) { return vcl::qt::toQString(cp1251); }

// The status line's shown text has spaced-out letters; the rows below expect its accessible name
// to be the phrase without those spaces.
const QString kDefaultStatus = text("С д е л а н о   в   Р о с с и и"_cp1251);
const QString kDesignedCaption = text("Kvarzel Slang Dictionary aka проект Зенобар v1.0"_cp1251);
const QString kTitle = text("СЛОВАРЬ КОМПЬЮТЕРНОГО СЛЕНГА"_cp1251);
const QString kWarningText = text("Текст не может быть отображен. Возможно, поврежден текстовый архив или ваша система "
                                  "имеет нестандартные настройки. Перезапустите словарь!"_cp1251);
// A point over the title label (Label1) in the main window's coordinates.
constexpr QPoint kOnTitle{100, 30};

// One event as a screen reader would get it: what changed, on what object,
// with the object's name at that moment.
struct Event {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    // `removed` and `inserted` are filled only for TextUpdated events and stay empty for every
    // other kind.
    QString removed{};
    QString inserted{};
    // The comparison covers all five fields, so expected lists must match the order, roles and
    // texts exactly.
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
    return out << "{event " << std::hex << event.type << std::dec << ", role " << event.role << ", \""
               << event.name.toStdString() << "\", -\"" << event.removed.toStdString() << "\" +\""
               << event.inserted.toStdString() << "\"}";
}

// Global because QAccessible::installUpdateHandler takes a plain function, which cannot capture;
// the fixture clears it for each test.
std::vector<Event> recorded;

// Keeps what the layer itself reports (drawn controls and window names) and
// focus changes; Qt's own events for widgets are its business.
void record(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (!source) return;
    // A drawn control's interface has no QObject behind it, which tells it apart from a widget.
    const bool drawn = source->object() == nullptr;
    const bool windowName = event->type() == QAccessible::NameChanged && source->object() &&
                            source->object()->isWidgetType() && static_cast<QWidget*>(source->object())->isWindow();
    // The name is read when the event arrives, so a later rename does not change what was
    // recorded.
    Event seen{event->type(), source->role(), source->text(QAccessible::Name)};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        seen.removed = update->textRemoved();
        seen.inserted = update->textInserted();
    }
    if (drawn || windowName || event->type() == QAccessible::Focus) recorded.push_back(seen);
}

// Whether the object is shown to a sighted user, as AT-SPI's "showing" says.
bool showing(QAccessibleInterface* object) {
    const QAccessible::State state = object->state();
    return !state.invisible && !state.offscreen;
}

class AccessibilityTest : public MainWindowTest {
protected:
    AccessibilityTest() {
        // Activating the platform accessibility makes Qt deliver update events. The destructor
        // undoes the handler first and then the activation, the reverse order.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
        recorded.clear();
    }
    ~AccessibilityTest() override {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // A control's interface: a widget's own, or the drawn control's entry
    // among its surface's children, found by its place on the screen.
    static QAccessibleInterface* find(const vcl::TControl& control) {
        if (const auto* windowed = dynamic_cast<const vcl::TWinControl*>(&control))
            return QAccessible::queryAccessibleInterface(&vcl::qt::widgetOf(*windowed));
        QWidget* surface = (&vcl::qt::widgetOf(*control.Parent()));
        const QRect place(surface->mapToGlobal(QPoint(control.Left(), control.Top())),
                          QSize(control.Width(), control.Height()));
        QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(surface);
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* child = parent->child(i); !child->object() && child->rect() == place) return child;
        return nullptr;
    }

    struct Row {
        const char* object;
        const vcl::TControl& control;
        QAccessible::Role role;
        QString name;
        // An empty value skips the text check, so a row cannot assert that the shown text is
        // empty.
        QString shownText;  // through the text interface; empty where it has none
        bool showing;
    };

    void expectTree(const char* state, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            const std::string where = std::string(state) + ", " + row.object;
            QAccessibleInterface* object = find(row.control);
            // An ASSERT here returns from expectTree only, and the remaining rows go unchecked.
            ASSERT_NE(object, nullptr) << where;
            EXPECT_EQ(object->role(), row.role) << where;
            EXPECT_EQ(object->text(QAccessible::Name), row.name) << where;
            if (!row.shownText.isEmpty()) {
                QAccessibleTextInterface* shown = object->textInterface();
                ASSERT_NE(shown, nullptr) << where;
                EXPECT_EQ(shown->text(0, shown->characterCount()), row.shownText) << where;
            }
            EXPECT_EQ(showing(object), row.showing) << where;
        }
    }

    // Events of one kind, in order.
    static std::vector<Event> recordedOf(std::initializer_list<QAccessible::Event> types) {
        std::vector<Event> kept;
        for (const Event& event : recorded)
            if (std::find(types.begin(), types.end(), event.type) != types.end()) kept.push_back(event);
        return kept;
    }

    // Runs `change` as an event handler does.
    static void inHandler(const std::function<void()>& change) { vcl::runHandler(change); }

    // Section 0's caption with the text box hidden is the state in which the warning labels show.
    void enterWarningState() {
        inHandler([this] {
            form.SetCaption(dictionary::kSections[0].caption);
            form.Memo1->SetVisible(false);
        });
    }

    // Closes the main window; `whileShown` runs while the About box is up.
    void closeWith(TAboutbox& about, const std::function<void()>& whileShown) {
        // FormClose reaches the box through the global, so it is set only for the duration of the
        // call and reset afterwards, because `about` belongs to the caller.
        Aboutbox = &about;
        // The timer fires once the About box's loop is running. Clicking Button1 then ends that
        // loop so FormClose can return.
        QTimer::singleShot(0, [&] {
            whileShown();
            about.Button1->Click();
        });
        inHandler([this] {
            vcl::TCloseAction action = vcl::TCloseAction::caHide;
            form.FormClose(&form, action);
        });
        Aboutbox = nullptr;
    }
};

}  // namespace

TEST_F(AccessibilityTest, MainWindowInEachState) {
    const QString caption = text(dictionary::kSections[0].caption);
    const QString warningHeading = text("Внимание!"_cp1251);
    expectTree("normal", {
        {"window", form, QAccessible::Window, kDesignedCaption, {}, true},
        {"title", *form.Label1, QAccessible::StaticText, kTitle, kTitle, true},
        {"status line", *form.Label3, QAccessible::StatusBar, text("Сделано в России"_cp1251), kDefaultStatus, true},
        {"warning heading", *form.Label5, QAccessible::Notification, warningHeading, warningHeading, false},
        {"warning text", *form.Label6, QAccessible::Notification, kWarningText, kWarningText, false},
        {"close button", *form.BitBtn1, QAccessible::Button, text("Закрыть словарь"_cp1251), {}, true},
        {"introduction button", *form.BitBtn2, QAccessible::Button, text("О программе"_cp1251), {}, true},
        {"key А", *form.Button16, QAccessible::Button, text("А"_cp1251), {}, true},
        {"text box", *form.Memo1, QAccessible::EditableText, text("Текст словаря"_cp1251), {}, true},
    });
    // The background picture and the two plain stripes show no text and are not listed.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&vcl::qt::widgetOf(form));
    // With the picture and the stripes left out, the fifth child (index 4) is expected to be
    // Panel1; an extra listed child would shift it.
    EXPECT_EQ(window->child(4)->object(), (&vcl::qt::widgetOf(*form.Panel1)));

    form.Label1Click(&form);
    expectTree("enlarged", {
        {"title", *form.Label1, QAccessible::StaticText, kTitle, kTitle, true},
        {"status line", *form.Label3, QAccessible::StatusBar, text("Сделано в России"_cp1251), kDefaultStatus, false},
        {"warning text", *form.Label6, QAccessible::Notification, kWarningText, kWarningText, false},
    });
    form.Label1Click(&form);

    enterWarningState();
    expectTree("warning", {
        {"window", form, QAccessible::Window, caption, {}, true},
        {"warning heading", *form.Label5, QAccessible::Notification, warningHeading, warningHeading, true},
        {"warning text", *form.Label6, QAccessible::Notification, kWarningText, kWarningText, true},
        {"text box", *form.Memo1, QAccessible::EditableText, text("Текст словаря"_cp1251), {}, false},
        {"status line", *form.Label3, QAccessible::StatusBar, text("Сделано в России"_cp1251), kDefaultStatus, true},
    });

    TAboutbox about;
    closeWith(about, [&] {
        const QString closingStatus = "Finding the truth will be hard. Surviving it will be impossible...";
        expectTree("closing display", {
            {"window", form, QAccessible::Window, kDesignedCaption, {}, true},
            {"title", *form.Label1, QAccessible::StaticText, "Who we are? What do we want?",
             "Who we are? What do we want? ", true},
            {"status line", *form.Label3, QAccessible::StatusBar, closingStatus, closingStatus, true},
        });
        const QString web = text(about.Label2->Caption());
        expectTree("About box", {
            {"window", about, QAccessible::Dialog, text("Проект Зенобар - О программе..."_cp1251), {}, true},
            {"logo, named by the word it shows", *about.Image1, QAccessible::Graphic, "Kvarzel", {}, true},
            {"message line", *about.Label2, QAccessible::StaticText, web, web, true},
            {"close button", *about.Button1, QAccessible::Button, text("Закрыть"_cp1251), {}, true},
            {"panel text", *about.Label1, QAccessible::StaticText, text("Супер прога от Жудрана!"_cp1251),
             text("Супер прога от Жудрана!"_cp1251), true},
        });
        // The message line is expected to be the About box's second child (index 1), the same
        // interface that find() reaches.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&vcl::qt::widgetOf(about))->child(1), find(*about.Label2));
    });
}

TEST_F(AccessibilityTest, HitTestingFindsTheTopmostVisibleChild) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&vcl::qt::widgetOf(form));
    // childAt takes screen coordinates, so the window point is mapped to global ones first.
    const auto at = [this, window](QPoint point) {
        const QPoint global = vcl::qt::widgetOf(form).mapToGlobal(point);
        return window->childAt(global.x(), global.y());
    };
    EXPECT_EQ(at(kOnTitle), find(*form.Label1));
    EXPECT_EQ(at({20, 70}), find(*form.Button1));  // a disabled key is still there to be read
    EXPECT_EQ(at({296, 300}), find(*form.Memo1));  // above the warning text
    EXPECT_EQ(at({100, 440}), find(*form.Label3));
    EXPECT_EQ(at({590, 300}), nullptr);  // the background is not listed

    form.Label1Click(&form);
    // When enlarged, the text box covers the status line. Once the box is hidden, the status line
    // and the warning text are found again.
    EXPECT_EQ(at({100, 440}), find(*form.Memo1));
    form.Memo1->SetVisible(false);
    EXPECT_EQ(at({296, 300}), find(*form.Label6));
    EXPECT_EQ(at({100, 440}), find(*form.Label3));
}

TEST_F(AccessibilityTest, StatusChangeIsReportedOnceAndAnUnchangedOneNotAtAll) {
    // Queries the status line's interface first, as a reader would, before the change is made.
    find(*form.Label3);  // a screen reader has looked at the window
    moveTo(kOnTitle);
    const QString titleStatus = text("С в е р н у т ь  /  Р а з в е р н у т ь"_cp1251);
    const std::vector<Event> expected = {
        {QAccessible::NameChanged, QAccessible::StatusBar, text("Свернуть / Развернуть"_cp1251)},
        {QAccessible::TextUpdated, QAccessible::StatusBar, text("Свернуть / Развернуть"_cp1251), kDefaultStatus,
         titleStatus},
    };
    EXPECT_EQ(recorded, expected);

    recorded.clear();
    // A move that stays over the title leaves the status unchanged, so no event is recorded.
    moveTo(kOnTitle + QPoint(3, 1));
    EXPECT_TRUE(recorded.empty());
}

TEST_F(AccessibilityTest, TitleToggleAnnouncesNoWarningLabel) {
    find(*form.Label3);
    moveTo(kOnTitle);
    recorded.clear();
    clickAt(kOnTitle);
    // A height of 407 confirms that the click enlarged the text box.
    ASSERT_EQ(form.Memo1->Height(), 407);
    // The top moves before the height grows; the warning panel is never uncovered in between.
    const std::vector<Event> hidden = {
        {QAccessible::ObjectHide, QAccessible::StatusBar, text("Свернуть / Развернуть"_cp1251)},
    };
    EXPECT_EQ(recorded, hidden);

    recorded.clear();
    clickAt(kOnTitle);
    const std::vector<Event> shown = {
        {QAccessible::ObjectShow, QAccessible::StatusBar, text("Свернуть / Развернуть"_cp1251)},
    };
    EXPECT_EQ(recorded, shown);
}

TEST_F(AccessibilityTest, WarningStateIsAnnounced) {
    find(*form.Label5);
    enterWarningState();
    const std::vector<Event> expected = {
        {QAccessible::NameChanged, QAccessible::Window, text(dictionary::kSections[0].caption)},
        {QAccessible::ObjectShow, QAccessible::Notification, text("Внимание!"_cp1251)},
        {QAccessible::ObjectShow, QAccessible::Notification, kWarningText},
    };
    // The window's new name comes first, then the heading, then the warning text.
    EXPECT_EQ(recordedOf({QAccessible::NameChanged, QAccessible::ObjectShow}), expected);
}

TEST_F(AccessibilityTest, ClosingDisplayIsReportedBeforeTheAboutBoxWaits) {
    find(*form.Label1);
    enterWarningState();
    recorded.clear();
    TAboutbox about;
    std::vector<Event> seenWhileShown;
    closeWith(about, [&] { seenWhileShown = recordedOf({QAccessible::NameChanged, QAccessible::TextUpdated}); });
    // The About box, built after the last report, has its title reported too.
    std::erase_if(seenWhileShown, [](const Event& event) { return event.role == QAccessible::Dialog; });
    // The status line is set twice in the handler and reported once, with its final text.
    const QString status = "Finding the truth will be hard. Surviving it will be impossible...";
    const std::vector<Event> expected = {
        {QAccessible::NameChanged, QAccessible::Window, kDesignedCaption},
        {QAccessible::NameChanged, QAccessible::StaticText, "Who we are? What do we want?"},
        {QAccessible::TextUpdated, QAccessible::StaticText, "Who we are? What do we want?", kTitle,
         "Who we are? What do we want? "},
        {QAccessible::NameChanged, QAccessible::StatusBar, status},
        {QAccessible::TextUpdated, QAccessible::StatusBar, status, kDefaultStatus, status},
    };
    EXPECT_EQ(seenWhileShown, expected);
}

TEST_F(AccessibilityTest, EveryTabStopIsNamedInTheDesignedOrder) {
    // One Tab per name. Starting from the text box, the last Tab wraps round to it, so the list
    // ends with the text box's name.
    const char* const order[] = {"Закрыть словарь", "О программе", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "З", "Х",
                                 "Ф", "В", "А", "П", "Р", "О", "Л", "Д", "Ж", "Э", "Я", "Ч", "С", "М", "И",
                                 "Т", "Б", "Ю", "ABC", ";-)", "Текст словаря"};
    // The form must be the active window for the key clicks to move its focus.
    QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    vcl::qt::widgetOf(*form.Memo1).setFocus();
    recorded.clear();
    for (std::size_t i = 0; i < std::size(order); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    std::vector<QString> names;
    for (const Event& event : recordedOf({QAccessible::Focus})) names.push_back(event.name);
    std::vector<QString> expected;
    for (const char* name : order) expected.push_back(QString::fromUtf8(name));
    EXPECT_EQ(names, expected);
}
