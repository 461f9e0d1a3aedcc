/*
 * Registers benchmarks in pairs, collects their times and prints how the two sides of a pair
 * compare. registerAgainstYardstick() builds each name from phase, side and size, and
 * RatioReporter stores times under the same names, so the two have to agree on that format. The
 * print methods read only what ReportRuns() has stored and therefore belong after the run.
 */
#include "benchsupport.h"

#include <QApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

double secondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

void prepareWidgetBenchmarks()
{
    // Qt reads this variable while constructing the application, so it has to be set before that;
    // a variable set to an empty string counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
}

int runWidgetBenchmarks(int argc, char **argv)
{
    prepareWidgetBenchmarks();
    // Takes the benchmark flags out of argc and argv before QApplication parses what is left.
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int environmentValue(const char *name, int fallback)
{
    // Gives 0 for an unset or non-numeric variable, so these fall back just as zero and negative
    // values do: "abc" or "-3" with a fallback of 5 gives 5.
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

void registerAgainstYardstick(const std::vector<BenchPhase> &phases, int (*iterationsFor)(int n))
{
    // Wall times on a shared machine are noisy: each case runs several times
    // and the fastest counts.
    const int repetitions = environmentValue("ORNEL_BENCH_REPETITIONS", 5);
    for (const BenchPhase &phase : phases) {
        for (int n : phase.sizes) {
            const int iterations = environmentValue("ORNEL_BENCH_ITERATIONS", iterationsFor(n));
            for (const bool ours : {true, false}) {
                const std::string name =
                    std::string(phase.name) + (ours ? "/ornel/" : "/yardstick/") + std::to_string(n);
                // Manual time means that the phase function itself has to report the time of each
                // iteration. The fixed iteration count keeps the benchmark library from choosing
                // one of its own.
                auto *bench = benchmark::RegisterBenchmark(name.c_str(), ours ? phase.ornel : phase.yardstick, n)
                                  ->UseManualTime()
                                  ->Iterations(iterations)
                                  ->Unit(benchmark::kMillisecond);
                // A single run needs no aggregates; ReportRuns() then takes the time of the plain
                // iteration run instead.
                if (repetitions > 1) {
                    bench->Repetitions(repetitions)
                        ->ComputeStatistics("min",
                                            [](const std::vector<double> &v) {
                                                return *std::min_element(v.begin(), v.end());
                                            })
                        ->ReportAggregatesOnly(true);
                }
            }
        }
    }
}

RatioReporter::RatioReporter(std::vector<std::string> phases)
    : m_phases(std::move(phases))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run &run : reports) {
        if (run.error_occurred) {
            continue;
        }
        // The bare registered name, without the suffixes for iterations or repetitions, which is
        // the key time() looks up.
        const std::string name = run.run_name.function_name;
        const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
        // A "min" aggregate overwrites whatever is stored, while a plain run only fills an empty
        // place.
        if (fastest || (run.run_type == Run::RT_Iteration && !m_times.count(name))) {
            m_times[name] = run.GetAdjustedRealTime();
        }
    }
}

void RatioReporter::printRatios(const std::vector<int> &sizes) const
{
    std::printf("\nfastest of the repetitions\n%-9s %7s %12s %14s %7s\n", "phase", "N", "ornel [ms]", "yardstick [ms]",
                "ratio");
    for (const std::string &phase : m_phases) {
        for (int n : sizes) {
            const double ours = time(phase, "ornel", n);
            const double hand = time(phase, "yardstick", n);
            // time() gives 0 for a case that did not run, for instance one filtered out, and its
            // row is left out. With 12 ms against 8 ms the ratio is 1.50.
            if (ours > 0 && hand > 0) {
                std::printf("%-9s %7d %12.3f %14.3f %7.2f\n", phase.c_str(), n, ours, hand, ours / hand);
            }
        }
    }
}

void RatioReporter::printGrowth(int from, int to) const
{
    std::printf("\ngrowth from %d to %d actions\n", from, to);
    for (const std::string &phase : m_phases) {
        // Each side is compared with itself: 2 ms at the smaller size and 20 ms at the larger
        // print as 10.0x.
        const double ours = time(phase, "ornel", to) / time(phase, "ornel", from);
        const double hand = time(phase, "yardstick", to) / time(phase, "yardstick", from);
        if (ours > 0 && hand > 0) {
            std::printf("%-9s ornel %6.1fx  yardstick %6.1fx\n", phase.c_str(), ours, hand);
        }
    }
}

double RatioReporter::time(const std::string &phase, const char *kind, int n) const
{
    const auto it = m_times.find(phase + '/' + kind + '/' + std::to_string(n));
    return it == m_times.end() ? 0.0 : it->second;
}
