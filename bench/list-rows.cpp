// Filling the list box with many rows, as the program does with matches:
// the framework's list (rows in the code page, added in one step) beside a
// bare QListWidget given the same rows turned into Qt strings; and the same
// rows added one by one, which is what the one step saves. Each iteration
// also paints the list once.
#include "SideBySide.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/NativeWidget.h"
#include "vcl/qt/Text.h"

#include <QApplication>
#include <QListWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

using vcl::operator""_cp1251;

constexpr std::int64_t kSizes[] = {1'000, 10'000, 100'000};

struct ListForm : vcl::TForm {
    ListForm() : TForm("Findbox") {
        SetClientSize(400, 300);
        ListBox1 = Add<vcl::TListBox>("ListBox1");
        ListBox1->SetBounds({8, 8, 384, 284});
    }
    vcl::TListBox* ListBox1 = nullptr;
};

std::vector<vcl::AnsiString> rows(std::int64_t count) {
    std::vector<vcl::AnsiString> made;
    for (std::int64_t i = 0; i < count; ++i) made.push_back(std::string("Глюк — Г "_cp1251) + std::to_string(i));
    return made;
}

ListForm* form = nullptr;
QListWidget* bare = nullptr;

// Each iteration clears the list, refills it with every row in one step and repaints it at once,
// so the time includes the painted frame.
void FrameworkList(benchmark::State& state) {
    const std::vector<vcl::AnsiString> made = rows(state.range(0));
    for (auto _ : state) {
        form->ListBox1->Items.Clear();
        form->ListBox1->Items.AddStrings(made);
        vcl::qt::widgetOf(*form->ListBox1).repaint();
    }
}

// The conversion to Qt strings is inside the timed loop, so the reference pays for decoding just
// as the framework's list is given code-page rows; then it clears, adds all rows and repaints, as
// FrameworkList does.
void BareListWidget(benchmark::State& state) {
    const std::vector<vcl::AnsiString> made = rows(state.range(0));
    for (auto _ : state) {
        QStringList texts;
        for (const vcl::AnsiString& row : made) texts.append(vcl::qt::toQString(row));
        bare->clear();
        bare->addItems(texts);
        bare->repaint();
    }
}

// Does the same work as FrameworkList but adds the rows one call at a time; main divides its
// median by FrameworkList's median at the same size.
void RowByRow(benchmark::State& state) {
    const std::vector<vcl::AnsiString> made = rows(state.range(0));
    for (auto _ : state) {
        form->ListBox1->Items.Clear();
        for (const vcl::AnsiString& row : made) form->ListBox1->Items.Add(row);
        vcl::qt::widgetOf(*form->ListBox1).repaint();
    }
}

void registerBenchmarks() {
    for (const std::int64_t size : kSizes) {
        benchmark::RegisterBenchmark("FrameworkList", FrameworkList)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BareListWidget", BareListWidget)->Arg(size)->Unit(benchmark::kMillisecond);
    }
    // Registered only at the middle size, 10'000 rows, which is the size main compares it at.
    benchmark::RegisterBenchmark("RowByRow", RowByRow)->Arg(kSizes[1])->Unit(benchmark::kMillisecond);
}

// Keeps handling events until the platform reports the window exposed, so that timed repaints
// happen only once the window can be painted.
void waitUntilExposed(QWidget& window) {
    while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vcl::TApplication application(argc, argv);
    ListForm list;
    form = &list;
    list.Show();
    QListWidget reference;
    // Lets the view take one row height for every row instead of measuring each one.
    reference.setUniformItemSizes(true);
    reference.resize(384, 284);
    reference.show();
    bare = &reference;
    waitUntilExposed(vcl::qt::widgetOf(list));
    waitUntilExposed(reference);

    registerBenchmarks();
    bench::SideBySideReporter reporter;
    // Runs nine interleaved repetitions of each benchmark unless the command line sets another
    // count; the reporter keeps each benchmark's median.
    bench::runSideBySide(argc, argv, 9, reporter);

    std::printf("\nSide by side, medians: the framework's list against a bare QListWidget "
                "(goal: at most 1.3 times: the framework keeps its own copy of the rows)\n");
    for (const std::int64_t size : kSizes) {
        const double ours = reporter.medianSeconds("FrameworkList/" + std::to_string(size)) * 1000;
        const double reference = reporter.medianSeconds("BareListWidget/" + std::to_string(size)) * 1000;
        // A benchmark that was filtered out on the command line or failed has a median of 0, and
        // its size is skipped. For example, 1.2 ms against 1.0 ms gives a ratio of 1.20, met
        // because that is at most 1.3.
        if (ours <= 0 || reference <= 0) continue;
        std::printf("  %7lld rows  framework %8.2f ms  bare %8.2f ms  ratio %.2f  %s\n", static_cast<long long>(size),
                    ours, reference, ours / reference, bench::verdict(ours <= 1.3 * reference));
    }
    const double oneStep = reporter.medianSeconds("FrameworkList/" + std::to_string(kSizes[1])) * 1000;
    const double oneByOne = reporter.medianSeconds("RowByRow/" + std::to_string(kSizes[1])) * 1000;
    // Printed only when both benchmarks ran at 10'000 rows.
    if (oneStep > 0 && oneByOne > 0)
        std::printf("  %7lld rows one by one %8.2f ms: %.1f times the one step\n", static_cast<long long>(kSizes[1]),
                    oneByOne, oneByOne / oneStep);
    return 0;
}
