#include "PushButton.h"

#include "../Controls.h"
#include "../Focus.h"
#include "Input.h"
#include "ScaledPicture.h"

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

namespace {

// The glyph with every pixel of its bottom-left colour made transparent.
QImage withTransparentGround(const QImage& glyph) {
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return image;
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

}  // namespace

void PictureButton::setGlyph(const QImage& glyph, const QImage& glyphAt2x) {
    glyph_ = withTransparentGround(glyph);
    glyphAt2x_ = withTransparentGround(glyphAt2x);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int shift = paintFace(painter);
    if (glyph_.isNull()) return;
    // Placed by the scale-1 glyph's size, in logical pixels, whichever is drawn.
    const QRect place((width() - glyph_.width() + 1) / 2 + shift, (height() - glyph_.height() + 1) / 2 + shift,
                      glyph_.width(), glyph_.height());
    const bool sharp = !glyphAt2x_.isNull() && wantsPictureAt2x(devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, sharp ? glyphAt2x_ : glyph_);
}

}  // namespace vcl::qt
