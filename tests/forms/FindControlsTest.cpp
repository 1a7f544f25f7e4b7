// The one-line field, the list box, the text box's selection and scrolling, a
// form owned by another, form keys and queued calls on Qt: what the
// framework's rules become on the toolkit, through the window as a user acts.
#include "vcl/qt/NativeWidget.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Threads.h"
#include "vcl/qt/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <thread>

using vcl::operator""_cp1251;

namespace {

// A form with one field, one list and one text box, whose Qt widgets the tests reach through
// vcl::qt::widgetOf.
struct FieldAndListForm : vcl::TForm {
    FieldAndListForm() : TForm("Findbox") {
        SetClientSize(300, 400);
        Edit1 = Add<vcl::TEdit>("Edit1");
        Edit1->SetBounds({8, 8, 284, 24});
        // The accessible name is given in Windows-1251 bytes and read back as Unicode by the
        // accessibility tests.
        Edit1->SetAccessibility(vcl::TAccessibleRole::Default, "Искомое слово"_cp1251);
        ListBox1 = Add<vcl::TListBox>("ListBox1");
        ListBox1->SetBounds({8, 40, 284, 200});
        Memo1 = Add<vcl::TMemo>("Memo1", vcl::TFont{});
        Memo1->SetBounds({8, 248, 284, 140});
    }
    vcl::TEdit* Edit1 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
};

class FindControlsTest : public testing::Test {
protected:
    // The window is shown, exposed and made active first, so key events sent to window() reach the
    // focused widget.
    FindControlsTest() {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
        QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    }

    QWindow* window() { return vcl::qt::widgetOf(form).windowHandle(); }
    template <class Widget>
    Widget& widget(const vcl::TWinControl& control) {
        // A reference dynamic_cast throws std::bad_cast when the widget is not of the asked type,
        // failing the test rather than going on with a wrong object.
        return dynamic_cast<Widget&>(vcl::qt::widgetOf(control));
    }
    // A key as the platform delivers it to the focused widget, with its text.
    void type(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window(), key, text, modifiers);
    }

    FieldAndListForm form;
};

TEST_F(FindControlsTest, TextTypedInCyrillicReachesTheProgramInTheCodePageAndSaysWhenItDoesNotFit) {
    std::vector<std::string> changes;
    form.Edit1->OnChange = [&](vcl::TObject*) {
        // Each change records the field's text in the code page, marked " unfit" while some
        // character has no Windows-1251 byte.
        changes.push_back(form.Edit1->Text() + (form.Edit1->TextFitsCodePage() ? "" : " unfit"));
    };
    // No test code sets the focus here, so the form itself must give it to the field when shown.
    ASSERT_EQ(QApplication::focusWidget(), &widget<QLineEdit>(*form.Edit1));
    for (const QString& letter : {QString::fromUtf8("г"), QString::fromUtf8("Ё"), QString::fromUtf8("€")})
        type(Qt::Key_unknown, letter);
    type(Qt::Key_unknown, QString::fromUtf8("ā"));
    // The ā has no byte, so that change reads "?" plus " unfit"; Backspace removes it and the text
    // fits again.
    type(Qt::Key_Backspace);
    const std::string typed(std::string_view("гЁ€"_cp1251));
    EXPECT_EQ(changes, (std::vector<std::string>{std::string("г"_cp1251), std::string("гЁ"_cp1251), typed,
                                                 typed + "? unfit", typed}));
    form.Edit1->SetText("глюк"_cp1251);
    EXPECT_EQ(widget<QLineEdit>(*form.Edit1).text(), QString::fromUtf8("глюк"));
    EXPECT_EQ(changes.back(), std::string("глюк"_cp1251));
    // Typing gave five changes, and SetText adds exactly one more.
    EXPECT_EQ(changes.size(), 6u) << "the text set is reported once";
    EXPECT_EQ(widget<QLineEdit>(*form.Edit1).accessibleName(), QString::fromUtf8("Искомое слово"));
}

TEST_F(FindControlsTest, APreviewingFormTakesItsKeysWhicheverControlHasTheFocusAndOnlyOnce) {
    std::vector<vcl::TKey> seen;
    form.SetKeyPreview(true);
    form.OnKeyDown = [&](vcl::TObject*, vcl::TKey& key, vcl::TShiftState shift) {
        seen.push_back(key);
        // Setting key to None uses the key up, so the focused control never gets Ctrl+F, Escape or
        // F3, while ж is passed on.
        if ((key == vcl::TKey::F && shift == vcl::ssCtrl) || key == vcl::TKey::Escape || key == vcl::TKey::F3)
            key = vcl::TKey::None;
    };
    type(Qt::Key_F, QStringLiteral("\x06"), Qt::ControlModifier);
    widget<QListWidget>(*form.ListBox1).setFocus();
    type(Qt::Key_Escape);
    widget<QPlainTextEdit>(*form.Memo1).setFocus();
    type(Qt::Key_F3);
    // ж has no TKey of its own and reaches OnKeyDown as TKey::Other.
    type(Qt::Key_unknown, QString::fromUtf8("ж"));
    // The Ctrl key comes first, as a key of no name of its own.
    EXPECT_EQ(seen, (std::vector<vcl::TKey>{vcl::TKey::Other, vcl::TKey::F, vcl::TKey::Escape, vcl::TKey::F3,
                                            vcl::TKey::Other}));
    // The preview used up Ctrl+F, so the field that had the focus typed no letter.
    EXPECT_EQ(form.Edit1->Text(), "") << "Ctrl+F used up types nothing";
}

TEST_F(FindControlsTest, RowsShowAsAddedAndTheUsersChoiceRunsTheHandlers) {
    std::vector<std::string> steps;
    form.ListBox1->OnClick = [&](vcl::TObject*) {
        steps.push_back("click " + std::to_string(form.ListBox1->ItemIndex()));
    };
    form.ListBox1->OnDblClick = [&](vcl::TObject*) { steps.push_back("double click"); };
    std::vector<vcl::AnsiString> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(std::string("Глюк — Г "_cp1251) + std::to_string(i));
    // Rows added and the index set between BeginUpdate and EndUpdate still reach the widget: 1000
    // rows, with row 900 current and scrolled into view.
    form.ListBox1->Items.BeginUpdate();
    form.ListBox1->Items.AddStrings(rows);
    form.ListBox1->SetItemIndex(900);
    form.ListBox1->Items.EndUpdate();
    QListWidget& list = widget<QListWidget>(*form.ListBox1);
    ASSERT_EQ(list.count(), 1000);
    EXPECT_EQ(vcl::qt::fromQString(list.item(7)->text()), rows[7]);
    EXPECT_EQ(list.currentRow(), 900);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualItemRect(list.item(900)))) << "scrolled into view";
    // Neither AddStrings nor SetItemIndex runs OnClick.
    EXPECT_EQ(steps, std::vector<std::string>{}) << "what the program selects runs no handler";

    form.ListBox1->SetItemIndex(-1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    form.ListBox1->SetItemIndex(900);
    list.setFocus();
    // Down from row 900 makes 901 current and runs OnClick once with the new index; the mouse
    // click on 902 does the same.
    type(Qt::Key_Down);
    const QPoint second = list.visualItemRect(list.item(902)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    // Double-clicking the row that is already current adds only the OnDblClick step.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(steps, (std::vector<std::string>{"click 901", "click 902", "double click"}));

    form.ListBox1->Items.Clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(form.ListBox1->ItemIndex(), -1);
    form.ListBox1->Items.AddStrings(rows);
    widget<QLineEdit>(*form.Edit1).setFocus();
    // Moving the focus away and back checks that gaining the focus makes no row current and runs
    // no handler.
    list.setFocus();
    EXPECT_EQ(form.ListBox1->ItemIndex(), -1) << "a list taking the focus selects nothing";
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(FindControlsTest, ScreenReadersReadTheFieldAndTheListAsQtsOwnWithTheirDesignedNames) {
    form.ListBox1->SetAccessibility(vcl::TAccessibleRole::Default, "Найдено"_cp1251);
    const std::vector<vcl::AnsiString> rows{std::string("Глюк — Г"_cp1251), std::string("Юзер — Ю"_cp1251)};
    form.ListBox1->Items.AddStrings(rows);
    form.Edit1->SetText("глюк"_cp1251);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&widget<QLineEdit>(*form.Edit1));
    ASSERT_NE(field, nullptr);
    // The widgets keep Qt's own accessible interfaces: EditableText with the typed text as Value
    // for the field, and List with one child per row for the list.
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8("Искомое слово"));
    EXPECT_EQ(field->text(QAccessible::Value), QString::fromUtf8("глюк"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&widget<QListWidget>(*form.ListBox1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QString::fromUtf8("Найдено"));
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QString::fromUtf8("Глюк — Г"));
}

TEST_F(FindControlsTest, TheTextBoxSelectsBytesOfItsCrLfTextAndScrollsALineToTheTop) {
    std::string text;
    for (int line = 0; line < 300; ++line) text += std::string("Строка "_cp1251) + std::to_string(line) + "\r\n";
    form.Memo1->Lines.SetText(text);
    // SelStart and SelLength count bytes of the CR LF text, two per line end, while the Qt box
    // holds one character per line end; the selectedText check shows that the offsets are
    // converted.
    const std::size_t line120 = text.find("Строка 120"_cp1251);
    form.Memo1->SetSelStart(line120);
    form.Memo1->SetSelLength(10);
    form.Memo1->SetTopLine(120);
    QPlainTextEdit& box = widget<QPlainTextEdit>(*form.Memo1);
    EXPECT_EQ(box.textCursor().selectedText(), QString::fromUtf8("Строка 120"));
    EXPECT_EQ(form.Memo1->SelStart(), line120);
    EXPECT_EQ(form.Memo1->SelLength(), 10u);
    // The point 2, 2 lies in the first visible line, so its block number is the line at the top.
    EXPECT_EQ(box.cursorForPosition(QPoint(2, 2)).blockNumber(), 120) << "the line is the first in view";
    EXPECT_EQ(form.Memo1->TopLine(), 120u);
    // A top line past the end is clamped to the scroll bar's maximum, which here counts lines.
    form.Memo1->SetTopLine(100000);
    EXPECT_EQ(form.Memo1->TopLine(), static_cast<std::size_t>(box.verticalScrollBar()->maximum()))
        << "as far as the box scrolls";
}

TEST_F(FindControlsTest, AnOwnedFormStaysAboveItsOwnerAndComesToTheFrontWhenShownAgain) {
    struct OwnedForm : vcl::TForm {
        OwnedForm() : TForm("Owned") { SetClientSize(100, 80); }
    } owned;
    // The owner becomes the Qt transient parent of the owned window, as the check on the window
    // handles shows.
    owned.SetPopupParent(&form);
    owned.Show();
    QWindow* ownedWindow = vcl::qt::widgetOf(owned).windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ownedWindow));
    EXPECT_EQ(ownedWindow->transientParent(), window());
    // The owner is made active again, so the second Show must bring the owned window to the front
    // and activate it.
    QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    owned.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ownedWindow));
}

TEST_F(FindControlsTest, ACallQueuedFromAnotherThreadRunsOnTheWindowsThread) {
    const std::thread::id windows = std::this_thread::get_id();
    std::thread::id ranOn;
    // The worker queues the call and ends at once; the call runs only when the main thread
    // processes events, which qWaitFor does while it polls ranOn.
    std::thread worker([&] { vcl::TThread::Queue([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranOn == windows; }));
}

}  // namespace
