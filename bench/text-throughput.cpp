// Throughput of the text box's text rules on a 50 MiB text, beside memcpy of
// the same buffer: line-end normalisation of LF-only text (a copy), of text
// already in CR LF (a scan, no copy), and decoding CR LF text for Qt.
#include "DictionaryText.h"
#include "SideBySide.h"
#include "vcl/TextBuffer.h"
#include "vcl/qt/Text.h"

#include <cstdio>
#include <cstring>
#include <sys/mman.h>

namespace {

constexpr std::size_t kTextBytes = 50 * 1024 * 1024;

const std::string& lfText() {
    static const std::string text = bench::dictionaryText(kTextBytes, "\n", 1);
    return text;
}

const std::string& crLfText() {
    static const std::string text = bench::dictionaryText(kTextBytes, "\r\n", 1);
    return text;
}

void countBytes(benchmark::State& state, const std::string& input) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// Into a buffer already written once, so that it is memory bandwidth alone.
void Memcpy(benchmark::State& state) {
    const std::string& source = lfText();
    std::string target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    countBytes(state, source);
}
BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);

// Writing memory the process has not touched before, page by page: what a
// large new buffer costs on this machine before any byte of it is computed.
void FreshMemory(benchmark::State& state) {
    for (auto _ : state) {
        void* memory = ::mmap(nullptr, kTextBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return state.SkipWithError("no memory");
        std::memset(memory, 1, kTextBytes);
        benchmark::ClobberMemory();
        ::munmap(memory, kTextBytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kTextBytes));
}
BENCHMARK(FreshMemory)->Unit(benchmark::kMillisecond);

// Each iteration normalises a fresh copy; making the copy is not timed.
void NormaliseLfText(benchmark::State& state) {
    const std::string& source = lfText();
    for (auto _ : state) {
        state.PauseTiming();
        vcl::AnsiString text = source;
        state.ResumeTiming();
        vcl::normaliseLineBreaks(text);
        benchmark::DoNotOptimize(text.data());
    }
    countBytes(state, source);
}
BENCHMARK(NormaliseLfText)->Unit(benchmark::kMillisecond);

void NormaliseCrLfText(benchmark::State& state) {
    vcl::AnsiString text = crLfText();
    for (auto _ : state) {
        vcl::normaliseLineBreaks(text);
        benchmark::DoNotOptimize(text.data());
    }
    if (text != crLfText()) state.SkipWithError("CR LF text was changed");
    countBytes(state, text);
}
BENCHMARK(NormaliseCrLfText)->Unit(benchmark::kMillisecond);

void LinesToQString(benchmark::State& state) {
    const std::string& source = crLfText();
    for (auto _ : state) {
        const QString text = vcl::qt::linesToQString(source);
        benchmark::DoNotOptimize(text.constData());
    }
    countBytes(state, source);
}
BENCHMARK(LinesToQString)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::SideBySideReporter reporter;
    bench::runSideBySide(argc, argv, 9, reporter);

    const double memcpySeconds = reporter.medianSeconds("Memcpy");
    std::printf("\nSide by side, medians over %zu MiB (for information: a click's cost is Qt's, "
                "see bench-section-click)\n",
                kTextBytes >> 20);
    std::printf("  %-42s %7.2f GB/s\n", "memcpy", kTextBytes / memcpySeconds / 1e9);
    if (const double fresh = reporter.medianSeconds("FreshMemory"); fresh > 0)
        std::printf("  %-42s %7.2f GB/s  (page faults)\n", "writing fresh memory", kTextBytes / fresh / 1e9);
    const struct {
        const char* benchmark;
        const char* what;
    } subjects[] = {
        {"NormaliseLfText", "normaliseLineBreaks, LF-only text"},
        {"NormaliseCrLfText", "normaliseLineBreaks, CR LF text (in place)"},
        {"LinesToQString", "linesToQString, CR LF text"},
    };
    for (const auto& subject : subjects) {
        const double seconds = reporter.medianSeconds(subject.benchmark);
        if (seconds <= 0) continue;
        const double gigabytesPerSecond = kTextBytes / seconds / 1e9;
        const double shareOfMemcpy = memcpySeconds / seconds;
        std::printf("  %-42s %7.2f GB/s  %5.1f %% of memcpy\n", subject.what, gigabytesPerSecond,
                    100 * shareOfMemcpy);
    }
    return 0;
}
