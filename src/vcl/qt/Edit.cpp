#include "Edit.h"

#include "../StdCtrls.h"

namespace vcl::qt {

// The text typed through any input method arrives as a change of text; so
// does the text set, which the control takes as no change.
NativeEdit::NativeEdit(TEdit& owner, std::string_view name, QWidget& parent)
    : NativeWidget(owner, std::make_unique<QLineEdit>(&parent), name) {
    QObject::connect(&typed(), &QLineEdit::textChanged, &typed(),
                     [&owner](const QString& text) { owner.TextEdited(fromQString(text), fitsCodePage(text)); });
}

void NativeEdit::SetText(std::string_view text) { typed().setText(toQString(text)); }

}  // namespace vcl::qt
