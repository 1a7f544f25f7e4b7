#include "Forms.h"

#include "FailureReport.h"
#include "Handlers.h"
#include "qt/FormWindow.h"
#include "qt/Style.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace vcl {

TApplication* Application = nullptr;

void runHandler(const std::function<void()>& handler) {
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

void TForm::SetIcon(const QImage& icon) { Handle()->setWindowIcon(QPixmap::fromImage(icon)); }

void TForm::CaptionChanged() { Handle()->setWindowTitle(qt::toQString(Caption())); }

void TForm::VisibleChanged() {
    if (Visible() && !placed_) place();
    TWinControl::VisibleChanged();
    if (Visible() && activeControl_) activeControl_->Handle()->setFocus();
}

void TForm::place() {
    placed_ = true;
    QWidget* window = Handle();
    if (position_ == TPosition::poScreenCenter) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window->move(std::max(0, (screen.width() - Width()) / 2), std::max(0, (screen.height() - Height()) / 2));
    } else if (position_ == TPosition::poMainFormCenter && Application->MainForm() != this) {
        const QRect main = Application->MainForm()->Handle()->frameGeometry();
        window->move(std::max(0, main.left() + (main.width() - Width()) / 2),
                     std::max(0, main.top() + (main.height() - Height()) / 2));
    }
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

}  // namespace

TApplication::TApplication(int& argc, char** argv) {
    requireDisplay();
    toolkit_ = std::make_unique<QApplication>(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Application = this;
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
    QMessageBox report(QMessageBox::Critical, qt::toQString(title_), qt::toQString(failureReportText(failure.Message())),
                       QMessageBox::Ok);
    report.setWindowModality(Qt::ApplicationModal);
    report.exec();
}

}  // namespace vcl
