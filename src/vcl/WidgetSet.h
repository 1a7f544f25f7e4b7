// The seam between the framework and a platform: one interface per kind of
// native object. The framework holds every rule that is the same everywhere
// and tells a native window only what to show; the back end chosen when the
// program is configured makes the windows, runs the event loop, shows message
// boxes, bridges to screen readers, and hands pointer, key, paint and close
// requests back to the framework's controls.
#pragma once

#include "Accessibility.h"
#include "Pixels.h"
#include "Types.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace vcl {

class TEdit;
class TForm;
class TListBox;
class TWinControl;

// A windowed control's native window. Texts are Windows-1251 bytes.
class TNativeWindow {
public:
    virtual ~TNativeWindow() = default;

    // In the parent's client coordinates; a form's in the screen's.
    virtual void SetBounds(const TBounds& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // A button's caption, a form's title, or a text box's text with CR LF line ends.
    virtual void SetText(std::string_view text) = 0;
    virtual void SetAppearance(const TFont& font, TColor color) = 0;
    virtual void SetAccessibleName(std::string_view name) = 0;
    // Asks for the part `area` of a surface's drawn controls to be painted again.
    virtual void Invalidate(const TBounds& area) = 0;
    // Takes the keyboard focus.
    virtual void SetFocus(TFocusReason reason) = 0;
};

class TNativePictureButton : public TNativeWindow {
public:
    // The glyph with its ground transparent, and its scale-2 companion
    // (empty when there is none).
    virtual void SetGlyph(TPixelBuffer glyph, TPixelBuffer glyphAt2x) = 0;
};

// The read-only text box's window. Places are by line and column, which mean
// the same whatever line ends the platform keeps.
class TNativeTextBox : public TNativeWindow {
public:
    // Selects from `selection.Start` to `selection.End`, each brought within
    // the text; the box may scroll to show the selection.
    virtual void Select(const TTextSelection& selection) = 0;
    virtual TTextSelection Selection() const = 0;
    // Scrolls so that `line` is the first line in view, as far as the box
    // scrolls.
    virtual void SetTopLine(std::size_t line) = 0;
    virtual std::size_t TopLine() const = 0;
};

// A list box's window: rows of text, one of them selected.
class TNativeListBox : public TNativeWindow {
public:
    // Appends the rows in one step, drawing the list once, after the last.
    virtual void AddItems(std::span<const AnsiString> rows) = 0;
    // Removes every row; none is selected then.
    virtual void ClearItems() = 0;
    // Selects a row and scrolls it into view; -1 selects none.
    virtual void SetItemIndex(int index) = 0;
};

// How a form is shown: placed on its first show, where the form's FirstPlace
// says; and, once per process, as the process was asked to start (minimised,
// say) rather than normally.
struct TShowRequest {
    bool First = false;
    bool StartRequest = false;
};

// A form's top-level window. It is shown by Show and hidden by SetVisible(false).
class TNativeForm : public TNativeWindow {
public:
    virtual void Show(const TShowRequest& request) = 0;
    virtual void SetBorderStyle(TBorderStyle style) = 0;
    // The client area's size, which the user cannot change.
    virtual void SetFixedSize(int width, int height) = 0;
    // The window's icon in several sizes.
    virtual void SetIcon(const std::vector<TPixelBuffer>& pictures) = 0;
    // The outer frame on the screen, title bar and borders included.
    virtual TBounds FrameBounds() const = 0;
    // Shows above `owner` (when given) while every other window of the
    // program takes no input, until EndModal, which comes before the hide.
    virtual void BeginModal(TNativeForm* owner) = 0;
    virtual void EndModal() = 0;
    virtual void Minimize() = 0;
    // The form's window stays above `owner`'s and has no taskbar entry of
    // its own; null gives it back to the application.
    virtual void SetOwner(TNativeForm* owner) = 0;
    // Brings the shown window to the front and activates it.
    virtual void BringToFront() = 0;
};

// A nested event loop, as a modal form runs it.
class TEventLoop {
public:
    virtual ~TEventLoop() = default;
    // Handles events until Exit is called.
    virtual void Run() = 0;
    virtual void Exit() = 0;
};

class TWidgetSet {
public:
    virtual ~TWidgetSet() = default;

    // The native window of a control that is still being built: the back end
    // keeps the reference for later input and asks nothing of it now.
    // Surfaces (forms and panels) paint their drawn controls through the
    // framework and route the pointer to them; buttons report clicks and
    // pointer moves; every kind passes the framework's keys and tells it
    // when it takes the focus.
    virtual std::unique_ptr<TNativeForm> CreateForm(TForm& form, std::string_view name) = 0;
    virtual std::unique_ptr<TNativeWindow> CreatePanel(TWinControl& panel, std::string_view name,
                                                       TNativeWindow& parent) = 0;
    virtual std::unique_ptr<TNativeWindow> CreateButton(TWinControl& button, std::string_view name,
                                                        TNativeWindow& parent) = 0;
    virtual std::unique_ptr<TNativePictureButton> CreatePictureButton(TWinControl& button, std::string_view name,
                                                                      TNativeWindow& parent) = 0;
    // Read-only, multi-line, a vertical scroll bar; built in its font. Its
    // selection shows while another window has the focus.
    virtual std::unique_ptr<TNativeTextBox> CreateTextBox(TWinControl& box, std::string_view name,
                                                          TNativeWindow& parent, const TFont& font) = 0;
    // One line the user types in; it reports every change of its text by
    // the user to TEdit::TextEdited.
    virtual std::unique_ptr<TNativeWindow> CreateEdit(TEdit& edit, std::string_view name, TNativeWindow& parent) = 0;
    // A list of rows with a vertical scroll bar; it reports the user's
    // selection of another row to TListBox::SelectionChanged and a double
    // click to TListBox::DoubleClicked.
    virtual std::unique_ptr<TNativeListBox> CreateListBox(TListBox& list, std::string_view name,
                                                          TNativeWindow& parent) = 0;

    // Labels the program's taskbar entry.
    virtual void SetApplicationTitle(std::string_view title) = 0;
    // The application's event loop: runs until Quit, which takes effect once
    // the events already waiting are handled.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // Has runQueuedCalls (Threads.h) run soon on the window's thread, in
    // whatever event loop runs then. Safe from any thread.
    virtual void WakeMainThread() = 0;
    virtual std::unique_ptr<TEventLoop> CreateModalLoop() = 0;
    // A modal message box over the program's windows, with the error icon
    // and one OK button; returns once it is closed.
    virtual void ShowErrorMessage(std::string_view title, std::string_view text) = 0;
    virtual void ReleasePointerCapture() = 0;
    virtual TBounds PrimaryScreen() const = 0;
    // A file embedded in the program; empty when there is none of that name.
    // The bytes stay valid as long as the program runs.
    virtual std::span<const unsigned char> EmbeddedBytes(std::string_view name) const = 0;
    // Tells screen readers what changed since they were last told.
    virtual void ReportAccessibilityChanges(std::span<const TAccessibleChange> changes) = 0;
};

// The back end chosen when the program was configured. Throws ENoDisplay
// when there is no display to show windows on.
std::unique_ptr<TWidgetSet> CreateWidgetSet(int& argc, char** argv);

}  // namespace vcl
