// The framework's canvas over a QPainter.
#pragma once

#include "../Canvas.h"

// Declared only: the canvas holds no more than a reference.
class QPainter;

namespace vcl::qt {

// Draws through the painter it is built on, which must stay active and outlive the canvas.
class Canvas final : public TCanvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}

    void FillRect(const TBounds& rect, TColor color) override;
    void DrawText(const TBounds& rect, std::string_view text, const TFont& font, TTextFormat format) override;
    int TextWidth(std::string_view text, const TFont& font) override;
    void DrawPixels(const TPixelBuffer& pixels, const TBounds& source, const TRectF& destination) override;
    double PixelRatio() const override;
    TBounds ClipBounds() const override;
    void PushClip(const TBounds& rect) override;
    void PopClip() override;

private:
    // Borrowed; the canvas neither begins nor ends painting.
    QPainter& painter_;
};

}  // namespace vcl::qt
