// The reporter the benchmarks hand to Google Benchmark instead of its console one: it keeps each
// benchmark's time per iteration in milliseconds (the fastest repetition's, for a benchmark that
// repeats with a "min" statistic) and its counters, so the program can print its own ratio last.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace deruriro::bench {

class IterationTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The aggregates come after the repetitions they sum up, so the fastest one stays.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")) {
                const std::string& name = r.run_name.function_name;
                ms[name] = r.GetAdjustedRealTime();
                for (const auto& [counter, value] : r.counters)
                    counters[name][counter] = value.value;
            }
    }
    std::map<std::string, double> ms;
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

} // namespace deruriro::bench
