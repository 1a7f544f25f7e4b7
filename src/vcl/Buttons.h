// The picture button, and the face every push button is drawn with.
#pragma once

#include "StdCtrls.h"

namespace vcl {

class TBitBtn : public TButton {
public:
    TBitBtn(TWinControl* parent, std::string_view name);
    // The picture by its resource name: a Windows bitmap whose bottom-left
    // colour shows the button face; on dense screens its scale-2 companion.
    void SetGlyph(std::string_view resource);
};

// Where a push button's face puts its parts, in the button's client
// coordinates, on every platform.
struct TButtonFace {
    // How far the caption or glyph moves right and down: one pixel while the
    // button is held.
    int Shift = 0;
    // The glyph, centred by the size of the scale-1 glyph whichever is drawn.
    TBounds Glyph;
    // The pixels of the dotted focus frame, four inside the edge.
    TBounds FocusFrame;
};

TButtonFace buttonFace(int width, int height, bool held, int glyphWidth = 0, int glyphHeight = 0);

}  // namespace vcl
