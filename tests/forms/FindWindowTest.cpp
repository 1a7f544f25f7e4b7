// The find window beside the main window: Ctrl+F, typing a word, the matches
// and the line under them, Enter and F3 showing an entry at the top of the
// text box with its headword selected, Esc, and files that cannot be searched.
#include "vcl/qt/NativeWidget.h"
#include "FailureReports.h"
#include "Find.h"
#include "SectionTable.h"
#include "WindowFixture.h"
#include "WorkingDirectory.h"
#include "vcl/qt/Text.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using dictionary::kSections;
using vcl::operator""_cp1251;

namespace {

constexpr std::string_view kEmptyTextStatus = "Введите слово: оно найдётся во всех разделах"_cp1251;
constexpr std::size_t kLetterB = 2;
constexpr std::size_t kLetterV = 3;
constexpr std::size_t kLetterG = 4;

// Section Г: "глюк" begins two headwords, lies inside a third and in one
// explanation; the entries start on lines 1, 3, 4 and 5, and more entries
// follow, so that each can be scrolled to the top. "Глюон" holds "глю" but
// not "глюк", so that the count of four tells the whole word's matches from
// those of the letters typed before it.
constexpr std::string_view kSectionG =
    "\r\nГЛЮК ......... Ошибка в программе.\r\n"
    "    Вторая строка.\r\n"
    "Глюкавый ..... С ошибками.\r\n"
    "Аглюконт ..... Выдуманное слово.\r\n"
    "Гама ......... Игра, в которой глюк на глюке.\r\n"
    "Глюон ........ Частица.\r\n"_cp1251;

std::string sectionG() {
    std::string text(kSectionG);
    for (int n = 0; n < 100; ++n) text += "Гамма ........ Ряд.\r\n"_cp1251;
    return text;
}

class FindWindow : public MainWindowTest {
protected:
    FindWindow() {
        for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
            ScratchWorkingDirectory::write(dictionary::sectionFileName(n).data(),
                                           std::string(kSections[n].expectedFirstLine) +
                                               (n == kLetterG ? sectionG() : std::string("\r\nСлово ..... Нечто."_cp1251)));
    }

    QWindow* findWindow() { return vcl::qt::widgetOf(findbox).windowHandle(); }
    void key(QWindow* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    }
    // Types `word` into the find window's field, which has the focus.
    void type(const QString& word) {
        for (const QChar letter : word) key(findWindow(), Qt::Key_unknown, Qt::NoModifier, QString(letter));
    }
    void clear() {
        findbox.Edit1->SetText("");
        EXPECT_TRUE(showsStatus(kEmptyTextStatus));
    }
    // Whether the line under the list comes to say `status`: the find runs on
    // a thread of its own and its result arrives as a queued call.
    bool showsStatus(std::string_view status) {
        return QTest::qWaitFor([&] { return findbox.Label1->Caption() == status; }, 5000);
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < findbox.ListBox1->Items.Count(); ++i) all.push_back(findbox.ListBox1->Items[i]);
        return all;
    }

    ScratchWorkingDirectory directory;
    TFindbox findbox;
    CurrentForm<TFindbox> currentFindbox{Findbox, findbox};
};

}  // namespace

TEST_F(FindWindow, CtrlFTypingAndEnterShowTheEntryAtTheTopWithItsHeadwordSelected) {
    key(window(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(findWindow()));
    type("глюк");
    ASSERT_TRUE(showsStatus("Найдено совпадений: 4"_cp1251));
    const std::vector<std::string> expectedRows = {std::string("ГЛЮК — Г"_cp1251), std::string("Глюкавый — Г"_cp1251),
                                                   std::string("Аглюконт — Г"_cp1251), std::string("Гама — Г"_cp1251)};
    EXPECT_EQ(rows(), expectedRows);

    key(findWindow(), Qt::Key_Return);
    EXPECT_EQ(caption(), kSections[kLetterG].caption);
    EXPECT_EQ(form.Memo1->TopLine(), 1u);
    EXPECT_EQ(form.Memo1->SelLength(), "ГЛЮК"_cp1251.size());
    EXPECT_EQ(form.Memo1->Lines.Text().substr(form.Memo1->SelStart(), 4), "ГЛЮК"_cp1251);
    EXPECT_TRUE(findbox.Visible()) << "the find window stays open";

    // F3 in the main window goes on to the next match, and from the last back to the first.
    QApplication::setActiveWindow(&vcl::qt::widgetOf(form));
    const std::size_t expectedLines[] = {3, 4, 5, 1};
    for (const std::size_t line : expectedLines) {
        key(window(), Qt::Key_F3);
        EXPECT_EQ(form.Memo1->TopLine(), line);
    }

    QApplication::setActiveWindow(&vcl::qt::widgetOf(findbox));
    key(findWindow(), Qt::Key_Escape);
    EXPECT_FALSE(findbox.Visible());
    EXPECT_TRUE(form.Visible());
}

TEST_F(FindWindow, TheLineUnderTheListSaysHowManyMatchedAndWhatWasNotSearched) {
    findbox.Show();
    std::filesystem::remove(dictionary::sectionFileName(kLetterB).data());
    ScratchWorkingDirectory::write(dictionary::sectionFileName(kLetterV).data(), "не тот первый ряд\r\nГлюк ... x");
    struct Case {
        QString text;
        std::size_t rows;
        std::string_view status;
    };
    const Case cases[] = {
        {"глюк", 4, "Найдено совпадений: 4. Не просмотрены разделы: Б, В"_cp1251},
        {"ъъъ", 0, "Совпадений нет. Не просмотрены разделы: Б, В"_cp1251},
        // A letter Windows-1251 cannot hold matches nothing, not even as a question mark.
        {"глю\u0101", 0, "Совпадений нет"_cp1251},
    };
    for (const Case& c : cases) {
        clear();
        EXPECT_TRUE(rows().empty());
        type(c.text);
        EXPECT_TRUE(showsStatus(c.status)) << c.text.toStdString() << ": " << findbox.Label1->Caption();
        EXPECT_EQ(rows().size(), c.rows) << c.text.toStdString();
    }
}

TEST_F(FindWindow, AFileGoneSinceTheFindGivesTheFailureReportAsItsKeyWould) {
    findbox.Show();
    type("глюк");
    ASSERT_TRUE(showsStatus("Найдено совпадений: 4"_cp1251));
    std::filesystem::remove(dictionary::sectionFileName(kLetterG).data());
    const std::vector<FailureReport> reports = failureReportsDuring([&] { key(findWindow(), Qt::Key_Return); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(caption(), kSections[kLetterG].caption);
    EXPECT_TRUE(findbox.Visible());
}
