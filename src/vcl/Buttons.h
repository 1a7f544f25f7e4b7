// The picture button.
#pragma once

#include "StdCtrls.h"

#include <string_view>

namespace vcl {

class TBitBtn : public TButton {
public:
    TBitBtn(TWinControl* parent, std::string_view name);
    // Shows an embedded picture, and its scale-2 companion on dense screens.
    void SetGlyph(std::string_view resource);
};

}  // namespace vcl
