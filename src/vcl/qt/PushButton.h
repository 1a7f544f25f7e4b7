// Push buttons: a click (or Space) runs the owner's OnClick, pointer moves
// reach its OnMouseMove, and keys go to the owner first. They are drawn as raised buttons with a two-pixel bevel, sunken while held,
// like the panels: the same on every desktop, and a first frame of 38 buttons
// needs none of the style's gradients and rounded shapes.
#pragma once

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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Draws the bevel and face, and the focus frame; returns how far the
    // contents move while the button is held.
    int paintFace(QPainter& painter) const;

private:
    TWinControl& owner_;
};

// A push button that shows a picture instead of text. Pixels of the picture's
// bottom-left colour show the button face; the picture moves one pixel right
// and down while the button is held. On a dense screen the picture drawn at
// twice the size takes the place of the other, at the same logical place.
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
