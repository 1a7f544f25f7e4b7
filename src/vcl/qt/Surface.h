// The surface of a windowed control that holds drawn controls (a form or a
// panel): the framework paints it and routes the pointer on it.
#pragma once

#include "NativeWidget.h"

#include <QWidget>

namespace vcl::qt {

class Surface : public QWidget {
public:
    Surface(TWinControl& owner, QWidget* parent = nullptr);

    TWinControl& owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TWinControl& owner_;
};

// A panel's native window: a surface with nothing of its own to show as text.
class NativePanel final : public NativeWidget<TNativeWindow, Surface> {
public:
    NativePanel(TWinControl& owner, std::string_view name, QWidget& parent)
        : NativeWidget(owner, std::make_unique<Surface>(owner, &parent), name) {}
    void SetText(std::string_view) override {}
};

}  // namespace vcl::qt
