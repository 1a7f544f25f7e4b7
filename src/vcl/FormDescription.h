// Forms are described as data: one spec per control, in creation order, with
// handlers as member-function pointers so that a misspelt handler does not compile.
#pragma once

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Focus.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QImage>
#include <algorithm>
#include <optional>
#include <span>
#include <variant>

namespace vcl {

template <class Form>
using NotifyHandler = void (Form::*)(TObject* Sender);
template <class Form>
using MouseMoveHandler = void (Form::*)(TObject* Sender, TShiftState Shift, int X, int Y);
template <class Form>
using CloseHandler = void (Form::*)(TObject* Sender, TCloseAction& Action);

// The form's field that receives a created control; its type decides the kind.
template <class Form>
using ControlField = std::variant<TImage* Form::*, TLabel* Form::*, TPanel* Form::*, TButton* Form::*,
                                  TBitBtn* Form::*, TMemo* Form::*>;

template <class Form>
struct ControlSpec {
    std::string_view name;
    ControlField<Form> field;
    TPanel* Form::*parent = nullptr;
    TBounds bounds{};
    TSizeConstraints constraints{};
    TAnchors anchors = akLeft | akTop;
    TAlign align = TAlign::alNone;
    std::string_view caption{};
    std::optional<TFont> font{};
    TColor color = clBtnFace;
    bool transparent = false;
    bool wordWrap = false;
    bool enabled = true;
    int tabOrder = -1;
    std::string_view picture{};
    NotifyHandler<Form> onClick = nullptr;
    MouseMoveHandler<Form> onMouseMove = nullptr;
};

template <class Form>
struct FormSpec {
    std::string_view caption;
    int clientWidth = 0;
    int clientHeight = 0;
    TBorderStyle borderStyle = TBorderStyle::bsSingle;
    TPosition position = TPosition::poDesigned;
    TColor color = clBtnFace;
    TFont font{};
    std::string_view icon{};
    std::optional<ControlField<Form>> activeControl{};
    bool visible = false;
    CloseHandler<Form> onClose = nullptr;
    MouseMoveHandler<Form> onMouseMove = nullptr;
};

// An embedded picture by resource name: JPEG decoded by libjpeg, others by Qt.
QImage loadPicture(std::string_view resource);


namespace detail {

template <class Member>
struct MemberPointee;
template <class Owner, class Pointee>
struct MemberPointee<Pointee Owner::*> {
    using type = std::remove_pointer_t<Pointee>;
};

template <class Form>
TControl& controlOf(Form& form, const ControlField<Form>& field) {
    return std::visit([&form](auto member) -> TControl& { return *(form.*member); }, field);
}

template <class Form, class Control>
void applyKindSpecific(Control& control, const ControlSpec<Form>& spec) {
    if constexpr (std::is_same_v<Control, TLabel>) {
        control.SetTransparent(spec.transparent);
        control.SetWordWrap(spec.wordWrap);
    } else if constexpr (std::is_same_v<Control, TImage>) {
        control.SetPictureResource(spec.picture);
    } else if constexpr (std::is_same_v<Control, TBitBtn>) {
        control.SetGlyph(loadPicture(spec.picture));
    } else if constexpr (std::is_same_v<Control, TMemo>) {
        control.Lines.SetText(spec.caption);
    }
}

}  // namespace detail

template <class Form>
void buildForm(Form& form, const FormSpec<Form>& formSpec, std::span<const ControlSpec<Form>> controls) {
    form.SetBorderStyle(formSpec.borderStyle);
    form.SetCaption(formSpec.caption);
    form.SetClientSize(formSpec.clientWidth, formSpec.clientHeight);
    form.SetPosition(formSpec.position);
    form.SetColor(formSpec.color);
    form.SetFont(formSpec.font);
    if (!formSpec.icon.empty()) form.SetIcon(loadPicture(formSpec.icon));
    if (formSpec.onClose)
        form.OnClose = [&form, handler = formSpec.onClose](TObject* sender, TCloseAction& action) {
            (form.*handler)(sender, action);
        };
    if (formSpec.onMouseMove)
        form.OnMouseMove = [&form, handler = formSpec.onMouseMove](TObject* sender, TShiftState shift, int x, int y) {
            (form.*handler)(sender, shift, x, y);
        };

    for (const ControlSpec<Form>& spec : controls) {
        std::visit(
            [&](auto member) {
                using Control = typename detail::MemberPointee<decltype(member)>::type;
                TWinControl& parent = spec.parent ? static_cast<TWinControl&>(*(form.*spec.parent)) : form;
                Control& control = *parent.template Add<Control>(spec.name);
                form.*member = &control;
                control.SetConstraints(spec.constraints);
                control.SetBounds(spec.align == TAlign::alClient ? TBounds{0, 0, parent.Width(), parent.Height()}
                                                                 : spec.bounds);
                control.SetAnchors(spec.anchors);
                control.SetAlign(spec.align);
                control.SetFont(spec.font.value_or(parent.Font()));
                control.SetColor(spec.color);
                if constexpr (!std::is_same_v<Control, TMemo>) control.SetCaption(spec.caption);
                control.SetEnabled(spec.enabled);
                if constexpr (std::is_base_of_v<TWinControl, Control>) control.SetTabOrder(spec.tabOrder);
                detail::applyKindSpecific(control, spec);
                if (spec.onClick)
                    control.OnClick = [&form, handler = spec.onClick](TObject* sender) { (form.*handler)(sender); };
                if (spec.onMouseMove)
                    control.OnMouseMove = [&form, handler = spec.onMouseMove](TObject* sender, TShiftState shift,
                                                                              int x, int y) {
                        (form.*handler)(sender, shift, x, y);
                    };
            },
            spec.field);
    }
    applyTabOrder(form);
    if (formSpec.activeControl)
        form.SetActiveControl(dynamic_cast<TWinControl*>(&detail::controlOf(form, *formSpec.activeControl)));
    form.SetVisibleAtStart(formSpec.visible);
}

}  // namespace vcl
