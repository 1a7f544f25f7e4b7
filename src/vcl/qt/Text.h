// Windows-1251 text as Qt's Unicode strings, and back.
#pragma once

#include "../Cp1251.h"

#include <QString>

namespace vcl::qt {

// Lossless: every byte value has its own code point and comes back unchanged.
QString toQString(std::string_view bytes);
// A character the code page lacks becomes a question mark.
AnsiString fromQString(const QString& text);
// Whether every character of `text` has a byte in the code page.
bool fitsCodePage(const QString& text);
// A text whose line ends are CR LF, with Qt's LF line ends instead.
QString linesToQString(std::string_view crlfText);

}  // namespace vcl::qt
