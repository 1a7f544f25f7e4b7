// Hands a widget's keys and focus to its framework control before Qt acts on
// them, Tab and Shift+Tab included, which Qt would otherwise take for its
// own focus chain.
#pragma once

#include <QObject>

namespace vcl {
class TWinControl;
}

namespace vcl::qt {

class ControlInput : public QObject {
public:
    // Watches `widget` for as long as it lives.
    ControlInput(TWinControl& owner, QObject& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWinControl& owner_;
};

}  // namespace vcl::qt
