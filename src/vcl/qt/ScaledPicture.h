// Pictures for dense screens. Every embedded picture may have a companion
// drawn at twice the size, named like it with "@2x" before the extension
// (":/pictures/background.jpg" has ":/pictures/background@2x.jpg"). Form
// descriptions name the picture for scale 1 only; the layer finds the other
// and paints whichever suits the screen into the same logical rectangle, so
// layout and pointer positions never depend on the scale.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

class QPainter;

namespace vcl::qt {

// The name of the scale-2 companion of an embedded picture.
std::string resourceAt2x(std::string_view resource);

// Whether a device of this pixel ratio shows the scale-2 picture: from 1.5
// up, where the scale-1 picture would be enlarged by half or more. Below that
// the scale-1 picture, enlarged smoothly, loses little and costs a quarter of
// the decoding.
bool wantsPictureAt2x(qreal devicePixelRatio);

// Draws the part `area` (in the scale-1 picture's coordinates) of an embedded
// JPEG with its top-left corner at `origin`: from `bytesAt2x`, its scale-2
// companion, where the painter's device wants it and there is one, else from
// `bytes`. Only the rows and columns the area needs are decoded. Returns false
// when the picture cannot be decoded.
bool paintJpegPicture(QPainter& painter, QPoint origin, QRect area, const QByteArray& bytes,
                      const QByteArray& bytesAt2x);

}  // namespace vcl::qt
