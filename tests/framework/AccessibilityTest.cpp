// What screen readers are told: the accessible tree of a form, the spoken
// form of letter-spaced texts, and the changes reported, when.
#include "FrameworkFixture.h"

#include "vcl/Accessibility.h"
#include "vcl/ExtCtrls.h"
#include "vcl/SpokenText.h"
#include "vcl/StdCtrls.h"

namespace {

using vcl::operator""_cp1251;
using vcl::TAccessibleRole;

// Fixture with a main form that holds a status line, a warning label and a text box. The box
// wholly covers the warning: it spans x 0..200 and y 0..100, and the warning spans x 10..110 and y
// 10..60.
class AccessibilityTest : public FrameworkTest {
protected:
    void SetUp() override {
        application.CreateForm(form);
        form->SetClientSize(400, 300);
        form->SetCaption("Main window");
        status = label(*form, "Status", {0, 280, 400, 20}, "С д е л а н о   в   Р о с с и и"_cp1251);
        // An empty name leaves the spoken caption as the accessible name, as the rows below
        // expect.
        status->SetAccessibility(TAccessibleRole::StatusBar, {});
        warning = label(*form, "Warning", {10, 10, 100, 50}, "Внимание!"_cp1251);
        warning->SetAccessibility(TAccessibleRole::Notification, {});
        box = form->Add<vcl::TMemo>("Box", vcl::TFont{});
        box->SetBounds({0, 0, 200, 100});
    }

    vcl::TLabel* label(vcl::TWinControl& parent, std::string_view name, vcl::TBounds bounds, std::string_view caption) {
        auto* made = parent.Add<vcl::TLabel>(name);
        made->SetBounds(bounds);
        made->SetCaption(caption);
        return made;
    }

    MainForm* form = nullptr;
    vcl::TLabel* status = nullptr;
    vcl::TLabel* warning = nullptr;
    vcl::TMemo* box = nullptr;
};

TEST_F(AccessibilityTest, TheTreeListsWhatShowsTextOrIsNamedWithItsRoleNameAndState) {
    // A blank stripe marked with role None is decoration and stays out of the listing.
    auto* stripe = label(*form, "Stripe", {0, 270, 400, 10}, "");
    stripe->SetAccessibility(TAccessibleRole::None, {});
    // An unnamed picture has no role and is not listed; naming the logo makes it an Image.
    auto* background = form->Add<vcl::TImage>("Background");
    auto* logo = form->Add<vcl::TImage>("Logo");
    logo->SetAccessibility(TAccessibleRole::Default, "Kvarzel");
    auto* panel = form->Add<vcl::TPanel>("Panel");
    panel->SetBounds({250, 0, 150, 100});
    auto* inPanel = label(*panel, "InPanel", {5, 5, 100, 20}, "Я и ты"_cp1251);
    auto* hidden = label(*panel, "Hidden", {5, 30, 100, 20}, "Hidden");
    hidden->SetVisible(false);
    auto* dimmed = label(*panel, "Dimmed", {5, 60, 100, 20}, "Dimmed");
    dimmed->SetEnabled(false);
    auto* key = form->Add<vcl::TButton>("Key");
    key->SetCaption("А"_cp1251);
    form->Show();

    // Drawn controls are listed in creation order. The button and the text box do not appear, and
    // hidden or disabled labels are still listed.
    EXPECT_EQ(vcl::listedDrawnControls(*form), (std::vector<const vcl::TGraphicControl*>{status, warning, logo}))
        << "decoration and an unnamed picture are not listed";
    EXPECT_EQ(vcl::listedDrawnControls(*panel), (std::vector<const vcl::TGraphicControl*>{inPanel, hidden, dimmed}));
    EXPECT_EQ(vcl::accessibleRole(*background), TAccessibleRole::None);
    // Names are the spoken text, with letter spacing closed up; the panel and the text box carry
    // no name.
    const struct {
        const vcl::TControl& control;
        TAccessibleRole role;
        std::string name;
        // Covered means lying under another control of the window, as the warning lies wholly
        // under the box.
        bool invisible, covered, disabled;
    } rows[] = {
        {*form, TAccessibleRole::Frame, "Main window", false, false, false},
        {*status, TAccessibleRole::StatusBar, std::string("Сделано в России"_cp1251), false, false, false},
        {*warning, TAccessibleRole::Notification, std::string("Внимание!"_cp1251), false, true, false},
        {*logo, TAccessibleRole::Image, "Kvarzel", false, false, false},
        {*panel, TAccessibleRole::Pane, "", false, false, false},
        {*inPanel, TAccessibleRole::Label, std::string("Я и ты"_cp1251), false, false, false},
        {*hidden, TAccessibleRole::Label, "Hidden", true, false, false},
        {*dimmed, TAccessibleRole::Label, "Dimmed", false, false, true},
        {*key, TAccessibleRole::PushButton, std::string("А"_cp1251), false, false, false},
        {*box, TAccessibleRole::Text, "", false, false, false},
    };
    for (const auto& row : rows) {
        const vcl::TAccessibleState state = vcl::accessibleState(row.control);
        EXPECT_EQ(vcl::accessibleRole(row.control), row.role) << row.control.Name();
        EXPECT_EQ(vcl::accessibleName(row.control), row.name) << row.control.Name();
        EXPECT_EQ((std::tuple{state.Invisible, state.Covered, state.Disabled}),
                  (std::tuple{row.invisible, row.covered, row.disabled}))
            << row.control.Name();
    }

    // At width 50 the box no longer reaches the warning's right part (x 50..110), and a partial
    // cover does not count.
    box->SetBounds({0, 0, 50, 100});
    EXPECT_FALSE(vcl::accessibleState(*warning).Covered) << "partly covered shows";
    // A control on a hidden window is reported invisible even though its own visibility is
    // unchanged.
    form->Hide();
    EXPECT_TRUE(vcl::accessibleState(*status).Invisible) << "on a hidden window";
}

// Letter-spaced words, with single spaces between letters and wider gaps between words, are closed
// up. Text without wider gaps stays as it is, and outer blanks go.
TEST(SpokenTextTest, LetterSpacedWordsAreClosedUp) {
    const struct {
        std::string_view shown;
        std::string_view spoken;
    } cases[] = {
        {"С д е л а н о   в   Р о с с и и"_cp1251, "Сделано в России"_cp1251},
        {"С в е р н у т ь  /  Р а з в е р н у т ь"_cp1251, "Свернуть / Развернуть"_cp1251},
        {"О   п р о г р а м м е"_cp1251, "О программе"_cp1251},
        {"Я и ты"_cp1251, "Я и ты"_cp1251},
        {"Who we are? What do we want? ", "Who we are? What do we want?"},
        {"  a  b   c ", "a b c"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vcl::spokenText(c.shown), c.spoken) << c.shown;
}

// Reports wait until the outermost handler returns and carry each value from before the first
// change to the final one, so "Step one" is never told.
TEST_F(AccessibilityTest, ChangesAreReportedOnceTheOutermostHandlerHasReturnedWithTheirFinalValues) {
    // The form is not yet shown, so this change is not reported, yet it becomes the old value in
    // the later Status reports.
    vcl::runHandler([this] { status->SetCaption("before the first show"); });
    EXPECT_EQ(journaled("report"), std::vector<std::string>{}) << "a form not yet shown is not followed";
    form->Show();

    vcl::runHandler([this] {
        vcl::runHandler([this] { status->SetCaption("Step one"); });
        EXPECT_EQ(journaled("report"), std::vector<std::string>{}) << "not while a handler still runs";
        status->SetCaption("Step two");
        form->SetCaption("Section A");
    });
    // The form's caption gives one Name report; a label's caption gives both a Name and a Text
    // report.
    EXPECT_EQ(journaled("report"), (std::vector<std::string>{"report Name of Main: Main window > Section A",
                                                             "report Name of Status: before the first show > Step two",
                                                             "report Text of Status: before the first show > Step two"}));
    journal().clear();
    // Setting the same caption again is no change and reports nothing.
    vcl::runHandler([this] { status->SetCaption("Step two"); });
    vcl::eventLoopIdle();
    EXPECT_EQ(journaled("report"), std::vector<std::string>{}) << "nothing changed";

    // Outside any handler the change is told when the event loop goes idle, again as a Name and a
    // Text report.
    status->SetCaption("Set outside a handler");
    vcl::eventLoopIdle();
    EXPECT_EQ(journaled("report").size(), 2u) << "told when the event loop waits";
}

// Hiding the box uncovers the warning, reported as Shown. Showing the box again covers the
// warning, reported as Hidden alongside the status line's own hiding.
TEST_F(AccessibilityTest, AControlUncoveredOrCoveredWithinItsWindowIsShownOrHidden) {
    form->Show();
    vcl::runHandler([this] { box->SetVisible(false); });
    EXPECT_EQ(journaled("report"), std::vector<std::string>{"report Shown of Warning"});
    journal().clear();
    vcl::runHandler([this] {
        box->SetVisible(true);
        status->SetVisible(false);
    });
    EXPECT_EQ(journaled("report"), (std::vector<std::string>{"report Hidden of Status", "report Hidden of Warning"}));
    journal().clear();
    // Shrinking and restoring within one handler leaves the final bounds as they were, so nothing
    // is reported.
    vcl::runHandler([this] {
        box->SetBounds({0, 0, 10, 10});
        box->SetBounds({0, 0, 200, 100});
    });
    EXPECT_EQ(journaled("report"), std::vector<std::string>{}) << "what was undone in the handler is not told";
}

// Another window appearing and this one hiding give no per-control reports; once shown again, its
// controls are reported as before.
TEST_F(AccessibilityTest, AWindowThatAppearsOrGoesIsNotToldControlByControl) {
    form->Show();
    OtherForm* other = nullptr;
    application.CreateForm(other);
    label(*other, "Message", {0, 0, 100, 20}, "Hello");
    journal().clear();
    vcl::runHandler([&] { other->Show(); });
    vcl::runHandler([&] { form->Hide(); });
    EXPECT_EQ(journaled("report"), std::vector<std::string>{});
    vcl::runHandler([&] { form->Show(); });
    vcl::runHandler([this] { status->SetCaption("Back"); });
    // Two reports: the Name and the Text of Status.
    EXPECT_EQ(journaled("report").size(), 2u) << "and its controls are followed as before";
}

}  // namespace
