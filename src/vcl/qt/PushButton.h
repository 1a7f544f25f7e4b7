// Push buttons: a click (or Space) runs the owner's OnClick and pointer moves
// reach its OnMouseMove. They are drawn as raised buttons with a two-pixel
// bevel, sunken while held, like the panels: the same on every desktop, and a
// first frame of 38 buttons needs none of the style's gradients and rounded
// shapes. Where the parts go is the framework's button face.
#pragma once

#include "../Buttons.h"
#include "NativeWidget.h"

#include <QImage>
#include <QPushButton>

namespace vcl {
class TWinControl;
}

namespace vcl::qt {

class PushButton : public QPushButton {
public:
    PushButton(TWinControl& owner, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Draws the bevel and face, and the focus frame, of `face`.
    void paintFace(QPainter& painter, const TButtonFace& face) const;

private:
    TWinControl& owner_;
};

// A push button that shows a picture instead of text. Pixels of the picture's
// bottom-left colour show the button face. On a dense screen the picture
// drawn at twice the size takes the place of the other, at the same logical
// place.
class PictureButton : public PushButton {
public:
    using PushButton::PushButton;
    // `glyphAt2x` may be null: then `glyph` serves every screen.
    void setGlyph(QImage glyph, QImage glyphAt2x);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
    QImage glyphAt2x_;
};

class NativeButton final : public NativeWidget<TNativeWindow, PushButton> {
public:
    NativeButton(TWinControl& owner, std::string_view name, QWidget& parent);
    void SetText(std::string_view text) override;
};

class NativePictureButton final : public NativeWidget<TNativePictureButton, PictureButton> {
public:
    NativePictureButton(TWinControl& owner, std::string_view name, QWidget& parent);
    void SetText(std::string_view text) override;
    void SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) override;
};

}  // namespace vcl::qt
