// Labels, push buttons and the read-only multi-line text box.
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

    // The keys move the caret and scroll, as the platform's text box does.
    bool TabStop() const override { return true; }
    TAccessibleRole KindAccessibleRole() const override { return TAccessibleRole::Text; }

private:
    friend class TMemoLines;
    // Takes `text` up to its first NUL byte with its line ends made CR LF,
    // unless that equals the current text (a text holding a NUL never does).
    // Throws ETextTooLarge beyond the box's capacity, leaving the box as it was.
    void replaceText(AnsiString text);

    AnsiString text_;
};

}  // namespace vcl
