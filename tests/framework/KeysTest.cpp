// Keys before the framework's own meaning: a previewing form's OnKeyDown,
// then the focused control's, either of which may use a key up.
#include "FrameworkFixture.h"

#include "vcl/StdCtrls.h"

namespace {

using vcl::TKey;

// The form's handler uses up Ctrl+F and the button's uses up Ctrl+Escape, so each case can show
// which handler stopped a key.
class KeysTest : public FrameworkTest {
protected:
    void SetUp() override {
        application.CreateForm(form);
        button = form->Add<vcl::TButton>("Button1");
        edit = form->Add<vcl::TEdit>("Edit1");
        button->OnClick = [this](vcl::TObject*) { journal().push_back("click"); };
        form->OnKeyDown = journalingKeys("form", TKey::F);
        button->OnKeyDown = journalingKeys("button", TKey::Escape);
    }

    // A key handler that journals what it sees and uses up `usedUp` with Ctrl.
    vcl::TKeyEvent journalingKeys(std::string who, TKey usedUp) {
        // Journals, for example, "form <key code> on form", adding " on form" only when the form
        // is the sender, and uses a key up by setting it to TKey::None.
        return [this, who, usedUp](vcl::TObject* sender, TKey& key, vcl::TShiftState shift) {
            journal().push_back(who + " " + std::to_string(int(key)) + (sender == form ? " on form" : ""));
            if (key == usedUp && (shift & vcl::ssCtrl)) key = TKey::None;
        };
    }

    // Drops the "report" entries from accessibility changes, so cases compare only handler and
    // click entries.
    std::vector<std::string> seen() {
        std::vector<std::string> found;
        for (const std::string& entry : journal())
            if (!entry.starts_with("report")) found.push_back(entry);
        return found;
    }

    MainForm* form = nullptr;
    vcl::TButton* button = nullptr;
    vcl::TEdit* edit = nullptr;
};

// With preview on, the form sees a key first: Ctrl+F stops there, Ctrl+Escape reaches the button
// and stops, and plain F passes through both untaken. With preview off, the form's handler is
// skipped. When the form itself is focused, its handler runs once, not twice.
TEST_F(KeysTest, APreviewingFormSeesEachKeyOnceBeforeItsControlAndMayUseItUp) {
    const std::string f = std::to_string(int(TKey::F));
    const std::string enter = std::to_string(int(TKey::Enter));
    const std::string escape = std::to_string(int(TKey::Escape));
    const struct {
        bool preview;
        vcl::TWinControl* focused;
        TKey key;
        vcl::TShiftState shift;
        bool taken;
        std::vector<std::string> seen;
    } cases[] = {
        {true, nullptr, TKey::F, vcl::ssCtrl, true, {"form " + f + " on form"}},
        {true, nullptr, TKey::Enter, vcl::ssNone, true, {"form " + enter + " on form", "button " + enter, "click"}},
        {true, nullptr, TKey::Escape, vcl::ssCtrl, true, {"form " + escape + " on form", "button " + escape}},
        {true, nullptr, TKey::F, vcl::ssNone, false, {"form " + f + " on form", "button " + f}},
        {false, nullptr, TKey::F, vcl::ssCtrl, false, {"button " + f}},
        {false, nullptr, TKey::Enter, vcl::ssNone, true, {"button " + enter, "click"}},
        {true, form, TKey::F, vcl::ssNone, false, {"form " + f + " on form"}},
    };
    for (const auto& c : cases) {
        form->SetKeyPreview(c.preview);
        // A null focused entry means the button.
        vcl::TWinControl& focused = c.focused ? *c.focused : *button;
        journal().clear();
        EXPECT_EQ(focused.KeyPressed(c.key, c.shift), c.taken) << int(c.key) << ' ' << c.shift << ' ' << c.preview;
        EXPECT_EQ(seen(), c.seen) << int(c.key) << ' ' << c.shift << ' ' << c.preview;
    }
}

// A used-up Tab is reported as taken, yet it moves no focus; letters are never taken by a button.
TEST_F(KeysTest, AKeyUsedUpKeepsNoMeaningOfItsOwnAndALetterPressesNoButton) {
    button->OnKeyDown = [](vcl::TObject*, TKey& key, vcl::TShiftState) {
        if (key == TKey::Tab) key = TKey::None;
    };
    EXPECT_TRUE(button->KeyPressed(TKey::Tab, vcl::ssNone));
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{}) << "Tab used up moves no focus";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_FALSE(button->KeyPressed(vcl::letterKey(letter), vcl::ssNone)) << letter;
    EXPECT_EQ(journaled("click"), std::vector<std::string>{});
}

TEST_F(KeysTest, AFailingKeyHandlerIsReportedAndTheKeyGoesOn) {
    application.SetTitle("Title");
    form->SetKeyPreview(true);
    form->OnKeyDown = [](vcl::TObject*, TKey&, vcl::TShiftState) { throw vcl::Exception("Broken"); };
    // The throwing preview handler is reported, and Enter still reaches the button and clicks it.
    EXPECT_TRUE(button->KeyPressed(TKey::Enter, vcl::ssNone));
    EXPECT_EQ(journaled("message"), std::vector<std::string>{"message Title: Broken."});
    EXPECT_EQ(journaled("click"), std::vector<std::string>{"click"});
}

// Enter is taken, while arrows, Escape, letters and other keys are left untaken.
TEST_F(KeysTest, AOneLineFieldTakesEnterAndLeavesTheEditingKeysToThePlatform) {
    EXPECT_TRUE(edit->KeyPressed(TKey::Enter, vcl::ssNone));
    for (const TKey key : {TKey::Left, TKey::Right, TKey::Up, TKey::Down, TKey::Escape, TKey::A, TKey::Other})
        EXPECT_FALSE(edit->KeyPressed(key, vcl::ssNone)) << int(key);
    EXPECT_EQ(journaled("focus"), std::vector<std::string>{});
}

}  // namespace
