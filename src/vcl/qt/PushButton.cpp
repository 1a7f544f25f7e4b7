#include "PushButton.h"

#include "../Controls.h"
#include "../Focus.h"
#include "Input.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace vcl::qt {

PushButton::PushButton(TWinControl& owner, QWidget* parent) : QPushButton(parent), owner_(owner) {
    setMouseTracking(true);
    setAutoDefault(false);
    // The bevel and face cover every pixel, so the window beneath is not
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QPushButton::clicked, this, [this] { owner_.Click(); });
}

void PushButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    owner_.MouseMove(shiftStateOf(*event), qRound(event->position().x()), qRound(event->position().y()));
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        selectNextControl(owner_, false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        selectNextControl(owner_, true);
        break;
    default:
        QPushButton::keyPressEvent(event);
    }
}

int PushButton::paintFace(QPainter& painter) const {
    const bool held = isDown();
    qDrawWinButton(&painter, rect(), palette(), held, &palette().button());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
    return held ? 1 : 0;
}

void PushButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int shift = paintFace(painter);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

void PictureButton::setGlyph(const QImage& glyph) {
    glyph_ = glyph.convertToFormat(QImage::Format_ARGB32);
    if (glyph_.isNull()) return;
    const QRgb transparent = glyph_.pixel(0, glyph_.height() - 1);
    for (int y = 0; y < glyph_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph_.scanLine(y));
        for (int x = 0; x < glyph_.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int shift = paintFace(painter);
    if (glyph_.isNull()) return;
    const int left = (width() - glyph_.width() + 1) / 2 + shift;
    const int top = (height() - glyph_.height() + 1) / 2 + shift;
    painter.drawImage(left, top, glyph_);
}

}  // namespace vcl::qt
