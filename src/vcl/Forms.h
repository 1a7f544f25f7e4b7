// Forms: the top-level windows.
#pragma once

#include "Controls.h"

#include <functional>
#include <optional>

namespace vcl {

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window. Its bounds are those of its client area.
class TForm : public TWinControl {
public:
    explicit TForm(std::string_view name);
    ~TForm() override;

    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Frame; }

    void SetClientSize(int width, int height);
    void SetBorderStyle(TBorderStyle style);
    // Where the window places itself when first shown.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // The window icon: an embedded icon file with pictures of several sizes.
    void SetIcon(std::string_view resource);
    // The control that has the focus, or had it last while the form was active.
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }
    // The control that takes the focus whenever the form is shown; without
    // one, the first tab stop does.
    void SetDesignedActiveControl(TWinControl* control) { designedActiveControl_ = control; }
    // Whether the form shows as soon as the application has created it.
    bool VisibleAtStart() const { return visibleAtStart_; }
    void SetVisibleAtStart(bool visible) { visibleAtStart_ = visible; }
    // Whether the form's OnKeyDown sees every key pressed on the form before
    // the control that has the focus, which gets only what it leaves.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    // The form this one belongs to: it stays above that form, has no taskbar
    // entry of its own, and closes before it. Null: the application's own.
    // The owner must outlive the form, as a form created earlier does: the
    // application destroys the last created first.
    TForm* PopupParent() const { return popupParent_; }
    void SetPopupParent(TForm* owner);

    TCloseEvent OnClose;

    // Shows the form; a form shown already comes to the front, active.
    void Show();
    void Hide();
    // Asks the form to close: the shown forms it owns close first, then its
    // OnClose runs; the main form's close ends the application, a modal
    // form's close only sets its modal result.
    void Close();
    // Shows the form over every other window of the program, which take no
    // input until it closes, and returns its modal result.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

    // From the platform: a close request (close box, system menu, Alt+F4, the
    // taskbar, another program); the form decides what it does.
    void CloseRequested();
    // From the platform: the window has come to the front. The focus returns
    // to the active control, else to the first tab stop; false when no
    // control could take it.
    bool Activated();
    // From the platform: the desktop session ends. Nothing objects, as the
    // program asks no close query: the main form's ends the application at
    // once, without running OnClose.
    void SessionEnding();
    // Where the outer frame's top-left corner goes when the window is first
    // shown with this outer size (client area and frame): centred in the
    // area its position names, raised to 0 where negative. None leaves the
    // window where the platform puts it.
    std::optional<TPoint> FirstPlace(int outerWidth, int outerHeight) const;

protected:
    void CaptionChanged() override;
    void VisibleChanged() override;

private:
    TNativeForm& native() const;

    TWinControl* activeControl_ = nullptr;
    TWinControl* designedActiveControl_ = nullptr;
    bool shownBefore_ = false;
    TPosition position_ = TPosition::poDesigned;
    bool visibleAtStart_ = false;
    bool keyPreview_ = false;
    TForm* popupParent_ = nullptr;
    int modalResult_ = mrNone;
    TEventLoop* modalLoop_ = nullptr;
};

// The form a control lies on: the root of its parents, if that is a form.
TForm* formOf(TControl& control);

// Every form that exists, in the order they were made.
const std::vector<TForm*>& allForms();

}  // namespace vcl
