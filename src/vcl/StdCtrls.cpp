#include "StdCtrls.h"

#include "Exceptions.h"
#include "FileReader.h"
#include "TextBuffer.h"
#include "qt/PushButton.h"
#include "qt/Style.h"
#include "qt/Text.h"
#include "qt/TextBox.h"

#include <QPainter>
#include <malloc.h>

namespace vcl {

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    AppearanceChanged();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AppearanceChanged();
}

void TLabel::Paint(QPainter& painter) const {
    const QRect place(Left(), Top(), Width(), Height());
    if (!transparent_) painter.fillRect(place, qt::colorOf(Color()));
    if (Caption().empty()) return;
    painter.setFont(qt::fontOf(Font()));
    painter.setPen(qt::colorOf(Font().Color));
    const QString text = qt::toQString(Caption());
    if (wordWrap_) {
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    // A single line wider than the label is centred and cut off at both ends.
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const QRect line(place.left() + (place.width() - textWidth) / 2, place.top(), textWidth, place.height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

TButton::TButton(TWinControl* parent, std::string_view name)
    : TButton(parent, name, std::make_unique<qt::PushButton>(*this, parent->Handle())) {}

TButton::TButton(TWinControl* parent, std::string_view name, std::unique_ptr<QWidget> widget)
    : TWinControl(parent, name, std::move(widget)) {}

void TButton::CaptionChanged() { static_cast<QPushButton*>(Handle())->setText(qt::toQString(Caption())); }

TMemo::TMemo(TWinControl* parent, std::string_view name, const TFont& font)
    : TWinControl(parent, name, qt::TextBox::create(parent->Handle(), qt::fontOf(font))) {}

namespace {

// Replacing a text of this size or more by one less than half as large gives
// the memory it held back to the system: the C library would otherwise keep
// the freed heap of its many lines. A text as large reuses that heap instead.
constexpr std::size_t kTrimAfter = 1024 * 1024;

}  // namespace

void TMemo::replaceText(AnsiString text) {
    // Cutting at the NUL first gives the same text as cutting after the line
    // ends are made CR LF, and counts only the lines the box would hold.
    const std::size_t held = textBeforeNul(text).size();
    const bool cut = held < text.size();
    text.resize(held);
    const TextShape shape = normaliseLineBreaks(text);
    if (text.size() > kTextBoxCapacity || shape.lines > kTextBoxLineCapacity || shape.longestLine > kTextBoxLineLength)
        throw ETextTooLarge();
    if (!cut && text == text_) return;
    const std::size_t previousSize = text_.size();
    // Qt repaints once the handler has returned, and only what changed.
    text_ = std::move(text);
    static_cast<qt::TextBox*>(Handle())->showText(text_);
    if (previousSize >= kTrimAfter && text_.size() < previousSize / 2) ::malloc_trim(0);
}

void TMemoLines::LoadFromFile(const AnsiString& fileName) {
    memo_.replaceText(readWholeFile(fileName, kTextBoxCapacity));
}

AnsiString TMemoLines::operator[](std::size_t index) const { return readLine(memo_.text_, index); }

void TMemoLines::SetText(std::string_view text) { memo_.replaceText(AnsiString(text)); }

const AnsiString& TMemoLines::Text() const { return memo_.text_; }

}  // namespace vcl
