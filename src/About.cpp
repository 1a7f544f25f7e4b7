/*
 * Builds the about box from its form description and changes Label2's caption as the mouse crosses
 * its parts: the web address over the window's surface and the logo, a mail line over Label1, a
 * farewell over the button, and a project line over Label2 itself. The button closes the box.
 */
#include "About.h"

#include "Makers.h"
#include "vcl/FormDescription.h"

TAboutbox* Aboutbox = nullptr;

using vcl::operator""_cp1251;

namespace {

constexpr std::string_view kWebAddress = KVARZEL_WEB_ADDRESS ""_cp1251;

}  // namespace

#include "About.form.inc"

TAboutbox::TAboutbox() : TForm("Aboutbox") { vcl::buildForm<TAboutbox>(*this, kAboutboxForm, kAboutboxControls); }

void TAboutbox::Button1Click(vcl::TObject*) { Close(); }

void TAboutbox::Label1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
    Label2->SetCaption("mailto: " KVARZEL_MAIL_ADDRESS ""_cp1251);
}

void TAboutbox::Button1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label2->SetCaption("До свидания!"_cp1251); }

void TAboutbox::FormMouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label2->SetCaption(kWebAddress); }

void TAboutbox::Label2MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
    Label2->SetCaption("Проект Зенобар v1.0"_cp1251);
}
