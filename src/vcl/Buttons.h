// The picture button.
#pragma once

#include "StdCtrls.h"

#include <QImage>

namespace vcl {

class TBitBtn : public TButton {
public:
    TBitBtn(TWinControl* parent, std::string_view name);
    void SetGlyph(const QImage& glyph);
};

}  // namespace vcl
