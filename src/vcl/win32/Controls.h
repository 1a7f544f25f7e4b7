// Windows' own controls for the framework's buttons and text box. Each hands
// pointer moves and the framework's keys to its control first.
#pragma once

#include "NativeWindow.h"

namespace vcl::win32 {

class NativeButton final : public NativeWindow<TNativeWindow> {
public:
    NativeButton(TWinControl& owner, HWND parent);
};

// An owner-drawn button: its window text is its accessible name, its face a
// raised bevel with the glyph in the middle, one pixel further while held.
class NativePictureButton final : public NativeWindow<TNativePictureButton> {
public:
    NativePictureButton(TWinControl& owner, HWND parent);
    ~NativePictureButton() override;
    void SetText(std::string_view) override {}
    void SetAccessibleName(std::string_view name) override;
    void SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) override;

    void draw(const DRAWITEMSTRUCT& item) const;

private:
    // The glyph as a premultiplied 32-bit bitmap, made once when it is set.
    HBITMAP glyph_ = nullptr;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
};

// Multi-line, read-only, with a vertical scroll bar; lines are not wrapped.
class NativeTextBox final : public NativeWindow<TNativeWindow> {
public:
    NativeTextBox(TWinControl& owner, HWND parent, const TFont& font);
};

// Draws a picture button that its parent was asked to draw.
void drawPictureButton(const DRAWITEMSTRUCT& item);

}  // namespace vcl::win32
