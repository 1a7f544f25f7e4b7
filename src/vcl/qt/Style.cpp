#include "Style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace vcl::qt {

namespace {

// The designed font names, and the Debian faces with Cyrillic letters that
// stand in for them.
struct FontSubstitute {
    std::string_view designed;
    const char* installed;
};
constexpr FontSubstitute kFontSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Impact", "PT Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans"},
};

}  // namespace

namespace {

QString decode(std::string_view bytes, bool dropCrBeforeLf) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (dropCrBeforeLf && bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') continue;
        *out++ = QChar(static_cast<char16_t>(cp1251::toCodePoint(static_cast<unsigned char>(bytes[i]))));
    }
    text.truncate(out - text.data());
    return text;
}

}  // namespace

QString toQString(std::string_view bytes) { return decode(bytes, false); }

QString linesToQString(std::string_view crlfText) { return decode(crlfText, true); }

AnsiString fromQString(const QString& text) {
    AnsiString bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const int byte = cp1251::fromCodePoint(c.unicode());
        bytes += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

QFont fontOf(const TFont& font) {
    QString family = QString::fromLatin1(font.Name.data(), static_cast<qsizetype>(font.Name.size()));
    for (const auto& substitute : kFontSubstitutes)
        if (substitute.designed == font.Name) family = QString::fromLatin1(substitute.installed);
    QFont result(family);
    result.setPixelSize(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QColor colorOf(TColor color) {
    switch (color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    default:
        return QColor::fromRgb(static_cast<QRgb>(color));
    }
}

void applyColours(QWidget& widget, TColor background, TColor text) {
    QPalette palette = widget.palette();
    const QColor face = colorOf(background);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) palette.setColor(role, face);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Active, role, colorOf(text)), palette.setColor(QPalette::Inactive, role, colorOf(text));
    widget.setPalette(palette);
}

}  // namespace vcl::qt
