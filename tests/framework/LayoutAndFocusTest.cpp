// Anchors and constraints when the client area changes; the Tab chain, the
// first tab stop, and the arrow and Enter keys.
#include "FrameworkFixture.h"

#include "vcl/ExtCtrls.h"
#include "vcl/Focus.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::TBounds;

class LayoutTest : public FrameworkTest {};

// The client area grows from 100x100 to 120x110, so dx = 20 and dy = 10. A right anchor moves x
// from 70 to 90, and left plus right stretches width from 80 to 100. The two constraint cases stop
// that stretch at 85 and at 80.
TEST_F(LayoutTest, ChildrenFollowTheirAnchorsWithinTheirConstraints) {
    MainForm* form = nullptr;
    application.CreateForm(form);
    form->SetClientSize(100, 100);
    const struct {
        const char* name;
        vcl::TAnchors anchors;
        TBounds before;
        TBounds after;
        vcl::TSizeConstraints constraints{};
    } cases[] = {
        {"left top", vcl::akLeft | vcl::akTop, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {"right", vcl::akTop | vcl::akRight, {70, 10, 20, 20}, {90, 10, 20, 20}},
        {"left and right", vcl::akLeft | vcl::akRight, {10, 40, 80, 10}, {10, 40, 100, 10}},
        {"bottom", vcl::akLeft | vcl::akBottom, {10, 80, 10, 10}, {10, 90, 10, 10}},
        {"top and bottom", vcl::akTop | vcl::akBottom, {10, 10, 10, 80}, {10, 10, 10, 90}},
        {"stretched to its limit", vcl::akLeft | vcl::akRight, {10, 40, 80, 10}, {10, 40, 85, 10}, {0, 85, 0, 0}},
        {"kept at a fixed size", vcl::akLeft | vcl::akRight, {10, 40, 80, 10}, {10, 40, 80, 10}, {80, 80, 10, 10}},
    };
    std::vector<vcl::TControl*> controls;
    for (const auto& c : cases) {
        auto* label = form->Add<vcl::TLabel>(c.name);
        label->SetConstraints(c.constraints);
        label->SetBounds(c.before);
        label->SetAnchors(c.anchors);
        controls.push_back(label);
    }
    auto* button = form->Add<vcl::TButton>("Button1");
    button->SetBounds({70, 70, 20, 20});
    // Anchored right and bottom, the button moves from 70,70 to 90,80.
    button->SetAnchors(vcl::akRight | vcl::akBottom);
    auto* client = form->Add<vcl::TLabel>("Client");
    // alClient makes the label fill the whole new client area, 120x110.
    client->SetAlign(vcl::TAlign::alClient);

    form->SetClientSize(120, 110);

    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(controls[i]->Bounds(), cases[i].after) << cases[i].name;
    // The button is windowed, so its fake native window must receive the new bounds too.
    EXPECT_EQ(fake::nativeOf(*button).bounds, (TBounds{90, 80, 20, 20})) << "a windowed child's native window moves";
    EXPECT_EQ(client->Bounds(), (TBounds{0, 0, 120, 110}));
}

// Buttons B1 to B3 and a text box on the form, a panel holding two buttons.
class FocusTest : public FrameworkTest {
protected:
    // Form tab order is B2 0, Panel 1, B3 2, B1 3, Memo 4, and inside the panel it is P2 0, P1 1.
    void SetUp() override {
        application.CreateForm(form);
        b1 = button(*form, "B1", 3);
        b2 = button(*form, "B2", 0);
        panel = form->Add<vcl::TPanel>("Panel");
        panel->SetTabOrder(1);
        p1 = button(*panel, "P1", 1);
        p2 = button(*panel, "P2", 0);
        b3 = button(*form, "B3", 2);
        memo = form->Add<vcl::TMemo>("Memo", vcl::TFont{});
        memo->SetTabOrder(4);
        b1->OnClick = [this](vcl::TObject*) { clicked = true; };
    }

    // Adds a button to parent and gives it a tab order.
    vcl::TButton* button(vcl::TWinControl& parent, std::string_view name, int order) {
        auto* made = parent.Add<vcl::TButton>(name);
        made->SetTabOrder(order);
        return made;
    }

    // Expects the key to be taken and returns the last "focus" entry it caused, or "" when focus
    // did not move.
    std::string focusAfterKey(vcl::TWinControl& from, vcl::TKey key) {
        journal().clear();
        EXPECT_TRUE(from.KeyDown(key));
        const auto focused = journaled("focus");
        return focused.empty() ? "" : focused.back();
    }

    MainForm* form = nullptr;
    vcl::TButton *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *p1 = nullptr, *p2 = nullptr;
    vcl::TPanel* panel = nullptr;
    vcl::TMemo* memo = nullptr;
    bool clicked = false;
};

// Tab from Memo wraps to B2, and Shift+Tab from B2 wraps to Memo. Tab from the form or the panel
// goes to the next stop inside. The last case shows that a mouse button flag alongside Shift still
// counts as Shift+Tab.
TEST_F(FocusTest, TabAndShiftTabFollowTheTabStopsWrappingAndPassingOverWhatCannotTakeTheFocus) {
    b3->SetEnabled(false);
    p2->SetVisible(false);
    // In tab order: B2, Panel (no tab stop), P2 (hidden), P1, B3 (disabled), B1, Memo.
    const struct {
        vcl::TWinControl* from;
        vcl::TShiftState shift;
        const char* expected;
    } cases[] = {
        {b2, vcl::ssNone, "focus P1"},
        {p1, vcl::ssNone, "focus B1"},
        {memo, vcl::ssNone, "focus B2"},
        {b2, vcl::ssShift, "focus Memo"},
        {b1, vcl::ssShift, "focus P1"},
        {panel, vcl::ssNone, "focus P1"},
        {panel, vcl::ssShift, "focus B2"},
        {form, vcl::ssNone, "focus B2"},
        {form, vcl::ssShift, "focus Memo"},
        {b1, vcl::TShiftState(vcl::ssShift | vcl::ssLeft), "focus P1"},
    };
    for (const auto& c : cases) {
        journal().clear();
        EXPECT_TRUE(c.from->KeyPressed(vcl::TKey::Tab, c.shift)) << c.from->Name() << ' ' << c.shift;
        EXPECT_EQ(journaled("focus"), std::vector<std::string>{c.expected}) << c.from->Name() << ' ' << c.shift;
    }
}

// Enter and arrows act only with no modifier at all; Ctrl+Tab and Shift+Alt+Tab are also refused,
// and TKey::Other is never taken.
TEST_F(FocusTest, OnlyAKeyWithoutModifiersPressesOrMoves) {
    const struct {
        vcl::TKey key;
        vcl::TShiftState shift;
        bool taken;
    } cases[] = {
        {vcl::TKey::Enter, vcl::ssNone, true},
        {vcl::TKey::Right, vcl::ssNone, true},
        {vcl::TKey::Enter, vcl::ssShift, false},
        {vcl::TKey::Enter, vcl::ssCtrl, false},
        {vcl::TKey::Right, vcl::ssAlt, false},
        {vcl::TKey::Right, vcl::ssMeta, false},
        {vcl::TKey::Right, vcl::ssAltGr, false},
        {vcl::TKey::Tab, vcl::ssCtrl, false},
        {vcl::TKey::Tab, vcl::TShiftState(vcl::ssShift | vcl::ssAlt), false},
        {vcl::TKey::Other, vcl::ssNone, false},
    };
    for (const auto& c : cases) {
        clicked = false;
        journal().clear();
        EXPECT_EQ(b1->KeyPressed(c.key, c.shift), c.taken) << int(c.key) << ' ' << c.shift;
        // Taken means either a click happened or focus moved.
        EXPECT_EQ(clicked || !journaled("focus").empty(), c.taken) << int(c.key) << ' ' << c.shift;
    }
}

TEST_F(FocusTest, AnActivatedFormGivesTheFocusBackToTheControlThatHadItLast) {
    form->SetDesignedActiveControl(memo);
    form->Show();
    b3->FocusReceived();
    // B3 had the focus before the form received it, so activation restores B3.
    form->FocusReceived();
    journal().clear();
    EXPECT_TRUE(form->Activated());
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{"focus B3"}) << "the form's own focus is not remembered";

    // A remembered control that can no longer take the focus gives way to the first tab stop, B2.
    b3->SetEnabled(false);
    journal().clear();
    EXPECT_TRUE(form->Activated());
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{"focus B2"}) << "one that cannot take it: the first tab stop";

    // Hiding and showing the form forgets the last control, so the designed active control, Memo,
    // gets the focus.
    form->Hide();
    form->Show();
    journal().clear();
    EXPECT_TRUE(form->Activated());
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{"focus Memo"}) << "shown again, it starts afresh";

    // B3 is already disabled and the panel is no tab stop, so no control can take the focus and
    // Activated returns false.
    for (vcl::TWinControl* control : std::initializer_list<vcl::TWinControl*>{b1, b2, p1, p2, memo})
        control->SetEnabled(false);
    EXPECT_FALSE(form->Activated()) << "nothing can take it";
}

// B2 is disabled, the panel is no tab stop and P2 is hidden, so P1 is the first tab stop that can
// take the focus.
TEST_F(FocusTest, TheFirstTabStopThatCanTakeTheFocusGetsItWhenTheFormShows) {
    b2->SetEnabled(false);
    p2->SetVisible(false);
    form->Show();
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{"focus P1"});
}

// The designed active control gets the focus on show in place of the first tab stop.
TEST_F(FocusTest, TheDesignedActiveControlGetsTheFocusInstead) {
    form->SetDesignedActiveControl(memo);
    form->Show();
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{"focus Memo"});
}

TEST_F(FocusTest, ArrowKeysMoveThroughEveryControlThatCanHoldTheFocusAndWrap) {
    b3->SetEnabled(false);
    // In tab order: B2, Panel, P2, P1, (B3), B1, Memo; the panel is no tab stop
    // but takes the focus from the arrows.
    EXPECT_EQ(focusAfterKey(*b2, vcl::TKey::Right), "focus Panel");
    // Down from the panel goes to its first child, P2, even though P2 comes before P1 only by tab
    // order.
    EXPECT_EQ(focusAfterKey(*panel, vcl::TKey::Down), "focus P2");
    EXPECT_EQ(focusAfterKey(*p1, vcl::TKey::Right), "focus B1") << "a disabled button is passed over";
    EXPECT_EQ(focusAfterKey(*b1, vcl::TKey::Up), "focus P1");
    EXPECT_EQ(focusAfterKey(*b2, vcl::TKey::Left), "focus Memo") << "wraps around";
    panel->SetEnabled(false);
    // Disabling the panel also keeps its buttons from taking the focus, so Right from B2 skips to
    // B1.
    EXPECT_EQ(focusAfterKey(*b2, vcl::TKey::Right), "focus B1") << "a disabled panel's buttons cannot take it";
}

TEST_F(FocusTest, EnterPressesAButtonAndTheTextBoxKeepsItsKeys) {
    EXPECT_TRUE(b1->KeyDown(vcl::TKey::Enter));
    EXPECT_TRUE(clicked);
    // The panel is not a button, so Enter is left untaken.
    EXPECT_FALSE(panel->KeyDown(vcl::TKey::Enter));
    for (const vcl::TKey key : {vcl::TKey::Left, vcl::TKey::Down, vcl::TKey::Enter}) EXPECT_FALSE(memo->KeyDown(key));
    EXPECT_FALSE(form->KeyDown(vcl::TKey::Right)) << "the form itself leaves the arrows to the platform";
}

}  // namespace
