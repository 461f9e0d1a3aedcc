// Ranking a window's actions in the command bar, per key typed: the search
// line's text grows one letter at a time, and each step filters, scores and
// sorts every action and resets the list. Ten thousand actions in a hundred
// menus; a frame at 60 Hz lasts 16 ms.

#include "benchsupport.h"

#include <VelCommandBar>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <benchmark/benchmark.h>

namespace
{
struct Window {
    QMainWindow window;
    QList<QAction *> actions;

    explicit Window(int count)
    {
        const QStringList verbs = {QStringLiteral("Open"),   QStringLiteral("Save"),    QStringLiteral("Show"),
                                   QStringLiteral("Select"), QStringLiteral("Send"),    QStringLiteral("Set"),
                                   QStringLiteral("Toggle"), QStringLiteral("Convert"), QStringLiteral("Insert")};
        const QStringList things = {QStringLiteral("Tab Position"),  QStringLiteral("Document"),
                                    QStringLiteral("Line Numbers"),  QStringLiteral("Selection"),
                                    QStringLiteral("Spell Checker"), QStringLiteral("Bookmark")};
        QMenu *menu = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % 100 == 0) {
                menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i / 100));
            }
            auto *action = menu->addAction(
                QStringLiteral("%1 %2 %3").arg(verbs.at(i % verbs.size()), things.at(i / 7 % things.size())).arg(i));
            action->setObjectName(QStringLiteral("action_%1").arg(i));
            if (i % 3 == 0) {
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + i % 26)));
            }
            actions.append(action);
        }
        window.resize(1000, 700);
    }
};

// Types the query letter by letter; one iteration is one key.
void typeKey(benchmark::State &state)
{
    Window window(int(state.range(0)));
    auto *bar = new VelCommandBar(&window.window);
    bar->setActions({{QStringLiteral("Bench"), window.actions}});
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    const QString query = QStringLiteral("stpn");
    int typed = 0;
    for (auto _ : state) {
        typed = typed % int(query.size()) + 1;
        line->setText(query.left(typed));
    }
    delete bar;
}

// Opening the bar: every action is read, placed in its menus and measured.
void open(benchmark::State &state)
{
    Window window(int(state.range(0)));
    for (auto _ : state) {
        VelCommandBar bar(&window.window);
        bar.setActions({{QStringLiteral("Bench"), window.actions}});
    }
}
}

BENCHMARK(typeKey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(open)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
