// Windows' read-only EDIT for the framework's text box: multi-line, with a
// vertical scroll bar, lines not wrapped.
#pragma once

#include "NativeControl.h"

namespace vcl::win32 {

// Its ground is in the control's colour and its text in the font's. Its
// window text is its content; screen readers read its design's name.
class NativeTextBox final : public NativeControl<TNativeWindow> {
public:
    NativeTextBox(TWinControl& owner, HWND parent, const TFont& font);
    ~NativeTextBox() override;
    void SetAppearance(const TFont& font, TColor color) override;

    HBRUSH staticColours(HDC dc) override;

private:
    COLORREF textColour_ = 0;
    COLORREF groundColour_ = 0;
    // Null until the colours are set: Windows' own until then.
    GdiObject<HBRUSH> ground_;
};

}  // namespace vcl::win32
