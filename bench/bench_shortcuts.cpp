// The shortcuts dialog for many actions: opening it until it is shown,
// typing a three-letter filter and restoring every default, each against a
// yardstick: a plain QTreeWidget with the same rows, filled and filtered by
// hand.

#include "benchsupport.h"

#include <VelActionCategory>
#include <VelActionCollection>
#include <VelLocalizedString>
#include <VelShortcutsDialog>
#include <VelShortcutsEditor>
#include <VelTreeWidgetSearchLine>

#include <QAction>
#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace
{

// Each collection gets n / collectionCount actions and a remainder is dropped, so sizes should be
// multiples of ten: 500 gives 50 per collection, 5000 gives 500.
constexpr int collectionCount = 10;
// The text of the search line after each of three keys, not three separate searches.
const char *const filter[] = {"s", "sa", "sav"};

// What a user waits for: posted events, zero timers, layout and painting.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Deferred deletions are asked for by type because, outside a running event loop, the calls
    // above leave them posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two words and the number: 27 gives "&Save Close 27". The number makes each text unique, which
// restoreHand() relies on when it finds rows by their text.
QString actionText(int i)
{
    static const char *const words[] = {"Open",  "Save", "Close", "Print", "Find",   "Replace", "Copy",
                                        "Paste", "Undo", "Redo",  "Zoom",  "Select", "Insert"};
    return QStringLiteral("&%1 %2 %3").arg(QLatin1String(words[i % 13]), QLatin1String(words[(i / 13) % 13])).arg(i);
}

// Builds a sequence of two key strokes: 30 gives Ctrl+Alt+E, then B. The sequences repeat after 26
// * 26 = 676 numbers.
QKeySequence shortcutFor(int i)
{
    return QKeySequence(QKeyCombination(Qt::CTRL | Qt::ALT, Qt::Key(Qt::Key_A + i % 26)),
                        QKeyCombination(Qt::Key(Qt::Key_A + (i / 26) % 26)));
}

// Ten collections with n actions in all; a third of each collection's
// actions sit in one of two categories, every fifth action has a default
// shortcut.
struct Actions {
    explicit Actions(int n)
    {
        for (int c = 0; c < collectionCount; ++c) {
            auto collection = std::make_unique<VelActionCollection>(nullptr, QStringLiteral("component%1").arg(c));
            collection->setComponentDisplayName(QStringLiteral("Component %1").arg(c));
            // The collection is the parent of both categories, so it deletes them, and fillTree()
            // can find them among its direct children.
            VelActionCategory *categories[] = {new VelActionCategory(QStringLiteral("Edit"), collection.get()),
                                               new VelActionCategory(QStringLiteral("View"), collection.get())};
            for (int i = 0; i < n / collectionCount; ++i) {
                // Numbers run on across the collections, so names and texts stay unique: with 500
                // actions, entry 7 of collection 3 is number 157.
                const int number = c * (n / collectionCount) + i;
                QAction *action = collection->addAction(QStringLiteral("action_%1").arg(number));
                action->setText(actionText(number));
                if (number % 5 == 0) {
                    VelActionCollection::setDefaultShortcut(action, shortcutFor(number));
                }
                if (i % 3 == 0) {
                    // The entries 0, 3, 6 and 9 go to "Edit", "View", "Edit" and "View" in turn;
                    // the entries between them stay without a category.
                    categories[(i / 3) % 2]->addAction(action);
                }
            }
            collections.push_back(std::move(collection));
        }
    }

    std::vector<std::unique_ptr<VelActionCollection>> collections;
};

// Made once per size; emptied before the application object goes.
std::map<int, std::unique_ptr<Actions>> &actionCache()
{
    static std::map<int, std::unique_ptr<Actions>> cache;
    return cache;
}

const Actions &actions(int n)
{
    // Looking up a new size inserts an empty pointer, which the next lines fill. The benchmarks
    // share the result, so changes that one makes to shortcuts are seen by those that run later.
    auto &entry = actionCache()[n];
    if (!entry) {
        entry = std::make_unique<Actions>(n);
    }
    return *entry;
}

// The caller owns the dialog, while the collections stay with the cache. The final settle() is
// part of the opening, so a timed call includes layout and painting.
std::unique_ptr<VelShortcutsDialog> openDialog(const Actions &all)
{
    auto dialog = std::make_unique<VelShortcutsDialog>();
    for (const auto &collection : all.collections) {
        dialog->addCollection(collection.get());
    }
    dialog->show();
    settle();
    return dialog;
}

// The yardstick: the same rows, titles and shortcut texts in a plain tree.
std::unique_ptr<QTreeWidget> fillTree(const Actions &all)
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setColumnCount(3);
    tree->setHeaderLabels({QStringLiteral("Action"), QStringLiteral("Shortcut"), QStringLiteral("Alternate")});
    tree->setAlternatingRowColors(true);
    for (const auto &collection : all.collections) {
        auto *component = new QTreeWidgetItem(tree.get(), {collection->componentDisplayName()});
        component->setExpanded(true);
        // Maps an action to the row of its category. Actions without a category are missing here
        // and fall back to the component's row in the lookup below.
        QHash<QAction *, QTreeWidgetItem *> parents;
        const auto categories = collection->findChildren<VelActionCategory *>(QString(), Qt::FindDirectChildrenOnly);
        for (VelActionCategory *category : categories) {
            auto *row = new QTreeWidgetItem(component, {category->text()});
            row->setExpanded(true);
            for (QAction *action : category->actions()) {
                parents.insert(action, row);
            }
        }
        // Rows are gathered per parent and added in one call each, instead of one insertion into
        // the tree per action.
        QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> rows;
        for (QAction *action : collection->actions()) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            // value() returns an empty sequence for an index that does not exist, so an action
            // with one shortcut or none gets empty cells.
            auto *row = new QTreeWidgetItem({VelLocalizedString::removeAcceleratorMarker(action->text()),
                                             shortcuts.value(0).toString(QKeySequence::NativeText),
                                             shortcuts.value(1).toString(QKeySequence::NativeText)});
            rows[parents.value(action, component)].append(row);
        }
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            it.key()->addChildren(it.value());
        }
    }
    // Sorting comes after filling; with sorting switched on earlier, the tree would have to keep
    // its order through each insertion.
    tree->sortItems(0, Qt::AscendingOrder);
    tree->setSortingEnabled(true);
    tree->resize(600, 480);
    tree->show();
    for (int column = 0; column < tree->columnCount(); ++column) {
        tree->resizeColumnToContents(column);
    }
    settle();
    return tree;
}

// Hides the rows that do not hold the text, keeping parents of rows that do.
bool filterByHand(QTreeWidgetItem *item, const QString &text)
{
    bool shown = false;
    for (int column = 0; column < item->columnCount() && !shown; ++column) {
        shown = item->text(column).contains(text, Qt::CaseInsensitive);
    }
    for (int i = 0; i < item->childCount(); ++i) {
        // The recursive call stands to the left of ||, so each child is visited even after a
        // match; otherwise later children would keep their old state.
        shown = filterByHand(item->child(i), text) || shown;
    }
    // The two values are equal exactly when the row is in the wrong state, such as hidden but to
    // be shown. Rows already right are left alone, which saves needless work in the view.
    if (item->isHidden() == shown) {
        item->setHidden(!shown);
    }
    return shown;
}

void openOrnel(benchmark::State &state, int n)
{
    const Actions &all = actions(n);
    for (auto _ : state) {
        // Clears what the previous round or the setup left in the event queue before the clock
        // starts.
        settle();
        const auto start = BenchClock::now();
        auto dialog = openDialog(all);
        state.SetIterationTime(secondsSince(start));
        // Closing comes after the time has been taken, so only opening is measured.
        dialog.reset();
        settle();
    }
}

void openHand(benchmark::State &state, int n)
{
    const Actions &all = actions(n);
    for (auto _ : state) {
        settle();
        const auto start = BenchClock::now();
        auto tree = fillTree(all);
        state.SetIterationTime(secondsSince(start));
        tree.reset();
        settle();
    }
}

// The dialog is opened once, outside the timing. Each iteration types the three steps and settles
// after each, so every letter is followed by its own update, as when a user types slowly.
void filterOrnel(benchmark::State &state, int n)
{
    auto dialog = openDialog(actions(n));
    auto *line = dialog->findChild<VelTreeWidgetSearchLine *>();
    for (auto _ : state) {
        settle();
        const auto start = BenchClock::now();
        for (const char *typed : filter) {
            line->setText(QLatin1String(typed));
            settle();
        }
        state.SetIterationTime(secondsSince(start));
        // Empties the line for the next round; the settle() at the start of the loop handles what
        // follows from it, untimed.
        line->clear();
    }
}

void filterHand(benchmark::State &state, int n)
{
    auto tree = fillTree(actions(n));
    const auto filterAll = [&tree](const QString &text) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            filterByHand(tree->topLevelItem(i), text);
        }
    };
    for (auto _ : state) {
        settle();
        const auto start = BenchClock::now();
        for (const char *typed : filter) {
            filterAll(QLatin1String(typed));
            settle();
        }
        state.SetIterationTime(secondsSince(start));
        // Shows the rows again outside the timed part, so each round starts from the unfiltered
        // tree.
        filterAll(QString());
    }
}

// Every action given another shortcut, as after a scheme or an import.
void scramble(const Actions &all)
{
    int i = 1;
    for (const auto &collection : all.collections) {
        for (QAction *action : collection->actions()) {
            action->setShortcut(shortcutFor(i++ * 7));
        }
    }
}

// Scrambling is repeated before each timed call, since after one restore there would be nothing
// left to change.
void restoreOrnel(benchmark::State &state, int n)
{
    const Actions &all = actions(n);
    auto dialog = openDialog(all);
    auto *editor = dialog->findChild<VelShortcutsEditor *>();
    for (auto _ : state) {
        scramble(all);
        settle();
        const auto start = BenchClock::now();
        editor->allDefault();
        settle();
        state.SetIterationTime(secondsSince(start));
    }
    editor->save();
}

void restoreHand(benchmark::State &state, int n)
{
    const Actions &all = actions(n);
    auto tree = fillTree(all);
    // rows in the order of the actions, as the editor finds them
    std::vector<std::pair<QAction *, QTreeWidgetItem *>> rows;
    for (const auto &collection : all.collections) {
        for (QAction *action : collection->actions()) {
            rows.emplace_back(action, nullptr);
        }
    }
    // Visits only rows without children, which leaves out components and categories and keeps the
    // action rows.
    QTreeWidgetItemIterator it(tree.get(), QTreeWidgetItemIterator::NoChildren);
    QHash<QString, QTreeWidgetItem *> byName;
    for (; *it; ++it) {
        byName.insert((*it)->text(0), *it);
    }
    for (auto &row : rows) {
        // The marker has to be removed just as in fillTree(), or the lookup would miss and leave a
        // null row that the loops below dereference.
        row.second = byName.value(VelLocalizedString::removeAcceleratorMarker(row.first->text()));
    }
    for (auto _ : state) {
        scramble(all);
        // the tree shows what the actions hold, as the editor's rows do
        for (const auto &[action, item] : rows) {
            item->setText(1, action->shortcuts().value(0).toString(QKeySequence::NativeText));
            item->setText(2, action->shortcuts().value(1).toString(QKeySequence::NativeText));
        }
        settle();
        const auto start = BenchClock::now();
        for (const auto &[action, item] : rows) {
            const QList<QKeySequence> defaults = VelActionCollection::defaultShortcuts(action);
            // Compares first, as actions that already hold their defaults need neither a new
            // shortcut nor new cell texts.
            if (action->shortcuts() != defaults) {
                action->setShortcuts(defaults);
                item->setText(1, defaults.value(0).toString(QKeySequence::NativeText));
                item->setText(2, defaults.value(1).toString(QKeySequence::NativeText));
            }
        }
        settle();
        state.SetIterationTime(secondsSince(start));
    }
}

// Ten rounds for 500 actions and three for 5000.
int iterationsFor(int n)
{
    return n <= 500 ? 10 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    // The dialog keeps its size in the configuration: a home of its own
    // keeps the benchmark from leaving files behind.
    QTemporaryDir home;
    // Has to be set before the application object exists and anything looks up a path below the
    // home directory.
    qputenv("HOME", home.path().toLocal8Bit());
    prepareWidgetBenchmarks();
    QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=false\ntam.ornel.info=false"));

    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benchshortcuts"));

    const std::vector<int> sizes = {500, 5000};
    registerAgainstYardstick({{"open", openOrnel, openHand, sizes},
                              {"filter", filterOrnel, filterHand, sizes},
                              {"restore", restoreOrnel, restoreHand, sizes}},
                             iterationsFor);

    RatioReporter reporter({"open", "filter", "restore"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(sizes);
    // Deletes the collections and their actions while the application object still exists; the
    // static map itself is destroyed only after main() has returned.
    actionCache().clear();
    benchmark::Shutdown();
    return 0;
}
