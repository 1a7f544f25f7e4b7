#include "Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace picgen {
namespace {

// The standard 16-colour Windows palette, in its usual order.
constexpr std::array<QRgb, 16> windowsPalette{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
enum Vga : int { vgaBlack = 0, vgaDarkRed = 1, vgaOlive = 3, vgaSilver = 7, vgaGrey = 8, vgaWhite = 15 };

// The chip's full colours, shared by the pixel images and the scalable one.
constexpr QRgb markRed = qRgb(196, 30, 24);
constexpr QRgb coreEdge = qRgb(184, 156, 104);
constexpr QRgb coreFace = qRgb(222, 198, 150);
constexpr QRgb rimLit = qRgb(140, 94, 54);
constexpr QRgb rimShaded = qRgb(40, 22, 10);
constexpr QRgb rimSide = qRgb(90, 54, 28);
constexpr QRgb bodyFace = qRgb(72, 42, 20);
constexpr QRgb pinRoot = qRgb(168, 122, 30);
constexpr QRgb pinLit = qRgb(250, 222, 130);
constexpr QRgb pinFace = qRgb(226, 176, 64);
constexpr double coreEdgeWidth = 0.07;

// The red marks on the pale centre: a dot by the corner that points up, and
// two short strokes below the middle (the second only from 48 pixels up).
constexpr double dotPlace = 0.52; // of the centre's half side, from the middle
struct Stroke {
    double v, halfHeight, fromU, toU;
};
constexpr Stroke strokes[2]{{0.16, 0.06, -0.08, 0.34}, {0.32, 0.05, 0.02, 0.34}};

// What one point of the chip shows: its full colour, and its colour in the
// 16-colour images as a palette index. An index of -1 is outside the chip.
struct Sample {
    QRgb colour = 0;
    int vga = -1;
};

// The chip's layout for one icon size, in the chip's own coordinates: the
// body is the square [-1, 1] x [-1, 1]; pins stand out from its sides.
struct Layout {
    int pinsPerSide;
    double pinSpan;   // pin centres run from -pinSpan to +pinSpan along a side
    double pinHalf;   // half the width of a pin
    double pinLength; // how far a pin stands out of the body
    double core;      // half the side of the pale centre
    double rim;       // width of the body's bevelled rim
};

Layout layoutFor(int size) {
    if (size <= 16)
        return {3, 0.56, 0.17, 0.34, 0.46, 0.16};
    if (size <= 32)
        return {4, 0.63, 0.12, 0.30, 0.50, 0.11};
    return {6, 0.72, 0.075, 0.27, 0.50, 0.10};
}

Sample chipAt(double u, double v, const Layout& layout, int size) {
    const double au = std::abs(u), av = std::abs(v);
    if (au <= 1 && av <= 1) {
        if (au <= layout.core && av <= layout.core) {
            const double dot = std::hypot(u + layout.core * dotPlace, v + layout.core * dotPlace);
            const bool dotMark = dot <= (size <= 16 ? 0.14 : 0.11);
            auto onStroke = [u, v](const Stroke& s) { return std::abs(v - s.v) <= s.halfHeight && u >= s.fromU && u <= s.toU; };
            const bool strokes1 = size > 16 && onStroke(strokes[0]);
            const bool strokes2 = size > 32 && onStroke(strokes[1]);
            if (dotMark || strokes1 || strokes2)
                return {markRed, vgaDarkRed};
            const double edge = layout.core - std::max(au, av);
            if (edge < coreEdgeWidth && size > 16)
                return {coreEdge, vgaGrey};
            return {coreFace, vgaSilver};
        }
        // The body's bevel: the rim on the upper-left side (u near -1) catches
        // the light, the one on the lower-right side (u near 1) is in shadow.
        if (u <= -1 + layout.rim)
            return {rimLit, vgaGrey};
        if (u >= 1 - layout.rim)
            return {rimShaded, vgaBlack};
        if (av >= 1 - layout.rim)
            return {rimSide, vgaBlack};
        return {bodyFace, vgaBlack};
    }
    // Pins: along each side, a row of short golden tabs.
    const bool acrossU = au > 1; // beyond the sides u = +-1, pins run along v
    const double along = acrossU ? v : u;
    const double out = (acrossU ? au : av) - 1;
    if ((acrossU && av > 1) || (!acrossU && au > 1) || out > layout.pinLength)
        return {};
    const double step = layout.pinsPerSide > 1 ? 2 * layout.pinSpan / (layout.pinsPerSide - 1) : 0;
    for (int i = 0; i < layout.pinsPerSide; ++i) {
        const double offset = along - (-layout.pinSpan + i * step);
        if (std::abs(offset) <= layout.pinHalf) {
            // Lit along one edge of each pin, darker where it leaves the body.
            if (out < layout.pinLength * 0.25)
                return {pinRoot, vgaOlive};
            if (offset < -layout.pinHalf * 0.3)
                return {pinLit, vgaOlive};
            return {pinFace, vgaOlive};
        }
    }
    return {};
}

// Pixels per unit of the chip's coordinates that fit the turned chip, pins
// included, into a square of `size` pixels with a small margin.
double chipScale(const Layout& layout, int size) {
    const double reach = std::max(std::sqrt(2.0), (1 + layout.pinLength + layout.pinSpan + layout.pinHalf) / std::sqrt(2.0));
    return (size / 2.0 - 0.25) / reach;
}

// One icon size drawn with 8 x 8 samples per pixel: per pixel, how much of it
// the chip covers, the mean colour of the covered samples, and the 16-colour
// index that most samples show.
struct Rendered {
    int size = 0;
    std::vector<double> coverage;
    std::vector<QRgb> colour;
    std::vector<int> vga;
};

Rendered render(int size) {
    constexpr int samples = 8;
    const Layout layout = layoutFor(size);
    const double scale = chipScale(layout, size);

    Rendered out;
    out.size = size;
    const auto count = static_cast<std::size_t>(size * size);
    out.coverage.resize(count);
    out.colour.resize(count);
    out.vga.resize(count);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            double r = 0, g = 0, b = 0;
            std::array<int, 16> votes{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double dx = x + (sx + 0.5) / samples - size / 2.0;
                    const double dy = y + (sy + 0.5) / samples - size / 2.0;
                    // Turn by 45 degrees so that the chip stands on a corner.
                    const double u = (dx + dy) / std::sqrt(2.0) / scale;
                    const double v = (dy - dx) / std::sqrt(2.0) / scale;
                    const Sample s = chipAt(u, v, layout, size);
                    if (s.vga < 0)
                        continue;
                    ++covered;
                    r += qRed(s.colour);
                    g += qGreen(s.colour);
                    b += qBlue(s.colour);
                    ++votes[static_cast<std::size_t>(s.vga)];
                }
            const auto i = static_cast<std::size_t>(y * size + x);
            out.coverage[i] = static_cast<double>(covered) / (samples * samples);
            if (covered > 0)
                out.colour[i] = qRgb(static_cast<int>(std::lround(r / covered)), static_cast<int>(std::lround(g / covered)),
                                     static_cast<int>(std::lround(b / covered)));
            out.vga[i] = static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
        }
    return out;
}

// The 256-colour palette: the 16 standard colours, the 6 x 6 x 6 colour cube,
// and 24 browns, tans and golds for the chip's own shades.
std::vector<QRgb> palette256() {
    std::vector<QRgb> palette(windowsPalette.begin(), windowsPalette.end());
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back(qRgb(r * 51, g * 51, b * 51));
    constexpr std::array<QRgb, 24> chipShades{
        0xFF28160A, 0xFF3A2210, 0xFF482A14, 0xFF5A361A, 0xFF6C4426, 0xFF7A4E2C, 0xFF8C6038, 0xFF8C5E36,
        0xFFB89C68, 0xFFC8AE7E, 0xFFD6BE90, 0xFFDEC696, 0xFFA87A1E, 0xFFC09030, 0xFFD4A23C, 0xFFE2B040,
        0xFFEEC460, 0xFFFADE82, 0xFF8A6020, 0xFF6A4A22, 0xFFC41E18, 0xFF9A3020, 0xFFB0705A, 0xFF5E3A20,
    };
    palette.insert(palette.end(), chipShades.begin(), chipShades.end());
    return palette;
}

std::uint8_t nearest(const std::vector<QRgb>& palette, QRgb colour) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

IconImage paletteImage(const Rendered& chip, int bitsPerPixel) {
    IconImage image;
    image.size = chip.size;
    image.bitsPerPixel = bitsPerPixel;
    image.palette = bitsPerPixel == 8 ? palette256() : std::vector<QRgb>(windowsPalette.begin(), windowsPalette.end());
    const std::size_t count = chip.coverage.size();
    image.indices.resize(count);
    image.transparent.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        image.transparent[i] = chip.coverage[i] < 0.5;
        if (image.transparent[i])
            continue;
        image.indices[i] = bitsPerPixel == 8 ? nearest(image.palette, chip.colour[i]) : static_cast<std::uint8_t>(chip.vga[i]);
    }
    return image;
}

} // namespace

std::vector<IconImage> drawChipIconImages() {
    const Rendered small = render(16), middle = render(32), large = render(48);
    return {paletteImage(small, 8), paletteImage(middle, 8), paletteImage(large, 8),
            paletteImage(large, 4), paletteImage(middle, 4), paletteImage(small, 4)};
}

std::vector<IconImage> drawChipIconImagesAt2x() {
    std::vector<IconImage> images;
    for (int size : {32, 64, 96}) {
        const QImage picture = drawChipPicture(size);
        IconImage image;
        image.size = size;
        image.bitsPerPixel = 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                image.colours.push_back(picture.pixel(x, y));
                image.transparent.push_back(qAlpha(picture.pixel(x, y)) == 0);
            }
        images.push_back(std::move(image));
    }
    return images;
}

QImage drawChipPicture(int size) {
    const Rendered chip = render(size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const auto i = static_cast<std::size_t>(y * size + x);
            const int alpha = static_cast<int>(std::lround(chip.coverage[i] * 255));
            image.setPixel(x, y, alpha == 0 ? 0u : (chip.colour[i] & 0x00FFFFFFu) | (static_cast<QRgb>(alpha) << 24));
        }
    return image;
}

} // namespace picgen

namespace picgen {
namespace {

// Appends one filled rectangle, in the chip's coordinates, to an SVG.
void svgRect(std::string& svg, double left, double top, double right, double bottom, QRgb colour) {
    char line[160];
    std::snprintf(line, sizeof line, "    <rect x=\"%.3f\" y=\"%.3f\" width=\"%.3f\" height=\"%.3f\" fill=\"#%06X\"/>\n", left, top,
                  right - left, bottom - top, colour & 0xFFFFFFu);
    svg += line;
}

} // namespace

std::string drawChipSvg() {
    constexpr int size = 256;
    const Layout layout = layoutFor(size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    char group[120];
    std::snprintf(group, sizeof group, "  <g transform=\"translate(128 128) rotate(45) scale(%.4f)\">\n", chipScale(layout, size));
    svg += group;

    // The pins of one side run along u at v beyond 1; the other sides are the
    // same pins turned by quarter turns about the middle.
    const double step = 2 * layout.pinSpan / (layout.pinsPerSide - 1);
    for (int side = 0; side < 4; ++side) {
        std::snprintf(group, sizeof group, "   <g transform=\"rotate(%d)\">\n", side * 90);
        svg += group;
        for (int i = 0; i < layout.pinsPerSide; ++i) {
            const double centre = -layout.pinSpan + i * step;
            const double left = centre - layout.pinHalf, right = centre + layout.pinHalf;
            const double root = 1 + layout.pinLength * 0.25, end = 1 + layout.pinLength;
            svg += ' ';
            svgRect(svg, left, 1, right, root, pinRoot);
            svg += ' ';
            svgRect(svg, left, root, right, end, pinFace);
            svg += ' ';
            svgRect(svg, left, root, centre - layout.pinHalf * 0.3, end, pinLit);
        }
        svg += "   </g>\n";
    }

    svgRect(svg, -1, -1, 1, 1, bodyFace);
    svgRect(svg, -1, -1, 1, -1 + layout.rim, rimSide);
    svgRect(svg, -1, 1 - layout.rim, 1, 1, rimSide);
    svgRect(svg, -1, -1, -1 + layout.rim, 1, rimLit);
    svgRect(svg, 1 - layout.rim, -1, 1, 1, rimShaded);
    svgRect(svg, -layout.core, -layout.core, layout.core, layout.core, coreEdge);
    const double face = layout.core - coreEdgeWidth;
    svgRect(svg, -face, -face, face, face, coreFace);
    for (const Stroke& s : strokes)
        svgRect(svg, s.fromU, s.v - s.halfHeight, s.toU, s.v + s.halfHeight, markRed);
    char dot[160];
    std::snprintf(dot, sizeof dot, "    <circle cx=\"%.3f\" cy=\"%.3f\" r=\"0.110\" fill=\"#%06X\"/>\n", -layout.core * dotPlace,
                  -layout.core * dotPlace, markRed & 0xFFFFFFu);
    svg += dot;
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace picgen
