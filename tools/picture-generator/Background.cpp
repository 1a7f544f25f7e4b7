#include "Noise.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour olive{88, 86, 50};
constexpr Colour darkGreen{44, 60, 34};
constexpr Colour brown{88, 62, 40};
constexpr Colour khaki{142, 132, 98};
constexpr Colour black{28, 27, 23};

// The dye colour at one point: patches are laid over an olive ground, each
// colour where its own noise field passes a threshold. The fields are warped
// by a further noise so that the edges wander like painted camouflage, and
// stretched horizontally as woodland patterns are.
Colour patchAt(double x, double y) {
    const double wx = x + 36 * (fractalNoise(x / 70, y / 70, 11, 3) - 0.5);
    const double wy = y + 36 * (fractalNoise(x / 70, y / 70, 12, 3) - 0.5);

    Colour colour = olive;
    if (fractalNoise(wx / 125, wy / 80, 21, 4) > 0.50)
        colour = darkGreen;
    if (fractalNoise(wx / 115, wy / 75, 22, 4) > 0.56)
        colour = brown;
    if (fractalNoise(wx / 85, wy / 55, 23, 4) > 0.645)
        colour = khaki;
    // Black comes as winding branches: a narrow band around the middle of a
    // field, broken up by a second field.
    const double branch = fractalNoise(wx / 95, wy / 60, 24, 4);
    if (std::abs(branch - 0.5) < 0.045 && fractalNoise(wx / 80, wy / 80, 25, 3) > 0.52)
        colour = black;
    return colour;
}

// Plain weave: threads two pixels wide (at scale 1) cross over and under each
// other in a checkerboard, each thread lit on one side and with its own
// slight shade.
double weaveAt(int x, int y, int scale) {
    const int threadWidth = 2 * scale;
    const bool warpOnTop = (x / threadWidth + y / threadWidth) & 1;
    const int across = warpOnTop ? x : y;
    const int thread = across / threadWidth;
    const double profile = across % threadWidth < scale ? 0.045 : -0.035;
    const double yarn = 0.05 * (unitHash(thread, warpOnTop ? 1 : 2, 31) - 0.5);
    const double fleck = 0.03 * (unitHash(x, y, 32) - 0.5);
    return profile + yarn + fleck;
}

} // namespace

QImage drawBackground(int scale) {
    const int width = 600 * scale;
    const int height = 512 * scale;
    constexpr int samples = 3;

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Colour c = patchAt((x + (sx + 0.5) / samples) / scale, (y + (sy + 0.5) / samples) / scale);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            const double dye = 0.10 * (fractalNoise(x / (14.0 * scale), y / (14.0 * scale), 41, 3) - 0.5);
            const double factor = (1.0 + dye + weaveAt(x, y, scale)) / (samples * samples);
            auto channel = [factor](double v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
            line[x] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
        }
    }
    return image;
}

} // namespace picgen
