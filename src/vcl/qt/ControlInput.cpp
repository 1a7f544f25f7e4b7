#include "ControlInput.h"

#include "../Controls.h"
#include "Input.h"

#include <QApplication>
#include <QWidget>

namespace vcl::qt {

ControlInput::ControlInput(TWinControl& owner, QObject& widget) : QObject(&widget), owner_(owner) {
    widget.installEventFilter(this);
}

namespace {

// Qt offers a key that the focused widget leaves to each of its parents in
// turn; the framework has had it already, from the widget it was meant for.
bool meantFor(const QObject* watched) {
    const QObject* focused = QApplication::focusWidget();
    return !focused || focused == watched;
}

}  // namespace

bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return meantFor(watched) && owner_.KeyPressed(keyOf(key), keyShiftStateOf(key));
    }
    case QEvent::FocusIn:
        owner_.FocusReceived();
        return false;
    default:
        return false;
    }
}

}  // namespace vcl::qt
