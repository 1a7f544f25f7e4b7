#include "Forms.h"

#include "FailureReport.h"
#include "Focus.h"
#include "Handlers.h"
#include "qt/Accessibility.h"
#include "qt/FirstFrameReport.h"
#include "qt/FontConfigurationLoad.h"
#include "qt/FormWindow.h"
#include "qt/Style.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace vcl {

TApplication* Application = nullptr;

void runHandler(const std::function<void()>& handler) {
    const qt::AccessibilityBatch changesReportedAfterwards;
    try {
        handler();
    } catch (const Exception& failure) {
        Application->ShowException(failure);
    } catch (const std::bad_alloc&) {
        Application->ShowException(EOutOfMemory());
    } catch (const std::exception& failure) {
        Application->ShowException(Exception(failure.what()));
    }
}

TForm::TForm(std::string_view name) : TWinControl(nullptr, name, std::make_unique<qt::FormWindow>(*this)) {
    SetVisible(false);
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

void TForm::SetClientSize(int width, int height) {
    SetBounds({Left(), Top(), width, height});
    Handle()->setFixedSize(width, height);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    Qt::WindowFlags flags = style == TBorderStyle::bsNone
                                ? Qt::Dialog | Qt::FramelessWindowHint
                                : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;
    Handle()->setWindowFlags(flags);
}

void TForm::SetIcon(const std::vector<QImage>& pictures) {
    QIcon icon;
    for (const QImage& picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    Handle()->setWindowIcon(icon);
}

void TForm::CaptionChanged() { Handle()->setWindowTitle(qt::toQString(Caption())); }

void TForm::VisibleChanged() {
    const bool firstShow = Visible() && !placed_;
    if (firstShow) place();
    TWinControl::VisibleChanged();
    if (firstShow) placeAgainOnceFramed();
    if (!Visible()) return;
    // Without a designed active control, the first tab stop takes the focus.
    if (activeControl_) activeControl_->Handle()->setFocus();
    else focusFirstTabStop(*this);
}

QMargins TForm::frameMargins() const {
    const QWindow* window = Handle()->windowHandle();
    return window ? window->frameMargins() : QMargins();
}

// The outer frame's top-left corner goes where the position asks, computed
// from the outer size (client area plus frame) and raised to 0 if negative.
void TForm::place() {
    placed_ = true;
    const QMargins frame = frameMargins();
    const int outerWidth = Width() + frame.left() + frame.right();
    const int outerHeight = Height() + frame.top() + frame.bottom();
    const TForm* main = Application->MainForm();
    QRect area;
    if (position_ == TPosition::poScreenCenter) area = QGuiApplication::primaryScreen()->geometry();
    else if (position_ == TPosition::poMainFormCenter && main && main != this) area = main->Handle()->frameGeometry();
    else return;
    placedAt_ = QPoint(std::max(0, area.left() + (area.width() - outerWidth) / 2),
                       std::max(0, area.top() + (area.height() - outerHeight) / 2));
    Handle()->move(placedAt_);
}

// The window manager frames a window, and may place it by its own rules, only
// once it is shown; for the first second, wherever the frame turns out
// different or the window is not where it was placed, place it again.
void TForm::placeAgainOnceFramed() {
    if (position_ == TPosition::poDesigned) return;
    auto* watch = new QTimer(Handle());
    watch->setInterval(20);
    // Only a change seen since the last look counts, so a platform that keeps
    // the window elsewhere is not asked again and again.
    QObject::connect(watch, &QTimer::timeout, watch, [this, watch, seenAt = placedAt_, ticks = 0]() mutable {
        const QPoint at = Handle()->frameGeometry().topLeft();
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

void TForm::Show() { SetVisible(true); }

void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
    if (modalLoop_) {
        SetModalResult(mrCancel);
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    else if (action == TCloseAction::caMinimize) Handle()->showMinimized();
    else Hide();
}

int TForm::ShowModal() {
    QWidget* window = Handle();
    modalResult_ = mrNone;
    window->setWindowModality(Qt::ApplicationModal);
    if (TForm* main = Application->MainForm(); main && main != this) {
        window->winId();
        window->windowHandle()->setTransientParent(main->Handle()->windowHandle());
    }
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    // The close that the modal result asked for: no close query, then OnClose.
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    Hide();
    window->setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && modalLoop_) modalLoop_->exit();
}

namespace {

// Qt's own failure to reach a display ends the process with a toolkit message;
// say plainly what is missing instead.
void requireDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool wantsX11OrWayland = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (wantsX11OrWayland && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("No graphical display was found (DISPLAY is not set), so the dictionary cannot show its window; "
                   "run it under a virtual display instead, for example: xvfb-run -a ./slang-dictionary\n",
                   stderr);
        std::exit(1);
    }
}

int endSignalChannel[2] = {-1, -1};

void forwardEndSignal(int) {
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = ::write(endSignalChannel[1], &signalled, 1);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    requireDisplay();
    {
        const qt::FontConfigurationLoad fonts;
        toolkit_ = std::make_unique<QApplication>(argc, argv);
    }
    qt::installAccessibility();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Application = this;
    endOnSignals();
    qt::FirstFrameReport::installIfAsked(*toolkit_);
}

// A request to end the session (SIGTERM, SIGHUP, SIGINT) ends the event loop
// at once, without the close handlers: nothing objects to it.
void TApplication::endOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endSignalChannel) != 0) return;
    auto* notifier = new QSocketNotifier(endSignalChannel[0], QSocketNotifier::Read, toolkit_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    struct sigaction action {};
    action.sa_handler = forwardEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

TApplication::~TApplication() {
    destroyForms();
    Application = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    QCoreApplication::setApplicationName(qt::toQString(title));
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (created->VisibleAtStart()) created->Show();
}

int TApplication::Run() {
    if (TForm* main = MainForm(); main && !main->Visible()) main->Show();
    QApplication::exec();
    destroyForms();
    return 0;
}

// exit rather than quit: Qt's quit first asks every window to close, which
// would run the main form's close handler a second time.
void TApplication::Terminate() {
    QMetaObject::invokeMethod(toolkit_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::destroyForms() {
    for (const auto& form : forms_) form->Hide();
    while (!forms_.empty()) forms_.pop_back();
}

void TApplication::ShowException(const Exception& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    // Over the active window, so it shows on that window's monitor.
    QMessageBox report(QMessageBox::Critical, qt::toQString(title_), qt::toQString(failureReportText(failure.Message())),
                       QMessageBox::Ok, QApplication::activeWindow());
    report.setWindowModality(Qt::ApplicationModal);
    report.exec();
}

}  // namespace vcl
