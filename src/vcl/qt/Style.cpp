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

QFont fontOf(const TFont& font) {
    QString family = QString::fromLatin1(font.Name.data(), static_cast<qsizetype>(font.Name.size()));
    for (const auto& substitute : kFontSubstitutes)
        if (substitute.designed == font.Name) family = QString::fromLatin1(substitute.installed);
    QFont result(family);
    result.setPixelSize(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    // The windows are laid out to the pixel, so text keeps the fonts' own
    // shapes and widths whatever hinting the desktop asks for (hinting may
    // widen letters and push a caption past its label's edges); it also spares
    // the hinter's work when a font is first used.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QColor colorOf(TColor color) {
    switch (color) {
    case clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case clBtnHighlight:
        return QApplication::palette().color(QPalette::Light);
    case clBtnShadow:
        return QApplication::palette().color(QPalette::Dark);
    case clWindow:
        return QApplication::palette().color(QPalette::Base);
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
