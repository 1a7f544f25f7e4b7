// Windows' read-only EDIT for the framework's text box: multi-line, with a
// vertical scroll bar, lines not wrapped.
#pragma once

#include "NativeControl.h"

namespace vcl::win32 {

// Its ground is in the control's colour and its text in the font's. Its
// window text is its content; screen readers read its design's name. Its
// places count CR LF as two characters, one a byte, as the framework's text.
class NativeTextBox final : public NativeControl<TNativeTextBox> {
public:
    NativeTextBox(TWinControl& owner, HWND parent, const TFont& font);
    ~NativeTextBox() override;
    void SetAppearance(const TFont& font, TColor color) override;
    void Select(const TTextSelection& selection) override;
    TTextSelection Selection() const override;
    void SetTopLine(std::size_t line) override;
    std::size_t TopLine() const override;

    HBRUSH staticColours(HDC dc) override;

private:
    WPARAM characterAt(const TTextPosition& place) const;
    TTextPosition placeOf(DWORD character) const;

    COLORREF textColour_ = 0;
    COLORREF groundColour_ = 0;
    // Null until the colours are set: Windows' own until then.
    GdiObject<HBRUSH> ground_;
};

}  // namespace vcl::win32
