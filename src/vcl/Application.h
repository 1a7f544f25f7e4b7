// The application object: the platform's widget set, the forms it owns, the
// event loop, and the one road by which the framework calls the program's
// event handlers.
#pragma once

#include "Exceptions.h"
#include "Forms.h"
#include "WidgetSet.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {

// Runs `action`; a failure that escapes it goes to the application's failure
// report. Returns whether it ran to its end.
bool reportFailures(const std::function<void()>& action);

class TApplication : public TObject {
public:
    // Starts the back end chosen when the program was configured. Throws
    // ENoDisplay when there is no display to show windows on.
    TApplication(int& argc, char** argv);
    explicit TApplication(std::unique_ptr<TWidgetSet> widgetSet);
    ~TApplication() override;

    const AnsiString& Title() const { return title_; }
    void SetTitle(std::string_view title);

    // Creates a form; the first one created is the main form. A form whose
    // description makes it visible is shown once it is built. Before Run, a
    // form that cannot be built goes to the failure report; then no other
    // form is created and Run ends at once. While Run runs (a form made when
    // first needed), the failure goes to the handler that asked for the form,
    // and the program goes on.
    template <class Form>
    void CreateForm(Form*& reference) {
        const auto create = [&] {
            auto form = std::make_unique<Form>();
            reference = form.get();
            adopt(std::move(form));
        };
        if (running_)
            create();
        else if (!startFailed_)
            startFailed_ = !reportFailures(create);
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Runs the event loop until Terminate; then calls queued for the
    // windows' thread are dropped, and the forms are hidden and destroyed,
    // the last created first. Returns the exit status: 0, or 1 when a form
    // could not be created.
    int Run();
    // Asks the event loop to stop once the events already waiting are handled.
    void Terminate();

    // The failure report: any capture of the pointer released, then a modal
    // message box titled with the application title, with the error icon and
    // one OK button.
    void ShowException(const Exception& failure);

    TWidgetSet& WidgetSet() const { return *widgetSet_; }

private:
    void adopt(std::unique_ptr<TForm> form);
    void destroyForms();

    std::unique_ptr<TWidgetSet> widgetSet_;
    AnsiString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool startFailed_ = false;
    bool running_ = false;
};

extern TApplication* Application;

// The application's widget set.
inline TWidgetSet& WidgetSet() { return Application->WidgetSet(); }

// Runs an event handler. A failure that escapes it is shown by the
// application's failure report and goes no further, so no exception ever
// crosses the platform's event loop. Screen readers hear of what the handler
// changed once the outermost handler has returned, so no intermediate state
// is ever announced.
void runHandler(const std::function<void()>& handler);

// Called by the back end whenever its event loop is about to wait: what
// changed (say before a modal window's loop began) reaches screen readers.
void eventLoopIdle();

}  // namespace vcl
