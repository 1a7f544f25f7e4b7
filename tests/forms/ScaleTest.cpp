// The main window on a dense screen (QT_SCALE_FACTOR set by the test's
// environment): the layout and the pointer stay in logical pixels, the
// pictures come from their scale-2 companions and are not enlarged, and the
// stripes and the panel's bevel leave no hairline gaps at any scale. The
// window icon has images for dense screens.
#include "vcl/qt/NativeWidget.h"
#include "WindowFixture.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Image.h"

using vcl::operator""_cp1251;

namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);

// Device pixels of a logical coordinate on this screen.
int device(int logical, qreal ratio) { return qRound(logical * ratio); }

}  // namespace

TEST_F(MainWindowTest, LayoutAndPointerStayInLogicalPixels) {
    const qreal ratio = vcl::qt::widgetOf(form).devicePixelRatio();
    EXPECT_GT(ratio, 1.0);
    EXPECT_EQ(vcl::qt::widgetOf(form).size(), QSize(592, 485));
    EXPECT_EQ(widget("Panel1")->geometry(), QRect(503, 64, 73, 113));
    EXPECT_EQ(widget("BitBtn1")->geometry(), QRect(12, 61, 50, 41));
    EXPECT_EQ(widget("Memo1")->geometry(), QRect(16, 192, 561, 201));
    EXPECT_EQ(grab().size(), QSize(device(592, ratio), device(485, ratio)));

    // The pointer at logical points reaches the controls designed there.
    moveTo({530, 140});
    EXPECT_EQ(status(), vcl::AnsiString("З а к р ы т ь   с л о в а р ь"_cp1251));
    moveTo({530, 90});
    EXPECT_EQ(status(), vcl::AnsiString("О   п р о г р а м м е"_cp1251));
    moveTo({590, 300});
    EXPECT_EQ(status(), vcl::AnsiString("С д е л а н о   в   Р о с с и и"_cp1251));
}

// Down a column through the three stripes every device pixel is white, blue
// or red, in that order, with nothing of the background between them.
TEST_F(MainWindowTest, StripesMeetWithoutGaps) {
    const qreal ratio = vcl::qt::widgetOf(form).devicePixelRatio();
    moveTo({100, 440});  // repaints the status stripe alone, as a pointer move does
    const QImage shown = grab();
    const QRgb order[] = {qRgb(255, 255, 255), qRgb(0, 0, 255), qRgb(255, 0, 0)};
    for (const int x : {device(16, ratio), device(20, ratio), device(577, ratio) - 1}) {
        std::size_t stripe = 0;
        for (int y = device(410, ratio); y < device(470, ratio); ++y) {
            while (stripe < 3 && shown.pixel(x, y) != order[stripe]) ++stripe;
            ASSERT_LT(stripe, 3u) << "pixel " << x << "," << y << " is " << std::hex << shown.pixel(x, y);
        }
        EXPECT_EQ(stripe, 2u) << "column " << x;
    }
}

// The raised bevel's dark side reaches the panel's last device pixel on the
// right and at the bottom; a line drawn along the edge would fall short of it
// at a fractional scale and leave a light hairline outside the bevel.
TEST_F(MainWindowTest, PanelBevelReachesItsEdge) {
    QWidget* panel = widget("Panel1");
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (int y = 4; y < bottom - 4; y += 7) {
        EXPECT_EQ(shown.pixel(0, y), light) << "left edge, row " << y;
        EXPECT_EQ(shown.pixel(right, y), dark) << "right edge, row " << y;
    }
    for (int x = 4; x < right - 4; x += 7) {
        EXPECT_EQ(shown.pixel(x, 0), light) << "top edge, column " << x;
        EXPECT_EQ(shown.pixel(x, bottom), dark) << "bottom edge, column " << x;
    }
}

// The window icon offers sizes for dense screens beside the icon's own.
TEST_F(MainWindowTest, WindowIconHasImagesAbove48Pixels) {
    const QList<QSize> sizes = vcl::qt::widgetOf(form).windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 96}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// At scale 2 the background's visible pixels are those of background@2x.jpg,
// one for one, up to the last visible one.
TEST_F(MainWindowTest, BackgroundComesFromThePictureAt2x) {
    ASSERT_EQ(vcl::qt::widgetOf(form).devicePixelRatio(), 2.0);
    const QImage picture = vcl::qt::toQImage(vcl::loadPicture(":/pictures/background@2x.jpg"));
    ASSERT_EQ(picture.size(), QSize(1200, 1024));
    const QImage shown = grab();
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 201), QPoint(7, 601), QPoint(1183, 969), QPoint(1183, 400)})
        EXPECT_EQ(shown.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
}

// At scale 2 the close button shows close-glyph@2x.bmp pixel for pixel at
// twice its logical place; the yellow symbol's edge is finer than the scale-1
// glyph's pixels: some 2 x 2 blocks on the scale-1 pixel grid are not of one
// colour, which an enlarged scale-1 glyph could not show.
TEST_F(MainWindowTest, GlyphComesFromThePictureAt2xUnenlarged) {
    ASSERT_EQ(vcl::qt::widgetOf(form).devicePixelRatio(), 2.0);
    const QImage glyph = vcl::qt::toQImage(vcl::loadPicture(":/pictures/close-glyph@2x.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(glyph.size(), QSize(60, 60));
    const QImage shown = widget("BitBtn1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin(20, 12);  // the logical place 10, 6
    int mixedBlocks = 0;
    for (int y = 0; y < 60; y += 2)
        for (int x = 0; x < 60; x += 2) {
            bool oneColour = true, symbol = false;
            for (const QPoint p : {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
                const QRgb stored = glyph.pixel(p);
                if (stored != qRgb(0, 0, 0)) {
                    ASSERT_EQ(shown.pixel(origin + p), stored) << p.x() << "," << p.y();
                }
                oneColour = oneColour && shown.pixel(origin + p) == shown.pixel(origin + QPoint(x, y));
                symbol = symbol || stored == kYellow;
            }
            if (symbol && !oneColour) ++mixedBlocks;
        }
    EXPECT_GT(mixedBlocks, 10);
}
