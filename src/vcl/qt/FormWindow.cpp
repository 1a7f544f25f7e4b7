#include "FormWindow.h"

#include "../Forms.h"
#include "../Handlers.h"

#include <QCloseEvent>

namespace vcl::qt {

FormWindow::FormWindow(TForm& form) : Surface(form, 0), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what a close request does; the window itself never
    // closes on its own.
    event->ignore();
    runHandler([this] { form_.Close(); });
}

}  // namespace vcl::qt
