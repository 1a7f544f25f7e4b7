// The main window as built: places, painting and stacking, picture buttons,
// keyboard order, and the anchors under another frame.
#include "vcl/qt/NativeWidget.h"
#include "WindowFixture.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Image.h"

#include <QPushButton>

namespace {

// Maps the control's origin into the window through every parent in between, so controls inside
// Panel1 get window positions: BitBtn1 at 12, 61 in the panel at 503, 64 comes out at 515, 125.
QRect placeInWindow(QWidget& window, QWidget& control) {
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

}  // namespace

TEST_F(MainWindowTest, ControlsStandWhereDesigned) {
    struct Place {
        const char* name;
        QRect rect;  // in client coordinates
    };
    const Place places[] = {
        {"Button1", {16, 64, 33, 33}},    {"Button16", {156, 104, 33, 33}}, {"Button14", {76, 104, 33, 33}},
        {"Button34", {16, 144, 33, 33}},  {"Button35", {456, 144, 33, 33}}, {"Button12", {456, 64, 33, 33}},
        {"Panel1", {503, 64, 73, 113}},   {"BitBtn2", {515, 75, 50, 41}},   {"BitBtn1", {515, 125, 50, 41}},
        {"Memo1", {16, 192, 561, 201}},
    };
    // The window widget is 592 × 485, and the places below are in its coordinates.
    EXPECT_EQ(vcl::qt::widgetOf(form).size(), QSize(592, 485));
    for (const Place& p : places) {
        QWidget* control = widget(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(placeInWindow(vcl::qt::widgetOf(form), *control), p.rect) << p.name;
    }
    // Only push buttons named "Button…" are counted, so the picture buttons BitBtn1 and BitBtn2
    // are left out.
    int keys = 0;
    for (auto* key : vcl::qt::widgetOf(form).findChildren<QPushButton*>())
        if (key->objectName().startsWith("Button")) ++keys;
    EXPECT_EQ(keys, 35);
    for (const char* name : {"Button1", "Button9", "Button12", "Button14", "Button30", "Button33"})
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, BackgroundIsDrawnUnscaledFromTheCorner) {
    const QImage picture = vcl::qt::toQImage(vcl::loadPicture(":/pictures/background.jpg"));
    // The picture is 600 × 512 and the window 592 × 485, so a picture stretched to fit would not
    // match at 591, 484, the window's last pixel.
    ASSERT_EQ(picture.size(), QSize(600, 512));
    const QImage shown = grab();
    EXPECT_EQ(shown.pixel(591, 484), picture.pixel(591, 484));
    EXPECT_EQ(shown.pixel(0, 100), picture.pixel(0, 100));
    EXPECT_EQ(shown.pixel(4, 300), picture.pixel(4, 300));
}

TEST_F(MainWindowTest, WarningPanelShowsOnlyWhereTheTextBoxWas) {
    const QRect textBox(16, 192, 561, 201);
    // Both yellow rectangles checked below, 196..396 by 192..229 and 144..448 by 240..392, lie
    // inside the box's 16..576 by 192..392.
    EXPECT_FALSE(hasYellow(grab(), textBox));
    form.Memo1->SetVisible(false);
    const QImage uncovered = grab();
    EXPECT_TRUE(hasYellow(uncovered, QRect(196, 192, 201, 38)));
    EXPECT_TRUE(hasYellow(uncovered, QRect(144, 240, 305, 153)));
}

TEST_F(MainWindowTest, WithThePictureHiddenBlackShowsAndStripesKeepTheirColours) {
    form.Image1->SetVisible(false);
    const QImage shown = grab();
    // With Image1 hidden, both corners show black, and at x 17 the stripes stay white, blue and
    // red at heights 411, 431 and 451.
    EXPECT_EQ(shown.pixel(591, 484), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(17, 411), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(17, 431), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(17, 451), qRgb(255, 0, 0));
}

TEST_F(MainWindowTest, GlyphBlackShowsTheFaceAndThePictureMovesWhilePressed) {
    const QImage glyph = vcl::qt::toQImage(vcl::loadPicture(":/pictures/close-glyph.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(glyph.size(), QSize(30, 30));
    QPoint yellow(-1, -1);
    // The scan stops at the first yellow pixel in row order, and its place in the glyph locates
    // the glyph on the button.
    for (int y = 0; y < 30 && yellow.x() < 0; ++y)
        for (int x = 0; x < 30 && yellow.x() < 0; ++x)
            if (glyph.pixel(x, y) == qRgb(255, 255, 0)) yellow = QPoint(x, y);
    ASSERT_GE(yellow.x(), 0);
    // The glyph's bottom-left pixel is black, the colour through which the button face shows.
    ASSERT_EQ(glyph.pixel(0, 29), qRgb(0, 0, 0));

    auto* button = static_cast<QPushButton*>(widget("BitBtn1"));
    const QImage raised = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Raised, the glyph is drawn at 10, 6 in the button, so its yellow pixel lands at that offset
    // plus its place in the glyph.
    EXPECT_EQ(raised.pixel(QPoint(10, 6) + yellow), qRgb(255, 255, 0));
    EXPECT_NE(raised.pixel(10, 6 + 29), qRgb(0, 0, 0));  // the glyph's black shows the face

    // While down, the glyph moves one pixel right and down to 11, 7; the button is raised again
    // right after the grab.
    button->setDown(true);
    const QImage pressed = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setDown(false);
    EXPECT_EQ(pressed.pixel(QPoint(11, 7) + yellow), qRgb(255, 255, 0));
}

TEST_F(MainWindowTest, TabVisitsTheEnabledControlsInDesignedOrder) {
    QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    widget("Memo1")->setFocus();
    // From Memo1, Tab goes to the picture buttons, then to the enabled keys in number order,
    // skipping the six disabled ones, and wraps back to Memo1, for 32 stops in all.
    const char* expected[] = {"BitBtn1",  "BitBtn2",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",
                              "Button7",  "Button8",  "Button10", "Button11", "Button13", "Button15", "Button16",
                              "Button17", "Button18", "Button19", "Button20", "Button21", "Button22", "Button23",
                              "Button24", "Button25", "Button26", "Button27", "Button28", "Button29", "Button31",
                              "Button32", "Button34", "Button35", "Memo1"};
    for (const char* name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

TEST_F(MainWindowTest, DisabledKeysCanNeitherBePressedNorFocused) {
    QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    widget("Button2")->setFocus();
    const vcl::AnsiString before = caption();
    // Button1 sits at 16, 64 with size 33, so 20, 70 lies on it; a disabled key takes neither the
    // click nor the focus.
    clickAt({20, 70});    // Й
    clickAt({300, 150});  // Ь
    EXPECT_EQ(caption(), before);
    EXPECT_EQ(QApplication::focusWidget(), widget("Button2"));
    // Back from Ц, the key after Й: Shift+Tab and the arrow key pass over it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), widget("BitBtn2"));
    widget("Button2")->setFocus();
    // The Left arrow walks the same order backwards and skips Button1 in the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), widget("BitBtn2"));
}

TEST_F(MainWindowTest, AnchorsFollowAnotherFrame) {
    // A frame 6 px wide and 25 px high leaves a client area of 594 × 487.
    form.SetClientSize(594, 487);
    // The client area grows by 2 in each direction, so Panel1 and BitBtn1 move right with its
    // right edge, from 503 to 505 and from 515 to 517, while Memo1 and Button16 keep their place
    // and size.
    EXPECT_EQ(placeInWindow(vcl::qt::widgetOf(form), *widget("Panel1")), QRect(505, 64, 73, 113));
    EXPECT_EQ(placeInWindow(vcl::qt::widgetOf(form), *widget("BitBtn1")), QRect(517, 125, 50, 41));
    EXPECT_EQ(form.Label1->Width(), 579);
    EXPECT_EQ(form.Label3->Width(), 561);
    EXPECT_EQ(placeInWindow(vcl::qt::widgetOf(form), *widget("Memo1")), QRect(16, 192, 561, 201));
    EXPECT_EQ(form.Image1->Width(), 594);
    EXPECT_EQ(form.Image1->Height(), 487);
    EXPECT_EQ(placeInWindow(vcl::qt::widgetOf(form), *widget("Button16")), QRect(156, 104, 33, 33));
}
