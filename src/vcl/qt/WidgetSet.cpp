#include "WidgetSet.h"

#include "../Application.h"
#include "../Exceptions.h"
#include "../Threads.h"
#include "../posix/FontConfigurationLoad.h"
#include "../posix/SessionEndSignals.h"
#include "Accessibility.h"
#include "benchmark/FirstFrameReport.h"
#include "Edit.h"
#include "FormWindow.h"
#include "ListBox.h"
#include "PushButton.h"
#include "Surface.h"
#include "Text.h"
#include "TextBox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QResource>
#include <QScreen>
#include <QSocketNotifier>

namespace vcl {

std::unique_ptr<TWidgetSet> CreateWidgetSet(int& argc, char** argv) {
    return std::make_unique<qt::WidgetSet>(argc, argv);
}

}  // namespace vcl

namespace vcl::qt {

namespace {

// Qt's own failure to reach a display ends the process with a toolkit message;
// say plainly what is missing instead, and let the program tell its user.
void requireDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool wantsX11OrWayland = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (wantsX11OrWayland && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw ENoDisplay("No graphical display was found (DISPLAY is not set)");
}

// Every form learns that the session ends.
void endSession() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormWindow*>(window)) form->form().SessionEnding();
}

void endSessionOnSignals(QApplication& toolkit) {
    const int ended = posix::watchSessionEndSignals();
    if (ended < 0) return;
    auto* notifier = new QSocketNotifier(ended, QSocketNotifier::Read, &toolkit);
    // A session ends once, however many signals say so.
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        endSession();
    });
}

class ModalLoop final : public TEventLoop {
public:
    void Run() override { loop_.exec(QEventLoop::DialogExec); }
    void Exit() override { loop_.exit(); }

private:
    QEventLoop loop_;
};

}  // namespace

WidgetSet::WidgetSet(int& argc, char** argv) {
    requireDisplay();
    {
        const posix::FontConfigurationLoad fonts;
        toolkit_ = std::make_unique<QApplication>(argc, argv);
    }
    installAccessibility();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &eventLoopIdle);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    endSessionOnSignals(*toolkit_);
    FirstFrameReport::installIfAsked(*toolkit_);
}

WidgetSet::~WidgetSet() = default;

std::unique_ptr<TNativeForm> WidgetSet::CreateForm(TForm& form, std::string_view name) {
    return std::make_unique<NativeForm>(form, name);
}

std::unique_ptr<TNativeWindow> WidgetSet::CreatePanel(TWinControl& panel, std::string_view name,
                                                      TNativeWindow& parent) {
    return std::make_unique<NativePanel>(panel, name, widgetOf(parent));
}

std::unique_ptr<TNativeWindow> WidgetSet::CreateButton(TWinControl& button, std::string_view name,
                                                       TNativeWindow& parent) {
    return std::make_unique<NativeButton>(button, name, widgetOf(parent));
}

std::unique_ptr<TNativePictureButton> WidgetSet::CreatePictureButton(TWinControl& button, std::string_view name,
                                                                     TNativeWindow& parent) {
    return std::make_unique<NativePictureButton>(button, name, widgetOf(parent));
}

std::unique_ptr<TNativeTextBox> WidgetSet::CreateTextBox(TWinControl& box, std::string_view name,
                                                         TNativeWindow& parent, const TFont& font) {
    return std::make_unique<NativeTextBox>(box, name, widgetOf(parent), font);
}

std::unique_ptr<TNativeWindow> WidgetSet::CreateEdit(TEdit& edit, std::string_view name, TNativeWindow& parent) {
    return std::make_unique<NativeEdit>(edit, name, widgetOf(parent));
}

std::unique_ptr<TNativeListBox> WidgetSet::CreateListBox(TListBox& list, std::string_view name,
                                                         TNativeWindow& parent) {
    return std::make_unique<NativeListBox>(list, name, widgetOf(parent));
}

// Never the display name: on X11 Qt would append it to every window title.
void WidgetSet::SetApplicationTitle(std::string_view title) { QCoreApplication::setApplicationName(toQString(title)); }

void WidgetSet::Run() { QApplication::exec(); }

// exit rather than quit: Qt's quit first asks every window to close, which
// would run the main form's close handler a second time.
void WidgetSet::Quit() {
    QMetaObject::invokeMethod(toolkit_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Qt's queued call is safe from any thread, and runs in whichever loop the
// application's thread runs, a modal one included.
void WidgetSet::WakeMainThread() {
    QMetaObject::invokeMethod(toolkit_.get(), &runQueuedCalls, Qt::QueuedConnection);
}

std::unique_ptr<TEventLoop> WidgetSet::CreateModalLoop() { return std::make_unique<ModalLoop>(); }

void WidgetSet::ShowErrorMessage(std::string_view title, std::string_view text) {
    // Over the active window, so it shows on that window's monitor.
    QMessageBox report(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok,
                       QApplication::activeWindow());
    report.setWindowModality(Qt::ApplicationModal);
    report.exec();
}

void WidgetSet::ReleasePointerCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

TBounds WidgetSet::PrimaryScreen() const {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x(), screen.y(), screen.width(), screen.height()};
}

// Resources are stored uncompressed, so their bytes stay where the program
// image holds them, with no copy.
std::span<const unsigned char> WidgetSet::EmbeddedBytes(std::string_view name) const {
    const QResource resource(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

void WidgetSet::ReportAccessibilityChanges(std::span<const TAccessibleChange> changes) {
    reportAccessibilityChanges(changes);
}

QWidget& widgetOf(TNativeWindow& native) { return dynamic_cast<WidgetHolder&>(native).widget(); }

QWidget& widgetOf(const TWinControl& control) { return widgetOf(control.Handle()); }

}  // namespace vcl::qt
