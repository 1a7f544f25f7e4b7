// A whole session of the program: two hundred clicks over all thirty keys
// with bad section files among the good ones, the title toggled now and then,
// and the close through the About box. In the sanitizer build LeakSanitizer
// then checks at exit that the session left nothing allocated behind.
#include "vcl/qt/NativeWidget.h"
#include "About.h"
#include "FailureReports.h"
#include "Main.h"
#include "Program.h"
#include "vcl/Application.h"
#include "SectionTable.h"
#include "WorkingDirectory.h"
#include "vcl/TextBuffer.h"

#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <vector>

using dictionary::kSections;

namespace {

constexpr int kClicks = 200;
constexpr int kClicksBetweenTitleToggles = 20;
// Coprime to the 30 sections, so the clicks visit the keys in a scattered order.
constexpr std::size_t kKeyStride = 7;

struct BadFile {
    std::size_t section;
    const char* what;
    std::function<void(const std::string& name)> make;
    std::optional<QString> report;  // the failure report a click brings, if any
};

void writeGarbage(const std::string& name) {
    std::mt19937 random(1251);
    std::string bytes(64 * 1024, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    ScratchWorkingDirectory::write(name, bytes);
}

std::vector<BadFile> badFiles() {
    return {
        {1, "missing", [](const std::string&) {}, "Cannot open file 00001.Z."},
        {2, "empty", [](const std::string& name) { ScratchWorkingDirectory::write(name, ""); }, std::nullopt},
        {3, "wrong first line", [](const std::string& name) { ScratchWorkingDirectory::write(name, "wrong\r\n"); },
         std::nullopt},
        {4, "a directory", [](const std::string& name) { std::filesystem::create_directory(name); },
         "Cannot open file 00100.Z."},
        {5, "too large",
         [](const std::string& name) {
             ScratchWorkingDirectory::write(name, "");
             std::filesystem::resize_file(name, vcl::kTextBoxCapacity + 1);
         },
         "Text exceeds memo capacity."},
        {6, "a FIFO", [](const std::string& name) { ::mkfifo(name.c_str(), 0600); }, "Cannot open file 00110.Z."},
        {7, "a link to /dev/zero", [](const std::string& name) { std::filesystem::create_symlink("/dev/zero", name); },
         "Cannot open file 00111.Z."},
        {8, "binary garbage", writeGarbage, std::nullopt},
    };
}

std::size_t sectionOfClick(int click) { return (static_cast<std::size_t>(click) * kKeyStride) % dictionary::kSectionCount; }

void clickWidget(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickKey(std::size_t section) {
    const std::string_view key = kSections[section].key;
    clickWidget(vcl::qt::widgetOf(*Mainbox).findChild<QWidget*>(QString::fromLatin1(key.data(), key.size())));
}

// The title is a drawn label, so it is clicked through the window.
void clickTitle() {
    const vcl::TLabel& title = *Mainbox->Label1;
    const QPoint centre(title.Left() + title.Width() / 2, title.Top() + title.Height() / 2);
    QTest::mouseClick(vcl::qt::widgetOf(*Mainbox).windowHandle(), Qt::LeftButton, {}, centre);
}

}  // namespace

TEST(LeakRun, TwoHundredClicksWithBadFilesThenCloseThroughTheAboutBox) {
    ScratchWorkingDirectory directory;
    const std::vector<BadFile> bad = badFiles();
    std::vector<const BadFile*> expectedReports;  // the file behind each report, in click order
    for (std::size_t n = 0; n < dictionary::kSectionCount; ++n)
        ScratchWorkingDirectory::write(dictionary::sectionFileName(n).data(),
                                       std::string(kSections[n].expectedFirstLine) + "\r\nentry\r\n");
    for (const BadFile& file : bad) {
        const std::string name = dictionary::sectionFileName(file.section).data();
        std::filesystem::remove(name);
        file.make(name);
    }
    for (int click = 0; click < kClicks; ++click)
        for (const BadFile& file : bad)
            if (file.section == sectionOfClick(click) && file.report) expectedReports.push_back(&file);

    int argc = 1;
    char programName[] = "leak-run-tests";
    char* argv[] = {programName, nullptr};
    vcl::TApplication application(argc, argv);

    std::vector<FailureReport> reports;
    bool textBoxVisibleAtTheEnd = true;
    std::vector<int> textBoxHeights;  // at the start and after each title toggle
    bool aboutShown = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(vcl::qt::widgetOf(*Mainbox).windowHandle()));
        textBoxHeights.push_back(Mainbox->Memo1->Height());
        reports = failureReportsDuring([&] {
            for (int click = 0; click < kClicks; ++click) {
                clickKey(sectionOfClick(click));
                if (click % kClicksBetweenTitleToggles != kClicksBetweenTitleToggles - 1) continue;
                clickTitle();
                textBoxHeights.push_back(Mainbox->Memo1->Height());
            }
        });
        textBoxVisibleAtTheEnd = Mainbox->Memo1->Visible();
        QTimer::singleShot(0, [&] {
            aboutShown = vcl::qt::widgetOf(*Aboutbox).isVisible();
            clickWidget(&vcl::qt::widgetOf(*Aboutbox->Button1));
        });
        clickWidget(&vcl::qt::widgetOf(*Mainbox->BitBtn1));
    });
    EXPECT_EQ(RunDictionary(application), 0);

    ASSERT_EQ(reports.size(), expectedReports.size());
    for (std::size_t i = 0; i < reports.size(); ++i)
        EXPECT_EQ(reports[i].text, *expectedReports[i]->report) << "report " << i << ", " << expectedReports[i]->what;
    // The empty, wrong and garbage files put the text box into the warning state.
    EXPECT_FALSE(textBoxVisibleAtTheEnd);
    // Each toggle switches the text box between its two sizes.
    ASSERT_EQ(textBoxHeights.size(), 1u + kClicks / kClicksBetweenTitleToggles);
    for (std::size_t i = 1; i < textBoxHeights.size(); ++i)
        EXPECT_NE(textBoxHeights[i], textBoxHeights[i - 1]) << "toggle " << i;
    for (std::size_t i = 2; i < textBoxHeights.size(); ++i)
        EXPECT_EQ(textBoxHeights[i], textBoxHeights[i - 2]) << "toggle " << i;
    EXPECT_TRUE(aboutShown);
}
