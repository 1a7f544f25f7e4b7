// Unit Main: the dictionary window with its letter keyboard, text box, status
// line and warning panel.
#pragma once

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstddef>

// The dictionary window: its keys load sections into Memo1, and its key, mouse and close handlers,
// defined in Main.cpp, update Label3, Memo1 and the find and About windows.
class TMainbox : public vcl::TForm {
public:
    // Builds the controls from the description in Main.form.inc; each pointer below starts out
    // null.
    TMainbox();

    // Hidden by FormClose; passing over it sets the default status text.
    vcl::TImage* Image1 = nullptr;
    // A click toggles Memo1 between its normal and enlarged bounds; FormClose replaces its caption
    // when Memo1 is hidden.
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    // The status line: each MouseMove handler sets its caption, and FormClose resets it.
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TBitBtn* BitBtn1 = nullptr;
    vcl::TBitBtn* BitBtn2 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TButton* Button5 = nullptr;
    vcl::TButton* Button6 = nullptr;
    vcl::TButton* Button7 = nullptr;
    vcl::TButton* Button8 = nullptr;
    vcl::TButton* Button9 = nullptr;
    vcl::TButton* Button10 = nullptr;
    vcl::TButton* Button11 = nullptr;
    vcl::TButton* Button12 = nullptr;
    vcl::TButton* Button13 = nullptr;
    vcl::TButton* Button14 = nullptr;
    vcl::TButton* Button15 = nullptr;
    vcl::TButton* Button16 = nullptr;
    vcl::TButton* Button17 = nullptr;
    vcl::TButton* Button18 = nullptr;
    vcl::TButton* Button19 = nullptr;
    vcl::TButton* Button20 = nullptr;
    vcl::TButton* Button21 = nullptr;
    vcl::TButton* Button22 = nullptr;
    vcl::TButton* Button23 = nullptr;
    vcl::TButton* Button24 = nullptr;
    vcl::TButton* Button25 = nullptr;
    vcl::TButton* Button26 = nullptr;
    vcl::TButton* Button27 = nullptr;
    vcl::TButton* Button28 = nullptr;
    vcl::TButton* Button29 = nullptr;
    vcl::TButton* Button30 = nullptr;
    vcl::TButton* Button31 = nullptr;
    vcl::TButton* Button32 = nullptr;
    vcl::TButton* Button33 = nullptr;
    vcl::TButton* Button34 = nullptr;
    vcl::TButton* Button35 = nullptr;
    // ShowSection loads each section file here and hides it when the first line is not the row's
    // expected one.
    vcl::TMemo* Memo1 = nullptr;

    // Shows a section: caption, load, first-line check. The 30 keys' click
    // handlers below are this one algorithm over their rows.
    void ShowSection(std::size_t section);

    // Each key passes its row index into kSections, and the same index picks its file through
    // sectionFileName; the order follows the sections, not the button numbers, so section 0 is
    // Button35 and section 29 is BitBtn2.
    void Button35Click(vcl::TObject*) { ShowSection(0); }
    void Button16Click(vcl::TObject*) { ShowSection(1); }
    void Button31Click(vcl::TObject*) { ShowSection(2); }
    void Button15Click(vcl::TObject*) { ShowSection(3); }
    void Button7Click(vcl::TObject*) { ShowSection(4); }
    void Button21Click(vcl::TObject*) { ShowSection(5); }
    void Button5Click(vcl::TObject*) { ShowSection(6); }
    void Button22Click(vcl::TObject*) { ShowSection(7); }
    void Button10Click(vcl::TObject*) { ShowSection(8); }
    void Button28Click(vcl::TObject*) { ShowSection(9); }
    void Button4Click(vcl::TObject*) { ShowSection(10); }
    void Button20Click(vcl::TObject*) { ShowSection(11); }
    void Button27Click(vcl::TObject*) { ShowSection(12); }
    void Button6Click(vcl::TObject*) { ShowSection(13); }
    void Button19Click(vcl::TObject*) { ShowSection(14); }
    void Button17Click(vcl::TObject*) { ShowSection(15); }
    void Button18Click(vcl::TObject*) { ShowSection(16); }
    void Button26Click(vcl::TObject*) { ShowSection(17); }
    void Button29Click(vcl::TObject*) { ShowSection(18); }
    void Button3Click(vcl::TObject*) { ShowSection(19); }
    void Button13Click(vcl::TObject*) { ShowSection(20); }
    void Button11Click(vcl::TObject*) { ShowSection(21); }
    void Button2Click(vcl::TObject*) { ShowSection(22); }
    void Button25Click(vcl::TObject*) { ShowSection(23); }
    void Button8Click(vcl::TObject*) { ShowSection(24); }
    void Button23Click(vcl::TObject*) { ShowSection(25); }
    void Button32Click(vcl::TObject*) { ShowSection(26); }
    void Button24Click(vcl::TObject*) { ShowSection(27); }
    void Button34Click(vcl::TObject*) { ShowSection(28); }
    // BitBtn2 shows the last section and, when hovered, the introduction status text.
    void BitBtn2Click(vcl::TObject*) { ShowSection(29); }

    // The sizes come from kEnlargedMemoBounds and kNormalMemoBounds; only Top and Height change.
    void Label1Click(vcl::TObject* Sender);
    void Label1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    // The disabled keys show the background's text.
    void Button1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    // Button1 and the five forwarders here, all keys without a click handler, set the default
    // status text through Image1MouseMove.
    void Button9MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    void Button12MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    void Button14MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    void Button30MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    void Button33MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { Image1MouseMove(Sender, Shift, X, Y); }
    // The close key: its click calls Close and its hover shows the close status text.
    void BitBtn1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BitBtn2MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BitBtn1Click(vcl::TObject* Sender);
    // Hides Image1, restores the form's caption and status line, swaps both labels' texts if Memo1
    // is hidden, then opens the About box modally; Action is not changed.
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    // Ctrl+F opens the find window, F3 shows the next match, whichever control has the focus.
    void FormKeyDown(vcl::TObject* Sender, vcl::TKey& Key, vcl::TShiftState Shift);
};

// Set when RunDictionary creates the window; ShowSection works on this pointer rather than on the
// object it is called on.
extern TMainbox* Mainbox;
