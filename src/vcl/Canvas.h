// What drawn controls paint with: a platform's painter behind a small set of
// operations, so that a control's Paint is written once for every platform.
#pragma once

#include "Pixels.h"
#include "Types.h"

#include <string_view>

namespace vcl {

// A rectangle in logical pixels that may fall between device pixels (a
// picture drawn at twice the density lands on half pixels).
struct TRectF {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct TTextFormat {
    // Each line centred between the rectangle's sides, else from its left edge.
    bool Centred = false;
    // Broken into lines at blanks to fit the width, else one line.
    bool WordWrap = false;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void FillRect(const TBounds& rect, TColor color) = 0;
    // Windows-1251 text in a font and its colour, from the rectangle's top
    // edge, cut off at the rectangle.
    virtual void DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) = 0;
    virtual int TextWidth(std::string_view text, const TFont& font) = 0;
    // Draws the part `source` of `pixels` into `destination`, resampled
    // smoothly where the device's pixels do not match the picture's.
    virtual void DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) = 0;

    // Device pixels per logical pixel: 2 on a screen of twice the density.
    virtual double PixelRatio() const = 0;
    // The smallest rectangle holding everything the paint may change.
    virtual TBounds ClipBounds() const = 0;
    // Limits painting to the part of the current clip inside `rect`, until
    // the matching PopClip.
    virtual void PushClip(const TBounds& rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace vcl
