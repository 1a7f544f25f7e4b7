// The Win32 back end's accessible objects, asked in-process as a screen
// reader asks them: a form's client area lists its drawn controls, then its
// child windows; the elements' roles, names, values, states and places; hit
// testing and navigation; Windows' own controls named by their design; the
// changes told as WinEvents; and a call after the window has gone.
#include "vcl/Application.h"
#include "vcl/StdCtrls.h"
#include "vcl/win32/NativeWindow.h"

#include "ChildId.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vcl::operator""_cp1251;

struct SurfaceForm : vcl::TForm {
    SurfaceForm() : TForm("Surface") {}
};

// The argument count is zero and the argument list is null, so the widget set gets no command-line
// arguments. The caller takes ownership of the result; TApplication is built from it.
std::unique_ptr<vcl::TWidgetSet> win32WidgetSet() {
    int argc = 0;
    return vcl::CreateWidgetSet(argc, nullptr);
}

// Goes from the control's handle, through the Win32 back end's record of it, to the native HWND.
// The tests compare this HWND with the windows that the accessibility calls report.
HWND windowOf(const vcl::TWinControl& control) { return vcl::win32::recordOf(control.Handle()).window(); }

// The HRESULT is dropped, and object starts null, so callers test the returned pointer instead. A
// non-null result is a reference that the caller must Release.
IAccessible* clientObject(HWND window) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
}

// A text property as read, or "(none)" when there is none.
std::wstring taken(HRESULT read, BSTR text) {
    // Only S_OK counts as a read, so S_FALSE gives "(none)". SysStringLen keeps any embedded
    // nulls. The BSTR is freed on every path, and SysFreeString accepts null.
    std::wstring copy = read == S_OK && text ? std::wstring(text, SysStringLen(text)) : L"(none)";
    SysFreeString(text);
    return copy;
}

std::wstring nameOf(IAccessible& object, long child) {
    BSTR name = nullptr;
    // childId(child) is the VARIANT form of the id that the IAccessible calls take; CHILDID_SELF
    // asks about the surface itself.
    const HRESULT read = object.get_accName(childId(child), &name);
    return taken(read, name);
}

std::wstring valueOf(IAccessible& object, long child) {
    BSTR value = nullptr;
    const HRESULT read = object.get_accValue(childId(child), &value);
    return taken(read, value);
}

long roleOf(IAccessible& object, long child) {
    VARIANT role;
    VariantInit(&role);
    // -1 marks a failed call or a role that is not a number, and no ROLE_SYSTEM value expected by
    // the tests equals it.
    return SUCCEEDED(object.get_accRole(childId(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

long stateOf(IAccessible& object, long child) {
    VARIANT state;
    VariantInit(&state);
    // 0 is a real answer meaning no state bits are set, so a failure is reported as -1.
    return SUCCEEDED(object.get_accState(childId(child), &state)) && state.vt == VT_I4 ? state.lVal : -1;
}

// The window a child object stands for; null for an element or nothing.
HWND windowIn(VARIANT& found) {
    HWND window = nullptr;
    if (found.vt == VT_DISPATCH && found.pdispVal) {
        IAccessible* object = nullptr;
        found.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
        if (object) {
            WindowFromAccessibleObject(object, &window);
            object->Release();
        }
    }
    // Clearing releases the dispatch and empties the VARIANT. The caller's VARIANT is consumed
    // whether or not a window was found.
    VariantClear(&found);
    return window;
}

// A form on the Win32 back end, shown, with labels of every kind of state,
// a button over one of them, and a named text box. Making and ending one
// takes Wine seconds, so the tests that only read share one.
struct ShownForm {
    // Labels are made in the order that fixes their child ids. Stripe has role None and is left
    // out of the list, so 8 labels minus Stripe plus Cover and Box make 9 children. Bounds are
    // left, top, width, height: Under at 120..180 × 40..70 lies inside Cover at 110..210 × 30..80.
    // Lower and Upper overlap at x 40..90.
    ShownForm() {
        application.CreateForm(form);
        form->SetClientSize(300, 200);
        title = label("Title", {10, 10, 100, 20}, "Заголовок"_cp1251);
        label("Stripe", {0, 195, 300, 5}, "")->SetAccessibility(vcl::TAccessibleRole::None, "");
        status = label("Status", {10, 170, 280, 20}, "Готово"_cp1251);
        status->SetAccessibility(vcl::TAccessibleRole::StatusBar, "Строка состояния"_cp1251);
        label("Hidden", {10, 40, 50, 20}, "Скрыто"_cp1251)->SetVisible(false);
        label("Under", {120, 40, 60, 30}, "Под кнопкой"_cp1251);
        label("Disabled", {10, 70, 50, 20}, "Недоступно"_cp1251)->SetEnabled(false);
        label("Lower", {10, 100, 80, 30}, "Нижняя"_cp1251);
        label("Upper", {40, 100, 80, 30}, "Верхняя"_cp1251);
        cover = form->Add<vcl::TButton>("Cover");
        cover->SetBounds({110, 30, 100, 50});
        cover->SetCaption("Кнопка"_cp1251);
        box = form->Add<vcl::TMemo>("Box", vcl::TFont{});
        box->SetBounds({200, 100, 90, 60});
        box->SetAccessibility(vcl::TAccessibleRole::Default, "Поле"_cp1251);
        form->Show();
        surface = clientObject(windowOf(*form));
    }
    // The destructor body runs before the members are destroyed, so surface is released while
    // application and the window still exist.
    ~ShownForm() {
        if (surface) surface->Release();
    }

    // The new label is returned so the constructor can keep setting accessibility, visibility or
    // enabled state on it.
    vcl::TLabel* label(std::string_view name, const vcl::TBounds& bounds, std::string_view caption) {
        auto* made = form->Add<vcl::TLabel>(name);
        made->SetBounds(bounds);
        made->SetCaption(caption);
        return made;
    }

    // Declared first, so the application exists before the constructor body calls CreateForm.
    vcl::TApplication application{win32WidgetSet()};
    SurfaceForm* form = nullptr;
    vcl::TLabel* title = nullptr;
    vcl::TLabel* status = nullptr;
    vcl::TButton* cover = nullptr;
    vcl::TMemo* box = nullptr;
    IAccessible* surface = nullptr;
};

class AccessibleObjectsTest : public ::testing::Test {
protected:
    // One ShownForm serves the whole suite, so these tests must only read it. The events test
    // builds its own form because it changes captions and visibility.
    static void SetUpTestSuite() { shown = new ShownForm; }
    static void TearDownTestSuite() { delete shown; }

    void SetUp() override {
        // Every test stops here if the client object could not be obtained.
        ASSERT_NE(shown->surface, nullptr);
        surface = shown->surface;
        form = shown->form;
        cover = shown->cover;
        box = shown->box;
    }

    // accLocation and accHitTest work in screen coordinates, so a client point on the form is
    // converted first.
    POINT onScreen(int x, int y) const {
        POINT point{x, y};
        ClientToScreen(windowOf(*form), &point);
        return point;
    }

    // The caller owns the returned VARIANT. A VT_DISPATCH result must be cleared, and windowIn
    // does that.
    VARIANT hitAt(POINT screen, HRESULT& result) const {
        VARIANT found;
        VariantInit(&found);
        result = surface->accHitTest(screen.x, screen.y, &found);
        return found;
    }

    static inline ShownForm* shown = nullptr;
    IAccessible* surface = nullptr;
    SurfaceForm* form = nullptr;
    vcl::TButton* cover = nullptr;
    vcl::TMemo* box = nullptr;
};

// Child ids follow the order of the listed children, starting at 1. Stripe is skipped, so Status
// is 2, not 3. The two child windows come after the seven drawn labels, as 8 and 9.
constexpr long kTitle = 1, kStatus = 2, kHidden = 3, kUnder = 4, kDisabled = 5, kLower = 6, kUpper = 7;
constexpr long kCover = 8, kBox = 9;

TEST_F(AccessibleObjectsTest, ListsTheListedDrawnControlsInOrderThenTheChildWindows) {
    long count = 0;
    ASSERT_EQ(surface->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 9);

    // The non-null preset shows that get_accChild really writes null for a drawn element when it
    // answers S_FALSE.
    IDispatch* element = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(surface->get_accChild(childId(kTitle), &element), S_FALSE);
    EXPECT_EQ(element, nullptr);

    const std::tuple<long, HWND> windows[] = {{kCover, windowOf(*cover)}, {kBox, windowOf(*box)}};
    for (const auto& [id, expected] : windows) {
        VARIANT found;
        VariantInit(&found);
        // vt is set before pdispVal is filled, so windowIn sees an object and its clear releases
        // that reference.
        found.vt = VT_DISPATCH;
        ASSERT_EQ(surface->get_accChild(childId(id), &found.pdispVal), S_OK);
        EXPECT_EQ(windowIn(found), expected) << id;
    }
    IDispatch* none = nullptr;
    // 10 is one past the last child id, 9.
    EXPECT_EQ(surface->get_accChild(childId(10), &none), E_INVALIDARG);
}

// Status shows that the designed name and the shown text are separate: the name comes from
// SetAccessibility and the value from the caption. Under is offscreen because Cover lies over it.
TEST_F(AccessibleObjectsTest, ElementsHaveTheFrameworksRoleNameShownTextAndState) {
    const struct {
        long id;
        long role;
        const wchar_t* name;
        const wchar_t* value;
        long state;
    } cases[] = {
        {kTitle, ROLE_SYSTEM_STATICTEXT, L"Заголовок", L"Заголовок", 0},
        {kStatus, ROLE_SYSTEM_STATUSBAR, L"Строка состояния", L"Готово", 0},
        {kHidden, ROLE_SYSTEM_STATICTEXT, L"Скрыто", L"Скрыто", STATE_SYSTEM_INVISIBLE},
        {kUnder, ROLE_SYSTEM_STATICTEXT, L"Под кнопкой", L"Под кнопкой", STATE_SYSTEM_OFFSCREEN},
        {kDisabled, ROLE_SYSTEM_STATICTEXT, L"Недоступно", L"Недоступно", STATE_SYSTEM_UNAVAILABLE},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(roleOf(*surface, expected.id), expected.role) << expected.id;
        EXPECT_EQ(nameOf(*surface, expected.id), expected.name) << expected.id;
        EXPECT_EQ(valueOf(*surface, expected.id), expected.value) << expected.id;
        EXPECT_EQ(stateOf(*surface, expected.id), expected.state) << expected.id;
    }
    EXPECT_EQ(roleOf(*surface, CHILDID_SELF), ROLE_SYSTEM_CLIENT);
}

TEST_F(AccessibleObjectsTest, AnElementLiesWhereItIsDrawnOnTheScreen) {
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(surface->accLocation(&left, &top, &width, &height, childId(kStatus)), S_OK);
    // Status was placed at client 10,170 with size 280×20. Only the origin moves to screen
    // coordinates; the size stays the same.
    const POINT origin = onScreen(10, 170);
    EXPECT_EQ(std::vector<long>({left, top, width, height}), std::vector<long>({origin.x, origin.y, 280, 20}));
}

TEST_F(AccessibleObjectsTest, HitTestingFindsWhatShowsOnTop) {
    const struct {
        POINT at;
        long element;
    } elements[] = {
        {{15, 15}, kTitle},
        // Where two drawn controls overlap, the later-made.
        {{50, 110}, kUpper},
        {{20, 110}, kLower},
        // A hidden control is not there: the surface itself is.
        {{20, 45}, CHILDID_SELF},
    };
    for (const auto& expected : elements) {
        HRESULT result = E_FAIL;
        VARIANT found = hitAt(onScreen(expected.at.x, expected.at.y), result);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(found.vt, VT_I4);
        EXPECT_EQ(found.lVal, expected.element) << expected.at.x << "," << expected.at.y;
    }

    // A child window lies above the drawn control it covers.
    HRESULT result = E_FAIL;
    // The point 130,45 lies inside both Cover and Under, and the window wins.
    VARIANT button = hitAt(onScreen(130, 45), result);
    EXPECT_EQ(windowIn(button), windowOf(*cover));

    // A point left of and above the client area gives S_FALSE and an empty VARIANT; result is
    // reused from the calls above.
    VARIANT outside = hitAt(onScreen(-20, -20), result);
    EXPECT_EQ(result, S_FALSE);
    EXPECT_EQ(outside.vt, VT_EMPTY);
}

TEST_F(AccessibleObjectsTest, NavigatesFromTheSurfaceToItsChildrenAndAmongThem) {
    VARIANT found;
    VariantInit(&found);
    ASSERT_EQ(surface->accNavigate(NAVDIR_FIRSTCHILD, childId(CHILDID_SELF), &found), S_OK);
    EXPECT_EQ(found.vt, VT_I4);
    EXPECT_EQ(found.lVal, kTitle);

    // Next from Upper (7) crosses from the drawn controls to the first child window, Cover (8).
    ASSERT_EQ(surface->accNavigate(NAVDIR_NEXT, childId(kUpper), &found), S_OK);
    EXPECT_EQ(windowIn(found), windowOf(*cover));

    ASSERT_EQ(surface->accNavigate(NAVDIR_LASTCHILD, childId(CHILDID_SELF), &found), S_OK);
    EXPECT_EQ(windowIn(found), windowOf(*box));

    // Title is the first child, so there is nothing before it.
    EXPECT_EQ(surface->accNavigate(NAVDIR_PREVIOUS, childId(kTitle), &found), S_FALSE);
    EXPECT_EQ(found.vt, VT_EMPTY);
}

// These come from each control's own window rather than from the surface. The memo's Default role
// becomes ROLE_SYSTEM_TEXT, and its name is the one set with SetAccessibility.
TEST_F(AccessibleObjectsTest, WindowsOwnControlsHaveTheFrameworksRoleAndTheirDesignedName) {
    const struct {
        HWND window;
        long role;
        const wchar_t* name;
    } cases[] = {
        {windowOf(*cover), ROLE_SYSTEM_PUSHBUTTON, L"Кнопка"},
        {windowOf(*box), ROLE_SYSTEM_TEXT, L"Поле"},
    };
    for (const auto& expected : cases) {
        IAccessible* control = clientObject(expected.window);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(roleOf(*control, CHILDID_SELF), expected.role);
        EXPECT_EQ(nameOf(*control, CHILDID_SELF), expected.name);
        control->Release();
    }
}

struct Announced {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
    // The defaulted comparison matches all four fields, which the lookup in the events test relies
    // on.
    bool operator==(const Announced&) const = default;
};

// Global because the WinEvent callback has no context argument; each test clears it itself.
std::vector<Announced> announced;

void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object != OBJID_CURSOR && object != OBJID_CARET) announced.push_back({event, window, object, child});
}

// The events of this process, delivered as its messages are handled.
std::vector<Announced> eventsOf(const std::vector<DWORD>& kinds) {
    MSG message;
    // Out-of-context events reach this thread as messages, so they are pumped for 20 rounds of 10
    // ms, about 200 ms in all. An empty kinds list only drains the events and returns nothing.
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
    std::vector<Announced> wanted;
    for (const Announced& event : announced)
        if (std::find(kinds.begin(), kinds.end(), event.event) != kinds.end()) wanted.push_back(event);
    return wanted;
}

TEST(AccessibleObjectEvents, ChangesAreToldOnTheSurfaceByChildId) {
    ShownForm shown;
    ASSERT_NE(shown.surface, nullptr);
    announced.clear();
    // The hook is limited to this process's events. The drain and clear that follow drop the
    // events from making and showing the form.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, recordEvent, GetCurrentProcessId(), 0,
                                               WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    eventsOf({});
    announced.clear();

    shown.title->SetCaption("Другой"_cp1251);
    shown.status->SetCaption("Занято"_cp1251);
    shown.title->SetVisible(false);
    shown.cover->SetVisible(false);
    vcl::eventLoopIdle();
    const HWND surfaceWindow = windowOf(*shown.form);
    const std::vector<Announced> told = eventsOf({EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE,
                                                  EVENT_OBJECT_SHOW, EVENT_OBJECT_HIDE, EVENT_SYSTEM_ALERT});
    UnhookWinEvent(hook);

    // Matching on the form's window, OBJID_CLIENT and the child id means only events told on the
    // surface count, not events on the child windows themselves.
    const auto has = [&](DWORD event, long child) {
        return std::find(told.begin(), told.end(), Announced{event, surfaceWindow, OBJID_CLIENT, child}) != told.end();
    };
    EXPECT_TRUE(has(EVENT_OBJECT_NAMECHANGE, kTitle));
    EXPECT_TRUE(has(EVENT_OBJECT_VALUECHANGE, kTitle));
    EXPECT_TRUE(has(EVENT_OBJECT_HIDE, kTitle));
    // The status line's designed name stays; only its text changed.
    EXPECT_FALSE(has(EVENT_OBJECT_NAMECHANGE, kStatus));
    EXPECT_TRUE(has(EVENT_OBJECT_VALUECHANGE, kStatus));
    // The button no longer covers the label beneath it.
    EXPECT_TRUE(has(EVENT_OBJECT_SHOW, kUnder));
}

// Both objects are taken inside the scope. At the closing brace the application and form end, and
// every later call answers RPC_E_DISCONNECTED, for the object itself, for a child and for a hit
// test. The references are still released afterwards.
TEST(AccessibleObjectsAfterTheWindow, AnswerThatTheWindowHasGone) {
    IAccessible* surface = nullptr;
    IAccessible* control = nullptr;
    {
        vcl::TApplication application{win32WidgetSet()};
        SurfaceForm* form = nullptr;
        application.CreateForm(form);
        form->Add<vcl::TLabel>("Title")->SetCaption("Заголовок"_cp1251);
        vcl::TButton* button = form->Add<vcl::TButton>("Button");
        surface = clientObject(windowOf(*form));
        control = clientObject(windowOf(*button));
        ASSERT_NE(surface, nullptr);
        ASSERT_NE(control, nullptr);
    }
    long count = 0;
    BSTR name = nullptr;
    VARIANT found;
    VariantInit(&found);
    for (IAccessible* object : {surface, control}) {
        EXPECT_EQ(object->get_accChildCount(&count), RPC_E_DISCONNECTED);
        EXPECT_EQ(object->get_accName(childId(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
        EXPECT_EQ(object->get_accName(childId(1), &name), RPC_E_DISCONNECTED);
        EXPECT_EQ(object->accHitTest(0, 0, &found), RPC_E_DISCONNECTED);
        object->Release();
    }
}

}  // namespace
