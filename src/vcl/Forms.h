// Forms (top-level windows) and the application object.
#pragma once

#include "Controls.h"
#include "Exceptions.h"

#include <QImage>
#include <QMargins>
#include <memory>
#include <vector>

class QApplication;
class QEventLoop;

namespace vcl {

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window. Its bounds are those of its client area.
class TForm : public TWinControl {
public:
    explicit TForm(std::string_view name);
    ~TForm() override;

    void SetClientSize(int width, int height);
    void SetBorderStyle(TBorderStyle style);
    void SetPosition(TPosition position) { position_ = position; }
    // The window icon, from pictures of several sizes.
    void SetIcon(const std::vector<QImage>& pictures);
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }
    // Whether the form shows as soon as the application has created it.
    bool VisibleAtStart() const { return visibleAtStart_; }
    void SetVisibleAtStart(bool visible) { visibleAtStart_ = visible; }

    TCloseEvent OnClose;

    void Show();
    void Hide();
    // Asks the form to close: runs OnClose; the main form's close ends the
    // application, a modal form's close only sets its modal result.
    void Close();
    // Shows the form over every other window of the program, which take no
    // input until it closes, and returns its modal result.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

protected:
    void CaptionChanged() override;
    void VisibleChanged() override;

private:
    QMargins frameMargins() const;
    void place();
    void placeAgainOnceFramed();

    TPosition position_ = TPosition::poDesigned;
    TWinControl* activeControl_ = nullptr;
    bool visibleAtStart_ = false;
    bool placed_ = false;
    QMargins placedWithFrame_;
    QPoint placedAt_;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
};

class TApplication : public TObject {
public:
    // Starts the toolkit. Without a display to show windows on, it says so and
    // ends the process.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The framework's start-up hook; the program attaches nothing to it.
    void Initialize() {}
    const AnsiString& Title() const { return title_; }
    void SetTitle(std::string_view title);

    // Creates a form; the first one created is the main form. A form whose
    // description makes it visible is shown once it is built.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        adopt(std::move(form));
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Runs the event loop until Terminate; then the forms are hidden and
    // destroyed, the last created first.
    int Run();
    // Asks the event loop to stop once the events already waiting are handled.
    void Terminate();

    // The failure report: a modal message box titled with the application
    // title, with the error icon and one OK button.
    void ShowException(const Exception& failure);

private:
    void endOnSignals();
    void adopt(std::unique_ptr<TForm> form);
    void destroyForms();

    std::unique_ptr<QApplication> toolkit_;
    AnsiString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

}  // namespace vcl
