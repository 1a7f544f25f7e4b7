// The picture button.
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

}  // namespace vcl
