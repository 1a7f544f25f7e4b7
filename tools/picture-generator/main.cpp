// Draws the program's pictures into the folder given as the only argument.
// Every run writes the same bytes, so the results can be kept in the sources
// and checked against a fresh run.

#include "Pictures.h"
#include "Writers.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* logoFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

picgen::Bytes encodePng(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode PNG");
    return picgen::Bytes(data.begin(), data.end());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picture-generator OUTPUT-FOLDER\n";
        return 2;
    }
    // Fonts are loaded from files, so no display is needed and none may influence the drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        using namespace picgen;
        const std::filesystem::path out = argv[1];
        // A picture for scale 2 has the name of the one for scale 1 with "@2x" before the extension.
        for (int scale : {1, 2}) {
            const std::string suffix = scale == 1 ? "" : "@2x";
            writeFile(out / ("background" + suffix + ".jpg"), encodeJpeg(drawBackground(scale), 75, false));
            writeFile(out / ("logo" + suffix + ".jpg"), encodeJpeg(drawLogo(QString::fromUtf8(logoFont), scale), 90, true));
            writeFile(out / ("close-glyph" + suffix + ".bmp"), encodeBmp24(drawCloseGlyph(scale)));
            writeFile(out / ("intro-glyph" + suffix + ".bmp"), encodeBmp24(drawIntroGlyph(scale)));
        }
        writeFile(out / "app.ico", encodeIco(drawChipIconImages()));
        writeFile(out / "app@2x.ico", encodeIco(drawChipIconImagesAt2x()));
        // The desktop's icon theme: the sizes desktops ask for, up to the
        // application grids' largest, and one picture for any other size.
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const auto name = std::to_string(size) + "x" + std::to_string(size);
            writeFile(out / "icons" / name / "kvarzel-slang-dictionary.png", encodePng(drawChipPicture(size)));
        }
        const std::string svg = drawChipSvg();
        writeFile(out / "icons" / "scalable" / "kvarzel-slang-dictionary.svg", Bytes(svg.begin(), svg.end()));
    } catch (const std::exception& e) {
        std::cerr << "picture-generator: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
