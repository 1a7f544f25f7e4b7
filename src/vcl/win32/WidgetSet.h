// The Win32 back end: the framework's widget set over the wide Windows API.
#pragma once

#include "../WidgetSet.h"
#include "ApplicationWindow.h"

namespace vcl::win32 {

class WidgetSet final : public TWidgetSet {
public:
    WidgetSet() = default;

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
    void Quit() override;
    void WakeMainThread() override;
    std::unique_ptr<TEventLoop> CreateModalLoop() override;
    void ShowErrorMessage(std::string_view title, std::string_view text) override;
    void ReleasePointerCapture() override;
    TBounds PrimaryScreen() const override;
    std::span<const unsigned char> EmbeddedBytes(std::string_view name) const override;
    void ReportAccessibilityChanges(std::span<const TAccessibleChange> changes) override;

private:
    // COM on this thread, apartment-threaded, from the widget set's start to
    // its end: screen readers in other processes call the windows' accessible
    // objects through it, on this thread, between the program's messages.
    class ComApartment {
    public:
        ComApartment();
        ~ComApartment();
        ComApartment(const ComApartment&) = delete;
        ComApartment& operator=(const ComApartment&) = delete;

    private:
        bool joined_ = false;
    };

    ComApartment apartment_;
    // Goes after the last form.
    ApplicationWindow application_;
};

// Handles the messages waiting, then waits for more, until `done` says so or
// the application is told to quit. Returns false once it has been told to quit.
bool pumpMessages(const bool& done);

}  // namespace vcl::win32
