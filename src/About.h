// Unit About: the borderless box shown once, when the dictionary closes.
#pragma once

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TAboutbox : public vcl::TForm {
public:
    TAboutbox();

    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TLabel* Label1 = nullptr;

    void Button1Click(vcl::TObject* Sender);
    void Label1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Button1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    // The logo shows the same text as the window's own surface.
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) { FormMouseMove(Sender, Shift, X, Y); }
    void Label2MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
};

extern TAboutbox* Aboutbox;
