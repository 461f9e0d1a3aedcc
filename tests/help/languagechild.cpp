// Started by tst_velswitchlanguagedialog: an application of the same name
// that tells which languages it started with and what its menus are called.
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velstandardaction.h"

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    // the override is looked up by this name while the application object is made
    QCoreApplication::setApplicationName(QStringLiteral("tst_velswitchlanguagedialog"));
    QApplication app(argc, argv);

    QStringList titles;
    {
        OrnelWindow window;
        VelStandardAction::create(VelStandardAction::Quit, nullptr, nullptr, window.actionCollection());
        window.setupGUI(OrnelWindow::Create);
        const QList<QAction *> entries = window.menuBar()->actions();
        for (const QAction *entry : entries) {
            titles << entry->text();
        }
    }
    std::printf("LANGUAGE=%s\n", qgetenv("LANGUAGE").constData());
    std::printf("locale=%s\n", qPrintable(QLocale().uiLanguages().value(0)));
    std::printf("menus=%s\n", qPrintable(titles.join(u'|')));
    return 0;
}
