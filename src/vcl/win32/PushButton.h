// Windows' push buttons for the framework's buttons: a BUTTON showing its
// caption, and an owner-drawn one showing a glyph.
#pragma once

#include "NativeControl.h"

namespace vcl::win32 {

class NativeButton final : public NativeControl<TNativeWindow> {
public:
    NativeButton(TWinControl& owner, HWND parent, AccessibleNames& names);
};

// Its window text is its accessible name, as Windows reads a button's; its
// face is a raised bevel with the glyph in the middle, one pixel further
// while held.
class NativePictureButton final : public NativeControl<TNativePictureButton> {
public:
    NativePictureButton(TWinControl& owner, HWND parent, AccessibleNames& names);
    ~NativePictureButton() override;
    void SetText(std::string_view) override {}
    void SetAccessibleName(std::string_view name) override;
    void SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) override;

    bool draw(const DRAWITEMSTRUCT& item) override;

private:
    // The glyph, premultiplied as AlphaBlend wants it, made once when it is set.
    GdiObject<HBITMAP> glyph_;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
};

}  // namespace vcl::win32
