#include "ControlInput.h"

#include "../Controls.h"
#include "Input.h"

namespace vcl::qt {

ControlInput::ControlInput(TWinControl& owner, QObject& widget) : QObject(&widget), owner_(owner) {
    widget.installEventFilter(this);
}

bool ControlInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return owner_.KeyPressed(keyOf(key), keyShiftStateOf(key));
    }
    case QEvent::FocusIn:
        owner_.FocusReceived();
        return false;
    default:
        return false;
    }
}

}  // namespace vcl::qt
