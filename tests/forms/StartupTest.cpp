// The program's life: start-up order, the close road through the About box,
// and the exit status.
#include "vcl/qt/NativeWidget.h"
#include "About.h"
#include "Main.h"
#include "Program.h"
#include "vcl/Application.h"
#include "vcl/qt/Text.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using vcl::operator""_cp1251;

// Runs the whole program through RunDictionary, with timers queued beforehand that look at the
// windows and drive the close once the event loop runs.
TEST(Startup, MainWindowFirstAboutBoxHiddenClosingEndsWithStatusZero) {
    int argc = 1;
    char name[] = "startup-tests";
    char* argv[] = {name, nullptr};
    vcl::TApplication application(argc, argv);

    struct Seen {
        bool mainIsFirst = false;
        bool mainShown = false;
        bool aboutHidden = false;
        bool aboutShownModally = false;
        bool mainDisabledUnderAbout = false;
        vcl::AnsiString titleWhileAbout;
        QPoint aboutOffset;
        QPoint expectedAboutOffset;
    } seen;

    // Fires once the loop starts. It records the start-up state, then queues the inner timer
    // before clicking, so that timer fires while the About box the click brings up is showing.
    QTimer::singleShot(0, [&] {
        seen.mainIsFirst = application.MainForm() == Mainbox && Aboutbox != nullptr;
        seen.mainShown = vcl::qt::widgetOf(*Mainbox).isVisible();
        seen.aboutHidden = !vcl::qt::widgetOf(*Aboutbox).isVisible();
        // A section caption, so the check below shows the closing caption replacing it.
        Mainbox->SetCaption("Kvarzel Slang Dictionary - Смайлики"_cp1251);
        QTimer::singleShot(0, [&] {
            seen.aboutShownModally = vcl::qt::widgetOf(*Aboutbox).isVisible() && QApplication::activeModalWidget() == (&vcl::qt::widgetOf(*Aboutbox));
            seen.mainDisabledUnderAbout = vcl::qt::widgetOf(*Mainbox).isVisible() && vcl::qt::widgetOf(*Mainbox).windowHandle() &&
                                          QGuiApplication::modalWindow() == vcl::qt::widgetOf(*Aboutbox).windowHandle();
            seen.titleWhileAbout = vcl::qt::fromQString(vcl::qt::widgetOf(*Mainbox).windowTitle());
            const QRect main = vcl::qt::widgetOf(*Mainbox).frameGeometry();
            seen.aboutOffset = vcl::qt::widgetOf(*Aboutbox).frameGeometry().topLeft() - main.topLeft();
            // Centred on the main window's frame: a frame 800 wide gives an x offset of (800 -
            // 569) / 2 = 115.
            seen.expectedAboutOffset = QPoint((main.width() - 569) / 2, (main.height() - 341) / 2);
            // Closing the About box lets the close finish and the loop end.
            Aboutbox->Button1->Click();
        });
        Mainbox->BitBtn1->Click();
    });

    // Returns once the loop has ended; zero is the expected exit status.
    EXPECT_EQ(RunDictionary(application), 0);
    EXPECT_EQ(application.Title(), "Kvarzel Slang Dictionary");
    EXPECT_TRUE(seen.mainIsFirst);
    EXPECT_TRUE(seen.mainShown);
    EXPECT_TRUE(seen.aboutHidden);
    EXPECT_TRUE(seen.aboutShownModally);
    EXPECT_TRUE(seen.mainDisabledUnderAbout);
    EXPECT_EQ(seen.aboutOffset, seen.expectedAboutOffset);
    EXPECT_EQ(seen.titleWhileAbout, "Kvarzel Slang Dictionary aka проект Зенобар v1.0"_cp1251);
}
