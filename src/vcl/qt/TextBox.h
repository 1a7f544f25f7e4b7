// The read-only multi-line text box: no word wrap, a vertical scroll bar only.
#pragma once

#include <QPlainTextEdit>
#include <string_view>

namespace vcl::qt {

class TextBox : public QPlainTextEdit {
public:
    explicit TextBox(QWidget* parent);
    // Shows a Windows-1251 text whose line ends are CR LF, from its start.
    void showText(std::string_view text);
};

}  // namespace vcl::qt
