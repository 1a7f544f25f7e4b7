/*
 * Renders a word as bevelled, lit letters with a dark outline, in several passes. First the word
 * is laid out from a font file as a vector path. That path is filled into a binary mask on a grid
 * `supersampling` times finer than the picture. Two exact squared-distance transforms of the mask
 * then feed a quarter-round height field, whose slopes are Lambert-shaded over a vertical
 * golden-to-orange gradient. Each block of shaded samples is finally averaged into one output
 * pixel. Every stage reads the buffers of the one before, so the order is fixed.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace picgen {
namespace {

constexpr int logoWidth = 480;
constexpr int logoHeight = 175;
constexpr int supersampling = 4; // the letters are shaded at 4 x 4 samples per pixel

// Squared Euclidean distance from every cell to the nearest cell where
// `target` holds, by the separable lower-envelope method: one exact 1-D pass
// down the columns, then one along the rows.
std::vector<double> squaredDistance(const std::vector<bool>& target, int width, int height) {
    // Cells outside the target start at a large finite value rather than infinity. This keeps the
    // arithmetic in `meet` finite. Real distances stay far below it: at scale 2 the grid is 3840 x
    // 1400, so the largest squared distance is under 1.7e7.
    constexpr double far = 1e20;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> grid(target.size());
    for (std::size_t i = 0; i < target.size(); ++i)
        grid[i] = target[i] ? 0 : far;

    // The buffers are sized to the longer side so they serve both the column pass (length h) and
    // the row pass (length w). `z` has one extra slot for the closing +infinity boundary.
    const auto n = static_cast<std::size_t>(std::max(width, height));
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<std::size_t> v(n);
    // Computes d[q] = min over p of (q - p)^2 + f[p] as the lower envelope of parabolas. `v` holds
    // the envelope's parabola roots in order, and `z` holds the boundaries between them.
    auto pass = [&](std::size_t length) {
        // Returns the position where the parabolas rooted at q and p cross. p is always an earlier
        // index than q, so the divisor is positive.
        auto meet = [&](std::size_t q, std::size_t p) {
            const double dq = static_cast<double>(q), dp = static_cast<double>(p);
            return ((f[q] + dq * dq) - (f[p] + dp * dp)) / (2 * (dq - dp));
        };
        std::size_t k = 0;
        v[0] = 0;
        z[0] = -infinity;
        z[1] = infinity;
        for (std::size_t q = 1; q < length; ++q) {
            double s = meet(q, v[k]);
            // If the new parabola already undercuts the start of the last envelope segment, that
            // parabola is hidden, so it is dropped and the test is repeated.
            while (s <= z[k]) {
                --k;
                s = meet(q, v[k]);
            }
            ++k;
            v[k] = q;
            z[k] = s;
            z[k + 1] = infinity;
        }
        k = 0;
        // The boundaries in `z` increase, so k only moves forward as q walks right. For example,
        // with f = [0, far, far], every q falls in the first segment and d[2] = 4.
        for (std::size_t q = 0; q < length; ++q) {
            while (z[k + 1] < static_cast<double>(q))
                ++k;
            const double offset = static_cast<double>(q) - static_cast<double>(v[k]);
            d[q] = offset * offset + f[v[k]];
        }
    };
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // Columns go first, then rows. For a single target cell at (0,0), the column pass leaves y^2
    // in column 0 and `far` elsewhere, and the row pass then gives x^2 + y^2.
    for (std::size_t x = 0; x < w; ++x) {
        for (std::size_t y = 0; y < h; ++y)
            f[y] = grid[y * w + x];
        pass(h);
        for (std::size_t y = 0; y < h; ++y)
            grid[y * w + x] = d[y];
    }
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x)
            f[x] = grid[y * w + x];
        pass(w);
        for (std::size_t x = 0; x < w; ++x)
            grid[y * w + x] = d[x];
    }
    return grid;
}

// Places each glyph on baseline y = 0, shifted right by the sum of the kerned advances before it.
// Throws if the font cannot be loaded.
QPainterPath textPath(const QString& fontFile, const QString& text, double pixelSize) {
    const QRawFont font(fontFile, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot load font " + fontFile.toStdString());
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QPainterPath glyph = font.pathForGlyph(glyphs[i]);
        glyph.translate(x, 0);
        path.addPath(glyph);
        x += advances[i].x();
    }
    // Winding fill keeps overlapping contours, such as touching neighbours, solid. The default
    // odd-even rule would punch holes where they overlap.
    path.setFillRule(Qt::WindingFill);
    return path;
}

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Golden at the top of the letters, deepening to orange at the baseline.
Rgb fillAt(double t) {
    constexpr Rgb top{255, 226, 120};
    constexpr Rgb middle{255, 170, 30};
    constexpr Rgb bottom{226, 100, 0};
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.45 ? mix(top, middle, t / 0.45) : mix(middle, bottom, (t - 0.45) / 0.55);
}

} // namespace

QImage drawLogo(const QString& fontFile, int scale) {
    // Points of the letters' drawing per picture pixel at scale 1.
    const int detail = supersampling * scale;
    // At scale 2, detail is 8, so the working grid is 3840 x 1400 samples.
    const int width = logoWidth * detail;
    const int height = logoHeight * detail;

    // The letters stand in the upper two thirds and the middle: the About
    // box's panel and button cover the lower corners of the picture.
    QPainterPath path = textPath(fontFile, QStringLiteral("Kvarzel"), 120.0 * detail);
    const QRectF bounds = path.boundingRect();
    const double capTop = 13.0 * detail;
    // Centres the word horizontally and moves its bounding box's top to `capTop`. `textTop` and
    // `textBottom` then span the gradient.
    path.translate(width / 2.0 - bounds.center().x(), capTop - bounds.top());
    const double textTop = capTop;
    const double textBottom = capTop + bounds.height();

    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        // Antialiasing is off so the mask is purely 0 or 255; smoothing comes only from the final
        // averaging. The test against 128 below just splits the two values.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(path, Qt::white);
    }

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<bool> inside(count), outside(count);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool in = mask.constScanLine(y)[x] >= 128;
            inside[static_cast<std::size_t>(y * width + x)] = in;
            outside[static_cast<std::size_t>(y * width + x)] = !in;
        }
    // `toEdge` is 0 outside the letters and grows inward, and it shapes the bevel. `toLetter` is 0
    // inside and grows outward, and it sets the outline.
    const std::vector<double> toEdge = squaredDistance(outside, width, height);
    const std::vector<double> toLetter = squaredDistance(inside, width, height);

    // Height of the bevel: a quarter-round profile rising over `bevel` pixels
    // from the letter's edge to its flat face.
    const double bevel = 5.0 * detail;
    std::vector<double> relief(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The profile is h = sqrt(1 - (1 - t)^2) * bevel: 0 at the edge and `bevel` from depth
        // `bevel` inward. For example, with bevel 20 and depth 10, t = 0.5 and h is about 17.3.
        const double t = std::min(std::sqrt(toEdge[i]) / bevel, 1.0);
        relief[i] = std::sqrt(1.0 - (1.0 - t) * (1.0 - t)) * bevel;
    }
    // Clamping makes the gradient at the grid border use the border cell itself.
    auto reliefAt = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return relief[static_cast<std::size_t>(y * width + x)];
    };

    // Light from the upper left and in front.
    const double lx = -1, ly = -1, lz = 1.1;
    const double lightLength = std::sqrt(lx * lx + ly * ly + lz * lz);
    // `flat` is the brightness of a level face. Dividing by it makes lambert 1 on the flat face
    // and above 1 on slopes turned toward the light.
    const double flat = lz / lightLength;

    constexpr Rgb outline{70, 28, 0};
    constexpr Rgb gleam{255, 248, 214};
    // The outline is 1.3 picture pixels wide at any scale.
    const double outlineWidth = 1.3 * detail;

    std::vector<Rgb> shaded(count, Rgb{0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * width + x);
            // Outside cells within `outlineWidth` of a letter become outline, and the rest stay
            // black.
            if (!inside[i]) {
                const double d = std::sqrt(toLetter[i]);
                if (d <= outlineWidth)
                    shaded[i] = outline;
                continue;
            }
            const double gx = (reliefAt(x + 1, y) - reliefAt(x - 1, y)) / 2.0;
            const double gy = (reliefAt(x, y + 1) - reliefAt(x, y - 1)) / 2.0;
            const double nLength = std::sqrt(gx * gx + gy * gy + 1.0);
            // The surface normal is (-gx, -gy, 1). Since y grows downward, ly = -1 lights slopes
            // that face up and left.
            const double lambert = std::max(0.0, (-gx * lx - gy * ly + lz) / (nLength * lightLength)) / flat;
            Rgb colour = fillAt((y - textTop) / (textBottom - textTop));
            const double light = 0.15 + 0.85 * std::min(lambert, 1.0);
            // Green and blue are scaled by light squared, so shadows turn brownish. For example,
            // light 0.5 gives (r * 0.5, g * 0.25, b * 0.25).
            colour = {colour.r * light, colour.g * light * light, colour.b * light * light};
            // Slopes brighter than the flat face blend toward `gleam`, reaching at most 85% at
            // lambert 1.5.
            if (lambert > 1.0)
                colour = mix(colour, gleam, std::min((lambert - 1.0) / 0.5, 1.0) * 0.85);
            shaded[i] = colour;
        }

    QImage image(logoWidth * scale, logoHeight * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < supersampling; ++sy)
                for (int sx = 0; sx < supersampling; ++sx) {
                    // Each output pixel averages its supersampling x supersampling block of the
                    // shaded grid. The result is rounded and clamped to 0–255.
                    const Rgb& c = shaded[static_cast<std::size_t>((y * supersampling + sy) * width + x * supersampling + sx)];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            constexpr double n = supersampling * supersampling;
            auto channel = [](double v) { return std::clamp(static_cast<int>(v / n + 0.5), 0, 255); };
            line[x] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
        }
    }
    return image;
}

} // namespace picgen
