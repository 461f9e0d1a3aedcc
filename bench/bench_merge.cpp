// Building a window's GUI from rc documents, adding a plug-in client and
// removing it again, each against a yardstick: the same widgets built by hand
// with plain Qt from the same parsed documents.

#include "benchdocuments.h"
#include "handbuilder.h"

#include <OrnelBuilder>
#include <OrnelClient>
#include <OrnelFactory>
#include <VelActionCollection>
#include <VelMainWindow>

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace
{

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const BenchDocuments &documents(int n)
{
    static std::map<int, BenchDocuments> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        it = cache.emplace(n, generateBenchDocuments(n)).first;
    }
    return it->second;
}

// Applications set a few default shortcuts; Qt registers them with every
// window the actions are added to.
void decorate(QAction *action, int i)
{
    action->setText(QStringLiteral("Action %1").arg(i));
}

QKeySequence shortcutFor(int i)
{
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(Qt::Key_A + (i / 100) % 26));
}

void fillCollection(OrnelClient *client, const QStringList &names)
{
    VelActionCollection *collection = client->actionCollection();
    for (int i = 0; i < names.size(); ++i) {
        QAction *action = collection->addAction(names.at(i));
        decorate(action, i);
        if (i % 100 == 0) {
            VelActionCollection::setDefaultShortcut(action, shortcutFor(i));
        }
    }
}

void fillHash(QObject *owner, const QStringList &names, QHash<QString, QAction *> &hash, QList<QAction *> *list)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *action = new QAction(owner);
        action->setObjectName(names.at(i));
        decorate(action, i);
        if (i % 100 == 0) {
            action->setShortcut(shortcutFor(i));
        }
        hash.insert(names.at(i), action);
        if (list) {
            list->append(action);
        }
    }
}

// A running application handles its posted events between user actions; so
// does the benchmark, between timed steps.
void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct OrnelSetup {
    explicit OrnelSetup(const BenchDocuments &docs)
        : window(new VelMainWindow)
        , builder(new OrnelBuilder(window.get()))
        , factory(new OrnelFactory(builder.get(), nullptr))
        , app(new OrnelClient)
        , plugin(new OrnelClient)
    {
        app->setComponentName(QStringLiteral("benchapp"), QString());
        plugin->setComponentName(QStringLiteral("benchplugin"), QString());
        fillCollection(app.get(), docs.applicationActions);
        fillCollection(plugin.get(), docs.pluginActions);
    }

    ~OrnelSetup()
    {
        factory.reset();
        window.reset();
        flushEvents();
    }

    std::unique_ptr<VelMainWindow> window;
    std::unique_ptr<OrnelBuilder> builder;
    std::unique_ptr<OrnelFactory> factory;
    std::unique_ptr<OrnelClient> app;
    std::unique_ptr<OrnelClient> plugin;
};

struct HandSetup {
    explicit HandSetup(const BenchDocuments &docs)
        : window(new QMainWindow)
        , builder(window.get(), actions)
    {
        fillHash(&owner, docs.applicationActions, actions, &applicationActions);
        fillHash(&owner, docs.pluginActions, actions, &pluginActions);
    }

    ~HandSetup()
    {
        window.reset();
        flushEvents();
    }

    QObject owner;
    QHash<QString, QAction *> actions;
    QList<QAction *> applicationActions;
    QList<QAction *> pluginActions;
    std::unique_ptr<QMainWindow> window;
    HandBuilder builder;
};

QDomElement parsed(const QString &text, QDomDocument &doc)
{
    doc.setContent(text);
    return doc.documentElement();
}

void buildOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        OrnelSetup s(docs);
        flushEvents();
        const auto start = Clock::now();
        s.app->setXML(docs.application);
        s.factory->addClient(s.app.get());
        state.SetIterationTime(secondsSince(start));
    }
}

void buildHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        HandSetup s(docs);
        flushEvents();
        const auto start = Clock::now();
        QDomDocument doc;
        s.builder.build(parsed(docs.application, doc), s.applicationActions);
        state.SetIterationTime(secondsSince(start));
    }
}

void addOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    OrnelSetup s(docs);
    s.app->setXML(docs.application);
    s.factory->addClient(s.app.get());
    for (auto _ : state) {
        flushEvents();
        const auto start = Clock::now();
        s.plugin->setXML(docs.plugin);
        s.factory->addClient(s.plugin.get());
        state.SetIterationTime(secondsSince(start));
        s.factory->removeClient(s.plugin.get());
        // The yardstick frees its documents outside the timed part too.
        s.plugin->setDOMDocument(QDomDocument());
    }
}

void addHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    HandSetup s(docs);
    QDomDocument appDoc;
    s.builder.build(parsed(docs.application, appDoc), s.applicationActions);
    for (auto _ : state) {
        flushEvents();
        const auto start = Clock::now();
        QDomDocument doc;
        s.builder.addPlugin(parsed(docs.plugin, doc), s.pluginActions);
        state.SetIterationTime(secondsSince(start));
        s.builder.removePlugin(s.pluginActions);
    }
}

void removeOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    OrnelSetup s(docs);
    s.app->setXML(docs.application);
    s.factory->addClient(s.app.get());
    for (auto _ : state) {
        s.plugin->setXML(docs.plugin);
        s.factory->addClient(s.plugin.get());
        flushEvents();
        const auto start = Clock::now();
        s.factory->removeClient(s.plugin.get());
        state.SetIterationTime(secondsSince(start));
        flushEvents();
    }
}

void removeHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    HandSetup s(docs);
    QDomDocument appDoc;
    s.builder.build(parsed(docs.application, appDoc), s.applicationActions);
    for (auto _ : state) {
        QDomDocument doc;
        s.builder.addPlugin(parsed(docs.plugin, doc), s.pluginActions);
        flushEvents();
        const auto start = Clock::now();
        s.builder.removePlugin(s.pluginActions);
        state.SetIterationTime(secondsSince(start));
        flushEvents();
    }
}

// Prints, after the usual table, each phase's time against its yardstick and
// how each grows from 1,000 to 10,000 actions.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void printRatios(const std::vector<int> &sizes) const
    {
        std::printf("\n%-8s %7s %12s %14s %7s\n", "phase", "N", "ornel [ms]", "yardstick [ms]", "ratio");
        for (const char *phase : {"build", "add", "remove"}) {
            for (int n : sizes) {
                const double ours = time(phase, "ornel", n);
                const double hand = time(phase, "yardstick", n);
                if (ours > 0 && hand > 0) {
                    std::printf("%-8s %7d %12.3f %14.3f %7.2f\n", phase, n, ours, hand, ours / hand);
                }
            }
        }
        std::printf("\ngrowth from 1000 to 10000 actions\n");
        for (const char *phase : {"build", "add", "remove"}) {
            const double ours = time(phase, "ornel", 10000) / time(phase, "ornel", 1000);
            const double hand = time(phase, "yardstick", 10000) / time(phase, "yardstick", 1000);
            if (ours > 0 && hand > 0) {
                std::printf("%-8s ornel %6.1fx  yardstick %6.1fx\n", phase, ours, hand);
            }
        }
    }

private:
    double time(const char *phase, const char *kind, int n) const
    {
        const auto it = times.find(std::string(phase) + '/' + kind + '/' + std::to_string(n));
        return it == times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=false\ntam.ornel.info=false"));

    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benchapp"));

    const std::vector<int> sizes = {100, 1000, 10000};
    const struct {
        const char *phase;
        void (*ornel)(benchmark::State &, int);
        void (*hand)(benchmark::State &, int);
    } phases[] = {
        {"build", buildOrnel, buildHand},
        {"add", addOrnel, addHand},
        {"remove", removeOrnel, removeHand},
    };
    for (const auto &phase : phases) {
        for (int n : sizes) {
            const int iterations = qEnvironmentVariableIntValue("ORNEL_BENCH_ITERATIONS") ? qEnvironmentVariableIntValue("ORNEL_BENCH_ITERATIONS") : n <= 100 ? 200 : n <= 1000 ? 30 : 5;
            for (const bool ours : {true, false}) {
                const std::string name = std::string(phase.phase) + (ours ? "/ornel/" : "/yardstick/") + std::to_string(n);
                benchmark::RegisterBenchmark(name.c_str(), ours ? phase.ornel : phase.hand, n)
                    ->UseManualTime()
                    ->Iterations(iterations)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(sizes);
    benchmark::Shutdown();
    return 0;
}
