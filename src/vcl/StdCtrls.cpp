#include "StdCtrls.h"

#include "Application.h"
#include "Exceptions.h"
#include "FileReader.h"
#include "Focus.h"
#include "TextBuffer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vcl {

void TLabel::SetTransparent(bool transparent) {
    transparent_ = transparent;
    AppearanceChanged();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AppearanceChanged();
}

void TLabel::Paint(TCanvas& canvas) const {
    if (!transparent_) canvas.FillRect(Bounds(), Color());
    if (Caption().empty()) return;
    if (wordWrap_) {
        canvas.DrawText(Bounds(), Caption(), Font(), {.Centred = true, .WordWrap = true});
        return;
    }
    // A single line wider than the label is centred and cut off at both ends.
    const int textWidth = canvas.TextWidth(Caption(), Font());
    canvas.DrawText({Left() + (Width() - textWidth) / 2, Top(), textWidth, Height()}, Caption(), Font(), {});
}

TButton::TButton(TWinControl* parent, std::string_view name)
    : TButton(parent, name, WidgetSet().CreateButton(*this, name, parent->Handle())) {}

TButton::TButton(TWinControl* parent, std::string_view name, std::unique_ptr<TNativeWindow> native)
    : TWinControl(parent, name, std::move(native)) {}

void TButton::CaptionChanged() { Handle().SetText(Caption()); }

bool TButton::KeyDown(TKey key) {
    if (key != TKey::Enter) return moveFocusByArrow(*this, key);
    Click();
    return true;
}

TMemo::TMemo(TWinControl* parent, std::string_view name, const TFont& font)
    : TWinControl(parent, name, WidgetSet().CreateTextBox(*this, name, parent->Handle(), font)) {}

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
    if (!fitsTextBox(shape)) throw ETextTooLarge();
    if (!cut && text == text_) return;
    [[maybe_unused]] const std::size_t previousSize = text_.size();
    // The platform repaints once the handler has returned, and only what changed.
    text_ = std::move(text);
    Handle().SetText(text_);
#ifdef __GLIBC__
    if (previousSize >= kTrimAfter && text_.size() < previousSize / 2) ::malloc_trim(0);
#endif
}

void TMemoLines::LoadFromFile(const AnsiString& fileName) {
    memo_.replaceText(readWholeFile(fileName, kTextBoxCapacity));
}

AnsiString TMemoLines::operator[](std::size_t index) const { return readLine(memo_.text_, index); }

void TMemoLines::SetText(std::string_view text) { memo_.replaceText(AnsiString(text)); }

const AnsiString& TMemoLines::Text() const { return memo_.text_; }

}  // namespace vcl
