// Building a window's GUI from rc documents, adding a plug-in client and
// removing it again, each against a yardstick: the same widgets built by hand
// with plain Qt from the same parsed documents.

#include "benchdocuments.h"
#include "benchsupport.h"
#include "benchtree.h"
#include "handbuilder.h"

#include <OrnelBuilder>
#include <OrnelClient>
#include <OrnelFactory>
#include <VelActionCollection>
#include <VelMainWindow>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// The macro flips callgrind's collection state rather than setting it, so its uses must come in
// pairs. Timed pairs them through its constructor and destructor.
#define ORNEL_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
// Without the valgrind header the macro is still a valid statement, so Timed needs no condition of
// its own.
#define ORNEL_CALLGRIND_TOGGLE() ((void)0)
#endif

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace
{

// Generates the documents for a size on first use and keeps them until the process ends. Adding to
// a std::map leaves its other elements in place, so references held by a setup stay valid when
// another size is added.
const BenchDocuments &documents(int n)
{
    static std::map<int, BenchDocuments> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        it = cache.emplace(n, generateBenchDocuments(n)).first;
    }
    return it->second;
}

// About a third of an application's actions have a default shortcut; Qt
// registers each with every window the action is added to.
bool hasShortcut(int i)
{
    return i % 3 == 0;
}

// Steps through the letters first and the modifiers second: action 30 gets modifiers[1] and letter
// 4, which is Ctrl+Shift+E. The pattern repeats after 130 numbers; among the multiples of three
// that hasShortcut() picks, 0 and 390 are the first to share a sequence.
QKeySequence shortcutFor(int i)
{
    static const Qt::KeyboardModifiers modifiers[] = {Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
                                                      Qt::ControlModifier | Qt::AltModifier,
                                                      Qt::AltModifier | Qt::ShiftModifier, Qt::MetaModifier};
    return QKeySequence(QKeyCombination(modifiers[(i / 26) % 5], Qt::Key(Qt::Key_A + i % 26)));
}

// Texts and shortcuts depend on the index alone and must follow the same rule as in fillHash(),
// since sameTrees() compares the GUIs made from both.
void fillCollection(OrnelClient *client, const QStringList &names)
{
    VelActionCollection *collection = client->actionCollection();
    for (int i = 0; i < names.size(); ++i) {
        QAction *action = collection->addAction(names.at(i));
        action->setText(QStringLiteral("Action %1").arg(i));
        if (hasShortcut(i)) {
            VelActionCollection::setDefaultShortcut(action, shortcutFor(i));
        }
    }
}

// The yardstick's counterpart of fillCollection(). The owner deletes the actions; the hash and the
// optional list only point to them. Application and plug-in share one hash in HandSetup, which
// works because their names differ in the first letter.
void fillHash(QObject *owner, const QStringList &names, QHash<QString, QAction *> &hash, QList<QAction *> *list)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *action = new QAction(owner);
        action->setObjectName(names.at(i));
        action->setText(QStringLiteral("Action %1").arg(i));
        if (hasShortcut(i)) {
            action->setShortcut(shortcutFor(i));
        }
        hash.insert(names.at(i), action);
        if (list) {
            list->append(action);
        }
    }
}

// Under callgrind (bench/run --callgrind) only the timed parts are counted.
class Timed
{
public:
    // The clock is read before counting is switched on, so the toggle itself falls within the
    // measured time.
    explicit Timed(benchmark::State &state)
        : m_state(state)
        , m_start(BenchClock::now())
    {
        ORNEL_CALLGRIND_TOGGLE();
    }
    // Ending the scope ends the measurement. What is declared after a Timed in the same scope is
    // destroyed before it and counts; what is declared earlier is destroyed later and does not.
    ~Timed()
    {
        ORNEL_CALLGRIND_TOGGLE();
        m_state.SetIterationTime(secondsSince(m_start));
    }

private:
    benchmark::State &m_state;
    BenchClock::time_point m_start;
};

// A running application handles its posted events between user actions; so
// does the benchmark, between timed steps.
void flushEvents()
{
    // Outside a running event loop this call leaves deferred deletions in the queue, so the next
    // line asks for them by type. Otherwise objects given to deleteLater() would pile up over the
    // iterations.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Holds the library's side of a comparison: window, builder, factory and two clients whose actions
// are registered on construction. The members are initialised in the order of their declaration,
// which matters because the builder takes the window and the factory takes the builder.
struct OrnelSetup {
    explicit OrnelSetup(const BenchDocuments &docs)
        : input(docs)
        , window(new VelMainWindow)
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

    ~OrnelSetup() { tearDown(); }

    void addApplication()
    {
        // The text is handed over here and not in the constructor, so that a timed call starts
        // from text, as the yardstick's does with setContent().
        app->setXML(input.application);
        factory->addClient(app.get());
    }

    void addPlugin()
    {
        plugin->setXML(input.plugin);
        factory->addClient(plugin.get());
    }

    // Everything goes, as when an application quits: the factory, the window
    // with its widgets, the clients with their actions.
    void tearDown()
    {
        // The order is spelled out because the reverse order of the members would delete the
        // clients before the factory. Resetting an empty pointer does nothing, so the destructor
        // may run this again after a benchmark has called it.
        factory.reset();
        window.reset();
        plugin.reset();
        app.reset();
        builder.reset();
        flushEvents();
    }

    const BenchDocuments &input;
    std::unique_ptr<VelMainWindow> window;
    std::unique_ptr<OrnelBuilder> builder;
    std::unique_ptr<OrnelFactory> factory;
    std::unique_ptr<OrnelClient> app;
    std::unique_ptr<OrnelClient> plugin;
};

// Holds the yardstick's side: a plain window, the actions and the builder that places them. It
// offers the same steps as OrnelSetup, so that each pair of benchmarks differs only in what does
// the work.
struct HandSetup {
    explicit HandSetup(const BenchDocuments &docs)
        : input(docs)
        , owner(new QObject)
        , window(new QMainWindow)
        , builder(window.get(), actions)
    {
        fillHash(owner.get(), docs.applicationActions, actions, &applicationActions);
        fillHash(owner.get(), docs.pluginActions, actions, &pluginActions);
    }

    ~HandSetup() { tearDown(); }

    // The caller keeps the parsed document, so that where it is freed stays
    // in view of the timing.
    void buildApplication(QDomDocument &doc)
    {
        doc.setContent(input.application);
        builder.build(doc.documentElement(), applicationActions);
    }

    void addPlugin(QDomDocument &doc)
    {
        doc.setContent(input.plugin);
        builder.addPlugin(doc.documentElement(), pluginActions);
    }

    void tearDown()
    {
        // The window goes first, while the actions its widgets show still exist; the owner then
        // deletes the actions. A second call finds both pointers empty and only flushes events.
        window.reset();
        owner.reset();
        flushEvents();
    }

    const BenchDocuments &input;
    std::unique_ptr<QObject> owner;
    // Must be declared before the builder, whose constructor is given this hash. The hash is still
    // empty then and is filled in the constructor's body.
    QHash<QString, QAction *> actions;
    QList<QAction *> applicationActions;
    QList<QAction *> pluginActions;
    std::unique_ptr<QMainWindow> window;
    HandBuilder builder;
};

// Each iteration registers into a new client, so no action exists beforehand. Making the client,
// deleting it and handling the events left over stay outside the inner scope and are not timed.
void registerOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        auto client = std::make_unique<OrnelClient>();
        client->setComponentName(QStringLiteral("benchapp"), QString());
        flushEvents();
        {
            Timed timed(state);
            fillCollection(client.get(), docs.applicationActions);
        }
        client.reset();
        flushEvents();
    }
}

// Mirrors registerOrnel() with a bare QObject as owner; the hash and the list are new in each
// iteration too.
void registerHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        auto owner = std::make_unique<QObject>();
        QHash<QString, QAction *> actions;
        QList<QAction *> list;
        flushEvents();
        {
            Timed timed(state);
            fillHash(owner.get(), docs.applicationActions, actions, &list);
        }
        owner.reset();
        flushEvents();
    }
}

void buildOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        OrnelSetup s(docs);
        flushEvents();
        // Declared after the setup, so it is destroyed first: the time ends when addApplication()
        // returns and leaves out the teardown in the setup's destructor.
        Timed timed(state);
        s.addApplication();
    }
}

void buildHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        HandSetup s(docs);
        flushEvents();
        Timed timed(state);
        // Declared after the timer, so the document goes out of scope while the clock still runs.
        QDomDocument doc;
        s.buildApplication(doc);
    }
}

// One application GUI serves all iterations. The plug-in is added under the clock and removed
// after it, so each iteration starts from a GUI without the plug-in.
void addOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    OrnelSetup s(docs);
    s.addApplication();
    for (auto _ : state) {
        flushEvents();
        {
            Timed timed(state);
            s.addPlugin();
        }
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
    // The application's document stays alive for the whole benchmark, so releasing it is in no
    // iteration's time.
    s.buildApplication(appDoc);
    for (auto _ : state) {
        flushEvents();
        {
            Timed timed(state);
            QDomDocument doc;
            s.addPlugin(doc);
        }
        s.builder.removePlugin(s.pluginActions);
    }
}

// The reverse of addOrnel(): adding the plug-in is preparation here, and only its removal is
// timed. Events posted by adding are handled before the clock starts, so they are not charged to
// the removal.
void removeOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    OrnelSetup s(docs);
    s.addApplication();
    for (auto _ : state) {
        s.addPlugin();
        flushEvents();
        {
            Timed timed(state);
            s.factory->removeClient(s.plugin.get());
        }
        flushEvents();
    }
}

void removeHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    HandSetup s(docs);
    QDomDocument appDoc;
    s.buildApplication(appDoc);
    for (auto _ : state) {
        // Lives in the loop's outer scope, so it is freed after the timed block has ended.
        QDomDocument doc;
        s.addPlugin(doc);
        flushEvents();
        {
            Timed timed(state);
            s.builder.removePlugin(s.pluginActions);
        }
        flushEvents();
    }
}

void teardownOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        OrnelSetup s(docs);
        s.addApplication();
        s.addPlugin();
        flushEvents();
        Timed timed(state);
        // Runs under the clock, including the events it flushes at its end. The setup's destructor
        // calls it again afterwards, untimed, with nothing left to delete.
        s.tearDown();
    }
}

void teardownHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        HandSetup s(docs);
        QDomDocument appDoc;
        s.buildApplication(appDoc);
        QDomDocument pluginDoc;
        s.addPlugin(pluginDoc);
        flushEvents();
        // Declared last, so the clock stops before the two documents and the setup go out of
        // scope.
        Timed timed(state);
        s.tearDown();
    }
}

// From nothing to a painted window: actions registered, documents merged,
// widgets built, shown and painted once.
void showAndPaint(QMainWindow *window)
{
    window->show();
    // Lets the events that follow from showing the window run first; repaint() then paints at once
    // instead of posting a request.
    QCoreApplication::processEvents();
    window->repaint();
}

void startupOrnel(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        flushEvents();
        // The clock has to start before the setup exists and stop before it is destroyed. A plain
        // local declared here would be destroyed last and would count the teardown as well, so the
        // optional is reset by hand.
        std::optional<Timed> timed(std::in_place, state);
        OrnelSetup s(docs);
        s.addApplication();
        showAndPaint(s.window.get());
        timed.reset();
    }
}

void startupHand(benchmark::State &state, int n)
{
    const BenchDocuments &docs = documents(n);
    for (auto _ : state) {
        flushEvents();
        // Started ahead of the setup as in startupOrnel(), so that making the actions and the
        // window counts on this side too.
        std::optional<Timed> timed(std::in_place, state);
        HandSetup s(docs);
        QDomDocument doc;
        s.buildApplication(doc);
        showAndPaint(s.window.get());
        timed.reset();
    }
}

// Both sides must build the same GUI, with and without the plug-in, and be
// rid of the plug-in completely again.
bool sameTrees(int n)
{
    const BenchDocuments &docs = documents(n);
    OrnelSetup ornel(docs);
    HandSetup hand(docs);
    ornel.addApplication();
    QDomDocument appDoc;
    hand.buildApplication(appDoc);
    // Compares the current state of both windows as text. On a difference it writes both trees to
    // the temporary directory; the file names hold only the size and the side, so a later stage
    // that differs replaces the files of an earlier one.
    const auto compare = [&](const char *what) {
        const QString ours = widgetTree(ornel.window.get());
        const QString theirs = widgetTree(hand.window.get());
        if (ours == theirs) {
            return true;
        }
        const QString base = QDir::temp().filePath(QStringLiteral("ornel-bench-tree-%1-").arg(n));
        for (const auto &[side, text] : {std::pair{"library", &ours}, std::pair{"yardstick", &theirs}}) {
            QFile file(base + QLatin1String(side) + QStringLiteral(".txt"));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(text->toUtf8());
            }
        }
        std::fprintf(stderr, "N=%d, %s: the library and the yardstick built different GUIs (see %s*.txt)\n", n, what,
                     qPrintable(base));
        return false;
    };
    bool same = compare("application");
    ornel.addPlugin();
    QDomDocument pluginDoc;
    hand.addPlugin(pluginDoc);
    // The comparison stands to the left of &&, so it runs and reports even when an earlier stage
    // has already failed.
    same = compare("with the plug-in") && same;
    ornel.factory->removeClient(ornel.plugin.get());
    hand.builder.removePlugin(hand.pluginActions);
    same = compare("plug-in removed") && same;
    return same;
}

// Peak memory of one process that builds the GUI of n actions with the
// plug-in (bench/run --memory starts one process per side).
int reportPeakMemory(const char *side, int n)
{
    const BenchDocuments &docs = documents(n);
    const bool ours = std::strcmp(side, "ornel") == 0;
    std::optional<OrnelSetup> ornel;
    std::optional<HandSetup> hand;
    QDomDocument appDoc;
    QDomDocument pluginDoc;
    if (ours) {
        ornel.emplace(docs);
        ornel->addApplication();
        ornel->addPlugin();
        showAndPaint(ornel->window.get());
    } else {
        hand.emplace(docs);
        hand->buildApplication(appDoc);
        hand->addPlugin(pluginDoc);
        showAndPaint(hand->window.get());
    }
    flushEvents();
    struct rusage usage {
    };
    // ru_maxrss is the highest resident size the process has reached so far, counted in KiB on
    // Linux, so it also covers generating the documents.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %s %d: %ld KiB\n", side, n, usage.ru_maxrss);
    return 0;
}

// Fewer rounds for larger sizes keep the run short: 100 gives 40 iterations, 1000 gives 10 and
// 10000 gives 2. The startup size of 50 also gets 40.
int iterationsFor(int n)
{
    return n <= 100 ? 40 : n <= 1000 ? 10 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    prepareWidgetBenchmarks();
    QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=false\ntam.ornel.info=false"));

    // Removes the benchmark library's own flags from argv, so the loop below sees only what is
    // left.
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benchapp"));

    // --memory=ornel|yardstick [N]: peak memory of one side, in a process of its own.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--memory=")) {
            // "--memory=yardstick 1000" measures 1000 actions. A missing number, or one that
            // atoi() reads as zero or less, falls back to 10000.
            const int n = i + 1 < argc ? std::atoi(argv[i + 1]) : 10000;
            // The 9 skips the characters of "--memory=". Returning here comes before sameTrees(),
            // which would build both sides in this process and spoil the peak.
            return reportPeakMemory(arg.constData() + 9, n > 0 ? n : 10000);
        }
    }

    const std::vector<int> sizes = {100, 1000, 10000};
    // Times are worth comparing only if both sides build the same GUI, so a mismatch ends the
    // program before anything is measured. The check also fills the document cache for these
    // sizes.
    for (int n : sizes) {
        if (!sameTrees(n)) {
            return 1;
        }
    }

    // bench/run --callgrind counts instructions where wall times are noisy.
    registerAgainstYardstick({{"register", registerOrnel, registerHand, sizes},
                              {"build", buildOrnel, buildHand, sizes},
                              {"add", addOrnel, addHand, sizes},
                              {"remove", removeOrnel, removeHand, sizes},
                              {"teardown", teardownOrnel, teardownHand, sizes},
                              {"startup", startupOrnel, startupHand, {50}}},
                             iterationsFor);

    RatioReporter reporter({"register", "build", "add", "remove", "teardown", "startup"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(sizes);
    reporter.printGrowth(1000, 10000);
    benchmark::Shutdown();
    return 0;
}
