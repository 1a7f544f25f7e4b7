// A form's top-level window: every close request goes to the form's Close,
// and the window centres itself in an area when first shown.
#pragma once

#include "Surface.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

namespace vcl {
class TForm;
}

namespace vcl::qt {

class FormWindow : public Surface {
public:
    // The area, in screen coordinates, that the window's outer frame is
    // centred in; none leaves the window where the platform puts it.
    using PlacementArea = std::function<std::optional<QRect>()>;

    explicit FormWindow(TForm& form);

    void setPlacementArea(PlacementArea area) { placementArea_ = std::move(area); }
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
    PlacementArea placementArea_;
    QWidget* transientFor_ = nullptr;
    bool placed_ = false;
    QMargins placedWithFrame_;
    QPoint placedAt_;
};

}  // namespace vcl::qt
