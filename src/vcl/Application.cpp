/*
 * Holds the one application object and the single road every event handler takes. runHandler
 * counts how deeply handlers nest, sends an escaping failure through reportFailures to
 * ShowException, and once the outermost handler returns, gathers accessibility changes and gives
 * them to the widget set; eventLoopIdle gathers them the same way before the loop waits. The
 * constructor sets the global Application and opens the call queue. Run shows the main form and
 * runs the loop, and destroyForms then closes the queue, hides every form and pops them newest
 * first.
 */
#include "Application.h"

#include "FailureReport.h"
#include "Threads.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Handlers run from inside another handler raise this above one, so only the outermost return
// reports changes.
int handlerDepth = 0;

void reportAccessibilityChanges() {
    const std::vector<TAccessibleChange> changes = accessibilityChanges();
    if (!changes.empty()) WidgetSet().ReportAccessibilityChanges(changes);
}

}  // namespace

// Framework exceptions are shown as they are, bad_alloc becomes EOutOfMemory, and any other
// std::exception is shown with its what() text; a thrown type outside these passes through
// uncaught.
bool reportFailures(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Exception& failure) {
        Application->ShowException(failure);
    } catch (const std::bad_alloc&) {
        Application->ShowException(EOutOfMemory());
    } catch (const std::exception& failure) {
        Application->ShowException(Exception(failure.what()));
    }
    return false;
}

void runHandler(const std::function<void()>& handler) {
    ++handlerDepth;
    reportFailures(handler);
    if (--handlerDepth == 0) reportAccessibilityChanges();
}

void eventLoopIdle() { reportAccessibilityChanges(); }

TApplication::TApplication(int& argc, char** argv) : TApplication(CreateWidgetSet(argc, argv)) {}

TApplication::TApplication(std::unique_ptr<TWidgetSet> widgetSet) : widgetSet_(std::move(widgetSet)) {
    Application = this;
    openCallQueue(*widgetSet_);
}

TApplication::~TApplication() {
    destroyForms();
    Application = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    widgetSet_->SetApplicationTitle(title_);
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (created->VisibleAtStart()) created->Show();
}

int TApplication::Run() {
    if (!startFailed_) {
        if (TForm* main = MainForm(); main && !main->Visible()) main->Show();
        running_ = true;
        widgetSet_->Run();
        running_ = false;
    }
    destroyForms();
    return startFailed_ ? 1 : 0;
}

void TApplication::Terminate() { widgetSet_->Quit(); }

// The program is ending: calls queued for its windows are dropped.
void TApplication::destroyForms() {
    closeCallQueue();
    for (const auto& form : forms_) form->Hide();
    while (!forms_.empty()) forms_.pop_back();
}

void TApplication::ShowException(const Exception& failure) {
    TPointerRouter::ReleaseCapture();
    widgetSet_->ReleasePointerCapture();
    widgetSet_->ShowErrorMessage(title_, failureReportText(failure.Message()));
}

}  // namespace vcl
