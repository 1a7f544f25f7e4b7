/*
 * Hands a surface's painting and pointer input to its owning control. Each paint passes the dirty
 * rectangles and a canvas over a clipped painter. Presses, double clicks, moves and releases go to
 * the owner's pointer router at whole-pixel positions.
 */
#include "Surface.h"

#include "../Controls.h"
#include "Canvas.h"
#include "Input.h"

#include <QPaintEvent>
#include <QPainter>
#include <vector>

namespace vcl::qt {

Surface::Surface(TWinControl& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The clip keeps drawing inside the region, even where the owner paints beyond the listed
    // rectangles.
    painter.setClipRegion(event->region());
    std::vector<TBounds> dirty;
    for (const QRect& part : event->region()) dirty.push_back({part.x(), part.y(), part.width(), part.height()});
    Canvas canvas(painter);
    owner_.PaintSurface(canvas, dirty);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    owner_.Pointer().Press(buttonOf(*event), false, at.x(), at.y());
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt sends a double click in place of the second press, so it reaches the router as a press
    // with its flag set.
    owner_.Pointer().Press(buttonOf(*event), true, at.x(), at.y());
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    owner_.Pointer().Move(shiftStateOf(*event), at.x(), at.y());
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    owner_.Pointer().Release(buttonOf(*event), shiftStateOf(*event), at.x(), at.y());
}

}  // namespace vcl::qt
