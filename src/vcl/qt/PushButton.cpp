#include "PushButton.h"

#include "../Graphics.h"
#include "Image.h"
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
    if (!owner_.KeyDown(keyOf(*event))) QPushButton::keyPressEvent(event);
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

void PictureButton::setGlyph(QImage glyph, QImage glyphAt2x) {
    glyph_ = std::move(glyph);
    glyphAt2x_ = std::move(glyphAt2x);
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

NativeButton::NativeButton(TWinControl& owner, std::string_view name, QWidget& parent)
    : NativeWidget(std::make_unique<PushButton>(owner, &parent), name) {}

void NativeButton::SetText(std::string_view text) { typed().setText(toQString(text)); }

NativePictureButton::NativePictureButton(TWinControl& owner, std::string_view name, QWidget& parent)
    : NativeWidget(std::make_unique<PictureButton>(owner, &parent), name) {}

void NativePictureButton::SetText(std::string_view text) { typed().setText(toQString(text)); }

void NativePictureButton::SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) {
    typed().setGlyph(toQImage(glyph), toQImage(glyphAt2x));
}

}  // namespace vcl::qt
