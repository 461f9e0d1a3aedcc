#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// What the benchmarks that set the library against a yardstick share: cases
// named "<phase>/ornel/<N>" and "<phase>/yardstick/<N>", run several times
// with the fastest counting, and a table of ratios at the end.

using BenchClock = std::chrono::steady_clock;

double secondsSince(BenchClock::time_point start);

// Before the application exists: the offscreen platform (unless another is
// asked for) and QStandardPaths in test mode.
void prepareWidgetBenchmarks();

// Runs the registered benchmarks in a widget application prepared as above.
int runWidgetBenchmarks(int argc, char **argv);

// A positive whole number from the environment, or fallback.
int environmentValue(const char *name, int fallback);

struct BenchPhase {
    const char *name;
    void (*ornel)(benchmark::State &, int);
    void (*yardstick)(benchmark::State &, int);
    std::vector<int> sizes;
};

// Registers both sides of every phase at each of its sizes, with the
// iterations iterationsFor(n) gives (ORNEL_BENCH_ITERATIONS overrides) and
// ORNEL_BENCH_REPETITIONS repetitions (5 by default), of which the fastest counts.
void registerAgainstYardstick(const std::vector<BenchPhase> &phases, int (*iterationsFor)(int n));

// Prints, after the usual table, each phase's fastest time against its
// yardstick's and, when asked, how each grows from one size to another.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::vector<std::string> phases);

    void ReportRuns(const std::vector<Run> &reports) override;
    void printRatios(const std::vector<int> &sizes) const;
    void printGrowth(int from, int to) const;

private:
    double time(const std::string &phase, const char *kind, int n) const;

    std::vector<std::string> m_phases;
    std::map<std::string, double> m_times;
};

#endif
