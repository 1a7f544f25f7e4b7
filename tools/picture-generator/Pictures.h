#pragma once

#include "Writers.h"

#include <QImage>
#include <QString>

#include <vector>

namespace picgen {

// The main window's background: woodland camouflage on woven cloth, 600 x 512.
QImage drawBackground();

// The About box's logo: "Kvarzel" in bevelled golden-orange letters on black, 480 x 175.
QImage drawLogo(const QString& fontFile);

// The picture buttons' 30 x 30 glyphs: a yellow symbol on a woven grey-on-black ground.
QImage drawCloseGlyph();
QImage drawIntroGlyph();

// The application icon, a processor chip standing on one corner: the six
// palette images in the order the icon file stores them, and an RGBA picture
// of one size for the desktop's icon theme.
std::vector<IconImage> drawChipIconImages();
QImage drawChipPicture(int size);

} // namespace picgen
