// The framework's canvas over a GDI device context. Controls paint in
// logical pixels; a world transform makes device pixels of them at the
// window's scale, and pictures are drawn in device pixels, sharp.
#pragma once

#include "../Canvas.h"

#include "WindowsApi.h"

namespace vcl::win32 {

class Canvas final : public TCanvas {
public:
    // `scale`: device pixels per logical pixel.
    Canvas(HDC dc, double scale);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void FillRect(const TBounds& rect, TColor color) override;
    void DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) override;
    int TextWidth(std::string_view text, const TFont& font) override;
    void DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) override;
    double PixelRatio() const override { return scale_; }
    TBounds ClipBounds() const override;
    void PushClip(const TBounds& rect) override;
    void PopClip() override;

private:
    HDC dc_;
    double scale_;
    int previousMode_ = 0;
};

}  // namespace vcl::win32
