// The reporter the benchmarks hand to Google Benchmark instead of its console one: it keeps each
// benchmark's time per iteration, in milliseconds, so the program can print its own ratio last.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace deruriro::bench {

class IterationTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                ms[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> ms;
};

} // namespace deruriro::bench
