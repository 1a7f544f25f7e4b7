// The surface of a windowed control that holds drawn controls (a form or a
// panel): it paints them and routes the pointer to them.
#pragma once

#include <QWidget>

namespace vcl {
class TControl;
class TWinControl;
}

namespace vcl::qt {

class Surface : public QWidget {
public:
    Surface(TWinControl& owner, int bevelWidth, QWidget* parent = nullptr);

    TWinControl& owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The topmost visible, enabled drawn control under a point, else the owner.
    TControl& receiverAt(QPoint point) const;

    TWinControl& owner_;
    int bevelWidth_;
    // The control pressed keeps the pointer until the button is released.
    TControl* captured_ = nullptr;
    // A press and a release on the same control make a click; the second press
    // of a double click does not.
    bool clickPending_ = false;
};

}  // namespace vcl::qt
