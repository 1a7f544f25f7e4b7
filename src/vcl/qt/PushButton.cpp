/*
 * Push buttons paint themselves from the framework's button face and pass clicks and pointer moves
 * to the owning control. The picture button adds a glyph, drawn into the face's glyph box. The
 * native wrappers carry text and glyphs from the framework down to these widgets.
 */
#include "PushButton.h"

#include "../Graphics.h"
#include "Image.h"
#include "Input.h"

#include <QPainter>
#include <qdrawutil.h>

namespace vcl::qt {

PushButton::PushButton(TWinControl& owner, QWidget* parent) : QPushButton(parent), owner_(owner) {
    setMouseTracking(true);
    // An auto-default button becomes a dialog's default while focused and would take Enter from
    // the framework.
    setAutoDefault(false);
    // The bevel and face cover every pixel, so the window beneath is not
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QPushButton::clicked, this, [this] { owner_.Click(); });
}

void PushButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    // The base handler runs first so the pressed state follows the pointer; positions are rounded
    // to whole pixels.
    owner_.MouseMove(shiftStateOf(*event), qRound(event->position().x()), qRound(event->position().y()));
}

void PushButton::paintFace(QPainter& painter, const TButtonFace& face) const {
    qDrawWinButton(&painter, rect(), palette(), isDown(), &palette().button());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size.
        const TBounds& frame = face.FocusFrame;
        // A 75×23 frame at (4,4) is drawn with width 74 and height 22, which covers pixels 4 to 78
        // across and 4 to 26 down.
        painter.drawRect(frame.Left, frame.Top, frame.Width - 1, frame.Height - 1);
    }
}

void PushButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TButtonFace face = buttonFace(width(), height(), isDown());
    paintFace(painter, face);
    painter.setPen(palette().color(QPalette::ButtonText));
    // The text moves by the face's shift, so it sinks with the bevel while the button is held.
    painter.drawText(rect().translated(face.Shift, face.Shift), Qt::AlignCenter, text());
}

void PictureButton::setGlyph(QImage glyph, QImage glyphAt2x) {
    glyph_ = std::move(glyph);
    glyphAt2x_ = std::move(glyphAt2x);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TButtonFace face = buttonFace(width(), height(), isDown(), glyph_.width(), glyph_.height());
    paintFace(painter, face);
    if (glyph_.isNull()) return;
    const QRect place(face.Glyph.Left, face.Glyph.Top, face.Glyph.Width, face.Glyph.Height);
    // Both glyphs go into the same logical box, and the smooth hint resamples either one to the
    // device's pixels.
    const bool sharp = !glyphAt2x_.isNull() && wantsPictureAt2x(devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, sharp ? glyphAt2x_ : glyph_);
}

NativeButton::NativeButton(TWinControl& owner, std::string_view name, QWidget& parent)
    : NativeWidget(owner, std::make_unique<PushButton>(owner, &parent), name) {}

void NativeButton::SetText(std::string_view text) { typed().setText(toQString(text)); }

NativePictureButton::NativePictureButton(TWinControl& owner, std::string_view name, QWidget& parent)
    : NativeWidget(owner, std::make_unique<PictureButton>(owner, &parent), name) {}

void NativePictureButton::SetText(std::string_view text) { typed().setText(toQString(text)); }

void NativePictureButton::SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) {
    typed().setGlyph(toQImage(glyph), toQImage(glyphAt2x));
}

}  // namespace vcl::qt
