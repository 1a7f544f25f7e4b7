// Where the framework's texts, fonts and colours meet Qt's.
#pragma once

#include "../Cp1251.h"
#include "../Types.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace vcl::qt {

// Lossless: every byte value has its own code point and comes back unchanged.
QString toQString(std::string_view bytes);
AnsiString fromQString(const QString& text);
// A text whose line ends are CR LF, with Qt's LF line ends instead.
QString linesToQString(std::string_view crlfText);

// The font installed on this desktop that stands in for a font name the
// program was designed with; the size is the letters' height in pixels.
QFont fontOf(const TFont& font);
QColor colorOf(TColor color);

// Sets a widget's background (where it paints one) and text colours.
void applyColours(QWidget& widget, TColor background, TColor text);

}  // namespace vcl::qt
