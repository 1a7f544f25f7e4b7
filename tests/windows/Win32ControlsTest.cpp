// The one-line field, the list box, the text box's selection and scrolling,
// an owned form, form keys and queued calls on the Win32 back end: made
// through the framework, read back and driven through Windows' own messages,
// every text through the code page both ways.
#include "vcl/Application.h"
#include "vcl/StdCtrls.h"
#include "vcl/Threads.h"
#include "vcl/win32/NativeWindow.h"
#include "vcl/win32/WidgetSet.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using vcl::operator""_cp1251;

// The form every test shares: a field and a list, each with an accessible name in Windows-1251,
// above a text box; the members keep the pointers that Add returns.
struct FindForm : vcl::TForm {
    FindForm() : TForm("Findbox") {
        SetClientSize(300, 400);
        Edit1 = Add<vcl::TEdit>("Edit1");
        Edit1->SetBounds({8, 8, 284, 24});
        Edit1->SetAccessibility(vcl::TAccessibleRole::Default, "Искомое слово"_cp1251);
        ListBox1 = Add<vcl::TListBox>("ListBox1");
        ListBox1->SetBounds({8, 40, 284, 150});
        ListBox1->SetAccessibility(vcl::TAccessibleRole::Default, "Найдено"_cp1251);
        Memo1 = Add<vcl::TMemo>("Memo1", vcl::TFont{});
        Memo1->SetBounds({8, 200, 284, 190});
    }
    vcl::TEdit* Edit1 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
};

struct OwnedForm : vcl::TForm {
    OwnedForm() : TForm("Owned") { SetClientSize(100, 80); }
};

std::unique_ptr<vcl::TWidgetSet> win32WidgetSet() {
    int argc = 0;
    return vcl::CreateWidgetSet(argc, nullptr);
}

// The native window behind a control's handle, so tests can send it Windows messages directly.
HWND windowOf(const vcl::TWinControl& control) { return vcl::win32::recordOf(control.Handle()).window(); }

// The buffer is one unit past the length for the terminating null, then trimmed to the count
// GetWindowTextW reports.
std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Runs the framework's message loop until a call queued from another thread
// has run: every message posted before it has been handled then.
void handlePostedMessages() {
    bool done = false;
    // Joining before pumping means the call is already queued when pumpMessages starts; it returns
    // once done is true.
    std::thread([&done] { vcl::TThread::Queue([&done] { done = true; }); }).join();
    vcl::win32::pumpMessages(done);
}

// A form on the Win32 back end, shown; making one takes Wine seconds, so the
// tests share one.
class Win32ControlsTest : public ::testing::Test {
protected:
    // Runs once for the suite: CreateForm fills form, and all the tests drive that one shown form.
    static void SetUpTestSuite() {
        application = new vcl::TApplication(win32WidgetSet());
        application->CreateForm(form);
        form->Show();
    }
    static void TearDownTestSuite() { delete application; }
    // The handlers hold what each test keeps on its stack.
    void TearDown() override {
        form->Edit1->OnChange = nullptr;
        form->ListBox1->OnClick = nullptr;
        form->ListBox1->OnDblClick = nullptr;
        form->OnKeyDown = nullptr;
        // Key preview goes back off, since the preview test turns it on.
        form->SetKeyPreview(false);
    }

    static inline vcl::TApplication* application = nullptr;
    static inline FindForm* form = nullptr;
};

TEST_F(Win32ControlsTest, TheFieldTakesTypedCyrillicAndSaysWhenACharacterDoesNotFitTheCodePage) {
    std::vector<std::string> changes;
    form->Edit1->OnChange = [&changes](vcl::TObject* sender) {
        const auto& edit = *static_cast<vcl::TEdit*>(sender);
        changes.push_back(edit.Text() + (edit.TextFitsCodePage() ? "" : " unfit"));
    };
    form->Edit1->SetText("глю"_cp1251);
    const HWND edit = windowOf(*form->Edit1);
    EXPECT_EQ(windowText(edit), L"глю");
    // The caret goes after the three letters so that each typed character appends, and each
    // WM_CHAR gives one change; the first change in the expected list comes from SetText. ā is
    // U+0101, which Windows-1251 lacks, so it arrives as "?" and the text is marked unfit.
    SendMessageW(edit, EM_SETSEL, 3, 3);
    for (const wchar_t typed : {L'к', L'Ё', L'ā'}) SendMessageW(edit, WM_CHAR, typed, 1);
    EXPECT_EQ(changes, (std::vector<std::string>{std::string("глю"_cp1251), std::string("глюк"_cp1251),
                                                 std::string("глюкЁ"_cp1251), std::string("глюкЁ?"_cp1251) + " unfit"}));
}

TEST_F(Win32ControlsTest, APreviewingFormGetsItsKeysFromTheMessageLoopBeforeTheField) {
    std::vector<vcl::TKey> seen;
    form->SetKeyPreview(true);
    // Setting the key to None swallows Escape and F3 while F passes on, yet the form sees all
    // three.
    form->OnKeyDown = [&seen](vcl::TObject*, vcl::TKey& key, vcl::TShiftState) {
        seen.push_back(key);
        if (key == vcl::TKey::Escape || key == vcl::TKey::F3) key = vcl::TKey::None;
    };
    const HWND edit = windowOf(*form->Edit1);
    // Posted rather than sent, so the keys go through the framework's message loop, where preview
    // happens.
    for (const WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_F3}, WPARAM{'F'}}) PostMessageW(edit, WM_KEYDOWN, key, 1);
    handlePostedMessages();
    EXPECT_EQ(seen, (std::vector<vcl::TKey>{vcl::TKey::Escape, vcl::TKey::F3, vcl::TKey::F}));
}

TEST_F(Win32ControlsTest, TheListShowsItsRowsInOrderAndReportsTheUsersChoice) {
    std::vector<std::string> steps;
    form->ListBox1->OnClick = [&steps](vcl::TObject*) {
        steps.push_back("click " + std::to_string(form->ListBox1->ItemIndex()));
    };
    form->ListBox1->OnDblClick = [&steps](vcl::TObject*) { steps.push_back("double click"); };
    // The rows are out of alphabetical order, so a sorted list would put Апгрейд first; row 1
    // reading Глюк shows the order is kept. The dash is byte 0x97 and must come out as U+2014.
    const std::vector<vcl::AnsiString> rows{std::string("Юзер — Ю"_cp1251), std::string("Глюк — Г"_cp1251),
                                            std::string("Апгрейд — А"_cp1251)};
    form->ListBox1->Items.AddStrings(rows);
    // The selection is set through the framework and read back natively as LB_GETCURSEL 2.
    form->ListBox1->SetItemIndex(2);
    const HWND list = windowOf(*form->ListBox1);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    wchar_t row[64] = {};
    SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, L"Глюк — Г") << "not sorted, every letter through the code page";
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);

    RECT place{};
    SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&place));
    // Aims five pixels in from the left of row 1, halfway down; MAKELPARAM puts x in the low word
    // and y in the high word.
    const LPARAM at = MAKELPARAM(place.left + 5, (place.top + place.bottom) / 2);
    // Down, up, double-click, up is how Windows delivers a double click; the handlers are expected
    // to report one click at index 1 and one double click.
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(steps, (std::vector<std::string>{"click 1", "double click"}));

    // Clearing reaches the native list and leaves the shared list empty for later tests.
    form->ListBox1->Items.Clear();
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(Win32ControlsTest, TheTextBoxSelectsBytesOfItsCrLfTextAndScrollsALineToTheTop) {
    std::string text;
    for (int line = 0; line < 300; ++line) text += std::string("Строка "_cp1251) + std::to_string(line) + "\r\n";
    form->Memo1->Lines.SetText(text);
    const std::size_t line120 = text.find("Строка 120"_cp1251);
    form->Memo1->SetSelStart(line120);
    form->Memo1->SetSelLength(10);
    form->Memo1->SetTopLine(120);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(windowOf(*form->Memo1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, line120) << "one character a byte, CR LF two";
    EXPECT_EQ(end, line120 + 10);
    EXPECT_EQ(form->Memo1->SelStart(), line120);
    EXPECT_EQ(form->Memo1->SelLength(), 10u);
    EXPECT_EQ(SendMessageW(windowOf(*form->Memo1), EM_GETFIRSTVISIBLELINE, 0, 0), 120);
    EXPECT_EQ(form->Memo1->TopLine(), 120u);
}

// Reads the controls through Active Accessibility, as a screen reader would, so names set in
// Windows-1251 must come back as the same Unicode letters.
TEST_F(Win32ControlsTest, ScreenReadersReadTheFieldAndTheListByTheirDesignedNames) {
    form->Edit1->SetText("юзер"_cp1251);
    const struct {
        HWND window;
        long role;
        const wchar_t* name;
        const wchar_t* value;
    } cases[] = {
        {windowOf(*form->Edit1), ROLE_SYSTEM_TEXT, L"Искомое слово", L"юзер"},
        {windowOf(*form->ListBox1), ROLE_SYSTEM_LIST, L"Найдено", nullptr},
    };
    for (const auto& expected : cases) {
        IAccessible* control = nullptr;
        AccessibleObjectFromWindow(expected.window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&control));
        ASSERT_NE(control, nullptr);
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        // CHILDID_SELF in a VT_I4 variant asks about the control itself rather than one of its
        // children, such as a list row.
        self.lVal = CHILDID_SELF;
        VARIANT role;
        VariantInit(&role);
        EXPECT_EQ(control->get_accRole(self, &role), S_OK);
        EXPECT_EQ(role.lVal, expected.role);
        BSTR name = nullptr;
        EXPECT_EQ(control->get_accName(self, &name), S_OK);
        EXPECT_STREQ(name, expected.name);
        // The caller owns and frees the BSTR that get_accName returns.
        SysFreeString(name);
        // The list has no value to compare, so only its role and name are checked.
        if (expected.value) {
            BSTR value = nullptr;
            EXPECT_EQ(control->get_accValue(self, &value), S_OK);
            EXPECT_STREQ(value, expected.value) << "the field's text as its value";
            SysFreeString(value);
        }
        control->Release();
    }
}

TEST_F(Win32ControlsTest, AnOwnedFormIsOwnedByItsOwnersWindowComesToTheFrontAndClosesWithIt) {
    OwnedForm* owned = nullptr;
    application->CreateForm(owned);
    // The main form becomes the owner window, which GetWindow with GW_OWNER reads back below.
    owned->SetPopupParent(form);
    owned->Show();
    const HWND ownedWindow = windowOf(*owned);
    EXPECT_EQ(GetWindow(ownedWindow, GW_OWNER), windowOf(*form));
    EXPECT_EQ(GetWindowLongPtrW(ownedWindow, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0) << "no taskbar entry of its own";
    // Showing it again while it is already shown must bring it to the foreground.
    owned->Show();
    EXPECT_EQ(GetForegroundWindow(), ownedWindow);
    // Closing the owner must hide the owned window as well.
    form->Close();
    EXPECT_FALSE(IsWindowVisible(ownedWindow)) << "closed with its owner";
}

}  // namespace
