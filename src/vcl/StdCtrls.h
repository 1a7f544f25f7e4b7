// Labels, push buttons, the read-only multi-line text box, the one-line field
// and the list box.
#pragma once

#include "Controls.h"
#include "TextBuffer.h"

namespace vcl {

class TLabel : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    // Opaque labels fill their rectangle first; the text is centred on each
    // line, starts at the top edge and is cut off at the label's edges.
    void Paint(TCanvas& canvas) const override;
    bool Opaque() const override { return !transparent_; }
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Label; }

private:
    bool transparent_ = false;
    bool wordWrap_ = false;
};

// A push button: a click, or Enter or Space while it has the focus, runs its
// OnClick; the arrow keys move the focus on.
class TButton : public TWinControl {
public:
    TButton(TWinControl* parent, std::string_view name);

    bool TabStop() const override { return true; }
    bool KeyDown(TKey key) override;
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::PushButton; }

protected:
    TButton(TWinControl* parent, std::string_view name, std::unique_ptr<TNativeWindow> native);
    void CaptionChanged() override;
};

class TMemo;

// The text box's text as lines, each ending in CR LF but the last.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : memo_(memo) {}

    // Replaces the whole text with a file's content, its line ends made CR LF.
    // A text equal to the current one leaves the box untouched, scroll position
    // and caret included.
    void LoadFromFile(const AnsiString& fileName);
    // Line `index`, read back from the box's text (cut at kLineReadLimit).
    AnsiString operator[](std::size_t index) const;
    void SetText(std::string_view text);
    const AnsiString& Text() const;

private:
    TMemo& memo_;
};

class TMemo : public TWinControl {
public:
    // Built in its font: the box lays out its text from the start.
    TMemo(TWinControl* parent, std::string_view name, const TFont& font);

    TMemoLines Lines{*this};

    // The selection by byte of the text with its CR LF line ends: where it
    // starts, and how many bytes it holds. Setting SelStart puts the caret
    // there with nothing selected; setting SelLength selects that many bytes
    // from SelStart. A place past the end is the end, and one between a CR
    // and its LF stands before the CR.
    std::size_t SelStart() const;
    void SetSelStart(std::size_t start);
    std::size_t SelLength() const;
    void SetSelLength(std::size_t length);
    // The first line in view. Setting it scrolls the text as far as the box
    // scrolls: the last lines can stand lower.
    std::size_t TopLine() const;
    void SetTopLine(std::size_t line);

    // The keys move the caret and scroll, as the platform's text box does.
    bool TabStop() const override { return true; }
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Text; }

private:
    friend class TMemoLines;
    // Takes `text` up to its first NUL byte with its line ends made CR LF,
    // unless that equals the current text (a text holding a NUL never does).
    // Throws ETextTooLarge beyond the box's capacity, leaving the box as it was.
    void replaceText(AnsiString text);
    TNativeTextBox& native() const;
    void select(std::size_t start, std::size_t end);

    AnsiString text_;
};

// A one-line field the user types in. Its text is Windows-1251 bytes; a
// character typed that the code page lacks stands in it as a question mark,
// and then TextFitsCodePage says so, so that a program can tell such a text
// from one with a real question mark.
class TEdit : public TWinControl {
public:
    TEdit(TWinControl* parent, std::string_view name);

    const AnsiString& Text() const { return text_; }
    // A new text runs OnChange, as the user's typing does; the same text
    // changes nothing.
    void SetText(std::string_view text);
    bool TextFitsCodePage() const { return fitsCodePage_; }

    TNotifyEvent OnChange;

    bool TabStop() const override { return true; }
    // Enter means nothing of its own in a one-line field, where the platform
    // would answer it with a beep; the other keys edit the text, as the
    // platform's field does.
    bool KeyDown(TKey key) override { return key == TKey::Enter; }
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Text; }

    // From the platform: the user changed the text to `text`, which is
    // `fitsCodePage` false when a character typed has no byte in the code page.
    void TextEdited(AnsiString text, bool fitsCodePage);

private:
    AnsiString text_;
    bool fitsCodePage_ = true;
};

class TListBox;

// A list box's rows. Rows added between BeginUpdate and EndUpdate reach the
// screen together at the last EndUpdate, which draws the list once.
class TListBoxStrings {
public:
    explicit TListBoxStrings(TListBox& list) : list_(list) {}

    void Add(std::string_view row);
    void AddStrings(std::span<const AnsiString> rows);
    // Removes every row, and with them the selection.
    void Clear();
    std::size_t Count() const;
    const AnsiString& operator[](std::size_t index) const;
    void BeginUpdate();
    void EndUpdate();

private:
    TListBox& list_;
};

// A list of text rows, one of them selected. OnClick runs when the user
// selects another row, by pointer or by key; OnDblClick on a double click.
// The arrow keys move the selection, as the platform's list does.
class TListBox : public TWinControl {
public:
    TListBox(TWinControl* parent, std::string_view name);

    TListBoxStrings Items{*this};
    // The selected row, or -1 for none. Setting it selects the row and
    // scrolls it into view, -1 or a row that is not there selecting none; it
    // runs no handler.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    TNotifyEvent OnDblClick;

    bool TabStop() const override { return true; }
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::List; }

    // From the platform: the user selected row `index` (-1: none), or
    // double-clicked the list.
    void SelectionChanged(int index);
    void DoubleClicked();

private:
    friend class TListBoxStrings;
    TNativeListBox& native() const;
    // Brings the native list up to date with the rows and the selection,
    // unless an update is under way.
    void showChanges();

    std::vector<AnsiString> rows_;
    int itemIndex_ = -1;
    int updates_ = 0;
    // What the native list shows: the first rowsShown_ rows, unless it
    // still holds rows that have gone; and its selection.
    std::size_t rowsShown_ = 0;
    bool goneRowsShown_ = false;
    int indexShown_ = -1;
};

}  // namespace vcl
