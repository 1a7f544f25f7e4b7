// Forms are described as data: one description per control, in creation order, with
// handlers as member-function pointers so that a misspelt handler does not compile.
#pragma once

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <algorithm>
#include <optional>
#include <span>
#include <variant>

namespace vcl {

// Handlers are member functions of the form; buildForm wraps each in a lambda that captures the
// form by reference and the pointer by value.
template <class Form>
using NotifyHandler = void (Form::*)(TObject* Sender);
template <class Form>
using MouseMoveHandler = void (Form::*)(TObject* Sender, TShiftState Shift, int X, int Y);
template <class Form>
using CloseHandler = void (Form::*)(TObject* Sender, TCloseAction& Action);
template <class Form>
using KeyHandler = void (Form::*)(TObject* Sender, TKey& Key, TShiftState Shift);

// The form's field that receives a created control; its type decides the kind.
template <class Form>
using ControlField = std::variant<TImage* Form::*, TLabel* Form::*, TPanel* Form::*, TButton* Form::*,
                                  TBitBtn* Form::*, TMemo* Form::*, TEdit* Form::*, TListBox* Form::*>;

// Bounds limits that keep a control at one size.
constexpr TSizeConstraints fixed(int width, int height) { return {width, width, height, height}; }

// One control's design. buildForm always applies constraints, bounds, anchors, align, font,
// caption, enabled and accessibility; colour and handlers only when set.
template <class Form>
struct ControlDesign {
    std::string_view name;
    ControlField<Form> field;
    // Null puts the control straight on the form. Otherwise it names a panel field, read while
    // this design is built, so that panel's design must come earlier.
    TPanel* Form::*parent = nullptr;
    // Ignored when align is alClient: the control then starts at 0,0 with its parent's full size.
    TBounds bounds{};
    TSizeConstraints constraints{};
    TAnchors anchors = akLeft | akTop;
    TAlign align = TAlign::alNone;
    std::string_view caption{};
    // A text box's text at start; its line ends may be CR LF, CR or LF.
    std::string_view lines{};
    std::optional<TFont> font{};
    // None: the kind's own (a field's and a list's clWindow, else clBtnFace).
    std::optional<TColor> color{};
    bool transparent = false;
    bool wordWrap = false;
    bool enabled = true;
    // Applied only to windowed kinds.
    int tabOrder = -1;
    // The picture of an image or the glyph of a bit button; other kinds ignore it.
    std::string_view picture{};
    // For a screen reader, where the kind and caption do not say enough.
    TAccessibleRole accessibleRole = TAccessibleRole::Default;
    std::string_view accessibleName{};
    NotifyHandler<Form> onClick = nullptr;
    MouseMoveHandler<Form> onMouseMove = nullptr;
    // A field's change of text.
    NotifyHandler<Form> onChange = nullptr;
    // A list's double click.
    NotifyHandler<Form> onDblClick = nullptr;
    // Windowed controls only.
    KeyHandler<Form> onKeyDown = nullptr;
};

// The form's own design, applied by buildForm before any control is built.
template <class Form>
struct FormDesign {
    std::string_view caption;
    int clientWidth = 0;
    int clientHeight = 0;
    TBorderStyle borderStyle = TBorderStyle::bsSingle;
    TPosition position = TPosition::poDesigned;
    TColor color = clBtnFace;
    TFont font{};
    std::string_view icon{};
    // Should name a windowed control. Any other kind turns to null through dynamic_cast, and the
    // form then falls back to its first tab stop when shown.
    std::optional<ControlField<Form>> activeControl{};
    // Only recorded here; buildForm never shows the form.
    bool visible = false;
    TAccessibleRole accessibleRole = TAccessibleRole::Default;
    bool keyPreview = false;
    CloseHandler<Form> onClose = nullptr;
    MouseMoveHandler<Form> onMouseMove = nullptr;
    KeyHandler<Form> onKeyDown = nullptr;
};

namespace detail {

// Maps a field pointer such as TLabel* Form::* to the control type TLabel, the type buildForm
// creates for it.
template <class Member>
struct MemberPointee;
template <class Owner, class Pointee>
struct MemberPointee<Pointee Owner::*> {
    using type = std::remove_pointer_t<Pointee>;
};

// Reads whichever field the variant holds, so that field must already be filled, as buildForm
// fills it.
template <class Form>
TControl& controlOf(Form& form, const ControlField<Form>& field) {
    return std::visit([&form](auto member) -> TControl& { return *(form.*member); }, field);
}

template <class Form>
TKeyEvent keyEvent(Form& form, KeyHandler<Form> handler) {
    return [&form, handler](TObject* sender, TKey& key, TShiftState shift) { (form.*handler)(sender, key, shift); };
}

template <class Form>
TNotifyEvent notifyEvent(Form& form, NotifyHandler<Form> handler) {
    return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

// The branch is chosen at compile time from the field's type. Kinds with no branch here, such as
// TPanel and TButton, get only the windowed part below.
template <class Form, class Control>
void applyKindSpecific(Form& form, Control& control, const ControlDesign<Form>& design) {
    if constexpr (std::is_same_v<Control, TLabel>) {
        control.SetTransparent(design.transparent);
        control.SetWordWrap(design.wordWrap);
    } else if constexpr (std::is_same_v<Control, TImage>) {
        control.SetPicture(design.picture);
    } else if constexpr (std::is_same_v<Control, TBitBtn>) {
        control.SetGlyph(design.picture);
    } else if constexpr (std::is_same_v<Control, TMemo>) {
        control.Lines.SetText(design.lines);
    } else if constexpr (std::is_same_v<Control, TEdit>) {
        if (design.onChange) control.OnChange = notifyEvent(form, design.onChange);
    } else if constexpr (std::is_same_v<Control, TListBox>) {
        if (design.onDblClick) control.OnDblClick = notifyEvent(form, design.onDblClick);
    }
    // Runs on top of the kind's branch, for every windowed kind.
    if constexpr (std::is_base_of_v<TWinControl, Control>) {
        control.SetTabOrder(design.tabOrder);
        if (design.onKeyDown) control.OnKeyDown = keyEvent(form, design.onKeyDown);
    }
}

}  // namespace detail

// Order: the form's settings, then each control in span order, then the active control, and last
// the visible-at-start flag.
template <class Form>
void buildForm(Form& form, const FormDesign<Form>& formDesign, std::span<const ControlDesign<Form>> controls) {
    form.SetBorderStyle(formDesign.borderStyle);
    form.SetCaption(formDesign.caption);
    form.SetClientSize(formDesign.clientWidth, formDesign.clientHeight);
    form.SetPosition(formDesign.position);
    form.SetColor(formDesign.color);
    form.SetFont(formDesign.font);
    // The form gets no accessible name of its own here, only its role.
    form.SetAccessibility(formDesign.accessibleRole, {});
    if (!formDesign.icon.empty()) form.SetIcon(formDesign.icon);
    if (formDesign.onClose)
        form.OnClose = [&form, handler = formDesign.onClose](TObject* sender, TCloseAction& action) {
            (form.*handler)(sender, action);
        };
    if (formDesign.onMouseMove)
        form.OnMouseMove = [&form, handler = formDesign.onMouseMove](TObject* sender, TShiftState shift, int x, int y) {
            (form.*handler)(sender, shift, x, y);
        };
    form.SetKeyPreview(formDesign.keyPreview);
    if (formDesign.onKeyDown) form.OnKeyDown = detail::keyEvent(form, formDesign.onKeyDown);

    // Span order is creation order.
    for (const ControlDesign<Form>& design : controls) {
        std::visit(
            [&](auto member) {
                using Control = typename detail::MemberPointee<decltype(member)>::type;
                // A panel field is cast to its windowed base so that the form and a panel can
                // serve alike as parent.
                TWinControl& parent = design.parent ? static_cast<TWinControl&>(*(form.*design.parent)) : form;
                // Without its own font, a control takes its parent's font as it is at this point.
                // A panel given a font therefore passes it on to the controls built on it.
                const TFont& font = design.font ? *design.font : parent.Font();
                // A kind that can be built with a font (the text box) gets it at construction.
                // Every other kind gets it afterwards from SetFont.
                Control& control = [&]() -> Control& {
                    // A control that lays out text as it is built (the text box) is built in its font.
                    if constexpr (std::is_constructible_v<Control, TWinControl*, std::string_view, const TFont&>)
                        return *parent.template Add<Control>(design.name, font);
                    else
                        return *parent.template Add<Control>(design.name);
                }();
                // The field is stored at once, so that later designs naming this control as their
                // parent find it filled.
                form.*member = &control;
                control.SetConstraints(design.constraints);
                // With alClient on a 400 by 300 parent, the bounds become {0, 0, 400, 300}.
                control.SetBounds(design.align == TAlign::alClient ? TBounds{0, 0, parent.Width(), parent.Height()}
                                                                 : design.bounds);
                control.SetAnchors(design.anchors);
                control.SetAlign(design.align);
                control.SetFont(font);
                // Without a colour, the control keeps the colour its kind gave it.
                if (design.color) control.SetColor(*design.color);
                control.SetCaption(design.caption);
                control.SetEnabled(design.enabled);
                control.SetAccessibility(design.accessibleRole, design.accessibleName);
                // Runs after the common settings, so a text box's starting lines come after its
                // font and bounds.
                detail::applyKindSpecific(form, control, design);
                if (design.onClick) control.OnClick = detail::notifyEvent(form, design.onClick);
                if (design.onMouseMove)
                    control.OnMouseMove = [&form, handler = design.onMouseMove](TObject* sender, TShiftState shift,
                                                                              int x, int y) {
                        (form.*handler)(sender, shift, x, y);
                    };
            },
            design.field);
    }
    // Resolved only after every control exists, since the field is read through the form.
    if (formDesign.activeControl)
        form.SetDesignedActiveControl(dynamic_cast<TWinControl*>(&detail::controlOf(form, *formDesign.activeControl)));
    form.SetVisibleAtStart(formDesign.visible);
}

}  // namespace vcl
