#pragma once

#include "Writers.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace picgen {

// Every picture is drawn for a scale of 1 or 2: at 2 it shows the same
// content with twice the pixels in each direction, for screens of twice the
// density.

// The main window's background: woodland camouflage on woven cloth, 600 x 512.
QImage drawBackground(int scale);

// The About box's logo: "Kvarzel" in bevelled golden-orange letters on black, 480 x 175.
QImage drawLogo(const QString& fontFile, int scale);

// The picture buttons' 30 x 30 glyphs: a yellow symbol on a woven grey-on-black ground.
QImage drawCloseGlyph(int scale);
QImage drawIntroGlyph(int scale);

// The application icon, a processor chip standing on one corner: the six
// palette images in the order the icon file stores them, and an RGBA picture
// of one size for the desktop's icon theme.
std::vector<IconImage> drawChipIconImages();
// The icon at scale 2: the chip at twice each size of the palette images
// (32, 64 and 96), in full colour with alpha.
std::vector<IconImage> drawChipIconImagesAt2x();
QImage drawChipPicture(int size);
// The chip as a scalable picture (SVG), for icon themes that draw at any size.
std::string drawChipSvg();

} // namespace picgen
