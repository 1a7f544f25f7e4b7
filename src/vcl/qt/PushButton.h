// Push buttons: a click or Enter or Space while focused runs the owner's
// OnClick; pointer moves reach its OnMouseMove; the arrow keys move the focus.
#pragma once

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

private:
    TWinControl& owner_;
};

// A push button that shows a picture instead of text. Pixels of the picture's
// bottom-left colour show the button face; the picture moves one pixel right
// and down while the button is held.
class PictureButton : public PushButton {
public:
    using PushButton::PushButton;
    void setGlyph(const QImage& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
};

}  // namespace vcl::qt
