#include "Forms.h"

#include "Accessibility.h"
#include "Application.h"
#include "Focus.h"
#include "Graphics.h"

#include <algorithm>
#include <utility>

namespace vcl {

namespace {

std::vector<TForm*>& existingForms() {
    static std::vector<TForm*> forms;
    return forms;
}

}  // namespace

const std::vector<TForm*>& allForms() { return existingForms(); }

TForm::TForm(std::string_view name) : TWinControl(nullptr, name, WidgetSet().CreateForm(*this, name)) {
    SetVisible(false);
    SetColor(clBtnFace);
    existingForms().push_back(this);
}

TForm::~TForm() { std::erase(existingForms(), this); }

// Made by CreateForm, always.
TNativeForm& TForm::native() const { return static_cast<TNativeForm&>(Handle()); }

void TForm::SetClientSize(int width, int height) {
    SetBounds({Left(), Top(), width, height});
    native().SetFixedSize(width, height);
}

void TForm::SetBorderStyle(TBorderStyle style) { native().SetBorderStyle(style); }

void TForm::SetIcon(std::string_view resource) { native().SetIcon(loadIcon(resource)); }

std::optional<TPoint> TForm::FirstPlace(int outerWidth, int outerHeight) const {
    std::optional<TBounds> area;
    if (position_ == TPosition::poScreenCenter) {
        area = WidgetSet().PrimaryScreen();
    } else if (position_ == TPosition::poMainFormCenter) {
        const TForm* main = Application->MainForm();
        if (main && main != this) area = main->native().FrameBounds();
    }
    if (!area) return std::nullopt;
    return TPoint{std::max(0, area->Left + (area->Width - outerWidth) / 2),
                  std::max(0, area->Top + (area->Height - outerHeight) / 2)};
}

void TForm::CaptionChanged() { Handle().SetText(Caption()); }

void TForm::VisibleChanged() {
    if (!Visible()) {
        native().SetVisible(false);
        return;
    }
    // The process's start request (a shortcut set to run minimised, say) is
    // the main form's, for its first show; a form shown later never takes it.
    const bool first = !std::exchange(shownBefore_, true);
    native().Show({.First = first, .StartRequest = first && Application->MainForm() == this});
    if (first) markAccessibilityReported(*this);
    // Without a designed active control, the first tab stop takes the focus.
    const bool designed = designedActiveControl_ && designedActiveControl_->CanFocus();
    activeControl_ = designed ? designedActiveControl_ : firstTabStop(*this);
    if (activeControl_) activeControl_->Handle().SetFocus(TFocusReason::Forward);
}

bool TForm::Activated() {
    if (!activeControl_ || !activeControl_->CanFocus()) activeControl_ = firstTabStop(*this);
    if (activeControl_) activeControl_->Handle().SetFocus(TFocusReason::Activation);
    return activeControl_ != nullptr;
}

void TForm::SessionEnding() {
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::SetPopupParent(TForm* owner) {
    popupParent_ = owner;
    native().SetOwner(owner ? &owner->native() : nullptr);
}

void TForm::Show() {
    if (Visible()) native().BringToFront();
    else SetVisible(true);
}

void TForm::Hide() { SetVisible(false); }

void TForm::CloseRequested() {
    runHandler([this] { Close(); });
}

void TForm::Close() {
    if (modalLoop_) {
        SetModalResult(mrCancel);
        return;
    }
    // Its owned forms go first, so that none is left over a form that has
    // closed, and what the owner's OnClose shows is not hidden behind them.
    for (TForm* owned : allForms())
        if (owned->PopupParent() == this && owned->Visible()) owned->Close();
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    else if (action == TCloseAction::caMinimize) native().Minimize();
    else Hide();
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    TForm* main = Application->MainForm();
    native().BeginModal(main && main != this ? &main->native() : nullptr);
    Show();
    const std::unique_ptr<TEventLoop> loop = WidgetSet().CreateModalLoop();
    modalLoop_ = loop.get();
    loop->Run();
    modalLoop_ = nullptr;
    // The close that the modal result asked for: no close query, then OnClose.
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    // The owner takes input again before the box goes, so the activation
    // passes to it and not to another program's window.
    native().EndModal();
    Hide();
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (result != mrNone && modalLoop_) modalLoop_->Exit();
}

TForm* formOf(TControl& control) {
    TControl* root = &control;
    while (root->Parent()) root = root->Parent();
    return dynamic_cast<TForm*>(root);
}

}  // namespace vcl
