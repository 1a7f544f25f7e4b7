#include "Surface.h"

#include "../Controls.h"
#include "../Focus.h"
#include "Input.h"
#include "Style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <iterator>

namespace vcl::qt {

Surface::Surface(TWinControl& owner, int bevelWidth, QWidget* parent)
    : QWidget(parent), owner_(owner), bevelWidth_(bevelWidth) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect area = rect();
    painter.fillRect(area, colorOf(owner_.Color()));
    if (bevelWidth_ > 0) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        // Bands filled up to the edge rather than lines along it: at a
        // fractional scale a line falls short of the edge and leaves a
        // hairline of face colour outside the bevel.
        for (int i = 0; i < bevelWidth_; ++i) {
            const QRectF edge = QRectF(area).adjusted(i, i, -i, -i);
            painter.fillRect(QRectF(edge.left(), edge.top(), edge.width() - 1, 1), light);
            painter.fillRect(QRectF(edge.left(), edge.top(), 1, edge.height() - 1), light);
            painter.fillRect(QRectF(edge.left(), edge.bottom() - 1, edge.width(), 1), dark);
            painter.fillRect(QRectF(edge.right() - 1, edge.top(), 1, edge.height()), dark);
        }
    }
    const auto& drawn = owner_.DrawnControls();
    const auto placeOf = [](const TGraphicControl& control) {
        return QRect(control.Left(), control.Top(), control.Width(), control.Height());
    };
    for (auto it = drawn.begin(); it != drawn.end(); ++it) {
        const TGraphicControl* control = *it;
        if (!control->Visible()) continue;
        const QRect place = placeOf(*control);
        // Skipped where opaque controls drawn later hide all of it that the
        // paint needs: a status change repaints the stripe, not the picture.
        QRegion needed = event->region().intersected(place);
        for (auto later = std::next(it); later != drawn.end() && !needed.isEmpty(); ++later)
            if ((*later)->Visible() && (*later)->Opaque()) needed -= placeOf(**later);
        if (needed.isEmpty()) continue;
        painter.save();
        painter.setClipRect(place, Qt::IntersectClip);
        control->Paint(painter);
        painter.restore();
    }
}

TControl& Surface::receiverAt(QPoint point) const {
    TGraphicControl* drawn = owner_.DrawnControlAt(point.x(), point.y());
    return drawn ? static_cast<TControl&>(*drawn) : owner_;
}

void Surface::mousePressEvent(QMouseEvent* event) {
    captured_ = &receiverAt(event->position().toPoint());
    clickPending_ = event->button() == Qt::LeftButton;
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    captured_ = &receiverAt(event->position().toPoint());
    clickPending_ = false;
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    TControl& receiver = (captured_ && event->buttons() != Qt::NoButton) ? *captured_ : receiverAt(point);
    const QPoint local = &receiver == &owner_ ? point : point - QPoint(receiver.Left(), receiver.Top());
    receiver.MouseMove(shiftStateOf(*event), local.x(), local.y());
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    TControl* pressed = captured_;
    const bool click = clickPending_ && event->button() == Qt::LeftButton;
    if (event->buttons() == Qt::NoButton) captured_ = nullptr;
    clickPending_ = false;
    if (click && pressed && pressed != &owner_ && &receiverAt(event->position().toPoint()) == pressed) pressed->Click();
}

// A panel that holds the focus passes it on with the arrow keys and takes no
// other key: Enter and Space do nothing there.
void Surface::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (owner_.Parent() && plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)) {
        selectNextControl(owner_, false);
    } else if (owner_.Parent() && plain && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)) {
        selectNextControl(owner_, true);
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace vcl::qt
