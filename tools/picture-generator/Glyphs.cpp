#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace picgen {
namespace {

constexpr int glyphSize = 30;
constexpr QRgb groundBlack = 0xFF000000;
constexpr QRgb lineGrey = 0xFF808080;
constexpr QRgb yellow = 0xFFFFFF00;

// The woven ground: one-pixel grey lines three pixels apart, horizontal in
// the upper-left and lower-right quarters, vertical in the other two. Lines
// sit on coordinates 1, 4, 7 … so that column 0 and the bottom-left pixel stay
// black: the picture button treats that pixel's colour as transparent.
QRgb groundAt(int x, int y) {
    const bool left = x < glyphSize / 2;
    const bool top = y < glyphSize / 2;
    const int across = left == top ? y : x;
    return across % 3 == 1 ? lineGrey : groundBlack;
}

// Lays a shape, given in the coordinates of the picture at scale 1, over the
// ground. At scale 2 the ground's lines are two pixels wide and the shape's
// edge is measured afresh on the finer pixels, so it stays as sharp as at
// scale 1. Each pixel's coverage is measured with 8 x 8 samples; full
// coverage is pure yellow and partial coverage one of the pale yellows (blue
// 0x4D nearly covered … 0xF0 barely covered), so the picture holds no colour
// besides black, grey, yellow and those pale yellows.
QImage drawGlyph(const std::function<bool(double, double)>& shape, int scale) {
    constexpr int samples = 8;
    constexpr int full = samples * samples;
    const int size = glyphSize * scale;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    covered += shape((x + (sx + 0.5) / samples) / scale, (y + (sy + 0.5) / samples) / scale) ? 1 : 0;
            const double coverage = static_cast<double>(covered) / full;
            QRgb colour = groundAt(x / scale, y / scale);
            if (coverage >= 0.85) {
                colour = yellow;
            } else if (coverage >= 0.25) {
                const double paleness = (0.85 - coverage) / (0.85 - 0.25);
                colour = qRgb(255, 255, 0x4D + static_cast<int>(std::lround(paleness * (0xF0 - 0x4D))));
            }
            image.setPixel(x, y, colour);
        }
    return image;
}

double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

} // namespace

QImage drawCloseGlyph(int scale) {
    // Two slanted bars whose ends are cut level with the top and bottom of an
    // 18 x 17 box in the middle of the picture, like the letter X of a bold
    // typeface. The cuts lie on pixel edges so that they stay crisp.
    constexpr double left = 6, right = 24, top = 6, bottom = 23;
    constexpr double bar = 5.6; // horizontal width of one bar
    return drawGlyph([](double x, double y) {
        if (y < top || y > bottom)
            return false;
        const double start = left + (y - top) / (bottom - top) * (right - left - bar);
        const double mirrored = left + right - x;
        return (x >= start && x <= start + bar) || (mirrored >= start && mirrored <= start + bar);
    }, scale);
}

QImage drawIntroGlyph(int scale) {
    // A bold question mark 14 wide and 20 high: a hook round the upper half,
    // a stem down the middle and a square dot underneath.
    constexpr double cx = 15, cy = 12;              // centre of the hook
    constexpr double outer = 7.0, inner = 3.0;      // its radii
    return drawGlyph([=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        if (r >= inner && r <= outer) {
            // The ring runs from the left terminal, cut level just below the
            // centre, over the top and round to the lower right.
            const double angle = std::atan2(cy - y, x - cx); // 0 to the right, counter-clockwise
            const bool leftUpper = x <= cx && y <= cy + 1.0;
            const bool rightSide = x > cx && angle > -0.8;
            if (leftUpper || rightSide)
                return true;
        }
        // The stem bends from the hook's lower right into a vertical bar.
        if (distanceToSegment(x, y, 17.6, 15.0, 15.0, 17.0) <= 2.0)
            return true;
        if (x >= 13.0 && x <= 17.0 && y >= 16.5 && y <= 18.0)
            return true;
        return x >= 13.0 && x <= 17.0 && y >= 21.0 && y <= 25.0;
    }, scale);
}

} // namespace picgen
