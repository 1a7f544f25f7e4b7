// Side-by-side benchmark runs for a shared, noisy machine: every benchmark is
// repeated, the repetitions of all benchmarks run interleaved in random order
// so that a disturbance hits them alike, and each one's median time (and
// counters) is kept for the ratios that the goals are stated in. The time is
// the process's CPU time: unlike the wall clock it does not count the time
// other programs on the machine held the processor.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool only = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || only) && !run.error_occurred) {
                seconds_[nameOf(run)] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters) counters_[nameOf(run) + "." + counter] = value;
            }
        }
    }

    // Median seconds per iteration of the benchmark "Function"; 0 when it did not run.
    double medianSeconds(const std::string& function) const {
        const auto found = seconds_.find(function);
        return found == seconds_.end() ? 0 : found->second;
    }
    // Median over the repetitions of a counter of "Function/arg"; 0 when it did not run.
    double medianCounter(const std::string& function, std::int64_t arg, const std::string& counter) const {
        const auto found = counters_.find(nameWithArg(function, arg) + "." + counter);
        return found == counters_.end() ? 0 : found->second.value;
    }

private:
    static std::string nameWithArg(const std::string& function, std::int64_t arg) {
        std::string name = function;
        name += '/';
        name += std::to_string(arg);
        return name;
    }
    static std::string nameOf(const Run& run) {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
    }

    std::map<std::string, double> seconds_;
    std::map<std::string, benchmark::Counter> counters_;
};

// Runs the registered benchmarks with `repetitions` interleaved repetitions
// each, unless the command line says otherwise, and reports their medians.
//
// Memory the process frees stays with it for reuse, so that the benchmarks
// write to memory already mapped, as a long-running program mostly does:
// where a page fault costs microseconds (as on the virtual machines these
// figures were taken on), mapping fresh memory would otherwise outweigh the
// code measured and depend on what ran before. --fresh-memory keeps the C
// library's own policy instead.
inline void runSideBySide(int argc, char** argv, int repetitions, SideBySideReporter& reporter) {
    std::vector<std::string> flags = {argv[0], "--benchmark_repetitions=" + std::to_string(repetitions),
                                      "--benchmark_enable_random_interleaving=true"};
    bool freshMemory = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--fresh-memory") freshMemory = true;
        else flags.emplace_back(argv[i]);
    }
    if (!freshMemory) {
        ::mallopt(M_MMAP_MAX, 0);
        ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    std::printf("Allocator: %s\n", freshMemory ? "the C library's policy (--fresh-memory)" : "freed memory kept");
    std::vector<char*> arguments;
    for (std::string& flag : flags) arguments.push_back(flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

inline const char* verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace bench
