// A form's top-level window: a surface with a frame of its design, placed
// where the form asks when first shown, and modal over the main form's. Its
// window procedure hands the form its close requests, activations and the
// session's end; minimising it minimises the application.
#pragma once

#include "ApplicationWindow.h"
#include "NativeWindow.h"

#include <optional>

namespace vcl {
class TForm;
}

namespace vcl::win32 {

class NativeForm final : public NativeWindow<TNativeForm> {
public:
    // Owned by the application's window, which carries the taskbar entry.
    NativeForm(TForm& form, ApplicationWindow& application);
    ~NativeForm() override;

    TForm& form() const { return form_; }
    ApplicationWindow& application() const { return application_; }

    void Show(const TShowRequest& request) override;
    void SetBounds(const TBounds& bounds) override;
    void SetBorderStyle(TBorderStyle style) override;
    void SetFixedSize(int width, int height) override;
    void SetIcon(const std::vector<TPixelBuffer>& pictures) override;
    TBounds FrameBounds() const override;
    void BeginModal(TNativeForm* owner) override;
    void EndModal() override;
    void Minimize() override;
    // Owned by the owner's window instead of the application's: above it,
    // and hidden and shown again with it.
    void SetOwner(TNativeForm* owner) override;
    void BringToFront() override;

    // Takes the outer rectangle Windows suggests for a new DPI, and lays out
    // the form's windows for it.
    void moveToDpi(const RECT& suggested);
    // A frameless form, which the user cannot move, keeps the place it was
    // given: under Wine a window manager's late report can reset the place
    // Windows knows while the window stays where it is on the screen, and
    // the pointer would then miss it.
    void keepPlace(const WINDOWPOS& moved);

private:
    // Sizes the outer frame so that the client area is the form's, in
    // device pixels at the window's DPI.
    void fitFrame();

    TForm& form_;
    ApplicationWindow& application_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    HWND modalOwner_ = nullptr;
    bool frameless_ = false;
    // Where a frameless form was put, once it has been.
    std::optional<POINT> place_;
    HICON icons_[2] = {};
};

}  // namespace vcl::win32
