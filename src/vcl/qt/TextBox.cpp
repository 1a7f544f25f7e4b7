#include "TextBox.h"

#include "Text.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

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

int TextBox::positionOf(const TTextPosition& place) const {
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(place.Line));
    if (!block.isValid()) return document()->characterCount() - 1;
    // A block's length counts its line end.
    return block.position() + static_cast<int>(std::min<std::size_t>(place.Column, block.length() - 1));
}

TTextPosition TextBox::placeOf(int position) const {
    const QTextBlock block = document()->findBlock(position);
    return {static_cast<std::size_t>(block.blockNumber()), static_cast<std::size_t>(position - block.position())};
}

NativeTextBox::NativeTextBox(TWinControl& owner, std::string_view name, QWidget& parent, const TFont& font)
    : NativeWidget(owner, TextBox::create(&parent, fontOf(font)), name) {}

void NativeTextBox::SetText(std::string_view text) { typed().showText(text); }

void NativeTextBox::Select(const TTextSelection& selection) {
    QTextCursor cursor(typed().document());
    cursor.setPosition(typed().positionOf(selection.Start));
    cursor.setPosition(typed().positionOf(selection.End), QTextCursor::KeepAnchor);
    typed().setTextCursor(cursor);
}

TTextSelection NativeTextBox::Selection() const {
    const QTextCursor cursor = typed().textCursor();
    return {typed().placeOf(cursor.selectionStart()), typed().placeOf(cursor.selectionEnd())};
}

void NativeTextBox::SetTopLine(std::size_t line) {
    QScrollBar& bar = *typed().verticalScrollBar();
    bar.setValue(static_cast<int>(std::min<std::size_t>(line, static_cast<std::size_t>(bar.maximum()))));
}

std::size_t NativeTextBox::TopLine() const { return static_cast<std::size_t>(typed().verticalScrollBar()->value()); }

}  // namespace vcl::qt
