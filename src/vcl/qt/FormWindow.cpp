#include "FormWindow.h"

#include "../Application.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

namespace vcl::qt {

FormWindow::FormWindow(TForm& form) : Surface(form, 0), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what a close request does; the window itself never
    // closes on its own.
    event->ignore();
    runHandler([this] { form_.Close(); });
}

// Placed before it is first shown, so the window appears where it belongs.
// The native window is made only after that, with its transient parent: made
// earlier, it would keep its first position in Qt's view of it.
void FormWindow::setVisible(bool visible) {
    const bool firstShow = visible && !placed_ && placementArea_;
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

// The outer frame's top-left corner goes where the area asks, computed from
// the outer size (client area plus frame) and raised to 0 if negative.
void FormWindow::place() {
    placed_ = true;
    const std::optional<QRect> area = placementArea_();
    if (!area) return;
    const QMargins frame = frameMargins();
    const int outerWidth = width() + frame.left() + frame.right();
    const int outerHeight = height() + frame.top() + frame.bottom();
    placedAt_ = QPoint(std::max(0, area->left() + (area->width() - outerWidth) / 2),
                       std::max(0, area->top() + (area->height() - outerHeight) / 2));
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

}  // namespace vcl::qt
