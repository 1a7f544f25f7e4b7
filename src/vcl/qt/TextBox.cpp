#include "TextBox.h"

#include "Text.h"

#include <QApplication>

namespace vcl::qt {

// While Qt builds a text box it lays out a scratch document in the
// application's font, and the box's own in the font it inherits: fonts that
// may never be shown, each costing a font face at start-up. For that moment
// the application's font is the box's, which it keeps from then on.
std::unique_ptr<TextBox> TextBox::create(QWidget* parent, const QFont& font) {
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(font);
    auto box = std::make_unique<TextBox>(nullptr);
    box->setFont(font);
    box->setParent(parent);
    QApplication::setFont(applicationFont);
    return box;
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Filled edge to edge, so Qt knows nothing beneath shows through and never
    // repaints the window under the box when the box changes.
    setAutoFillBackground(true);
}

void TextBox::showText(std::string_view text) { setPlainText(linesToQString(text)); }

NativeTextBox::NativeTextBox(TWinControl& owner, std::string_view name, QWidget& parent, const TFont& font)
    : NativeWidget(owner, TextBox::create(&parent, fontOf(font)), name) {}

void NativeTextBox::SetText(std::string_view text) { typed().showText(text); }

}  // namespace vcl::qt
