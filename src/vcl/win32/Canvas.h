// The framework's canvas over a GDI device context.
#pragma once

#include "../Canvas.h"

#include "WindowsApi.h"

namespace vcl::win32 {

class Canvas final : public TCanvas {
public:
    explicit Canvas(HDC dc) : dc_(dc) {}

    void FillRect(const TBounds& rect, TColor color) override;
    void DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) override;
    int TextWidth(std::string_view text, const TFont& font) override;
    void DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) override;
    double PixelRatio() const override { return 1.0; }
    TBounds ClipBounds() const override;
    void PushClip(const TBounds& rect) override;
    void PopClip() override;

private:
    HDC dc_;
};

}  // namespace vcl::win32
