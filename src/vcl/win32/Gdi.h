// GDI objects the back end draws with: the framework's colours and fonts.
#pragma once

#include "../Types.h"

#include "WindowsApi.h"

namespace vcl::win32 {

COLORREF colorOf(TColor color);
// The font as designed, with the Cyrillic character set; kept for the
// process's life, one per name, size and style.
HFONT fontOf(const TFont& font);

}  // namespace vcl::win32
