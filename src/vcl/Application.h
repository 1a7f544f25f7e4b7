// The application object: the toolkit, the forms it owns, the event loop, and
// the one road by which the framework calls the program's event handlers.
#pragma once

#include "Exceptions.h"
#include "Forms.h"

#include <functional>
#include <memory>
#include <vector>

class QApplication;

namespace vcl {

class TApplication : public TObject {
public:
    // Starts the toolkit. Without a display to show windows on, it says so and
    // ends the process.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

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
    void adopt(std::unique_ptr<TForm> form);
    void destroyForms();

    std::unique_ptr<QApplication> toolkit_;
    AnsiString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// Runs an event handler. A failure that escapes it is shown by the
// application's failure report and goes no further, so no exception ever
// crosses Qt's event loop.
void runHandler(const std::function<void()>& handler);

}  // namespace vcl
