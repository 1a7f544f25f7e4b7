// GDI objects the back end draws with: the framework's colours, fonts and
// pixel buffers, and the owner that deletes an object when it is no longer
// needed.
#pragma once

#include "../Pixels.h"
#include "../Types.h"

#include "WindowsApi.h"

#include <memory>
#include <type_traits>

namespace vcl::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// Owns a GDI object: a bitmap, a brush.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

COLORREF colorOf(TColor color);

// The font as designed, with the Cyrillic character set, its size times
// `scale` device pixels; kept for the process's life, one per name, size and
// style. Throws EPlatformError when Windows cannot make it.
HFONT fontOf(const TFont& font, double scale);
// The same, or null when Windows cannot make it: for a paint, which must not
// throw.
HFONT findFont(const TFont& font, double scale);

// How Windows reads a pixel buffer as it stands: a top-down 32-bit DIB.
BITMAPINFO bitmapInfoOf(const TPixelBuffer& pixels);
// A bitmap holding a copy of the pixels. Throws EPlatformError when Windows
// cannot make it.
GdiObject<HBITMAP> bitmapOf(const TPixelBuffer& pixels);

}  // namespace vcl::win32
