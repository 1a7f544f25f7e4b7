// A section key's click until the new text is painted, in the real main window,
// beside a bare QPlainTextEdit given the same text and painted alike. The
// clicks toggle between two different section files of one size, so that
// every click really replaces the text.
#include "vcl/qt/NativeWidget.h"
#include "DictionaryText.h"
#include "Main.h"
#include "SectionTable.h"
#include "SideBySide.h"
#include "WorkingDirectory.h"
#include "vcl/Application.h"
#include "vcl/qt/Text.h"
#include "vcl/qt/TextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The two sections clicked in turn, by their keys.
constexpr std::size_t kFirstSection = 1;   // Button16
constexpr std::size_t kSecondSection = 0;  // Button35
constexpr std::int64_t kSizes[] = {64 * 1024, 1024 * 1024, 10 * 1024 * 1024};

// Section `section`'s file of `bytes` bytes: its expected first line, then entries.
std::string sectionFile(std::size_t section, std::size_t bytes) {
    std::string file(dictionary::kSections[section].expectedFirstLine);
    file += "\r\n";
    file += bench::dictionaryText(bytes - file.size(), "\r\n", static_cast<unsigned>(section + 1));
    return file;
}

// Writes both files of this size into the working directory; returns them.
std::array<std::string, 2> writeSectionFiles(std::size_t bytes) {
    std::array<std::string, 2> files = {sectionFile(kFirstSection, bytes), sectionFile(kSecondSection, bytes)};
    ScratchWorkingDirectory::write(dictionary::sectionFileName(kFirstSection).data(), files[0]);
    ScratchWorkingDirectory::write(dictionary::sectionFileName(kSecondSection).data(), files[1]);
    return files;
}

// Waits until a shown window can be painted.
void waitUntilExposed(QWidget& window) {
    while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A key has the keyboard focus, as in the program: a key takes the focus
// when it is clicked (or is pressed with Enter while it has it), so the text
// box never has it while a section loads. Its window is the active one.
void focusKey(vcl::TButton& key) {
    QWidget& button = vcl::qt::widgetOf(key);
    button.window()->activateWindow();
    button.setFocus();
    QElapsedTimer waited;
    waited.start();
    while (!button.hasFocus() && waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

double processorMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each iteration clicks a key of the real main window, then gives a bare
// editor the same text; each part is timed on its own, so that both meet the
// same moment of a shared machine. The bare editor is the text box's own
// widget class (so with its settings), of the same size and font, in a window
// of its own; its text is decoded beforehand, untimed, and nothing else holds
// it, as with the text box. Times are the process's processor time.
void ClickBesideBare(benchmark::State& state) {
    const std::array<std::string, 2> files = writeSectionFiles(static_cast<std::size_t>(state.range(0)));
    vcl::TButton* const keys[] = {Mainbox->Button16, Mainbox->Button35};
    QWidget* memo = (&vcl::qt::widgetOf(*Mainbox->Memo1));
    vcl::qt::TextBox bare(nullptr);
    bare.setFixedSize(memo->size());
    bare.setFont(memo->font());
    bare.show();
    waitUntilExposed(bare);
    focusKey(*keys[0]);
    // So that the first timed click and text change what is shown.
    keys[1]->Click();
    bare.QPlainTextEdit::setPlainText(vcl::qt::linesToQString(files[1]));

    double dictionaryTime = 0;
    double bareTime = 0;
    std::size_t clicks = 0;
    for (auto _ : state) {
        const std::size_t key = clicks++ % 2;
        const double clicked = processorMilliseconds();
        keys[key]->Click();
        memo->repaint();
        const double painted = processorMilliseconds();

        state.PauseTiming();
        QString text = vcl::qt::linesToQString(files[key]);
        state.ResumeTiming();
        const double given = processorMilliseconds();
        bare.QPlainTextEdit::setPlainText(text);
        text = QString();
        bare.repaint();
        const double barePainted = processorMilliseconds();

        dictionaryTime += painted - clicked;
        bareTime += barePainted - given;
    }
    if (!Mainbox->Memo1->Visible()) state.SkipWithError("the section's first line was not recognised");
    if (!vcl::qt::widgetOf(*keys[0]).hasFocus()) state.SkipWithError("the key lost the focus");
    state.counters["dictionary_ms"] = benchmark::Counter(dictionaryTime, benchmark::Counter::kAvgIterations);
    state.counters["bare_ms"] = benchmark::Counter(bareTime, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = dictionaryTime / bareTime;
    QCoreApplication::processEvents();
}

void registerBenchmarks() {
    for (const std::int64_t size : kSizes)  // several clicks even on the largest section
        benchmark::RegisterBenchmark("ClickBesideBare", ClickBesideBare)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(size > 1024 * 1024 ? 4.0 : 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vcl::TApplication application(argc, argv);
    application.SetTitle("Kvarzel Slang Dictionary");
    const ScratchWorkingDirectory directory;
    {
        TMainbox form;
        Mainbox = &form;
        form.Show();
        waitUntilExposed(vcl::qt::widgetOf(form));

        registerBenchmarks();
        bench::SideBySideReporter reporter;
        bench::runSideBySide(argc, argv, 9, reporter);
        Mainbox = nullptr;

        std::printf("\nSide by side, medians: click until painted against a bare setPlainText and paint "
                    "(goal: at most 1.1 times, growing linearly)\n");
        for (const std::int64_t size : kSizes) {
            const double ours = reporter.medianCounter("ClickBesideBare", size, "dictionary_ms");
            const double bare = reporter.medianCounter("ClickBesideBare", size, "bare_ms");
            const double ratio = reporter.medianCounter("ClickBesideBare", size, "ratio");
            if (ours <= 0 || bare <= 0) continue;
            const double mebibytes = static_cast<double>(size) / (1024 * 1024);
            std::printf("  %8lld KiB  dictionary %8.2f ms (%5.1f ms/MiB)  bare %8.2f ms (%5.1f ms/MiB)  "
                        "ratio %.3f  %s\n",
                        static_cast<long long>(size / 1024), ours, ours / mebibytes, bare, bare / mebibytes, ratio,
                        bench::verdict(ratio <= 1.1));
        }
    }
    return 0;
}
