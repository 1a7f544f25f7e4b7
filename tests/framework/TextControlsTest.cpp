// The one-line field, the list box and the text box's selection and scrolling:
// what reaches the native window, and when the program's handlers run.
#include "FrameworkFixture.h"

#include "vcl/StdCtrls.h"

namespace {

// The form holds a field, a list box and a text box. Their handlers write to the journal. The
// journal is cleared last, so entries made while the controls were created do not show up in the
// tests.
class TextControlsTest : public FrameworkTest {
protected:
    void SetUp() override {
        application.CreateForm(form);
        edit = form->Add<vcl::TEdit>("Edit1");
        list = form->Add<vcl::TListBox>("ListBox1");
        memo = form->Add<vcl::TMemo>("Memo1", vcl::TFont{});
        // " (unfit)" is appended when the field's text does not fit the code page, so a change in
        // fitness alone is visible.
        edit->OnChange = [this](vcl::TObject*) {
            journal().push_back("change " + edit->Text() + (edit->TextFitsCodePage() ? "" : " (unfit)"));
        };
        list->OnClick = [this](vcl::TObject*) { journal().push_back("click " + std::to_string(list->ItemIndex())); };
        list->OnDblClick = [this](vcl::TObject*) { journal().push_back("double click"); };
        journal().clear();
    }

    // Returns the journal without entries starting "report" or "focus", then clears it. So each
    // call sees only what happened since the last.
    std::vector<std::string> steps() {
        std::vector<std::string> found;
        for (const std::string& entry : journal())
            if (!entry.starts_with("report") && !entry.starts_with("focus")) found.push_back(entry);
        journal().clear();
        return found;
    }

    MainForm* form = nullptr;
    vcl::TEdit* edit = nullptr;
    vcl::TListBox* list = nullptr;
    vcl::TMemo* memo = nullptr;
};

// The first "a" runs OnChange, and the repeated "a" does not. SetText("ab") runs it and sets the
// native text, so the platform's "ab" echo is no change. "a?" with false runs it marked unfit.
// "a?" with true runs it again, because only the fitness changed. The final SetText to the same
// text runs nothing.
TEST_F(TextControlsTest, TheFieldRunsOnChangeForEachNewTextWhoeverChangedIt) {
    edit->TextEdited("a", true);
    edit->TextEdited("a", true);
    edit->SetText("ab");
    EXPECT_EQ(fake::nativeOf(*edit).text, "ab");
    edit->TextEdited("ab", true);
    edit->TextEdited("a?", false);
    edit->TextEdited("a?", true);
    edit->SetText("a?");
    EXPECT_EQ(steps(), (std::vector<std::string>{"change a", "change ab", "change a? (unfit)", "change a?"}))
        << "the platform's echo of a text set is no change; fitting the code page or not is";
}

// Inside BeginUpdate/EndUpdate nothing reaches the native list. EndUpdate sends the three rows in
// one step, then the selection. A Clear inside an update is sent before the rows added after it
// and resets ItemIndex to -1. Outside an update each change goes at once, and the second Clear of
// an already empty list sends nothing.
TEST_F(TextControlsTest, RowsAddedDuringAnUpdateReachTheListInOneStep) {
    list->Items.BeginUpdate();
    list->Items.Add("one");
    const std::vector<vcl::AnsiString> more{"two", "three"};
    list->Items.AddStrings(more);
    list->SetItemIndex(2);
    EXPECT_EQ(steps(), std::vector<std::string>{}) << "nothing shows while the update lasts";
    list->Items.EndUpdate();
    EXPECT_EQ(steps(), (std::vector<std::string>{"rows ListBox1: +3", "select ListBox1 2"}));

    list->Items.BeginUpdate();
    list->Items.Clear();
    list->Items.Add("four");
    list->Items.EndUpdate();
    EXPECT_EQ(steps(), (std::vector<std::string>{"clear ListBox1", "rows ListBox1: +1"}));
    EXPECT_EQ(fake::nativeOf(*list).rows, std::vector<vcl::AnsiString>{"four"});
    EXPECT_EQ(list->ItemIndex(), -1) << "the selection goes with the rows";

    list->Items.Add("five");
    list->Items.Clear();
    list->Items.Clear();
    EXPECT_EQ(steps(), (std::vector<std::string>{"rows ListBox1: +1", "clear ListBox1"})) << "outside an update at once";
    EXPECT_EQ(list->Items.Count(), 0u);
}

// Out-of-range indices such as 3 and -5 become -1, both here and in the native list. Setting the
// index from code never runs OnClick. From the user, only a different row clicks. 2 matches the
// index already set, and the repeated 0 is no change; 0 and -1 click.
TEST_F(TextControlsTest, OnlyTheUsersChoiceOfAnotherRowRunsOnClick) {
    const std::vector<vcl::AnsiString> rows{"one", "two", "three"};
    list->Items.AddStrings(rows);
    const struct {
        int set;
        int expected;
    } programmatic[] = {{1, 1}, {3, -1}, {-5, -1}, {2, 2}};
    for (const auto& c : programmatic) {
        list->SetItemIndex(c.set);
        EXPECT_EQ(list->ItemIndex(), c.expected) << c.set;
        EXPECT_EQ(fake::nativeOf(*list).itemIndex, c.expected) << c.set;
    }
    // Discards the journal left by adding the rows and setting indices.
    steps();
    list->SelectionChanged(2);
    list->SelectionChanged(0);
    list->SelectionChanged(0);
    list->DoubleClicked();
    list->SelectionChanged(-1);
    EXPECT_EQ(steps(), (std::vector<std::string>{"click 0", "double click", "click -1"}));
    list->SetItemIndex(0);
    EXPECT_EQ(steps(), std::vector<std::string>{"select ListBox1 0"}) << "the native list is told again";
}

TEST_F(TextControlsTest, TheTextBoxSelectsAndReportsByByteOfItsCrLfText) {
    memo->Lines.SetText("first\nsecond\nthird");
    fake::TextBox& native = fake::nativeOf(*memo);
    memo->SetSelStart(7);
    EXPECT_EQ(native.selection, (vcl::TTextSelection{{1, 0}, {1, 0}}));
    memo->SetSelLength(6);
    EXPECT_EQ(native.selection, (vcl::TTextSelection{{1, 0}, {1, 6}}));
    EXPECT_EQ(memo->SelStart(), 7u);
    EXPECT_EQ(memo->SelLength(), 6u);
    memo->SetSelLength(100);
    EXPECT_EQ(native.selection.End, (vcl::TTextPosition{2, 5})) << "up to the end, no further";
    EXPECT_EQ(memo->SelLength(), 13u);
    native.selection = {{0, 2}, {2, 1}};
    EXPECT_EQ(memo->SelStart(), 2u) << "the user's selection is read back";
    EXPECT_EQ(memo->SelLength(), 14u);
    memo->SetTopLine(2);
    EXPECT_EQ(memo->TopLine(), 2u);
}

}  // namespace
