// The Qt back end: the framework's widget set over Qt Widgets.
#pragma once

#include "../WidgetSet.h"

#include <memory>

class QApplication;

namespace vcl::qt {

class WidgetSet final : public TWidgetSet {
public:
    // Throws ENoDisplay when X11 or Wayland is wanted but neither display variable is set.
    // Otherwise it makes the QApplication and stops Qt from quitting when the last window closes.
    WidgetSet(int& argc, char** argv);
    // Defined in the source file, where QApplication is complete, as std::unique_ptr needs for
    // deleting it.
    ~WidgetSet() override;

    std::unique_ptr<TNativeForm> CreateForm(TForm& form, std::string_view name) override;
    std::unique_ptr<TNativeWindow> CreatePanel(TWinControl& panel, std::string_view name,
                                               TNativeWindow& parent) override;
    std::unique_ptr<TNativeWindow> CreateButton(TWinControl& button, std::string_view name,
                                                TNativeWindow& parent) override;
    std::unique_ptr<TNativePictureButton> CreatePictureButton(TWinControl& button, std::string_view name,
                                                              TNativeWindow& parent) override;
    std::unique_ptr<TNativeTextBox> CreateTextBox(TWinControl& box, std::string_view name, TNativeWindow& parent,
                                                  const TFont& font) override;
    std::unique_ptr<TNativeWindow> CreateEdit(TEdit& edit, std::string_view name, TNativeWindow& parent) override;
    std::unique_ptr<TNativeListBox> CreateListBox(TListBox& list, std::string_view name,
                                                  TNativeWindow& parent) override;

    void SetApplicationTitle(std::string_view title) override;
    void Run() override;
    // Queues an exit of the event loop rather than Qt's quit, so no form is asked to close again.
    void Quit() override;
    // Callable from any thread; the queued calls then run in whichever loop the main thread is in.
    void WakeMainThread() override;
    std::unique_ptr<TEventLoop> CreateModalLoop() override;
    void ShowErrorMessage(std::string_view title, std::string_view text) override;
    void ReleasePointerCapture() override;
    TBounds PrimaryScreen() const override;
    // Empty when the resource is missing or compressed; otherwise a view of the program image's
    // bytes, with no copy.
    std::span<const unsigned char> EmbeddedBytes(std::string_view name) const override;
    void ReportAccessibilityChanges(std::span<const TAccessibleChange> changes) override;

private:
    // The one QApplication, and the target of every queued call.
    std::unique_ptr<QApplication> toolkit_;
};

}  // namespace vcl::qt
