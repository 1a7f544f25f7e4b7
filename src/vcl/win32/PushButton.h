// Windows' push buttons for the framework's buttons: a BUTTON showing its
// caption, and an owner-drawn one showing a glyph.
#pragma once

#include "NativeControl.h"

namespace vcl::win32 {

class NativeButton final : public NativeControl<TNativeWindow> {
public:
    NativeButton(TWinControl& owner, HWND parent);
};

// Its window text is its accessible name, as Windows reads a button's; its
// face is a raised bevel with the glyph in the middle, one pixel further
// while held. On a dense screen the glyph drawn at twice the size takes the
// place of the other.
class NativePictureButton final : public NativeControl<TNativePictureButton> {
public:
    NativePictureButton(TWinControl& owner, HWND parent);
    ~NativePictureButton() override;
    void SetText(std::string_view) override {}
    void SetAccessibleName(std::string_view name) override;
    void SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) override;

    bool draw(const DRAWITEMSTRUCT& item) override;

private:
    struct Glyph {
        // Premultiplied as AlphaBlend wants it, made once when it is set.
        GdiObject<HBITMAP> bitmap;
        int width = 0;
        int height = 0;
    };

    static Glyph glyphOf(TPixelBuffer pixels);
    // The glyph and its scale-2 companion (empty when there is none).
    Glyph glyph_;
    Glyph glyphAt2x_;
};

}  // namespace vcl::win32
