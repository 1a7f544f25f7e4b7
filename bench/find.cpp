// Finding a word in every section, as the find window will ask it: the first
// find, which reads and indexes every section, then a reader typing words
// letter by letter, one find for each keystroke. First on the bundled
// dictionary, then on 30 generated sections at the text box's capacity, in a
// temporary folder removed at the end. Wall-clock and processor times (a find
// may use every core), medians of repeated runs; resident memory from the
// kernel.
//
//   bench-find [--repetitions N] [--bundled-only]
#include "Entries.h"
#include "SectionTable.h"
#include "WordFinder.h"
#include "vcl/FileReader.h"
#include "vcl/TextBuffer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using vcl::operator""_cp1251;

// What the window would list at most; the count is exact regardless.
constexpr std::size_t kListedRows = 1000;

// Words a reader might look for, typed one letter after another; the first
// letters cover common and rare ones, Russian and Latin.
const std::vector<std::string_view> kWords = {
    "глюк"_cp1251,  "винт"_cp1251,      "мать"_cp1251,    "юзер"_cp1251,  "хакер"_cp1251, "сервер"_cp1251,
    "программа"_cp1251, "отправить"_cp1251, "ъ"_cp1251, "fido", "windows", "quake", ":-)",
};

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// The processor time of all the process's threads, in ms.
double processorClockMs() {
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A stretch of work timed on the wall clock and in processor time.
class Stopwatch {
public:
    Stopwatch() : wall_(Clock::now()), processor_(processorClockMs()) {}
    double wallMs() const { return milliseconds(Clock::now() - wall_); }
    double processorMs() const { return processorClockMs() - processor_; }

private:
    Clock::time_point wall_;
    double processor_;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double peakResidentMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))) / (1024 * 1024);
}

// The memory a finder holds once it has read every section.
double residentWithFinder() {
    dictionary::WordFinder finder;
    finder.find("а"_cp1251, kListedRows);
    return residentMiB();
}

void printMemory(double residentWithout) {
    const double residentWith = residentWithFinder();
    std::printf("  resident: %.1f MiB without a finder, %.1f MiB with one that has read every section; "
                "peak so far %.1f MiB\n",
                residentWithout, residentWith, peakResidentMiB());
}

struct Keystroke {
    std::string text;
    double ms;
    double processorMs;
    std::size_t count;
};

// One finder, fresh: its first find, then every word typed letter by letter.
struct Session {
    double firstFindMs = 0;
    double firstFindProcessorMs = 0;
    std::vector<Keystroke> keystrokes;
};

Session typeWords() {
    Session session;
    dictionary::WordFinder finder;
    const Stopwatch first;
    finder.find("а"_cp1251, kListedRows);
    session.firstFindMs = first.wallMs();
    session.firstFindProcessorMs = first.processorMs();
    for (const std::string_view word : kWords) {
        for (std::size_t length = 1; length <= word.size(); ++length) {
            const std::string_view text = word.substr(0, length);
            const Stopwatch keystroke;
            const auto result = finder.find(text, kListedRows);
            session.keystrokes.push_back({std::string(text), keystroke.wallMs(), keystroke.processorMs(), result->count});
        }
        finder.find("", kListedRows);  // the field emptied for the next word
    }
    return session;
}

std::string readable(std::string_view cp1251) {
    std::string utf8;
    for (const char byte : cp1251) {
        const char32_t c = vcl::cp1251::toCodePoint(static_cast<unsigned char>(byte));
        if (c < 0x80) utf8 += static_cast<char>(c);
        else if (c < 0x800) utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            utf8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
    }
    return utf8;
}

// The median over the sessions of what `of` takes from each.
template <class Of>
double medianOver(const std::vector<Session>& sessions, Of of) {
    std::vector<double> values;
    for (const Session& session : sessions) values.push_back(of(session));
    return median(values);
}

const char* verdict(double ms, double goalMs) { return ms <= goalMs ? "met" : "NOT met"; }

// Runs the sessions and prints their medians against the goals: the wall
// clock, which is what the reader waits, and the processor time of all
// threads, which other programs on the machine do not inflate.
void report(int repetitions, double firstFindGoalMs, double keystrokeGoalMs) {
    std::vector<Session> sessions;
    for (int i = 0; i < repetitions; ++i) sessions.push_back(typeWords());

    const double firstFind = medianOver(sessions, [](const Session& s) { return s.firstFindMs; });
    std::printf("  first find (reads and indexes every section): %.2f ms, processor %.2f ms", firstFind,
                medianOver(sessions, [](const Session& s) { return s.firstFindProcessorMs; }));
    if (firstFindGoalMs > 0) std::printf("   goal: at most %.0f ms, %s", firstFindGoalMs, verdict(firstFind, firstFindGoalMs));
    std::printf("\n  keystrokes:              wall ms   processor ms      matches\n");

    std::vector<double> wall;
    std::vector<double> processor;
    for (std::size_t k = 0; k < sessions.front().keystrokes.size(); ++k) {
        wall.push_back(medianOver(sessions, [k](const Session& s) { return s.keystrokes[k].ms; }));
        processor.push_back(medianOver(sessions, [k](const Session& s) { return s.keystrokes[k].processorMs; }));
        const Keystroke& keystroke = sessions.front().keystrokes[k];
        const std::string quoted = "\"" + readable(keystroke.text) + "\"";
        std::printf("    %s%*s %9.2f %14.2f %12zu\n", quoted.c_str(), static_cast<int>(16 - keystroke.text.size()), "",
                    wall.back(), processor.back(), keystroke.count);
    }
    const auto slowest = std::ranges::max_element(wall);
    const std::string slowestText =
        readable(sessions.front().keystrokes[static_cast<std::size_t>(slowest - wall.begin())].text);
    std::printf("  every keystroke, wall: median %.2f ms, slowest %.2f ms (\"%s\")   goal: at most %.0f ms each, %s\n",
                median(wall), *slowest, slowestText.c_str(), keystrokeGoalMs, verdict(*slowest, keystrokeGoalMs));
    std::printf("  every keystroke, processor: median %.2f ms, slowest %.2f ms\n", median(processor),
                *std::ranges::max_element(processor));
}

// The bundled dictionary's entries, each on lines of about 120 bytes: the
// headword, a dot leader and explanations, then an indented line of more.
// Explanations are drawn from all sections so that real words recur.
class GeneratedSection {
public:
    GeneratedSection() {
        for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
            const std::string bytes = vcl::readWholeFile(
                (std::filesystem::path(DICTIONARY_DIR) / dictionary::sectionFileName(n).data()).string(),
                vcl::kTextBoxCapacity);
            for (const dictionary::Entry& entry : dictionary::sectionEntries(bytes)) {
                headwords_.emplace_back(entry.headword);
                explanations_.push_back(joined(entry.explanation));
            }
        }
    }

    // Section `n`'s file: its first line, then entries up to the capacity.
    std::string text(std::size_t n, std::mt19937& random) const {
        std::string text(dictionary::kSections[n].expectedFirstLine);
        text += "\r\n";
        std::string entry;
        for (;;) {
            entry.clear();
            entry += pick(headwords_, random);
            entry += ' ';
            entry.append(std::uniform_int_distribution<std::size_t>(7, 32)(random), '.');
            entry += ' ';
            while (entry.size() < 110) (entry += pick(explanations_, random)) += ' ';
            entry.back() = '\r';
            entry += "\n    ";
            const std::size_t secondLine = entry.size();
            while (entry.size() - secondLine < 110) (entry += pick(explanations_, random)) += ' ';
            entry.back() = '\r';
            entry += '\n';
            if (text.size() + entry.size() > vcl::kTextBoxCapacity) break;
            text += entry;
        }
        return text;
    }

private:
    static std::string joined(std::string_view explanation) {
        std::string line;
        for (vcl::TextLines lines(explanation); const auto part = lines.next();) {
            if (!line.empty()) line += ' ';
            line += part->substr(std::min(part->find_first_not_of(" \t"), part->size()));
        }
        return line;
    }
    static const std::string& pick(const std::vector<std::string>& from, std::mt19937& random) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }

    std::vector<std::string> headwords_;
    std::vector<std::string> explanations_;
};

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 5;
    bool bundledOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) repetitions = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--bundled-only") == 0) bundledOnly = true;
        else {
            std::fprintf(stderr, "usage: %s [--repetitions N] [--bundled-only]\n", argv[0]);
            return 2;
        }
    }
    const std::filesystem::path start = std::filesystem::current_path();
    std::printf("Cores: %u. Medians of %d sessions; a session is a fresh finder's first find, then each word "
                "typed letter by letter (%zu rows listed at most).\n\n",
                std::thread::hardware_concurrency(), repetitions, kListedRows);

    std::uintmax_t bundledBytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DICTIONARY_DIR))
        if (file.path().extension() == ".Z") bundledBytes += file.file_size();
    std::printf("Bundled dictionary: 30 sections, %.1f KiB, in %s\n", static_cast<double>(bundledBytes) / 1024,
                DICTIONARY_DIR);
    std::filesystem::current_path(DICTIONARY_DIR);
    report(repetitions, 20, 5);
    printMemory(residentMiB());
    if (bundledOnly) return 0;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvarzel-bench-find-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Clock::time_point generating = Clock::now();
    std::size_t totalBytes = 0;
    std::size_t mostLines = 0;
    {
        const GeneratedSection generator;
        std::mt19937 random(1);
        for (std::size_t n = 0; n < dictionary::kSectionCount; ++n) {
            const std::string text = generator.text(n, random);
            const vcl::TextShape shape = vcl::measureText(text);
            if (!vcl::fitsTextBox(shape)) {
                std::fprintf(stderr, "generated section %zu does not fit the text box\n", n);
                return 1;
            }
            totalBytes += text.size();
            mostLines = std::max(mostLines, shape.lines);
            std::ofstream(folder / dictionary::sectionFileName(n).data(), std::ios::binary) << text;
        }
    }
    std::printf("\n30 sections at the text box's capacity: %.1f MiB in all, at most %zu lines a section "
                "(generated in %.1f s), in %s\n",
                static_cast<double>(totalBytes) / (1024 * 1024), mostLines,
                milliseconds(Clock::now() - generating) / 1000, folder.string().c_str());
    const double residentWithout = residentMiB();
    std::filesystem::current_path(folder);
    report(std::min(repetitions, 3), 0, 50);
    printMemory(residentWithout);
    std::filesystem::current_path(start);
    std::filesystem::remove_all(folder);
    return 0;
}
