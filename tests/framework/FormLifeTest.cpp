// A form's life: placement and the start request when first shown, the close
// sequence and its actions, modal display and results, the session end, and
// the failure report's routes.
#include "FrameworkFixture.h"

#include <new>
#include <stdexcept>

namespace {

using vcl::TCloseAction;

// SetUp creates Main before Other, and the tests treat Main as the application's main form:
// closing it journals "quit".
class FormLifeTest : public FrameworkTest {
protected:
    void SetUp() override {
        // The title is what appears in the failure reports, as in "message Title: plain.".
        application.SetTitle("Title");
        application.CreateForm(main);
        application.CreateForm(other);
        main->SetClientSize(592, 485);
        other->SetClientSize(569, 341);
    }

    // OnClose journals its call and answers with `action`.
    void closeAnswering(vcl::TForm& form, TCloseAction action) {
        // Journals "caHide" only when the framework hands in caHide as the default, then
        // overwrites the action. The sender cast assumes the handler is only attached to forms.
        form.OnClose = [this, action](vcl::TObject* sender, TCloseAction& given) {
            journal().push_back(std::string("OnClose ") + (given == TCloseAction::caHide ? "caHide" : "other") + " from " +
                                static_cast<vcl::TForm*>(sender)->Name());
            given = action;
        };
    }

    MainForm* main = nullptr;
    OtherForm* other = nullptr;
};

// Centring on a 1024x768 screen: (1024-600)/2 = 212 and (768-512)/2 = 128. With 601x513 the halves
// 211.5 and 127.5 round down to 211 and 127. On a 640x480 screen, (480-512)/2 = -16 is raised to
// 0.
TEST_F(FormLifeTest, AFormIsCentredInTheAreaItsPositionNamesAndNeverPlacedAboveOrLeftOfIt) {
    // The main form's outer frame for poMainFormCenter: 100+(600-569)/2 gives 115 and
    // 50+(512-341)/2 gives 135. Main itself under that position, like poDesigned, gets no place.
    static_cast<fake::Form&>(main->Handle()).frame = {100, 50, 600, 512};
    const struct {
        vcl::TForm* form;
        vcl::TPosition position;
        vcl::TBounds screen;
        int outerWidth, outerHeight;
        std::optional<vcl::TPoint> expected;
    } cases[] = {
        {main, vcl::TPosition::poScreenCenter, {0, 0, 1024, 768}, 600, 512, vcl::TPoint{212, 128}},
        {main, vcl::TPosition::poScreenCenter, {0, 0, 1024, 768}, 601, 513, vcl::TPoint{211, 127}},
        {main, vcl::TPosition::poScreenCenter, {0, 0, 640, 480}, 600, 512, vcl::TPoint{20, 0}},
        {other, vcl::TPosition::poMainFormCenter, {0, 0, 1024, 768}, 569, 341, vcl::TPoint{115, 135}},
        {main, vcl::TPosition::poMainFormCenter, {0, 0, 1024, 768}, 600, 512, std::nullopt},
        {main, vcl::TPosition::poDesigned, {0, 0, 1024, 768}, 600, 512, std::nullopt},
    };
    for (const auto& c : cases) {
        // PrimaryScreen returns this field, so each case sets its own screen.
        widgets().screen = c.screen;
        c.form->SetPosition(c.position);
        const std::optional<vcl::TPoint> place = c.form->FirstPlace(c.outerWidth, c.outerHeight);
        // ASSERT stops the test before a missing place could be dereferenced below.
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.form->Name() << ' ' << int(c.position);
        if (place) {
            EXPECT_EQ((std::pair{place->X, place->Y}), (std::pair{c.expected->X, c.expected->Y}));
        }
    }
}

TEST_F(FormLifeTest, ClosingTheMainFormRunsOnCloseOnceThenEndsTheApplicationWithoutHidingIt) {
    closeAnswering(*main, TCloseAction::caHide);
    main->Show();
    main->CloseRequested();
    EXPECT_EQ(journaled("OnClose"), std::vector<std::string>{"OnClose caHide from Main"});
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{"quit"});
    // Even though OnClose answered caHide, closing the main form quits rather than hiding it.
    EXPECT_TRUE(main->Visible());
}

// caNone leaves the form shown, caHide hides it, and caMinimize journals a minimize but leaves it
// visible.
TEST_F(FormLifeTest, TheCloseActionDecidesWhatClosingAnotherFormDoes) {
    const struct {
        TCloseAction action;
        bool visibleAfter;
        std::vector<std::string> minimized;
    } cases[] = {
        {TCloseAction::caNone, true, {}},
        {TCloseAction::caHide, false, {}},
        {TCloseAction::caMinimize, true, {"minimize Other"}},
    };
    // The journal is cleared and Other is shown again in each round, so one round's hide or
    // minimize cannot leak into the next round's checks.
    for (const auto& c : cases) {
        journal().clear();
        other->Show();
        closeAnswering(*other, c.action);
        other->Close();
        EXPECT_EQ(other->Visible(), c.visibleAfter) << int(c.action);
        EXPECT_EQ(journaled("minimize"), c.minimized) << int(c.action);
        EXPECT_EQ(journaled("quit"), std::vector<std::string>{}) << "only the main form ends the application";
    }
    // After the loop, Other's handler still answers caMinimize; here only Main's answer matters.
    closeAnswering(*main, TCloseAction::caNone);
    main->Close();
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{}) << "caNone keeps even the main form open";
}

// Clearing after setup leaves exactly the modal sequence, with the result set from inside the fake
// loop's Run.
TEST_F(FormLifeTest, AModalFormRunsItsOwnLoopOverTheMainFormUntilItHasAResultThenFreesTheOwnerBeforeItGoes) {
    closeAnswering(*other, TCloseAction::caHide);
    // Runs inside Loop::Run; setting a modal result there is what leads to "exit modal loop".
    widgets().duringModalLoop = [this] {
        EXPECT_TRUE(other->Visible());
        other->SetModalResult(vcl::mrOk);
    };
    journal().clear();
    EXPECT_EQ(other->ShowModal(), vcl::mrOk);
    EXPECT_FALSE(other->Visible());
    // The owner is ended ("end modal") before the form is hidden, and OnClose runs after the loop
    // exits.
    EXPECT_EQ(journal(), (std::vector<std::string>{"begin modal Other over Main", "show Other first", "modal loop",
                                                   "exit modal loop", "OnClose caHide from Other", "end modal Other",
                                                   "hide Other"}));
}

TEST_F(FormLifeTest, OnlyTheMainFormsFirstShowIsPlacedWithTheStartRequest) {
    journal().clear();
    other->Show();
    main->Show();
    other->Hide();
    main->Hide();
    other->Show();
    main->Show();
    // Only the first show of each form carries "first", and only Main's carries "as started".
    EXPECT_EQ(journaled("show"), (std::vector<std::string>{"show Other first", "show Main first as started",
                                                           "show Other", "show Main"}));
}

// Other is owned by Main, so closing Main closes Other first: its OnClose runs and it hides before
// Main's OnClose and quit.
TEST_F(FormLifeTest, AFormOwnedByAnotherClosesFirstWhenItsOwnerCloses) {
    closeAnswering(*main, TCloseAction::caHide);
    closeAnswering(*other, TCloseAction::caHide);
    other->SetPopupParent(main);
    main->Show();
    other->Show();
    journal().clear();
    main->Close();
    EXPECT_EQ(journal(), (std::vector<std::string>{"OnClose caHide from Other", "hide Other", "OnClose caHide from Main",
                                                   "quit"}));

    // Other is already hidden now, so closing Main again runs only Main's OnClose.
    journal().clear();
    main->Close();
    EXPECT_EQ(journaled("OnClose"), std::vector<std::string>{"OnClose caHide from Main"}) << "a hidden one stays so";

    // Closing the owned form on its own does not touch its owner or quit.
    other->Show();
    journal().clear();
    other->Close();
    EXPECT_EQ(journaled("OnClose"), std::vector<std::string>{"OnClose caHide from Other"});
    EXPECT_TRUE(main->Visible()) << "closing the owned form alone ends nothing";
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{});
}

// Setting the owner is journaled at once. A Show of a form that is already visible journals "bring
// to front" instead of another show, and a null owner journals "application".
TEST_F(FormLifeTest, AnOwnedFormIsShownBesideItsOwnerAndAShownFormComesToTheFront) {
    journal().clear();
    other->SetPopupParent(main);
    main->Show();
    other->Show();
    other->Show();
    main->Show();
    other->SetPopupParent(nullptr);
    EXPECT_EQ(journal(), (std::vector<std::string>{"owner of Other: Main", "show Main first as started", "show Other first",
                                                   "bring to front Other", "bring to front Main",
                                                   "owner of Other: application"}));
}

// Both handlers answer caNone, which would block a normal close; the session end quits anyway,
// without running either handler.
TEST_F(FormLifeTest, TheSessionEndEndsTheApplicationWithoutOnClose) {
    closeAnswering(*main, TCloseAction::caNone);
    closeAnswering(*other, TCloseAction::caNone);
    main->Show();
    other->SessionEnding();
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{}) << "another form's session end ends nothing";
    main->SessionEnding();
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{"quit"});
    EXPECT_EQ(journaled("OnClose"), std::vector<std::string>{});
}

TEST_F(FormLifeTest, AModalFormClosedByTheDesktopEndsItsLoopWithCancelAndRunsOnCloseOnce) {
    closeAnswering(*other, TCloseAction::caHide);
    // A desktop close during the modal loop, with no result set, makes ShowModal return mrCancel.
    widgets().duringModalLoop = [this] { other->CloseRequested(); };
    EXPECT_EQ(other->ShowModal(), vcl::mrCancel);
    EXPECT_EQ(journaled("OnClose"), std::vector<std::string>{"OnClose caHide from Other"});
    EXPECT_EQ(journaled("quit"), std::vector<std::string>{});
}

// A full stop is added unless the message already ends with one or with a closing quote. A
// std::runtime_error reports its what() text, and std::bad_alloc becomes "Out of memory.".
TEST_F(FormLifeTest, AFailureEscapingAHandlerIsReportedAndTheProgramGoesOn) {
    const struct {
        std::function<void()> fail;
        const char* expected;
    } cases[] = {
        {[] { throw vcl::Exception("Cannot open 00000.Z"); }, "message Title: Cannot open 00000.Z."},
        {[] { throw vcl::Exception("Cannot open \"00000.Z\""); }, "message Title: Cannot open \"00000.Z\""},
        {[] { throw vcl::Exception("Ends with a stop."); }, "message Title: Ends with a stop."},
        {[] { throw std::runtime_error("plain"); }, "message Title: plain."},
        {[] { throw std::bad_alloc(); }, "message Title: Out of memory."},
    };
    for (const auto& c : cases) {
        journal().clear();
        // Captures c by reference; the cases array outlives every call made in this loop.
        main->OnClose = [&c](vcl::TObject*, TCloseAction&) { c.fail(); };
        main->CloseRequested();
        EXPECT_EQ(journaled("message"), std::vector<std::string>{c.expected});
        // The exception ends the handler, and the close does not go on to quit.
        EXPECT_EQ(journaled("quit"), std::vector<std::string>{}) << "the failed handler is not resumed";
    }
}

}  // namespace

namespace {

// The constructor throws, so CreateForm never gets a form object.
struct FormThatCannotBeBuilt : vcl::TForm {
    FormThatCannotBeBuilt() : TForm("Broken") { throw vcl::EPlatformError("CreateWindowExW", "Not enough memory"); }
};

// A build failure at start is reported, leaves both pointers null, skips every later CreateForm,
// and makes Run return 1 without journaling "run".
TEST(StartFailureTest, AFormThatCannotBeBuiltIsReportedAndTheApplicationEndsWithoutRunning) {
    vcl::TApplication application{std::make_unique<fake::WidgetSet>()};
    application.SetTitle("Title");
    // The cast holds because the application was given a fake::WidgetSet just above.
    auto& journal = static_cast<fake::WidgetSet&>(application.WidgetSet()).journal;
    FormThatCannotBeBuilt* broken = nullptr;
    MainForm* never = nullptr;
    application.CreateForm(broken);
    application.CreateForm(never);
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(never, nullptr) << "nothing more is built";
    EXPECT_EQ(application.Run(), 1);
    EXPECT_EQ(journal.starting("message"),
              std::vector<std::string>{"message Title: CreateWindowExW failed: Not enough memory."});
    EXPECT_EQ(journal.starting("run"), std::vector<std::string>{});
}

// The same failure while running is reported, but Run still returns 0.
TEST(StartFailureTest, AFormFirstNeededWhileTheProgramRunsThatCannotBeBuiltIsReportedAndTheProgramGoesOn) {
    vcl::TApplication application{std::make_unique<fake::WidgetSet>()};
    application.SetTitle("Title");
    auto& widgetSet = static_cast<fake::WidgetSet&>(application.WidgetSet());
    MainForm* main = nullptr;
    application.CreateForm(main);
    FormThatCannotBeBuilt* broken = nullptr;
    // Runs inside WidgetSet::Run, so the failing CreateForm happens while the program runs.
    widgetSet.duringRun = [&] {
        main->OnClose = [&](vcl::TObject*, TCloseAction&) { application.CreateForm(broken); };
        main->CloseRequested();
    };
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(widgetSet.journal.starting("message"),
              std::vector<std::string>{"message Title: CreateWindowExW failed: Not enough memory."});
}

}  // namespace
