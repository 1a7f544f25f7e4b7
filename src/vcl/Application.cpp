#include "Application.h"

#include "FailureReport.h"
#include "qt/Accessibility.h"
#include "qt/FirstFrameReport.h"
#include "qt/FontConfigurationLoad.h"
#include "qt/Text.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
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

// A request to end the session (SIGTERM, SIGHUP, SIGINT) ends the event loop
// at once, without the close handlers: nothing objects to it.
void endOnSignals(QApplication& toolkit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endSignalChannel) != 0) return;
    auto* notifier = new QSocketNotifier(endSignalChannel[0], QSocketNotifier::Read, &toolkit);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    struct sigaction action {};
    action.sa_handler = forwardEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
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
    endOnSignals(*toolkit_);
    qt::FirstFrameReport::installIfAsked(*toolkit_);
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
