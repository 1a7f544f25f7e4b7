#include "FormWindow.h"

#include "../Focus.h"
#include "../Forms.h"
#include "Image.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace vcl::qt {

FormWindow::FormWindow(TForm& form) : Surface(form), form_(form) {}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) form_.Activated();
    return Surface::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what a close request does; the window itself never
    // closes on its own.
    event->ignore();
    form_.CloseRequested();
}

bool FormWindow::focusNextPrevChild(bool next) {
    TWinControl* from = form_.ActiveControl();
    return selectNextTabStop(from ? *from : form_, next);
}

// Placed before it is first shown, so the window appears where it belongs.
// The native window is made only after that, with its transient parent: made
// earlier, it would keep its first position in Qt's view of it.
void FormWindow::showWindow(bool first) {
    const bool placed = first && place();
    if (transientFor_) {
        winId();
        windowHandle()->setTransientParent(transientFor_->windowHandle());
    }
    setVisible(true);
    if (placed) placeAgainOnceFramed();
}

QMargins FormWindow::frameMargins() const {
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

bool FormWindow::place() {
    const QMargins frame = frameMargins();
    const std::optional<TPoint> at = form_.FirstPlace(width() + frame.left() + frame.right(),
                                                      height() + frame.top() + frame.bottom());
    if (!at) return false;
    placedAt_ = QPoint(at->X, at->Y);
    move(placedAt_);
    return true;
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
    : NativeWidget(form, std::make_unique<FormWindow>(form), name) {}

// Linux desktops give a process no start request: a window is shown normally.
void NativeForm::Show(const TShowRequest& request) { typed().showWindow(request.First); }

void NativeForm::SetBounds(const TBounds& bounds) { typed().resize(bounds.Width, bounds.Height); }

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

// Qt frees the owner as the modal window hides, and a window's modality may
// change only while it is hidden: the hide that follows does both.
void NativeForm::EndModal() { modalEnding_ = true; }

void NativeForm::SetVisible(bool visible) {
    NativeWidget::SetVisible(visible);
    if (!visible && std::exchange(modalEnding_, false)) typed().setWindowModality(Qt::NonModal);
}

void NativeForm::Minimize() { typed().showMinimized(); }

// Qt names an X11 window's owner (WM_TRANSIENT_FOR) only for dialog-like
// kinds of window: an owned form with a frame is a dialog to the window manager.
void NativeForm::SetOwner(TNativeForm* owner) {
    FormWindow& window = typed();
    if (!(window.windowFlags() & Qt::FramelessWindowHint))
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | (owner ? Qt::Dialog : Qt::Window));
    window.setTransientFor(owner ? &widgetOf(*owner) : nullptr);
}

void NativeForm::BringToFront() {
    FormWindow& window = typed();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

}  // namespace vcl::qt
