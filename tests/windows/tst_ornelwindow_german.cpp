// A window built in German: the captions of the standard containers document
// and the standard actions' texts come from the library's German catalog.

#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velstandardaction.h"
#include "veltoolbar.h"

#include "testlanguage.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Initialized before main() runs, so the language is chosen before QTEST_MAIN creates the
// application and any text is translated.
const bool s_environmentReady = setTestLanguage("de");

// Entries without a menu are skipped. The texts keep their accelerator markers, so the File menu
// is expected as "&Datei".
QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    const QList<QAction *> entries = bar->actions();
    for (const QAction *entry : entries) {
        if (entry->menu()) {
            titles << entry->text();
        }
    }
    return titles;
}
}

class tst_OrnelWindowGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure during static initialization cannot be reported there. Checked here, it stops
        // the run before the German texts are compared.
        QVERIFY(s_environmentReady);
    }

    void standardMenusAndActionsAreGerman()
    {
        {
            // The inner block ends the window's life before the files below are removed, so
            // whatever it writes while closing is removed as well.
            OrnelWindow window;
            // Quit, Open and Undo are standard actions for the File and Edit menus and must exist
            // before setupGUI() places them.
            VelStandardAction::create(VelStandardAction::Quit, qApp, SLOT(quit()), window.actionCollection());
            VelStandardAction::create(VelStandardAction::Undo, nullptr, nullptr, window.actionCollection());
            VelStandardAction::create(VelStandardAction::Open, nullptr, nullptr, window.actionCollection());
            window.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Keys | OrnelWindow::Create);

            const QStringList titles = menuTitles(window.menuBar());
            // startsWith() on a string list compares the whole first element, so the File menu
            // must also come first.
            QVERIFY2(titles.startsWith(QStringLiteral("&Datei")), qPrintable(titles.join(u',')));
            QVERIFY2(titles.contains(QStringLiteral("&Bearbeiten")), qPrintable(titles.join(u',')));
            QVERIFY2(titles.contains(QStringLiteral("&Einstellungen")), qPrintable(titles.join(u',')));

            QCOMPARE(window.actionCollection()->action(QStringLiteral("file_quit"))->text(), QStringLiteral("&Beenden"));

            auto *mainToolBar = window.findChild<VelToolBar *>(QStringLiteral("mainToolBar"));
            QVERIFY(mainToolBar);
            QCOMPARE(mainToolBar->windowTitle(), QStringLiteral("Haupt-Werkzeugleiste"));
        }
        const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString app = QCoreApplication::applicationName();
        // QFile::remove() just returns false if the file was never written, so the result is not
        // checked.
        QFile::remove(configDir + u'/' + app + QStringLiteral("rc"));
        QFile::remove(dataDir + u'/' + app + QStringLiteral("staterc"));
    }
};

QTEST_MAIN(tst_OrnelWindowGerman)
#include "tst_ornelwindow_german.moc"
