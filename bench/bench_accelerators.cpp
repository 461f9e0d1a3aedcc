// Giving a window's texts unique accelerators: the first pass, which changes
// texts, and the re-check the accelerator checker runs after every burst of
// layout changes, which finds nothing to change.

#include "benchsupport.h"

#include <VelAcceleratorManager>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Menus of entries whose first words clash, and a panel of check boxes.
struct Window {
    QMainWindow window;
    QList<QAction *> actions;
    QList<QCheckBox *> boxes;

    // Gives each of eight menus, and the panel, its own run of entries. The words repeat every
    // five entries, so with ten entries each word starts two of them, and four of the five words
    // begin with S.
    explicit Window(int entries)
    {
        const QStringList words = {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Show"),
                                   QStringLiteral("Select"), QStringLiteral("Send")};
        for (int m = 0; m < 8; ++m) {
            QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
            for (int i = 0; i < entries; ++i) {
                actions.append(
                    menu->addAction(QStringLiteral("%1 the %2 item %3").arg(words.at(i % words.size())).arg(m).arg(i)));
            }
        }
        // The panel has no parent until setCentralWidget() hands it to the window, which then
        // deletes it together with its layout and boxes.
        auto *panel = new QWidget;
        auto *layout = new QVBoxLayout(panel);
        for (int i = 0; i < entries; ++i) {
            boxes.append(new QCheckBox(QStringLiteral("%1 option %2").arg(words.at(i % words.size())).arg(i)));
            layout->addWidget(boxes.last());
        }
        window.setCentralWidget(panel);
    }

    // The texts are made without ampersands, so removing them all undoes what manage() marked.
    // Without this step only the first iteration would find texts to change.
    void resetTexts()
    {
        for (QAction *action : std::as_const(actions)) {
            action->setText(action->text().remove(QLatin1Char('&')));
        }
        for (QCheckBox *box : std::as_const(boxes)) {
            box->setText(box->text().remove(QLatin1Char('&')));
        }
    }
};

void firstPass(benchmark::State &state)
{
    Window window(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.resetTexts();
        state.ResumeTiming();
        VelAcceleratorManager::manage(&window.window);
    }
}

void recheck(benchmark::State &state)
{
    Window window(int(state.range(0)));
    // One pass before the loop sets the accelerators, so the timed calls meet texts that are
    // already settled.
    VelAcceleratorManager::manage(&window.window);
    for (auto _ : state) {
        VelAcceleratorManager::manage(&window.window);
    }
}
}

// The argument counts entries per menu: 10 makes 80 actions and 10 check boxes, 30 makes 240 and
// 30.
BENCHMARK(firstPass)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(recheck)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
