// The demo under LANGUAGE=de: its own texts come from its catalog, the
// library's from the library's and Qt's from Qt's, so nothing is English.

#include "texteditwindow.h"

#include <OrnelFactory>
#include <VelActionCollection>
#include <VelCheatSheet>
#include <VelCommandBar>
#include <VelLocalizedString>
#include <VelStandardAction>
#include <VelToolBar>

#include "testconfigfiles.h"
#include "testlanguage.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace
{
// Initialised before main runs, so the language is set before QTEST_MAIN builds the application
// object. Calling setTestLanguage from initTestCase would come after that object exists.
const bool s_environmentReady = setTestLanguage("de");
}

class tst_TextEditGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_textedit_german"));
        // Names the catalog domain before a window is built, so the demo's texts are looked up
        // there from the first window on.
        VelLocalizedString::setApplicationDomain("ornel-textedit");
        // Clearing the configuration at both ends keeps state saved by an earlier run out of these
        // tests and leaves none behind.
        QVERIFY(removeTestConfigFiles());
    }

    void cleanupTestCase() { QVERIFY(removeTestConfigFiles()); }

    void wholeWindowIsGerman()
    {
        auto *window = new TextEditWindow;
        window->setStatisticsShown(true);

        QStringList menus;
        const QList<QAction *> entries = window->menuBar()->actions();
        for (const QAction *entry : entries) {
            menus << entry->text();
        }
        // On failure the joined menu titles are printed, which shows at once whether they stayed
        // English.
        QVERIFY2(menus.contains(QStringLiteral("&Datei")), qPrintable(menus.join(u'|')));
        QVERIFY2(menus.contains(QStringLiteral("E&xtras")), qPrintable(menus.join(u'|')));

        // The demo's own action, toolbar and dock.
        QCOMPARE(window->actionCollection()->action(QStringLiteral("options_show_statistics"))->text(),
                 QStringLiteral("&Statistikleiste anzeigen"));
        QCOMPARE(window->toolBar(QStringLiteral("viewToolBar"))->windowTitle(),
                 QStringLiteral("Ansicht-Werkzeugleiste"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Unbenannt [*]"));

        // Qt's own names of keys, as the menus show the shortcuts.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_de.qm"))) {
            // Runs only where Qt's German catalog is installed; without it Qt has no German key
            // names to give.
            const QAction *newAction =
                window->actionCollection()->action(VelStandardAction::name(VelStandardAction::New));
            // NativeText is the translated form. PortableText would give Ctrl+N in German too and
            // prove nothing.
            QCOMPARE(newAction->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
        }

        window->setStatisticsShown(false);
        delete window;
    }

    void cheatSheetIsGerman()
    {
        auto *window = new TextEditWindow;
        const QString html = VelCheatSheet::toHtml(window->guiFactory());
        // The sheet drops the accelerator marks: the menu's "&Datei" is expected as "Datei". Only
        // the first 2000 characters are printed on failure.
        QVERIFY2(html.contains(QStringLiteral("<h2>Datei</h2>")), qPrintable(html.left(2000)));
        QVERIFY(html.contains(QStringLiteral("<th>Kurzbefehl</th>")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>Statistikleiste anzeigen</td>")));
        delete window;
    }

    void commandBarFindsActionsByTheirEnglishTexts()
    {
        auto *window = new TextEditWindow;
        window->show();
        // The search finds the bar as a child of the window, so the action that opens it has to
        // run first.
        window->actionCollection()->action(QStringLiteral("open_velcommand_bar"))->trigger();
        auto *bar = window->findChild<VelCommandBar *>();
        QVERIFY(bar);
        auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
        // The action's visible text is German here, so typing English can find it only if the bar
        // also searches the untranslated text.
        QTest::keyClicks(line, QStringLiteral("show statistics"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(window->isStatisticsShown());
        window->setStatisticsShown(false);
        delete window;
    }
};

QTEST_MAIN(tst_TextEditGerman)
#include "tst_textedit_german.moc"
