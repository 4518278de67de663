// The reporter the benchmarks hand to Google Benchmark instead of its console one: it keeps each
// benchmark's time per iteration in milliseconds (the fastest repetition's, for a benchmark that
// repeats with a "min" statistic), every repetition's time and its counters, so the program can
// print the fastest with the spread beside it and its own ratio last.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace deruriro::bench {

// The repetitions of one measure: the fastest is the figure (other work on the machine only ever
// adds time); how far the others lie from it says whether the figure holds.
struct Spread {
    int runs = 0;
    double fastest = 0;
    double median = 0;
    double slowest = 0;
    double percent() const { return fastest > 0 ? (slowest - fastest) / fastest * 100 : 0; }
};

inline Spread spreadOf(std::vector<double> times)
{
    Spread s;
    if (times.empty())
        return s;
    std::sort(times.begin(), times.end());
    s.runs = int(times.size());
    s.fastest = times.front();
    s.slowest = times.back();
    s.median = times[times.size() / 2];
    return s;
}

// "12.3 ms (fastest of 7; median 12.5, slowest 13.0: spread 5.7%)"
inline std::string describe(const Spread& s)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.1f ms (fastest of %d; median %.1f, slowest %.1f: spread %.1f%%)", s.fastest,
                  s.runs, s.median, s.slowest, s.percent());
    return text;
}

class IterationTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The aggregates come after the repetitions they sum up, so the fastest one stays.
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration)
                times[name].push_back(r.GetAdjustedRealTime());
            if (r.run_type == Run::RT_Iteration || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")) {
                ms[name] = r.GetAdjustedRealTime();
                for (const auto& [counter, value] : r.counters)
                    counters[name][counter] = value.value;
            }
        }
    }
    Spread spread(const std::string& name) const
    {
        const auto it = times.find(name);
        return it == times.end() ? Spread{} : spreadOf(it->second);
    }
    std::map<std::string, double> ms;
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::map<std::string, double>> counters;
};

// A benchmark run once per repetition whose fastest repetition is kept (the "min" aggregate the
// reporter above reads), in milliseconds of real time: other work on the machine only ever adds
// time.
inline double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline void registerFastestOf(const char* name, void (*run)(benchmark::State&), int repetitions)
{
    benchmark::RegisterBenchmark(name, run)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", fastest)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Runs the registered benchmarks with their repetitions interleaved in random order, so a change
// of the machine's load meets both sides of a ratio alike instead of one side's whole series.
inline void runInterleaved(int argc, char** argv, IterationTimes& collector)
{
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&collector);
}

} // namespace deruriro::bench
