#include "WidgetSet.h"

#include "../Application.h"
#include "AccessibilityEvents.h"
#include "Edit.h"
#include "FormWindow.h"
#include "Input.h"
#include "ListBox.h"
#include "PushButton.h"
#include "Surface.h"
#include "benchmark/FirstFrameReport.h"
#include "TextBox.h"

#include <objbase.h>

namespace vcl {

std::unique_ptr<TWidgetSet> CreateWidgetSet(int&, char**) { return std::make_unique<win32::WidgetSet>(); }

}  // namespace vcl

namespace vcl::win32 {

namespace {

HWND windowOf(TNativeWindow& native) { return recordOf(native).window(); }

// A key pressed in one of the program's windows goes to its control first,
// before it is translated into characters: what the framework acts on (Tab,
// Enter, the arrows) goes no further.
bool keyTakenByFramework(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const WindowRecord* target = WindowRecord::of(message.hwnd);
    return target && target->owner().KeyPressed(keyOf(message.wParam), TShiftState(heldModifiers()));
}

class ModalLoop final : public TEventLoop {
public:
    void Run() override {
        if (!pumpMessages(done_)) PostQuitMessage(0);
    }
    void Exit() override {
        done_ = true;
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }

private:
    bool done_ = false;
};

}  // namespace

bool pumpMessages(const bool& done) {
    MSG message;
    while (!done) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            eventLoopIdle();
            benchmark::reportIfDue();
        }
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
        if (keyTakenByFramework(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// Without COM (the thread joined another kind of apartment first, say)
// screen readers in other processes cannot read the windows, which is no
// reason to stop the program.
WidgetSet::ComApartment::ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

WidgetSet::ComApartment::~ComApartment() {
    if (joined_) CoUninitialize();
}

std::unique_ptr<TNativeForm> WidgetSet::CreateForm(TForm& form, std::string_view) {
    return std::make_unique<NativeForm>(form, application_);
}

std::unique_ptr<TNativeWindow> WidgetSet::CreatePanel(TWinControl& panel, std::string_view, TNativeWindow& parent) {
    return std::make_unique<NativePanel>(panel, windowOf(parent));
}

std::unique_ptr<TNativeWindow> WidgetSet::CreateButton(TWinControl& button, std::string_view, TNativeWindow& parent) {
    return std::make_unique<NativeButton>(button, windowOf(parent));
}

std::unique_ptr<TNativePictureButton> WidgetSet::CreatePictureButton(TWinControl& button, std::string_view,
                                                                     TNativeWindow& parent) {
    return std::make_unique<NativePictureButton>(button, windowOf(parent));
}

std::unique_ptr<TNativeTextBox> WidgetSet::CreateTextBox(TWinControl& box, std::string_view, TNativeWindow& parent,
                                                         const TFont& font) {
    return std::make_unique<NativeTextBox>(box, windowOf(parent), font);
}

std::unique_ptr<TNativeWindow> WidgetSet::CreateEdit(TEdit& edit, std::string_view, TNativeWindow& parent) {
    return std::make_unique<NativeEdit>(edit, windowOf(parent));
}

std::unique_ptr<TNativeListBox> WidgetSet::CreateListBox(TListBox& list, std::string_view, TNativeWindow& parent) {
    return std::make_unique<NativeListBox>(list, windowOf(parent));
}

void WidgetSet::SetApplicationTitle(std::string_view title) { application_.setTitle(title); }

void WidgetSet::Run() {
    const bool never = false;
    pumpMessages(never);
}

// WM_QUIT is taken only once no other message waits.
void WidgetSet::Quit() { PostQuitMessage(0); }

void WidgetSet::WakeMainThread() { application_.wake(); }

std::unique_ptr<TEventLoop> WidgetSet::CreateModalLoop() { return std::make_unique<ModalLoop>(); }

void WidgetSet::ShowErrorMessage(std::string_view title, std::string_view text) {
    MessageBoxW(GetActiveWindow(), toWide(text).c_str(), toWide(title).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void WidgetSet::ReportAccessibilityChanges(std::span<const TAccessibleChange> changes) {
    announceAccessibilityChanges(changes);
}

void WidgetSet::ReleasePointerCapture() { ReleaseCapture(); }

TBounds WidgetSet::PrimaryScreen() const { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// Embedded as RCDATA named by the file name (":/pictures/logo@2x.jpg" is
// "logo@2x.jpg"; Windows compares resource names without case); the bytes
// stay where the executable's image holds them.
std::span<const unsigned char> WidgetSet::EmbeddedBytes(std::string_view name) const {
    const std::wstring resource = toWide(name.substr(name.rfind('/') + 1));
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, resource.c_str(), RT_RCDATA);
    if (!found) return {};
    const HGLOBAL loaded = LoadResource(program, found);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    return bytes ? std::span<const unsigned char>(bytes, SizeofResource(program, found)) : std::span<const unsigned char>();
}

}  // namespace vcl::win32
