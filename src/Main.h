// Unit Main: the dictionary window with its letter keyboard, text box, status
// line and warning panel.
#pragma once

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormDescription.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstddef>

class TMainbox : public vcl::TForm {
public:
    TMainbox();

    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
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
    vcl::TMemo* Memo1 = nullptr;

    // Shows section `Section`: caption, load, first-line check. The 30 keys'
    // click handlers below are this one algorithm over their rows.
    template <std::size_t Section>
    void ShowSection(vcl::TObject* Sender);

    static constexpr vcl::NotifyHandler<TMainbox> Button35Click = &TMainbox::ShowSection<0>;
    static constexpr vcl::NotifyHandler<TMainbox> Button16Click = &TMainbox::ShowSection<1>;
    static constexpr vcl::NotifyHandler<TMainbox> Button31Click = &TMainbox::ShowSection<2>;
    static constexpr vcl::NotifyHandler<TMainbox> Button15Click = &TMainbox::ShowSection<3>;
    static constexpr vcl::NotifyHandler<TMainbox> Button7Click = &TMainbox::ShowSection<4>;
    static constexpr vcl::NotifyHandler<TMainbox> Button21Click = &TMainbox::ShowSection<5>;
    static constexpr vcl::NotifyHandler<TMainbox> Button5Click = &TMainbox::ShowSection<6>;
    static constexpr vcl::NotifyHandler<TMainbox> Button22Click = &TMainbox::ShowSection<7>;
    static constexpr vcl::NotifyHandler<TMainbox> Button10Click = &TMainbox::ShowSection<8>;
    static constexpr vcl::NotifyHandler<TMainbox> Button28Click = &TMainbox::ShowSection<9>;
    static constexpr vcl::NotifyHandler<TMainbox> Button4Click = &TMainbox::ShowSection<10>;
    static constexpr vcl::NotifyHandler<TMainbox> Button20Click = &TMainbox::ShowSection<11>;
    static constexpr vcl::NotifyHandler<TMainbox> Button27Click = &TMainbox::ShowSection<12>;
    static constexpr vcl::NotifyHandler<TMainbox> Button6Click = &TMainbox::ShowSection<13>;
    static constexpr vcl::NotifyHandler<TMainbox> Button19Click = &TMainbox::ShowSection<14>;
    static constexpr vcl::NotifyHandler<TMainbox> Button17Click = &TMainbox::ShowSection<15>;
    static constexpr vcl::NotifyHandler<TMainbox> Button18Click = &TMainbox::ShowSection<16>;
    static constexpr vcl::NotifyHandler<TMainbox> Button26Click = &TMainbox::ShowSection<17>;
    static constexpr vcl::NotifyHandler<TMainbox> Button29Click = &TMainbox::ShowSection<18>;
    static constexpr vcl::NotifyHandler<TMainbox> Button3Click = &TMainbox::ShowSection<19>;
    static constexpr vcl::NotifyHandler<TMainbox> Button13Click = &TMainbox::ShowSection<20>;
    static constexpr vcl::NotifyHandler<TMainbox> Button11Click = &TMainbox::ShowSection<21>;
    static constexpr vcl::NotifyHandler<TMainbox> Button2Click = &TMainbox::ShowSection<22>;
    static constexpr vcl::NotifyHandler<TMainbox> Button25Click = &TMainbox::ShowSection<23>;
    static constexpr vcl::NotifyHandler<TMainbox> Button8Click = &TMainbox::ShowSection<24>;
    static constexpr vcl::NotifyHandler<TMainbox> Button23Click = &TMainbox::ShowSection<25>;
    static constexpr vcl::NotifyHandler<TMainbox> Button32Click = &TMainbox::ShowSection<26>;
    static constexpr vcl::NotifyHandler<TMainbox> Button24Click = &TMainbox::ShowSection<27>;
    static constexpr vcl::NotifyHandler<TMainbox> Button34Click = &TMainbox::ShowSection<28>;
    static constexpr vcl::NotifyHandler<TMainbox> BitBtn2Click = &TMainbox::ShowSection<29>;

    void Label1Click(vcl::TObject* Sender);
    void Label1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    // The disabled keys show the background's text.
    static constexpr vcl::MouseMoveHandler<TMainbox> Button1MouseMove = &TMainbox::Image1MouseMove;
    static constexpr vcl::MouseMoveHandler<TMainbox> Button9MouseMove = &TMainbox::Image1MouseMove;
    static constexpr vcl::MouseMoveHandler<TMainbox> Button12MouseMove = &TMainbox::Image1MouseMove;
    static constexpr vcl::MouseMoveHandler<TMainbox> Button14MouseMove = &TMainbox::Image1MouseMove;
    static constexpr vcl::MouseMoveHandler<TMainbox> Button30MouseMove = &TMainbox::Image1MouseMove;
    static constexpr vcl::MouseMoveHandler<TMainbox> Button33MouseMove = &TMainbox::Image1MouseMove;
    void BitBtn1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BitBtn2MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void BitBtn1Click(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
};

extern TMainbox* Mainbox;
