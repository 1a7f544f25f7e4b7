// Clicking a section key: caption, load, first-line check, the warning state
// and the failures, seen through the main window.
#include "vcl/qt/NativeWidget.h"
#include "FailureReports.h"
#include "SectionTable.h"
#include "WindowFixture.h"
#include "WorkingDirectory.h"
#include "vcl/qt/Text.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using dictionary::kSections;
using vcl::operator""_cp1251;

namespace {

// Fixture for clicking the main window's section keys. The base class shows the window, and the
// scratch directory holds the section files each test writes by relative name, such as "00001.Z"
// for section 1 and "00101.Z" for section 5.
class SectionLoading : public MainWindowTest {
protected:
    // Finds the key's widget by its Qt object name, and puts the name in any failure message.
    QWidget& key(std::string_view name) {
        QWidget* found = widget(std::string(name).c_str());
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void click(std::string_view keyName) { QTest::mouseClick(&key(keyName), Qt::LeftButton); }
    std::vector<FailureReport> clickReporting(std::string_view keyName) {
        return failureReportsDuring([&] { click(keyName); });
    }
    // The Qt text edit behind Memo1, needed for the scroll bar, the caret and the LF-separated
    // text that Memo1's Lines do not show.
    QPlainTextEdit& box() { return *static_cast<QPlainTextEdit*>(&vcl::qt::widgetOf(*form.Memo1)); }

    // Content that passes a section's first-line check: sectionFile(2) is section 2's expected
    // first line followed by "\r\nentry".
    static std::string sectionFile(std::size_t section, std::string_view rest = "\r\nentry") {
        return std::string(kSections[section].expectedFirstLine) + std::string(rest);
    }

    ScratchWorkingDirectory directory;
};

}  // namespace

// Writes every section's file before the first click, then clicks each key in order and checks the
// caption, the CR LF text and the visibility.
TEST_F(SectionLoading, EachKeyShowsItsOwnSection) {
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        ScratchWorkingDirectory::write(dictionary::sectionFileName(n).data(), sectionFile(n, "\r\nsection body"));
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
        click(kSections[n].key);
        EXPECT_EQ(caption(), kSections[n].caption) << n;
        EXPECT_EQ(form.Memo1->Lines.Text(), sectionFile(n, "\r\nsection body")) << n;
        EXPECT_TRUE(form.Memo1->Visible()) << n;
    }
    // The Qt box holds LF line ends where Lines.Text() gives CR LF, and after the loop it is
    // expected to hold section 29's file.
    EXPECT_EQ(box().toPlainText(), vcl::qt::toQString(std::string(kSections[29].expectedFirstLine) + "\nsection body"));
}

// Each case loads section 1's file into a new window. Line ends become CR LF and a NUL ends the
// text. A first line that differs, even by a trailing blank, still loads but hides the box.
TEST_F(SectionLoading, WhatTheTextBoxTakesFromAFile) {
    const std::string line(kSections[1].expectedFirstLine);
    std::string mostLines = line;
    // Makes exactly the capacity in lines: the first line plus capacity minus one CR LF pairs, so
    // a capacity of 3 gives line + "\r\n\r\n".
    for (std::uint64_t n = 1; n < vcl::kTextBoxLineCapacity; ++n) mostLines += "\r\n";
    const std::string longestLine = line + "\r\n" + std::string(vcl::kTextBoxLineLength, 'x');
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        bool visible;
    };
    const Case cases[] = {
        {"LF line ends", line + "\nb\nc", line + "\r\nb\r\nc", true},
        {"CR line ends", line + "\rb\r", line + "\r\nb\r\n", true},
        {"NUL after the first line", line + std::string("\0tail\r\nmore", 11), line, true},
        {"blank after the first line", line + " \r\nb", line + " \r\nb", false},
        {"empty file", "", "", false},
        {"NUL first", std::string("\0", 1) + line, "", false},
        {"as many lines as the box takes", mostLines, mostLines, true},
        {"more lines after a NUL", mostLines + std::string("\0\r\n", 3), mostLines, true},
        {"a line as long as the box takes", longestLine, longestLine, true},
    };
    for (const Case& c : cases) {
        // A new window for each case, because a hiding case's warning state would otherwise last
        // into the cases after it.
        TMainbox fresh;
        const CurrentForm<TMainbox> current(Mainbox, fresh);
        ScratchWorkingDirectory::write("00001.Z", c.file);
        fresh.Button16->Click();
        EXPECT_EQ(fresh.Memo1->Lines.Text(), c.text) << c.what;
        EXPECT_EQ(fresh.Memo1->Visible(), c.visible) << c.what;
    }
}

// Reloading identical text must leave the scroll and the caret alone, while changed text must put
// both back at the start.
TEST_F(SectionLoading, UnchangedTextKeepsScrollAndCaretNewTextStartsAtTheTop) {
    std::string body;
    for (int i = 0; i < 200; ++i) body += "\r\nline " + std::to_string(i);
    ScratchWorkingDirectory::write("00001.Z", sectionFile(1, body));
    click("Button16");
    QTextCursor cursor = box().textCursor();
    cursor.setPosition(300);
    box().setTextCursor(cursor);
    box().verticalScrollBar()->setValue(50);

    click("Button16");
    EXPECT_EQ(box().verticalScrollBar()->value(), 50);
    EXPECT_EQ(box().textCursor().position(), 300);

    ScratchWorkingDirectory::write("00001.Z", sectionFile(1, body + "\r\nnew last line"));
    click("Button16");
    EXPECT_EQ(box().verticalScrollBar()->value(), 0);
    EXPECT_EQ(box().textCursor().position(), 0);
}

// Prepares one failing condition per section, then checks that each key raises one critical report
// and leaves the box's text and visibility unchanged.
TEST_F(SectionLoading, FailuresAreReportedAndLeaveTheTextBoxAsItWas) {
    const vcl::AnsiString initialText = form.Memo1->Lines.Text();
    std::filesystem::create_directory("00010.Z");
    {
        std::ofstream("00011.Z");
    }
    // Grows the file to one byte over the capacity, so its size alone exceeds it.
    std::filesystem::resize_file("00011.Z", vcl::kTextBoxCapacity + 1);
    std::string tooManyLines(kSections[5].expectedFirstLine);
    for (std::uint64_t n = 0; n < vcl::kTextBoxLineCapacity; ++n) tooManyLines += "\r\n";
    ScratchWorkingDirectory::write("00101.Z", tooManyLines);
    // Within the capacity as read, beyond it once each LF has become CR LF.
    std::string growsPastCapacity(kSections[6].expectedFirstLine);
    while (growsPastCapacity.size() < vcl::kTextBoxCapacity - 100) growsPastCapacity += '\n' + std::string(99, 'x');
    ScratchWorkingDirectory::write("00110.Z", growsPastCapacity);
    std::string tooLongALine(kSections[7].expectedFirstLine);
    tooLongALine += "\r\n" + std::string(vcl::kTextBoxLineLength + 1, 'x') + "\r\nlast";
    ScratchWorkingDirectory::write("00111.Z", tooLongALine);
    // A sysfs file whose read is expected to end short of its reported size; the case exists only
    // where the file does.
    const std::filesystem::path shortRead = "/sys/kernel/mm/transparent_hugepage/enabled";
    if (std::filesystem::exists(shortRead)) std::filesystem::create_symlink(shortRead, "00100.Z");

    struct Case {
        std::string_view key;
        std::size_t section;
        const char* shown;
    };
    std::vector<Case> cases = {
        {"Button16", 1, "Cannot open file 00001.Z."},
        {"Button31", 2, "Cannot open file 00010.Z."},
        {"Button15", 3, "Text exceeds memo capacity."},
        {"Button21", 5, "Text exceeds memo capacity."},
        {"Button5", 6, "Text exceeds memo capacity."},
        {"Button22", 7, "Text exceeds memo capacity."},
    };
    if (std::filesystem::exists(shortRead)) cases.push_back({"Button7", 4, "Cannot read file 00100.Z to its end."});
    // The caption changes to the section's own even though the load failed.
    for (const Case& c : cases) {
        const auto reports = clickReporting(c.key);
        ASSERT_EQ(reports.size(), 1u) << c.shown;
        EXPECT_EQ(reports[0].text, QString::fromLatin1(c.shown));
        EXPECT_EQ(reports[0].title, "Kvarzel Slang Dictionary");
        EXPECT_EQ(reports[0].icon, QMessageBox::Critical);
        EXPECT_EQ(reports[0].buttonCount, 1);
        EXPECT_EQ(caption(), kSections[c.section].caption) << c.shown;
        EXPECT_EQ(form.Memo1->Lines.Text(), initialText) << c.shown;
        EXPECT_TRUE(form.Memo1->Visible()) << c.shown;
    }
}

// A failed first-line check hides the box for good: a later valid section still loads its text,
// and a later failure does not show the box.
TEST_F(SectionLoading, WarningStateLastsForTheRestOfTheRun) {
    ScratchWorkingDirectory::write("00001.Z", "damaged\r\n");
    click("Button16");
    EXPECT_FALSE(form.Memo1->Visible());
    EXPECT_FALSE(box().isVisible());

    ScratchWorkingDirectory::write("00010.Z", sectionFile(2));
    click("Button31");
    EXPECT_EQ(caption(), kSections[2].caption);
    EXPECT_EQ(form.Memo1->Lines.Text(), sectionFile(2));
    EXPECT_FALSE(form.Memo1->Visible());
    EXPECT_FALSE(box().isVisible());

    // Section 3's file is not written in this test, so the click fails to open it.
    const auto reports = clickReporting("Button15");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Cannot open file 00011.Z.");
    EXPECT_FALSE(form.Memo1->Visible());
}

// The introduction key leaves the caption as designed, and with this file's text the box ends
// hidden.
TEST_F(SectionLoading, IntroductionKeepsTheDesignedCaption) {
    const vcl::AnsiString designed = caption();
    ScratchWorkingDirectory::write("11101.Z", "not the introduction");
    click("BitBtn2");
    EXPECT_EQ(caption(), designed);
    EXPECT_FALSE(form.Memo1->Visible());
}
