// What Qt's plain-text box costs per line and per byte: a bare text box of the
// program's size and font is given texts of many short lines, of a few long
// lines and of one line, each shown (setPlainText and a paint) and then left
// (a two-line text replaces it). Prints the processor time of each, the cost
// per line and per byte fitted from them, and the heap the box holds. First the
// program's own text box loads a file at both of its limits: the time until
// painted, and the resident memory before, with it, and once a small text has
// replaced it.
#include "vcl/qt/NativeWidget.h"
#include "Main.h"
#include "vcl/Application.h"
#include "WorkingDirectory.h"
#include "vcl/TextBuffer.h"
#include "vcl/qt/Text.h"
#include "vcl/qt/TextBox.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

double processorMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double heapMebibytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

// `lines` lines of `lineBytes` Cyrillic letters and blanks each, in CR LF.
std::string textOf(std::size_t lines, std::size_t lineBytes) {
    std::string line;
    for (std::size_t i = 0; i < lineBytes; ++i) line += i % 8 == 7 ? ' ' : static_cast<char>(0xE0 + i % 32);
    std::string text;
    text.reserve(lines * (lineBytes + 2));
    for (std::size_t i = 0; i < lines; ++i) text += (i == 0 ? "" : "\r\n") + line;
    return text;
}

struct Shape {
    const char* what;
    std::size_t lines;
    std::size_t lineBytes;
};

struct Figures {
    double showMs;
    double leaveMs;
    double heldMiB;
};

constexpr int kRepetitions = 3;

Figures measure(vcl::qt::TextBox& box, const Shape& shape) {
    const QString text = vcl::qt::linesToQString(textOf(shape.lines, shape.lineBytes));
    const QString small = QStringLiteral("first\nsecond");
    std::vector<double> show;
    std::vector<double> leave;
    double held = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        box.setPlainText(small);
        box.repaint();
        const double heapBefore = heapMebibytes();
        const double start = processorMilliseconds();
        box.setPlainText(text);
        box.repaint();
        const double shown = processorMilliseconds();
        held = heapMebibytes() - heapBefore;
        box.setPlainText(small);
        box.repaint();
        const double left = processorMilliseconds();
        show.push_back(shown - start);
        leave.push_back(left - shown);
    }
    std::ranges::sort(show);
    std::ranges::sort(leave);
    return {show[kRepetitions / 2], leave[kRepetitions / 2], held};
}

double residentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A file of `lines` lines of `lineBytes` bytes (close to kTextBoxCapacity), shown
// by the program's text box at the size it has: the time until painted and the
// resident memory.
void showLargestText(TMainbox& form, const char* what, std::size_t lines, std::size_t lineBytes) {
    const ScratchWorkingDirectory directory;
    const std::string text = textOf(lines, lineBytes);
    ScratchWorkingDirectory::write("largest.Z", text);
    QWidget& memo = vcl::qt::widgetOf(*form.Memo1);
    const double before = residentMebibytes();
    const double start = processorMilliseconds();
    form.Memo1->Lines.LoadFromFile("largest.Z");
    memo.repaint();
    const double shown = processorMilliseconds();
    const double showing = residentMebibytes();
    form.Memo1->Lines.SetText("first\r\nsecond");
    memo.repaint();
    std::printf("The text box (%d px high) loading %zu bytes in %zu lines (%s): %.0f ms until painted; resident "
                "%.0f MiB before, %.0f MiB showing it, %.0f MiB once a small text replaced it\n",
                form.Memo1->Height(), text.size(), lines, what, shown - start, before, showing, residentMebibytes());
    std::fflush(stdout);
}

// The limits' two worst shapes: as many lines as the box takes, and lines as
// long as it takes, these in the enlarged box, which shows the most of them.
void showLargestTexts(TMainbox& form) {
    showLargestText(form, "the most lines", vcl::kTextBoxLineCapacity,
                    vcl::kTextBoxCapacity / vcl::kTextBoxLineCapacity - 2);
    form.Label1->Click();
    showLargestText(form, "the longest lines", vcl::kTextBoxCapacity / (vcl::kTextBoxLineLength + 2),
                    vcl::kTextBoxLineLength);
    form.Label1->Click();
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    vcl::TApplication application(argc, argv);
    TMainbox form;
    QWidget& memo = vcl::qt::widgetOf(*form.Memo1);
    vcl::qt::TextBox box(nullptr);
    box.setFixedSize(memo.size());
    box.setFont(memo.font());
    box.show();
    QCoreApplication::processEvents();
    showLargestTexts(form);

    // Lines: empty lines, so that bytes hardly count. Bytes: 1,000 lines of
    // growing length. One line: the whole text on a single line.
    const Shape lineShapes[] = {{"lines", 100'000, 0}, {"lines", 200'000, 0}, {"lines", 400'000, 0},
                                {"lines", 800'000, 0}};
    const Shape byteShapes[] = {{"bytes", 1'000, 1'024}, {"bytes", 1'000, 4'096}, {"bytes", 1'000, 16'384}};
    const Shape oneLineShapes[] = {{"one line", 1, 1 << 20}, {"one line", 1, 4 << 20}, {"one line", 1, 16 << 20}};
    const Shape dictionaryShapes[] = {{"50-byte lines", 335'000, 48}};

    std::printf("\nProcessor time, medians of %d; the heap the box holds while it shows the text\n", kRepetitions);
    std::printf("  %-14s %9s %10s %10s %10s %10s\n", "shape", "lines", "KiB", "show ms", "leave ms", "heap MiB");
    const auto run = [&](const auto& shapes) {
        std::vector<Figures> figures;
        for (const Shape& shape : shapes) {
            const Figures f = measure(box, shape);
            const double bytes = static_cast<double>(shape.lines * (shape.lineBytes + 2));
            std::printf("  %-14s %9zu %10.0f %10.1f %10.1f %10.1f\n", shape.what, shape.lines, bytes / 1024, f.showMs,
                        f.leaveMs, f.heldMiB);
            figures.push_back(f);
        }
        return figures;
    };
    const std::vector<Figures> byLines = run(lineShapes);
    const std::vector<Figures> byBytes = run(byteShapes);
    run(oneLineShapes);
    run(dictionaryShapes);

    // Slopes between the smallest and the largest of each sweep.
    const auto slope = [](double costFrom, double costTo, double from, double to) {
        return (costTo - costFrom) / (to - from);
    };
    const Shape& fewLines = lineShapes[0];
    const Shape& manyLines = lineShapes[std::size(lineShapes) - 1];
    const double lineCount = static_cast<double>(manyLines.lines - fewLines.lines);
    const double showPerLine = slope(byLines.front().showMs, byLines.back().showMs, 0, lineCount) * 1e3;
    const double leavePerLine = slope(byLines.front().leaveMs, byLines.back().leaveMs, 0, lineCount) * 1e3;
    const double heapPerLine = slope(byLines.front().heldMiB, byLines.back().heldMiB, 0, lineCount) * 1024 * 1024;
    const double byteCount =
        static_cast<double>(byteShapes[std::size(byteShapes) - 1].lineBytes - byteShapes[0].lineBytes) * 1'000;
    const double showPerByte = slope(byBytes.front().showMs, byBytes.back().showMs, 0, byteCount) * 1e6;
    const double leavePerByte = slope(byBytes.front().leaveMs, byBytes.back().leaveMs, 0, byteCount) * 1e6;
    const double heapPerByte = slope(byBytes.front().heldMiB, byBytes.back().heldMiB, 0, byteCount) * 1024 * 1024;
    std::printf("\nPer line: show %.2f us, leave %.2f us, heap %.0f bytes\n", showPerLine, leavePerLine, heapPerLine);
    std::printf("Per byte: show %.2f ns, leave %.2f ns, heap %.1f bytes\n", showPerByte, leavePerByte, heapPerByte);
    const double fullBytesMs = showPerByte * 16 * 1024 * 1024 / 1e6;
    std::printf("16 MiB of bytes cost %.0f ms to show; the rest of a second allows %.0f lines\n", fullBytesMs,
                (1000 - fullBytesMs) / showPerLine * 1e3);
    return 0;
}
