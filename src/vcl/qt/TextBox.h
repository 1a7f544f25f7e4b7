// The read-only multi-line text box: no word wrap, a vertical scroll bar only.
#pragma once

#include "NativeWidget.h"

#include <QPlainTextEdit>
#include <memory>
#include <string_view>

namespace vcl::qt {

class TextBox : public QPlainTextEdit {
public:
    // Builds a text box in `font` without loading any other (see there).
    static std::unique_ptr<TextBox> create(QWidget* parent, const QFont& font);
    explicit TextBox(QWidget* parent);
    // Shows a Windows-1251 text whose line ends are CR LF, from its start.
    void showText(std::string_view text);
    // Each line is a block of Qt's document, one character a byte.
    int positionOf(const TTextPosition& place) const;
    TTextPosition placeOf(int position) const;
};

class NativeTextBox final : public NativeWidget<TNativeTextBox, TextBox> {
public:
    NativeTextBox(TWinControl& owner, std::string_view name, QWidget& parent, const TFont& font);
    void SetText(std::string_view text) override;
    void Select(const TTextSelection& selection) override;
    TTextSelection Selection() const override;
    // Without word wrap the scroll bar counts lines.
    void SetTopLine(std::size_t line) override;
    std::size_t TopLine() const override;
};

}  // namespace vcl::qt
