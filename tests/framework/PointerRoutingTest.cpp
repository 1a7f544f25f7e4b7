// The pointer on a surface: the topmost visible, enabled drawn control gets
// it, a press captures it until release, and a click is a press and release
// on the same control.
#include "FrameworkFixture.h"

#include "vcl/StdCtrls.h"

#include <sstream>

namespace {

// The form is 200x100. Back covers 0,0 200x80, and Top sits over it at x 50..99, y 0..49. Hidden
// and Disabled occupy areas that Back lies under. The form and every label record their moves and
// clicks.
class PointerRoutingTest : public FrameworkTest {
protected:
    void SetUp() override {
        application.CreateForm(form);
        form->SetClientSize(200, 100);
        watch(*form);
        add("Back", {0, 0, 200, 80});
        add("Top", {50, 0, 50, 50});
        add("Hidden", {150, 0, 50, 50})->SetVisible(false);
        add("Disabled", {100, 40, 50, 40})->SetEnabled(false);
    }

    vcl::TLabel* add(std::string_view name, vcl::TBounds bounds) {
        auto* label = form->Add<vcl::TLabel>(name);
        label->SetBounds(bounds);
        watch(*label);
        return label;
    }

    // A move is recorded as "Name x,y" in the receiving control's own coordinates. A click is
    // recorded as "click Name". The sender is cast to TControl because only controls are watched.
    void watch(vcl::TControl& control) {
        control.OnMouseMove = [this](vcl::TObject* sender, vcl::TShiftState, int x, int y) {
            std::ostringstream seen;
            seen << static_cast<vcl::TControl*>(sender)->Name() << ' ' << x << ',' << y;
            events.push_back(seen.str());
        };
        control.OnClick = [this](vcl::TObject* sender) {
            events.push_back("click " + static_cast<vcl::TControl*>(sender)->Name());
        };
    }

    // All input in these tests goes through the form's pointer router.
    vcl::TPointerRouter& pointer() { return form->Pointer(); }

    MainForm* form = nullptr;
    std::vector<std::string> events;
};

// Coordinates are made local by subtracting the control's left and top. So (60,10) on Top, whose
// left is 50, reads 10,10. Below y 80 no label lies under the pointer, so the form, named Main,
// gets the move.
TEST_F(PointerRoutingTest, MovesReachTheTopmostVisibleEnabledControlInItsOwnCoordinates) {
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {
        {10, 10, "Back 10,10"},
        {60, 10, "Top 10,10"},        // drawn later, so above Back
        {99, 49, "Top 49,49"},        // its last pixel
        {100, 10, "Back 100,10"},     // just beyond it
        {160, 10, "Back 160,10"},     // a hidden control lets the pointer through
        {110, 60, "Back 110,60"},     // so does a disabled one
        {10, 90, "Main 10,90"},       // no drawn control: the surface itself
    };
    for (const auto& c : cases) {
        events.clear();
        pointer().Move(vcl::ssNone, c.x, c.y);
        EXPECT_EQ(events, std::vector<std::string>{c.expected}) << c.x << ',' << c.y;
    }
}

// The press on Top captures the pointer. The move to (10,90), outside Top, still reaches Top, as
// (10 - 50, 90 - 0) = (-40,90). The release over the form is no click. After it, the next move
// goes to the form.
TEST_F(PointerRoutingTest, APressedControlKeepsThePointerUntilEveryButtonIsReleased) {
    pointer().Press(vcl::TMouseButton::mbLeft, false, 60, 10);
    pointer().Move(vcl::ssLeft, 10, 90);
    pointer().Release(vcl::TMouseButton::mbLeft, vcl::ssNone, 10, 90);
    pointer().Move(vcl::ssNone, 10, 90);
    EXPECT_EQ(events, (std::vector<std::string>{"Top -40,90", "Main 10,90"}));
}

TEST_F(PointerRoutingTest, AClickIsAPressAndALeftReleaseOnTheSameControl) {
    using enum vcl::TMouseButton;
    struct Step {
        bool press;
        vcl::TMouseButton button;
        int x, y;
        bool doubleClick = false;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"press and release on Top", {{true, mbLeft, 60, 10}, {false, mbLeft, 70, 20}}, {"click Top"}},
        {"released over another control", {{true, mbLeft, 60, 10}, {false, mbLeft, 10, 10}}, {}},
        {"pressed elsewhere, released on Top", {{true, mbLeft, 10, 10}, {false, mbLeft, 60, 10}}, {}},
        {"right button", {{true, mbRight, 60, 10}, {false, mbRight, 60, 10}}, {}},
        {"the surface itself takes no click", {{true, mbLeft, 10, 90}, {false, mbLeft, 10, 90}}, {}},
        {"double click: one click, not two",
         {{true, mbLeft, 60, 10}, {false, mbLeft, 60, 10}, {true, mbLeft, 60, 10, true}, {false, mbLeft, 60, 10}},
         {"click Top"}},
    };
    // The journal is cleared for each case; the form and labels are the ones SetUp built once.
    for (const auto& c : cases) {
        events.clear();
        for (const Step& step : c.steps) {
            // Only a press carries the double-click flag; a release carries a shift state instead.
            if (step.press) pointer().Press(step.button, step.doubleClick, step.x, step.y);
            else pointer().Release(step.button, vcl::ssNone, step.x, step.y);
        }
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(PointerRoutingTest, AFailureInAHandlerReleasesTheCaptureAndIsReported) {
    application.SetTitle("Title");
    // Index 1 is Top, the second control created: the press at (60,10) lands on it, and its
    // recording handler is replaced by one that throws.
    form->Controls()[1]->OnMouseMove = [](vcl::TObject*, vcl::TShiftState, int, int) {
        throw vcl::Exception("Broken");
    };
    pointer().Press(vcl::TMouseButton::mbLeft, false, 60, 10);
    pointer().Move(vcl::ssLeft, 60, 20);
    // The exception surfaces as a message in the form "Title: text." rather than escaping Move.
    EXPECT_EQ(journaled("message"), std::vector<std::string>{"message Title: Broken."});
    EXPECT_EQ(journaled("release"), std::vector<std::string>{"release capture"});
    // The press no longer counts: its release is no click, and moves go
    // wherever the pointer is.
    pointer().Move(vcl::ssLeft, 10, 10);
    // The capture is gone, so this release over Top makes no click. The move before it went to
    // Back under the pointer.
    pointer().Release(vcl::TMouseButton::mbLeft, vcl::ssNone, 60, 10);
    EXPECT_EQ(events, std::vector<std::string>{"Back 10,10"});
}

}  // namespace
