#include "StdCtrls.h"

#include "Application.h"
#include "Exceptions.h"
#include "FileReader.h"
#include "Focus.h"
#include "TextBuffer.h"

#include <algorithm>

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

// Made by CreateTextBox, always.
TNativeTextBox& TMemo::native() const { return static_cast<TNativeTextBox&>(Handle()); }

std::size_t TMemo::SelStart() const { return offsetOf(text_, native().Selection().Start); }

std::size_t TMemo::SelLength() const {
    const TTextSelection selection = native().Selection();
    return offsetOf(text_, selection.End) - offsetOf(text_, selection.Start);
}

void TMemo::select(std::size_t start, std::size_t end) {
    native().Select({positionOf(text_, start), positionOf(text_, end)});
}

void TMemo::SetSelStart(std::size_t start) { select(start, start); }

void TMemo::SetSelLength(std::size_t length) {
    const std::size_t start = SelStart();
    select(start, start + std::min(length, text_.size() - start));
}

std::size_t TMemo::TopLine() const { return native().TopLine(); }

void TMemo::SetTopLine(std::size_t line) { native().SetTopLine(line); }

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

TEdit::TEdit(TWinControl* parent, std::string_view name)
    : TWinControl(parent, name, WidgetSet().CreateEdit(*this, name, parent->Handle())) {
    SetColor(clWindow);
}

void TEdit::SetText(std::string_view text) {
    if (text == text_ && fitsCodePage_) return;
    text_ = text;
    fitsCodePage_ = true;
    Handle().SetText(text_);
    if (OnChange) runHandler([this] { OnChange(this); });
}

// The platform may report its own change of the text, made by SetText, too:
// a text the control has already is no change.
void TEdit::TextEdited(AnsiString text, bool fitsCodePage) {
    if (text == text_ && fitsCodePage == fitsCodePage_) return;
    text_ = std::move(text);
    fitsCodePage_ = fitsCodePage;
    if (OnChange) runHandler([this] { OnChange(this); });
}

TListBox::TListBox(TWinControl* parent, std::string_view name)
    : TWinControl(parent, name, WidgetSet().CreateListBox(*this, name, parent->Handle())) {
    SetColor(clWindow);
}

// Made by CreateListBox, always.
TNativeListBox& TListBox::native() const { return static_cast<TNativeListBox&>(Handle()); }

void TListBox::showChanges() {
    if (updates_ > 0) return;
    if (goneRowsShown_) {
        native().ClearItems();
        goneRowsShown_ = false;
        indexShown_ = -1;
    }
    if (rowsShown_ < rows_.size()) native().AddItems(std::span(rows_).subspan(rowsShown_));
    rowsShown_ = rows_.size();
    if (indexShown_ != itemIndex_) native().SetItemIndex(itemIndex_);
    indexShown_ = itemIndex_;
}

void TListBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && static_cast<std::size_t>(index) < rows_.size() ? index : -1;
    showChanges();
}

// The platform also reports its own changes of the selection, made as the
// framework asked: a row already selected is no change.
void TListBox::SelectionChanged(int index) {
    indexShown_ = index;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Click();
}

void TListBox::DoubleClicked() {
    if (OnDblClick) runHandler([this] { OnDblClick(this); });
}

void TListBoxStrings::Add(std::string_view row) {
    list_.rows_.emplace_back(row);
    list_.showChanges();
}

void TListBoxStrings::AddStrings(std::span<const AnsiString> rows) {
    list_.rows_.insert(list_.rows_.end(), rows.begin(), rows.end());
    list_.showChanges();
}

void TListBoxStrings::Clear() {
    list_.goneRowsShown_ = list_.goneRowsShown_ || list_.rowsShown_ > 0;
    list_.rowsShown_ = 0;
    list_.rows_.clear();
    list_.itemIndex_ = -1;
    list_.showChanges();
}

std::size_t TListBoxStrings::Count() const { return list_.rows_.size(); }

const AnsiString& TListBoxStrings::operator[](std::size_t index) const { return list_.rows_.at(index); }

void TListBoxStrings::BeginUpdate() { ++list_.updates_; }

void TListBoxStrings::EndUpdate() {
    if (list_.updates_ > 0 && --list_.updates_ == 0) list_.showChanges();
}

}  // namespace vcl
