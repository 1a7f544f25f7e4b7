/*
 * Handles the dictionary window's events: keys load a section into the text box, the title label
 * toggles the box's size, mouse moves set the status line, closing resets the window and shows the
 * About box, and Ctrl+F or F3 drive the find window, which is created the first time either is
 * pressed.
 */
#include "Main.h"

#include "About.h"
#include "Find.h"
#include "Makers.h"
#include "SectionTable.h"
#include "vcl/Application.h"
#include "vcl/FormDescription.h"

TMainbox* Mainbox = nullptr;

using vcl::operator""_cp1251;

namespace {

// The status line's texts; the default one is also set when the pointer is over the background and
// when the window closes.
constexpr std::string_view kDefaultStatusText = "С д е л а н о   в   Р о с с и и"_cp1251;
constexpr std::string_view kTitleStatusText = "С в е р н у т ь  /  Р а з в е р н у т ь"_cp1251;
constexpr std::string_view kIntroductionStatusText = "О   п р о г р а м м е"_cp1251;
constexpr std::string_view kCloseStatusText = "З а к р ы т ь   с л о в а р ь"_cp1251;

}  // namespace

#include "Main.form.inc"

TMainbox::TMainbox() : TForm("Mainbox") { vcl::buildForm<TMainbox>(*this, kMainboxForm, kMainboxControls); }

void TMainbox::ShowSection(std::size_t section) {
    const dictionary::SectionRow& row = dictionary::kSections[section];
    const dictionary::SectionFileName fileName = dictionary::sectionFileName(section);
    Mainbox->SetCaption(row.caption);
    Mainbox->Memo1->Lines.LoadFromFile(fileName.data());
    // The text box is hidden when the file's first line differs from the row's expected one, and
    // FormClose then changes its texts.
    if (Mainbox->Memo1->Lines[0] != row.expectedFirstLine) Mainbox->Memo1->SetVisible(false);
}

void TMainbox::Label1Click(vcl::TObject*) {
    // Toggles between the two bounds: an enlarged box goes back to normal, and any other height
    // enlarges it.
    const vcl::TBounds& size = Memo1->Height() == kEnlargedMemoBounds.Height ? kNormalMemoBounds : kEnlargedMemoBounds;
    Memo1->SetTop(size.Top);
    Memo1->SetHeight(size.Height);
}

void TMainbox::Label1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label3->SetCaption(kTitleStatusText); }

void TMainbox::Image1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label3->SetCaption(kDefaultStatusText); }

void TMainbox::BitBtn1MouseMove(vcl::TObject*, vcl::TShiftState, int, int) { Label3->SetCaption(kCloseStatusText); }

void TMainbox::BitBtn2MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
    Label3->SetCaption(kIntroductionStatusText);
}

void TMainbox::BitBtn1Click(vcl::TObject*) { Close(); }

void TMainbox::FormClose(vcl::TObject*, vcl::TCloseAction&) {
    Image1->SetVisible(false);
    SetCaption(kMainboxForm.caption);
    Label3->SetCaption(kDefaultStatusText);
    if (!Memo1->Visible()) {
        Label1->SetCaption("Who we are? What do we want? "_cp1251);
        Label3->SetCaption("Finding the truth will be hard. Surviving it will be impossible..."_cp1251);
    }
    Aboutbox->ShowModal();
}

void TMainbox::FormKeyDown(vcl::TObject*, vcl::TKey& Key, vcl::TShiftState Shift) {
    const bool find = Key == vcl::TKey::F && Shift == vcl::ssCtrl;
    const bool findNext = Key == vcl::TKey::F3 && Shift == vcl::ssNone;
    if (!find && !findNext) return;
    Key = vcl::TKey::None;
    // Made when first needed, so that the start waits for no window of it.
    if (!Findbox) vcl::Application->CreateForm(Findbox);
    // Ctrl+F only shows the window; F3 leaves it to the find window whether to show the next match
    // or itself.
    if (find)
        Findbox->Show();
    else
        Findbox->ShowNextMatch();
}
