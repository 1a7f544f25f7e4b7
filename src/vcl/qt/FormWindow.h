// A form's top-level window: every close request goes to the form, and so do
// activation and Qt's own moves of the focus; the window places itself where
// the form asks when first shown.
#pragma once

#include "NativeWidget.h"
#include "Surface.h"

#include <QMargins>
#include <QPoint>

namespace vcl {
class TForm;
}

namespace vcl::qt {

class FormWindow : public Surface {
public:
    explicit FormWindow(TForm& form);

    TForm& form() const { return form_; }
    // The window this one stays above once shown (a modal box over the main
    // window, a form over its owner).
    void setTransientFor(QWidget* window) { transientFor_ = window; }
    void showWindow(bool first);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Qt moves the focus on by itself when the focused widget is hidden or
    // disabled: along the framework's tab order too.
    bool focusNextPrevChild(bool next) override;

private:
    QMargins frameMargins() const;
    // Moves the window where the form's first place is; false when the form
    // leaves that to the desktop.
    bool place();
    void placeAgainOnceFramed();

    TForm& form_;
    QWidget* transientFor_ = nullptr;
    QMargins placedWithFrame_;
    QPoint placedAt_;
};

// The form's native window for the framework.
class NativeForm final : public NativeWidget<TNativeForm, FormWindow> {
public:
    NativeForm(TForm& form, std::string_view name);

    void Show(const TShowRequest& request) override;
    // A form's bounds are its client area's size; where the window stands is
    // the window manager's and the first placement's business, as on Windows.
    void SetBounds(const TBounds& bounds) override;
    void SetText(std::string_view text) override;
    void SetBorderStyle(TBorderStyle style) override;
    void SetFixedSize(int width, int height) override;
    void SetIcon(const std::vector<TPixelBuffer>& pictures) override;
    TBounds FrameBounds() const override;
    void SetVisible(bool visible) override;
    void BeginModal(TNativeForm* owner) override;
    void EndModal() override;
    void Minimize() override;
    // A transient window of its owner's: above it, and no taskbar entry of
    // its own where the desktop follows the convention.
    void SetOwner(TNativeForm* owner) override;
    void BringToFront() override;

private:
    bool modalEnding_ = false;
};

}  // namespace vcl::qt
