// The status line follows the pointer by the window's stacking; the title
// toggles the text box; closing turns the window into the closing display.
#include "vcl/qt/NativeWidget.h"
#include "About.h"
#include "WindowFixture.h"

#include <QPaintEvent>
#include <QTimer>

using vcl::operator""_cp1251;

namespace {

const vcl::AnsiString kTitle = vcl::AnsiString("С в е р н у т ь  /  Р а з в е р н у т ь"_cp1251);
const vcl::AnsiString kDefault = vcl::AnsiString("С д е л а н о   в   Р о с с и и"_cp1251);
const vcl::AnsiString kIntroduction = vcl::AnsiString("О   п р о г р а м м е"_cp1251);
const vcl::AnsiString kClose = vcl::AnsiString("З а к р ы т ь   с л о в а р ь"_cp1251);

constexpr QPoint kOnTitle{100, 30};
constexpr QPoint kOnBackground{590, 300};

}  // namespace

TEST_F(MainWindowTest, StatusLineFollowsThePointer) {
    struct Step {
        const char* over;
        QPoint point;
        const vcl::AnsiString& status;
    };
    const Step steps[] = {
        {"title", kOnTitle, kTitle},
        {"enabled key А keeps the text", {160, 110}, kTitle},
        {"text box keeps the text", {100, 300}, kTitle},
        {"disabled key Й", {20, 70}, kDefault},
        {"title again", kOnTitle, kTitle},
        {"disabled key Ь", {300, 150}, kDefault},
        {"introduction button", {530, 90}, kIntroduction},
        {"close button", {530, 140}, kClose},
        {"panel face keeps the text", {506, 68}, kClose},
        {"white stripe keeps the text", {100, 415}, kClose},
        {"status stripe keeps the text", {100, 440}, kClose},
        {"background", kOnBackground, kDefault},
        {"close button again", {530, 140}, kClose},
        {"margin left of the keyboard", {5, 100}, kDefault},
    };
    for (const Step& step : steps) {
        moveTo(step.point);
        EXPECT_EQ(status(), step.status) << step.over;
    }
}

TEST_F(MainWindowTest, OverTheWarningPanelNothingChanges) {
    form.Memo1->SetVisible(false);
    moveTo(kOnTitle);
    moveTo({296, 300});  // the warning text
    EXPECT_EQ(status(), kTitle);
    moveTo({296, 200});  // the warning heading
    EXPECT_EQ(status(), kTitle);
}

TEST_F(MainWindowTest, PressedControlKeepsThePointerWhileTheButtonIsHeld) {
    moveTo(kOnTitle);
    QTest::mousePress(window(), Qt::LeftButton, {}, kOnTitle);
    moveTo({20, 70});
    moveTo(kOnBackground);
    EXPECT_EQ(status(), kTitle);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, kOnBackground);
    EXPECT_EQ(form.Memo1->Height(), 201);  // released away from the title: no toggle
    moveTo({590, 301});
    EXPECT_EQ(status(), kDefault);
}

TEST_F(MainWindowTest, TitleTogglesTheTextBox) {
    clickAt(kOnTitle);
    EXPECT_EQ(form.Memo1->Top(), 64);
    EXPECT_EQ(form.Memo1->Height(), 407);
    EXPECT_FALSE(hasYellow(grab(), QRect(16, 430, 561, 20)));  // the status line lies under it
    // A click where a key lies now reaches the text box, not the key.
    const vcl::AnsiString before = caption();
    clickAt({160, 110});
    EXPECT_EQ(caption(), before);

    clickAt(kOnTitle);
    EXPECT_EQ(form.Memo1->Top(), 192);
    EXPECT_EQ(form.Memo1->Height(), 201);

    QTest::mouseDClick(window(), Qt::LeftButton, {}, kOnTitle);
    EXPECT_EQ(form.Memo1->Height(), 407);  // a double click toggles once

    form.Memo1->SetVisible(false);
    clickAt(kOnTitle);
    EXPECT_EQ(form.Memo1->Height(), 201);
    EXPECT_FALSE(form.Memo1->Visible());
}

TEST_F(MainWindowTest, SettingTheShownTextRepaintsNothing) {
    // Counts the paints that reach the status stripe, and those of the stripe
    // alone; whole-window paints (the platform placing the window) are not
    // what this looks for.
    struct PaintCounter : QObject {
        QRect stripe;
        int reaching = 0;
        int stripeOnly = 0;
        explicit PaintCounter(QRect s) : stripe(s) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Paint) return false;
            const QRect painted = static_cast<QPaintEvent*>(event)->region().boundingRect();
            reaching += painted.intersects(stripe);
            stripeOnly += painted.intersected(stripe) == painted;
            return false;
        }
    } counter(QRect(16, 430, 561, 20));
    vcl::qt::widgetOf(form).installEventFilter(&counter);
    moveTo(kOnBackground);
    moveTo(kOnTitle);
    ASSERT_EQ(status(), kTitle);
    // Once the change to the title's text has been painted, moves that keep
    // the text must repaint nothing.
    ASSERT_TRUE(QTest::qWaitFor([&counter] { return counter.reaching > 0; }));
    counter.stripeOnly = 0;
    for (int i = 1; i <= 5; ++i) moveTo(kOnTitle + QPoint(i, 0));
    QCoreApplication::processEvents();
    vcl::qt::widgetOf(form).removeEventFilter(&counter);
    EXPECT_EQ(counter.stripeOnly, 0);
}

namespace {

struct ClosingDisplay {
    bool pictureVisible;
    vcl::AnsiString caption;
    vcl::AnsiString title;
    vcl::AnsiString status;
    bool aboutShown;
};

// Closes the main window and records what it shows while the About box is up.
ClosingDisplay closeAndLook(TMainbox& form) {
    TAboutbox about;
    Aboutbox = &about;
    ClosingDisplay seen{};
    QTimer::singleShot(0, [&] {
        seen = {form.Image1->Visible(), vcl::qt::fromQString(vcl::qt::widgetOf(form).windowTitle()), form.Label1->Caption(),
                form.Label3->Caption(), vcl::qt::widgetOf(about).isVisible()};
        about.Button1->Click();
    });
    vcl::TCloseAction action = vcl::TCloseAction::caHide;
    form.FormClose(&form, action);
    EXPECT_EQ(action, vcl::TCloseAction::caHide);
    EXPECT_FALSE(vcl::qt::widgetOf(about).isVisible());
    Aboutbox = nullptr;
    return seen;
}

}  // namespace

TEST_F(MainWindowTest, ClosingDisplayInTheNormalState) {
    form.SetCaption("Kvarzel Slang Dictionary - Смайлики"_cp1251);
    moveTo({530, 140});
    const ClosingDisplay seen = closeAndLook(form);
    EXPECT_FALSE(seen.pictureVisible);
    EXPECT_EQ(seen.caption, "Kvarzel Slang Dictionary aka проект Зенобар v1.0"_cp1251);
    EXPECT_EQ(seen.title, "СЛОВАРЬ КОМПЬЮТЕРНОГО СЛЕНГА"_cp1251);
    EXPECT_EQ(seen.status, kDefault);
    EXPECT_TRUE(seen.aboutShown);
}

TEST_F(MainWindowTest, ClosingDisplayInTheWarningState) {
    form.Memo1->SetVisible(false);
    const ClosingDisplay seen = closeAndLook(form);
    EXPECT_EQ(seen.title, "Who we are? What do we want? ");
    EXPECT_EQ(seen.status, "Finding the truth will be hard. Surviving it will be impossible...");
    EXPECT_TRUE(seen.aboutShown);
}
