// Pictures embedded in the program, as controls show them. Every picture may
// have a companion drawn at twice the size, named like it with "@2x" before
// the extension (":/pictures/background.jpg" has
// ":/pictures/background@2x.jpg"). Form descriptions name the picture for
// scale 1 only; the framework finds the other and paints whichever suits the
// screen into the same logical rectangle, so layout and pointer positions
// never depend on the scale.
#pragma once

#include "Canvas.h"
#include "Pixels.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The name of the scale-2 companion of an embedded picture.
std::string resourceAt2x(std::string_view resource);

// Whether a device of this pixel ratio shows the scale-2 picture: from 1.5
// up, where the scale-1 picture would be enlarged by half or more. Below that
// the scale-1 picture, enlarged smoothly, loses little and costs a quarter of
// the decoding.
bool wantsPictureAt2x(double pixelRatio);

bool isJpeg(std::span<const unsigned char> bytes);

// An embedded JPEG or Windows bitmap; empty for anything else.
TPixelBuffer loadPicture(std::string_view resource);

// The pictures of an embedded Windows icon, one per size, with those of its
// scale-2 companion in the sizes the icon lacks.
std::vector<TPixelBuffer> loadIcon(std::string_view resource);

// A button glyph with every pixel of its bottom-left colour made transparent.
TPixelBuffer withTransparentGround(TPixelBuffer glyph);

// An embedded picture as a picture control paints it. A JPEG is decoded while
// painting, only where the paint needs it, and never kept decoded; other
// pictures are decoded when first painted. A window never shown costs no
// decoding.
class TPicture {
public:
    explicit TPicture(std::string_view resource);
    // Draws the picture at its own size from the top-left corner of `place`;
    // the canvas's clip cuts it off at the place's edges.
    void Paint(TCanvas& canvas, const TBounds& place) const;

private:
    std::string resource_;
    // Both stay where the program image holds them.
    std::span<const unsigned char> jpeg_;
    std::span<const unsigned char> jpegAt2x_;
    mutable TPixelBuffer decoded_;
};

}  // namespace vcl
