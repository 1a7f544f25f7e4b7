#include "FormWindow.h"

#include "../Forms.h"
#include "Image.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

namespace vcl::qt {

FormWindow::FormWindow(TForm& form) : Surface(form), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what a close request does; the window itself never
    // closes on its own.
    event->ignore();
    form_.CloseRequested();
}

// Placed before it is first shown, so the window appears where it belongs.
// The native window is made only after that, with its transient parent: made
// earlier, it would keep its first position in Qt's view of it.
void FormWindow::setVisible(bool visible) {
    const bool firstShow = visible && !placed_ && form_.Position() != TPosition::poDesigned;
    if (firstShow) place();
    if (visible && transientFor_) {
        winId();
        windowHandle()->setTransientParent(transientFor_->windowHandle());
    }
    Surface::setVisible(visible);
    if (firstShow) placeAgainOnceFramed();
}

QMargins FormWindow::frameMargins() const {
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

void FormWindow::place() {
    placed_ = true;
    const QMargins frame = frameMargins();
    const std::optional<TPoint> at = form_.FirstPlace(width() + frame.left() + frame.right(),
                                                      height() + frame.top() + frame.bottom());
    if (!at) return;
    placedAt_ = QPoint(at->X, at->Y);
    move(placedAt_);
}

// The window manager frames a window, and may place it by its own rules, only
// once it is shown; for the first second, wherever the frame turns out
// different or the window is not where it was placed, place it again.
void FormWindow::placeAgainOnceFramed() {
    auto* watch = new QTimer(this);
    watch->setInterval(20);
    // Only a change seen since the last look counts, so a platform that keeps
    // the window elsewhere is not asked again and again.
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, seenAt = placedAt_, ticks = 0]() mutable {
        const QPoint at = frameGeometry().topLeft();
        if ((at != placedAt_ && at != seenAt) || frameMargins() != placedWithFrame_) {
            placedWithFrame_ = frameMargins();
            place();
        }
        seenAt = at;
        if (++ticks == 50) watch->deleteLater();
    });
    placedWithFrame_ = frameMargins();
    watch->start();
}

NativeForm::NativeForm(TForm& form, std::string_view name)
    : NativeWidget(std::make_unique<FormWindow>(form), name) {}

void NativeForm::SetText(std::string_view text) { typed().setWindowTitle(toQString(text)); }

void NativeForm::SetBorderStyle(TBorderStyle style) {
    const Qt::WindowFlags flags = style == TBorderStyle::bsNone
                                      ? Qt::Dialog | Qt::FramelessWindowHint
                                      : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                            Qt::WindowCloseButtonHint;
    typed().setWindowFlags(flags);
}

void NativeForm::SetFixedSize(int width, int height) { typed().setFixedSize(width, height); }

void NativeForm::SetIcon(const std::vector<TPixelBuffer>& pictures) {
    QIcon icon;
    for (const TPixelBuffer& picture : pictures) icon.addPixmap(QPixmap::fromImage(toQImage(picture)));
    typed().setWindowIcon(icon);
}

TBounds NativeForm::FrameBounds() const {
    const QRect frame = typed().frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void NativeForm::BeginModal(TNativeForm* owner) {
    typed().setWindowModality(Qt::ApplicationModal);
    if (owner) typed().setTransientFor(&widgetOf(*owner));
}

void NativeForm::EndModal() { typed().setWindowModality(Qt::NonModal); }

void NativeForm::Minimize() { typed().showMinimized(); }

}  // namespace vcl::qt
