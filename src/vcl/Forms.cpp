#include "Forms.h"

#include "Application.h"
#include "Focus.h"
#include "qt/FormWindow.h"
#include "qt/Resources.h"
#include "qt/Text.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace vcl {

namespace {

qt::FormWindow& windowOf(const TForm& form) { return *static_cast<qt::FormWindow*>(form.Handle()); }

}  // namespace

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

void TForm::SetPosition(TPosition position) {
    switch (position) {
    case TPosition::poDesigned:
        windowOf(*this).setPlacementArea(nullptr);
        break;
    case TPosition::poScreenCenter:
        windowOf(*this).setPlacementArea([] { return std::optional(QGuiApplication::primaryScreen()->geometry()); });
        break;
    case TPosition::poMainFormCenter:
        windowOf(*this).setPlacementArea([this]() -> std::optional<QRect> {
            const TForm* main = Application->MainForm();
            if (!main || main == this) return std::nullopt;
            return main->Handle()->frameGeometry();
        });
        break;
    }
}

void TForm::SetIcon(std::string_view resource) {
    QIcon icon;
    for (const QImage& picture : qt::loadIcon(resource)) icon.addPixmap(QPixmap::fromImage(picture));
    Handle()->setWindowIcon(icon);
}

void TForm::CaptionChanged() { Handle()->setWindowTitle(qt::toQString(Caption())); }

void TForm::VisibleChanged() {
    TWinControl::VisibleChanged();
    if (!Visible()) return;
    // Without a designed active control, the first tab stop takes the focus.
    if (activeControl_) activeControl_->Handle()->setFocus();
    else focusFirstTabStop(*this);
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
    if (TForm* main = Application->MainForm(); main && main != this) windowOf(*this).setTransientFor(main->Handle());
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

}  // namespace vcl
