// Where the framework's fonts and colours meet Qt's.
#pragma once

#include "../Types.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace vcl::qt {

// The font installed on this desktop that stands in for a font name the
// program was designed with; the size is the letters' height in pixels.
QFont fontOf(const TFont& font);
QColor colorOf(TColor color);

// Sets a widget's background (where it paints one) and text colours.
void applyColours(QWidget& widget, TColor background, TColor text);

}  // namespace vcl::qt
