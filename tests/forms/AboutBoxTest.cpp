// The About box: its message line follows the pointer, and its keys.
#include "vcl/qt/NativeWidget.h"
#include "About.h"
#include "vcl/qt/Style.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using vcl::operator""_cp1251;

namespace {

class AboutBoxTest : public testing::Test {
protected:
    // `about` is built before this body runs and destroyed after the destructor body, so the
    // global Aboutbox never points at a box that no longer exists.
    AboutBoxTest() { Aboutbox = &about; }
    ~AboutBoxTest() override { Aboutbox = nullptr; }

    QWidget* focused() const { return QApplication::focusWidget(); }
    // Key clicks go to the focused widget, or to the box's own widget when nothing has focus.
    void press(Qt::Key key) { QTest::keyClick(focused() ? focused() : (&vcl::qt::widgetOf(about)), key); }

    // Shows the box modally, runs `drive` inside its loop, and returns the
    // modal result, or -1 when the box was still open after `drive`.
    int showModalAndDrive(const std::function<void()>& drive) {
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            // Makes the box the active window so that key clicks sent from `drive` reach it.
            QApplication::setActiveWindow(&vcl::qt::widgetOf(about));
            drive();
            stillOpen = about.ModalResult() == vcl::mrNone;
            if (stillOpen) about.SetModalResult(vcl::mrOk);
        });
        const int result = about.ShowModal();
        return stillOpen ? -1 : result;
    }

    TAboutbox about;
};

}  // namespace

TEST_F(AboutBoxTest, MessageLineFollowsThePointer) {
    about.Show();
    // Waits until the window is exposed, so the mouse moves below land on its real layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vcl::qt::widgetOf(about).windowHandle()));
    const std::string web = "www.kvarzel.ru";
    EXPECT_EQ(about.Label2->Caption(), web);
    struct Step {
        const char* over;
        QPoint point;
        std::string text;
    };
    // Points are in the box's window coordinates. The last step checks that a point near the
    // button's edge counts as the logo.
    const Step steps[] = {
        {"the panel's label", {100, 180}, "mailto: bugs@kvarzel.ru"},
        {"the panel's ring", {58, 154}, "mailto: bugs@kvarzel.ru"},
        {"the logo", {300, 100}, web},
        {"the message line", {280, 290}, std::string("Проект Зенобар v1.0"_cp1251)},
        {"the surface", {10, 10}, web},
        {"the button", {470, 180}, std::string("До свидания!"_cp1251)},
        {"the logo beneath the button's edge", {420, 200}, web},
    };
    for (const Step& step : steps) {
        QTest::mouseMove(vcl::qt::widgetOf(about).windowHandle(), step.point);
        EXPECT_EQ(about.Label2->Caption(), step.text) << step.over;
    }
    about.Hide();
}

TEST_F(AboutBoxTest, EnterAndSpaceCloseEscapeDoesNot) {
    // Return on the button it starts focused on, and Space, both close the box with mrCancel;
    // Escape leaves it open (-1).
    EXPECT_EQ(showModalAndDrive([&] {
                  EXPECT_EQ(focused(), (&vcl::qt::widgetOf(*about.Button1)));
                  press(Qt::Key_Return);
              }),
              vcl::mrCancel);
    EXPECT_FALSE(vcl::qt::widgetOf(about).isVisible());
    EXPECT_EQ(showModalAndDrive([&] { press(Qt::Key_Space); }), vcl::mrCancel);
    EXPECT_EQ(showModalAndDrive([&] { press(Qt::Key_Escape); }), -1);
}

TEST_F(AboutBoxTest, ArrowKeysReachThePanelWhereEnterDoesNothing) {
    EXPECT_EQ(showModalAndDrive([&] {
                  press(Qt::Key_Down);
                  EXPECT_EQ(focused(), (&vcl::qt::widgetOf(*about.Panel1)));
                  // Return while the panel has focus does not close the box.
                  press(Qt::Key_Return);
              }),
              -1);
    EXPECT_EQ(showModalAndDrive([&] {
                  press(Qt::Key_Right);
                  ASSERT_EQ(focused(), (&vcl::qt::widgetOf(*about.Panel1)));
                  press(Qt::Key_Tab);
                  EXPECT_EQ(focused(), (&vcl::qt::widgetOf(*about.Button1)));
                  press(Qt::Key_Return);
              }),
              vcl::mrCancel);
}

TEST_F(AboutBoxTest, ACloseRequestClosesIt) {
    // A window close request ends the box the same way a button click does, with mrCancel.
    EXPECT_EQ(showModalAndDrive([&] { vcl::qt::widgetOf(about).close(); }), vcl::mrCancel);
    EXPECT_EQ(showModalAndDrive([&] { about.Button1->Click(); }), vcl::mrCancel);
}
