// The program's pictures: the committed files are exactly what the generator
// draws, they have the formats the windows expect, and the program's JPEG
// decoder reads them (and rejects damaged data without crashing).

#include "vcl/pictures/Bitmap.h"
#include "vcl/pictures/Jpeg.h"
#include "vcl/qt/Image.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdint>
#include <span>

namespace {

const QString pictures = QStringLiteral(PICTURES_DIR);

const QStringList generatedFiles{
    "background.jpg",
    "background@2x.jpg",
    "logo.jpg",
    "logo@2x.jpg",
    "close-glyph.bmp",
    "close-glyph@2x.bmp",
    "intro-glyph.bmp",
    "intro-glyph@2x.bmp",
    "app.ico",
    "app@2x.ico",
    "icons/16x16/kvarzel-slang-dictionary.png",
    "icons/24x24/kvarzel-slang-dictionary.png",
    "icons/32x32/kvarzel-slang-dictionary.png",
    "icons/48x48/kvarzel-slang-dictionary.png",
    "icons/64x64/kvarzel-slang-dictionary.png",
    "icons/128x128/kvarzel-slang-dictionary.png",
    "icons/256x256/kvarzel-slang-dictionary.png",
    "icons/scalable/kvarzel-slang-dictionary.svg",
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

unsigned u8(const QByteArray& b, qsizetype at) { return static_cast<unsigned char>(b.at(at)); }
unsigned le16(const QByteArray& b, qsizetype at) { return u8(b, at) | u8(b, at + 1) << 8; }
std::uint32_t le32(const QByteArray& b, qsizetype at) { return le16(b, at) | std::uint32_t(le16(b, at + 2)) << 16; }
std::int32_t les32(const QByteArray& b, qsizetype at) { return static_cast<std::int32_t>(le32(b, at)); }
unsigned be16(const QByteArray& b, qsizetype at) { return u8(b, at) << 8 | u8(b, at + 1); }

std::span<const unsigned char> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The decoders' pictures as Qt's, for comparing with Qt's own readers.
QImage decodeJpeg(const QByteArray& bytes) { return vcl::qt::toQImage(vcl::decodeJpeg(bytesOf(bytes))); }
QImage decodeBitmap(const QByteArray& bytes) { return vcl::qt::toQImage(vcl::decodeBitmap(bytesOf(bytes))); }
std::vector<QImage> decodeIcon(const QByteArray& bytes) {
    std::vector<QImage> images;
    for (const vcl::TPixelBuffer& picture : vcl::decodeIcon(bytesOf(bytes))) images.push_back(vcl::qt::toQImage(picture));
    return images;
}

// Copies the bands of a JPEG's `area` into `canvas`, the picture's top-left
// corner at `origin`, as a paint would draw them.
bool paintJpeg(QImage& canvas, QPoint origin, QRect area, const QByteArray& bytes) {
    return vcl::decodeJpegArea(bytesOf(bytes), {area.x(), area.y(), area.width(), area.height()},
                               [&](const vcl::TPixelBuffer& band, const vcl::TBounds& source, vcl::TPoint at) {
                                   for (int y = 0; y < source.Height; ++y)
                                       for (int x = 0; x < source.Width; ++x)
                                           canvas.setPixel(origin.x() + at.X + x, origin.y() + at.Y + y,
                                                           band.At(source.Left + x, source.Top + y));
                               });
}

// Bytes per row of a bottom-up Windows bitmap.
int stride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

} // namespace

class PictureTests : public QObject {
    Q_OBJECT

private:
    QTemporaryDir fresh;

private slots:
    void initTestCase() {
        QVERIFY(fresh.isValid());
        QProcess generator;
        generator.start(QStringLiteral(PICTURE_GENERATOR), {fresh.path()});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
    }

    // A changed generator must come with regenerated pictures, and a hand-edited
    // picture is caught as well.
    void generatorReproducesCommittedFile_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : generatedFiles)
            QTest::newRow(qPrintable(name)) << name;
    }
    void generatorReproducesCommittedFile() {
        QFETCH(QString, name);
        const QByteArray committed = readAll(pictures + '/' + name);
        QVERIFY2(!committed.isEmpty(), qPrintable("missing " + name));
        QVERIFY2(readAll(fresh.filePath(name)) == committed, qPrintable(name + " differs from a fresh run"));
    }

    void jpegIsBaselineJfifYCbCr_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("background") << "background.jpg" << 600 << 512;
        QTest::newRow("background@2x") << "background@2x.jpg" << 1200 << 1024;
        QTest::newRow("logo") << "logo.jpg" << 480 << 175;
        QTest::newRow("logo@2x") << "logo@2x.jpg" << 960 << 350;
    }
    void jpegIsBaselineJfifYCbCr() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray b = readAll(pictures + '/' + name);
        QVERIFY(b.size() > 20);
        QCOMPARE(be16(b, 0), 0xFFD8u);
        QCOMPARE(be16(b, 2), 0xFFE0u); // APP0 comes first
        QCOMPARE(b.mid(6, 5), QByteArray("JFIF", 5));

        // Walk the marker segments up to the start of scan; the only frame must be SOF0.
        int frames = 0;
        qsizetype at = 2;
        while (at + 4 <= b.size() && u8(b, at) == 0xFF && u8(b, at + 1) != 0xDA) {
            const unsigned marker = u8(b, at + 1);
            const unsigned length = be16(b, at + 2);
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                ++frames;
                QCOMPARE(marker, 0xC0u);
                QCOMPARE(u8(b, at + 4), 8u);
                QCOMPARE(int(be16(b, at + 5)), height);
                QCOMPARE(int(be16(b, at + 7)), width);
                QCOMPARE(u8(b, at + 9), 3u);
                for (unsigned c = 0; c < 3; ++c)
                    QCOMPARE(u8(b, at + 10 + 3 * c), c + 1); // component ids 1, 2, 3: Y, Cb, Cr
            }
            at += 2 + length;
        }
        QCOMPARE(frames, 1);
        QCOMPARE(be16(b, b.size() - 2), 0xFFD9u);
    }

    // The picture buttons show black as the button face, so the glyphs may hold
    // only black, the grey lines, yellow and the pale yellows of the edges.
    // At scale 2 the same: twice the size, the symbol twice as large.
    void glyphBitmap_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("symbol");
        QTest::addColumn<int>("scale");
        QTest::newRow("close") << "close-glyph.bmp" << QSize(18, 17) << 1;
        QTest::newRow("intro") << "intro-glyph.bmp" << QSize(14, 20) << 1;
        QTest::newRow("close@2x") << "close-glyph@2x.bmp" << QSize(36, 34) << 2;
        QTest::newRow("intro@2x") << "intro-glyph@2x.bmp" << QSize(28, 40) << 2;
    }
    void glyphBitmap() {
        QFETCH(QString, name);
        QFETCH(QSize, symbol);
        QFETCH(int, scale);
        const int n = 30 * scale;
        const QByteArray b = readAll(pictures + '/' + name);
        const int rowBytes = stride(n, 24);
        QCOMPARE(b.size(), 54 + rowBytes * n);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(le32(b, 2), std::uint32_t(b.size()));
        QCOMPARE(le32(b, 10), 54u);
        QCOMPARE(le32(b, 14), 40u);
        QCOMPARE(les32(b, 18), n);
        QCOMPARE(les32(b, 22), n); // positive: rows stored bottom-up
        QCOMPARE(le16(b, 26), 1u);
        QCOMPARE(le16(b, 28), 24u);
        QCOMPARE(le32(b, 30), 0u); // BI_RGB

        QRect symbolBox;
        QSet<QRgb> seen;
        for (int row = 0; row < n; ++row) {
            const qsizetype line = 54 + qsizetype(row) * rowBytes;
            QCOMPARE(b.mid(line + 3 * n, rowBytes - 3 * n), QByteArray(rowBytes - 3 * n, '\0'));
            for (int x = 0; x < n; ++x) {
                const QRgb c = qRgb(int(u8(b, line + 3 * x + 2)), int(u8(b, line + 3 * x + 1)), int(u8(b, line + 3 * x)));
                seen.insert(c);
                const bool paleYellow = qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) >= 0x4D && qBlue(c) <= 0xF0;
                const bool allowed = c == qRgb(0, 0, 0) || c == qRgb(128, 128, 128) || c == qRgb(255, 255, 0) || paleYellow;
                QVERIFY2(allowed, qPrintable(QString("colour %1 at %2,%3").arg(c, 6, 16).arg(x).arg(n - 1 - row)));
                if (qRed(c) == 255)
                    symbolBox |= QRect(x, n - 1 - row, 1, 1);
            }
        }
        QCOMPARE(u8(b, 54) | u8(b, 55) | u8(b, 56), 0u); // the bottom-left pixel is black
        QVERIFY(seen.contains(qRgb(128, 128, 128)));
        QVERIFY(seen.contains(qRgb(255, 255, 0)));
        QVERIFY(seen.size() > 4); // some pale yellow edge pixels

        // The symbol has about the stated size and stands in the middle.
        QVERIFY2(qAbs(symbolBox.width() - symbol.width()) <= scale && qAbs(symbolBox.height() - symbol.height()) <= scale,
                 qPrintable(QString("symbol is %1 x %2").arg(symbolBox.width()).arg(symbolBox.height())));
        QVERIFY(qAbs(symbolBox.left() + symbolBox.right() - (n - 1)) <= scale);
        QVERIFY(qAbs(symbolBox.top() + symbolBox.bottom() - (n - 1)) <= scale);
    }

    // A scale-2 picture shows what its scale-1 picture shows: reduced to the
    // smaller size they differ only in fine detail. A picture drawn at the
    // wrong place or size differs in whole patches and letters.
    void pictureAt2xShowsTheSamePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("background") << "background";
        QTest::newRow("logo") << "logo";
    }
    void pictureAt2xShowsTheSamePicture() {
        QFETCH(QString, name);
        const QImage small = decodeJpeg((readAll(pictures + '/' + name + ".jpg")));
        const QImage large = decodeJpeg((readAll(pictures + '/' + name + "@2x.jpg")));
        QCOMPARE(large.size(), small.size() * 2);
        const QImage reduced = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                const QRgb a = small.pixel(x, y), b = reduced.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        const double perChannel = difference / (3.0 * small.width() * small.height());
        QVERIFY2(perChannel < 6, qPrintable(QString("mean difference %1").arg(perChannel)));
    }

    // The glyphs' woven ground lies where it lies at scale 1: away from the
    // symbol, each 2 x 2 block of the scale-2 glyph is the scale-1 pixel.
    void glyphAt2xKeepsTheGround_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("close") << "close-glyph";
        QTest::newRow("intro") << "intro-glyph";
    }
    void glyphAt2xKeepsTheGround() {
        QFETCH(QString, name);
        const QImage small = decodeBitmap((readAll(pictures + '/' + name + ".bmp")));
        const QImage large = decodeBitmap((readAll(pictures + '/' + name + "@2x.bmp")));
        QCOMPARE(large.size(), QSize(60, 60));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const QRgb c = small.pixel(x, y);
                if (qRed(c) == 255) continue;
                for (const QPoint p : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y), QPoint(2 * x, 2 * y + 1), QPoint(2 * x + 1, 2 * y + 1)})
                    if (qRed(large.pixel(p)) != 255)
                        QVERIFY2(large.pixel(p) == c, qPrintable(QString("pixel %1,%2").arg(p.x()).arg(p.y())));
            }
    }

    void iconHoldsSixMaskedImages() {
        const QByteArray b = readAll(pictures + "/app.ico");
        QVERIFY(b.size() > 6);
        QCOMPARE(le16(b, 0), 0u);
        QCOMPARE(le16(b, 2), 1u);
        QCOMPARE(le16(b, 4), 6u);

        const struct {
            int size;
            int bits;
        } expected[6] = {{16, 8}, {32, 8}, {48, 8}, {48, 4}, {32, 4}, {16, 4}};
        const QRgb windows16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
        std::uint32_t next = 6 + 16 * 6;
        for (int i = 0; i < 6; ++i) {
            const int n = expected[i].size, bits = expected[i].bits;
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(int(u8(b, entry)), n);
            QCOMPARE(int(u8(b, entry + 1)), n);
            QCOMPARE(u8(b, entry + 2), bits == 4 ? 16u : 0u);
            QCOMPARE(le16(b, entry + 4), 1u);
            QCOMPARE(int(le16(b, entry + 6)), bits);
            const int colours = 1 << bits;
            const std::uint32_t size = 40 + 4 * colours + (stride(n, bits) + stride(n, 1)) * n;
            QCOMPARE(le32(b, entry + 8), size);
            QCOMPARE(le32(b, entry + 12), next); // images follow one another in directory order
            const qsizetype at = next;
            next += size;
            QVERIFY(next <= std::uint32_t(b.size()));

            QCOMPARE(le32(b, at), 40u);
            QCOMPARE(les32(b, at + 4), n);
            QCOMPARE(les32(b, at + 8), 2 * n); // XOR bitmap and AND mask
            QCOMPARE(int(le16(b, at + 14)), bits);
            QCOMPARE(le32(b, at + 16), 0u);
            if (bits == 4)
                for (int c = 0; c < 16; ++c)
                    QCOMPARE(le32(b, at + 40 + 4 * c), windows16[c]); // stored as blue, green, red, 0

            // The chip stands on a corner: the picture's corners are masked out, its middle is not.
            const qsizetype mask = at + 40 + 4 * colours + stride(n, bits) * n;
            auto transparent = [&](int x, int y) { return (u8(b, mask + (n - 1 - y) * stride(n, 1) + x / 8) >> (7 - x % 8)) & 1; };
            for (const QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
                QVERIFY(transparent(corner.x(), corner.y()));
            QVERIFY(!transparent(n / 2, n / 2));
        }
        QCOMPARE(next, std::uint32_t(b.size()));

        QImageReader reader(pictures + "/app.ico");
        QCOMPARE(reader.imageCount(), 6);
    }

    void themeIconIsTransparentAroundChip_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void themeIconIsTransparentAroundChip() {
        QFETCH(int, size);
        const QImage icon(pictures + QString("/icons/%1x%1/kvarzel-slang-dictionary.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    // The scalable icon is an SVG drawing of its own size that the icon
    // theme can place beside the others.
    void scalableIconIsAnSvgDrawing() {
        QFile file(pictures + "/icons/scalable/kvarzel-slang-dictionary.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&file);
        QVERIFY(svg.readNextStartElement());
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        QCOMPARE(svg.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        QCOMPARE(svg.attributes().value("viewBox"), QStringLiteral("0 0 256 256"));
        int shapes = 0;
        while (!svg.atEnd())
            if (svg.readNext() == QXmlStreamReader::StartElement && (svg.name() == QStringLiteral("rect") || svg.name() == QStringLiteral("circle")))
                ++shapes;
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(shapes > 50); // the body, its centre and marks, and the pins of four sides
    }

    // The scale-2 icon holds the chip at twice each size of the icon, in full
    // colour with alpha; our decoder reads it as Qt's reader does.
    void iconAt2xHoldsFullColourImages() {
        const QByteArray b = readAll(pictures + "/app@2x.ico");
        QVERIFY(b.size() > 6);
        QCOMPARE(le16(b, 4), 3u);
        const std::vector<QImage> ours = decodeIcon((b));
        QCOMPARE(ours.size(), std::size_t(3));
        QImageReader reader(pictures + "/app@2x.ico");
        for (int i = 0; i < 3; ++i) {
            const int size = 32 * (i + 1);
            QCOMPARE(int(le16(b, 6 + 16 * i + 6)), 32);
            QCOMPARE(ours[std::size_t(i)].size(), QSize(size, size));
            QCOMPARE(qAlpha(ours[std::size_t(i)].pixel(0, 0)), 0);
            QCOMPARE(qAlpha(ours[std::size_t(i)].pixel(size / 2, size / 2)), 255);
            QVERIFY(reader.jumpToImage(i));
            // Qt's reader keeps the colours premultiplied by alpha, so the
            // two are compared that way.
            QImage qts = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            qts.setDevicePixelRatio(1); // Qt's reader takes the ratio from "@2x" in the name
            QCOMPARE(ours[std::size_t(i)].convertToFormat(QImage::Format_ARGB32_Premultiplied), qts);
        }
    }

    // Our decoder gives the same picture as Qt's own JPEG reader.
    void decoderReadsPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background.jpg" << QSize(600, 512);
        QTest::newRow("background@2x") << "background@2x.jpg" << QSize(1200, 1024);
        QTest::newRow("logo") << "logo.jpg" << QSize(480, 175);
        QTest::newRow("logo@2x") << "logo@2x.jpg" << QSize(960, 350);
    }
    void decoderReadsPicture() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QByteArray data = readAll(pictures + '/' + name);
        const QImage decoded = decodeJpeg((data));
        QCOMPARE(decoded.size(), size);
        const QImage reference = QImage::fromData(data, "JPEG");
        QCOMPARE(reference.size(), size);
        const int w = size.width(), h = size.height();
        for (const QPoint p : {QPoint(0, 0), QPoint(w / 3, h / 4), QPoint(w / 2, h / 3), QPoint(2 * w / 3, h / 2), QPoint(w - 9, h - 28),
                               QPoint(w - 1, h - 1)}) {
            const QRgb a = decoded.pixel(p), r = reference.pixel(p);
            QVERIFY2(qAbs(qRed(a) - qRed(r)) <= 2 && qAbs(qGreen(a) - qGreen(r)) <= 2 && qAbs(qBlue(a) - qBlue(r)) <= 2,
                     qPrintable(QString("pixel %1,%2: %3 vs %4").arg(p.x()).arg(p.y()).arg(a, 8, 16).arg(r, 8, 16)));
        }
    }

    // A paint decodes only the area it needs, with libjpeg's crop and skip;
    // the pixels must be those of the whole picture, and nothing may be drawn
    // outside the area.
    void paintingAnAreaDrawsTheWholePicturesPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole") << "background.jpg" << QRect(0, 0, 600, 512);
        QTest::newRow("stripe at the bottom") << "background.jpg" << QRect(0, 410, 592, 60);
        QTest::newRow("off the block grid") << "background.jpg" << QRect(37, 203, 101, 57);
        QTest::newRow("on the block grid") << "background.jpg" << QRect(32, 16, 64, 48);
        QTest::newRow("across two bands") << "background.jpg" << QRect(300, 15, 9, 2);
        QTest::newRow("last pixel") << "background.jpg" << QRect(599, 511, 1, 1);
        QTest::newRow("beyond the edges") << "background.jpg" << QRect(550, 480, 200, 100);
        QTest::newRow("full-chroma logo") << "logo.jpg" << QRect(13, 9, 77, 150);
        QTest::newRow("scale 2, off the grid") << "background@2x.jpg" << QRect(75, 407, 203, 113);
        QTest::newRow("scale 2, stripe") << "background@2x.jpg" << QRect(0, 820, 1184, 120);
    }
    void paintingAnAreaDrawsTheWholePicturesPixels() {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        const QByteArray data = readAll(pictures + '/' + name);
        const QImage whole = decodeJpeg((data));
        const QPoint origin(10, 10);
        const QRgb untouched = qRgb(1, 2, 3);
        QImage canvas(whole.size() + QSize(20, 20), QImage::Format_RGB32);
        canvas.fill(untouched);
        QVERIFY(paintJpeg(canvas, origin, area, data));
        const QRect drawn = area.intersected(whole.rect()).translated(origin);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QRgb expected = drawn.contains(x, y) ? whole.pixel(x - origin.x(), y - origin.y()) : untouched;
                if (canvas.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2: %3, expected %4").arg(x).arg(y).arg(canvas.pixel(x, y), 8, 16).arg(expected, 8, 16)));
            }
    }

    // Our bitmap reader gives exactly the pixels of Qt's own, for the depths
    // Qt writes (1, 8 and 24 bits, odd widths so rows carry padding) and for
    // the glyphs; a top-down bitmap is read in the right order.
    void bitmapDecoderMatchesQtsReader_data() {
        QTest::addColumn<QByteArray>("bitmap");
        QTest::newRow("close glyph") << readAll(pictures + "/close-glyph.bmp");
        QTest::newRow("intro glyph") << readAll(pictures + "/intro-glyph.bmp");
        const QImage sample = QImage::fromData(readAll(pictures + "/logo.jpg")).copy(200, 40, 13, 7);
        for (const auto format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB32}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(sample.convertToFormat(format).save(&buffer, "BMP"));
            QTest::newRow(qPrintable(QString("%1 bits").arg(sample.convertToFormat(format).depth()))) << bytes;
            if (format == QImage::Format_RGB32) {
                // The same rows stored top-down: a negative height, rows reversed.
                QByteArray topDown = bytes;
                const int height = les32(bytes, 22), rowBytes = stride(13, 24);
                for (int i = 0; i < 4; ++i)
                    topDown[22 + i] = char((std::uint32_t(-height) >> (8 * i)) & 0xFF);
                for (int row = 0; row < height; ++row)
                    topDown.replace(54 + row * rowBytes, rowBytes, bytes.mid(54 + (height - 1 - row) * rowBytes, rowBytes));
                QTest::newRow("24 bits, top-down") << topDown;
            }
        }
    }
    void bitmapDecoderMatchesQtsReader() {
        QFETCH(QByteArray, bitmap);
        const QImage ours = decodeBitmap((bitmap));
        const QImage qts = QImage::fromData(bitmap, "BMP").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!qts.isNull());
        QCOMPARE(ours, qts);
    }

    // One picture per size, from the deepest entry; entries that are not
    // plain bitmaps are passed over (here the 8-bit ones, marked compressed,
    // so that the 4-bit ones are read instead). Compared with Qt's reader.
    void iconDecoderKeepsTheDeepestBitmapOfEachSize_data() {
        const QByteArray icon = readAll(pictures + "/app.ico");
        QByteArray eightBitCompressed = icon;
        for (int i = 0; i < 6; ++i)
            if (le16(icon, 6 + 16 * i + 6) == 8)
                eightBitCompressed[qsizetype(le32(icon, 6 + 16 * i + 12)) + 16] = 1;
        QTest::addColumn<QByteArray>("icon");
        QTest::addColumn<int>("bits");
        QTest::newRow("as stored") << icon << 8;
        QTest::newRow("8-bit entries compressed") << eightBitCompressed << 4;
    }
    void iconDecoderKeepsTheDeepestBitmapOfEachSize() {
        QFETCH(QByteArray, icon);
        QFETCH(int, bits);
        const std::vector<QImage> ours = decodeIcon((icon));
        QCOMPARE(ours.size(), std::size_t(3));
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const int size = 16 * int(i + 1);
            QCOMPARE(ours[i].size(), QSize(size, size));
            int entry = 0;
            while (int(u8(icon, 6 + 16 * entry)) != size || int(le16(icon, 6 + 16 * entry + 6)) != bits)
                ++entry;
            QImageReader reader(pictures + "/app.ico");
            QVERIFY(reader.jumpToImage(entry));
            QCOMPARE(ours[i], reader.read().convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Cut anywhere, a bitmap is refused and an icon gives only pictures that
    // are exactly right (whole entries before the cut); nothing is read past
    // the end (the sanitizer build checks that).
    void bitmapAndIconDecodersSurviveEveryCut() {
        const QByteArray bitmap = readAll(pictures + "/close-glyph.bmp");
        for (qsizetype length = 0; length < bitmap.size(); ++length)
            QVERIFY2(decodeBitmap((bitmap.left(length))).isNull(), qPrintable(QString("cut at %1").arg(length)));
        const QByteArray icon = readAll(pictures + "/app.ico");
        const std::vector<QImage> whole = decodeIcon((icon));
        for (qsizetype length = 0; length < icon.size(); ++length)
            for (const QImage& picture : decodeIcon((icon.left(length))))
                QVERIFY2(picture == whole[std::size_t(picture.width() / 16 - 1)],
                         qPrintable(QString("cut at %1").arg(length)));
    }

    // The About box's panel and button cover the logo's lower corners; no
    // letter may hide there.
    void logoLeavesCoveredCornersBlack() {
        const QImage logo = decodeJpeg((readAll(pictures + "/logo.jpg")));
        QVERIFY(!logo.isNull());
        for (const QRect covered : {QRect(8, 104, 98, 71), QRect(376, 104, 98, 71)})
            for (int y = covered.top(); y <= covered.bottom(); ++y)
                for (int x = covered.left(); x <= covered.right(); ++x)
                    QVERIFY2(qGray(logo.pixel(x, y)) < 24, qPrintable(QString("letter under a control at %1,%2").arg(x).arg(y)));
    }

    void decoderRejectsDamagedData_data() {
        const QByteArray good = readAll(pictures + "/background.jpg");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a this is not a JPEG at all");
        QTest::newRow("start marker only") << good.left(2);
        QTest::newRow("headers only") << good.left(600);
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
        QTest::newRow("last byte missing") << good.left(good.size() - 1);
        QByteArray scrambled = good;
        for (qsizetype i = 300; i < scrambled.size(); i += 7)
            scrambled[i] = char(0xFF);
        QTest::newRow("scrambled") << scrambled;
    }
    void decoderRejectsDamagedData() {
        QFETCH(QByteArray, data);
        QVERIFY(decodeJpeg((data)).isNull());
        QImage canvas(600, 512, QImage::Format_RGB32);
        QVERIFY(!paintJpeg(canvas, {}, canvas.rect(), data));
    }
};

QTEST_GUILESS_MAIN(PictureTests)
#include "PictureTests.moc"
