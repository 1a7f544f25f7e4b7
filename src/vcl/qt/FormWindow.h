// A form's top-level window: every close request goes to the form, and the
// window places itself where the form asks when first shown.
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

    // The window this one stays above once shown (a modal box over the main
    // window).
    void setTransientFor(QWidget* window) { transientFor_ = window; }
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMargins frameMargins() const;
    void place();
    void placeAgainOnceFramed();

    TForm& form_;
    QWidget* transientFor_ = nullptr;
    bool placed_ = false;
    QMargins placedWithFrame_;
    QPoint placedAt_;
};

// The form's native window for the framework.
class NativeForm final : public NativeWidget<TNativeForm, FormWindow> {
public:
    NativeForm(TForm& form, std::string_view name);

    void SetText(std::string_view text) override;
    void SetBorderStyle(TBorderStyle style) override;
    void SetFixedSize(int width, int height) override;
    void SetIcon(const std::vector<TPixelBuffer>& pictures) override;
    TBounds FrameBounds() const override;
    void BeginModal(TNativeForm* owner) override;
    void EndModal() override;
    void Minimize() override;
};

}  // namespace vcl::qt
