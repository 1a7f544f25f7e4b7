// The main window built offscreen and shown, with helpers that act on it the
// way a user would: through the window, so Qt's own hit-testing decides.
#pragma once

#include "vcl/qt/NativeWidget.h"
#include "Main.h"
#include "vcl/qt/Text.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

// Points a form's global (Mainbox, Findbox) at a window for as long as it
// lives, as the application does for the forms it creates, and then puts back
// the one before.
template <class Form>
class CurrentForm {
public:
    CurrentForm(Form*& global, Form& form) : global_(global), previous_(std::exchange(global, &form)) {}
    ~CurrentForm() { global_ = previous_; }
    CurrentForm(const CurrentForm&) = delete;
    CurrentForm& operator=(const CurrentForm&) = delete;

private:
    Form*& global_;
    Form* previous_;
};

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    QWindow* window() { return vcl::qt::widgetOf(form).windowHandle(); }
    QWidget* widget(const char* name) { return vcl::qt::widgetOf(form).findChild<QWidget*>(name); }
    void moveTo(QPoint point) { QTest::mouseMove(window(), point); }
    void clickAt(QPoint point) { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }
    QImage grab() { return vcl::qt::widgetOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32); }
    vcl::AnsiString status() const { return form.Label3->Caption(); }
    vcl::AnsiString caption() const { return vcl::qt::fromQString(vcl::qt::widgetOf(form).windowTitle()); }

    // Whether any pixel of a rectangle of the window is pure yellow.
    bool hasYellow(const QImage& image, QRect area) const {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == qRgb(255, 255, 0)) return true;
        return false;
    }

    TMainbox form;
    CurrentForm<TMainbox> current{Mainbox, form};
};
