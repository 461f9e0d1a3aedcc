// The help menu in a window: createGUI publishes its actions for the
// standard containers document, and the help key opens the handbook.
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velaboutapplicationdialog.h"
#include "velaboutdata.h"
#include "velactioncollection.h"
#include "velhelpmenu.h"
#include "velmainwindow.h"
#include "windowtestsupport.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace
{
// Takes over the help scheme for as long as an instance lives, so a test can read the requested
// addresses instead of starting a help viewer. Create it before the window under test asks for
// help.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt finds the slot by this string at run time, so renaming open() still compiles but nothing
    // is caught any more.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("help"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("help")); }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// Gives the object names in menu order without separators. A null menu yields an empty list, so a
// missing container shows up as a failed comparison and not as a crash.
QStringList names(const QMenu *menu)
{
    QStringList out;
    const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
    for (const QAction *action : actions) {
        if (!action->isSeparator()) {
            out << action->objectName();
        }
    }
    return out;
}

// The cast gives null if the container is absent or is no QMenu; names() accepts that.
QMenu *menuNamed(OrnelWindow &window, const QString &name)
{
    return qobject_cast<QMenu *>(window.guiFactory()->container(name, &window));
}

// Names expected in the action collection, which is not the same as the content of the help menu:
// switch_application_language is placed in the settings menu.
const QStringList helpNames{QStringLiteral("help_contents"),   QStringLiteral("help_whats_this"),
                            QStringLiteral("help_report_bug"), QStringLiteral("switch_application_language"),
                            QStringLiteral("help_about_app"),  QStringLiteral("help_about_halvo")};
}

class tst_OrnelWindowHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        VelAboutData data(QStringLiteral("viewer"), QStringLiteral("Viewer"), QStringLiteral("3.0"));
        data.setBugAddress(QStringLiteral("bugs@viewer.example.org"));
        VelAboutData::setApplicationData(data);
    }
    void cleanup()
    {
        WindowTest::resetProcessState();
        // Windows and dialogs may still wait for deferred deletion, so the event loop runs until
        // none is left. Otherwise the next test would start with leftovers.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void createGuiPublishesTheHelpActions()
    {
        OrnelWindow window;
        window.setupGUI(OrnelWindow::Create | OrnelWindow::Keys);
        for (const QString &name : helpNames) {
            QVERIFY2(window.actionCollection()->action(name), qPrintable(name));
        }
        // no community bug address: no donation
        QVERIFY(!window.actionCollection()->action(QStringLiteral("help_donate")));
        // The comparison covers order too. The container also holds open_velcommand_bar, which
        // helpNames does not list, between the What's This and bug report entries.
        QCOMPARE(names(menuNamed(window, QStringLiteral("help"))),
                 (QStringList{QStringLiteral("help_contents"), QStringLiteral("help_whats_this"),
                              QStringLiteral("open_velcommand_bar"), QStringLiteral("help_report_bug"),
                              QStringLiteral("help_about_app"), QStringLiteral("help_about_halvo")}));
        QVERIFY(names(menuNamed(window, QStringLiteral("settings")))
                    .contains(QStringLiteral("switch_application_language")));
    }

    void theAboutEntryShowsTheApplicationsData()
    {
        OrnelWindow window;
        window.setupGUI(OrnelWindow::Create);
        window.actionCollection()->action(QStringLiteral("help_about_app"))->trigger();
        // Looked up right after trigger(), so the entry has to create the dialog as a child of the
        // window before it returns.
        auto *dialog = window.findChild<VelAboutApplicationDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("About Viewer"));
    }

    void rebuildingReplacesTheHelpMenu()
    {
        OrnelWindow window;
        window.setupGUI(OrnelWindow::Create);
        // A QPointer turns null when the old action is destroyed. A plain pointer could not tell
        // that from a new action at the same address.
        QPointer<QAction> first = window.actionCollection()->action(QStringLiteral("help_about_app"));
        window.createGUI(QString());
        QVERIFY(!first);
        QCOMPARE(window.findChildren<VelHelpMenu *>().size(), 1);
        QVERIFY(window.actionCollection()->action(QStringLiteral("help_about_app")));
        QCOMPARE(names(menuNamed(window, QStringLiteral("help"))).count(QStringLiteral("help_about_app")), 1);
    }

    void aDisabledHelpMenuAddsNothingAndKeepsTheOldOne()
    {
        OrnelWindow window;
        window.setupGUI(OrnelWindow::Create);
        QPointer<VelHelpMenu> kept = window.findChild<VelHelpMenu *>();
        QVERIFY(kept);
        window.setHelpMenuEnabled(false);
        // Rebuilding with the help menu switched off leaves the earlier object alone, unlike the
        // enabled rebuild, which replaces it.
        window.createGUI(QString());
        QCOMPARE(window.findChild<VelHelpMenu *>(), kept.data());

        // This window is disabled before its first build, so there is no older menu to keep and
        // none of the actions may exist.
        OrnelWindow bare;
        bare.setHelpMenuEnabled(false);
        bare.setupGUI(OrnelWindow::Create);
        for (const QString &name : helpNames) {
            QVERIFY(!bare.actionCollection()->action(name));
        }
        QVERIFY(!bare.findChild<VelHelpMenu *>());
    }

    void theHelpKeyOpensTheHandbookThroughOneHelpMenu()
    {
        UrlCatcher catcher;
        // No GUI is created here, so the help menu object has to come from the first
        // appHelpActivated() call and be reused by the second.
        VelMainWindow window;
        window.appHelpActivated();
        window.appHelpActivated();
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("help:/")), QUrl(QStringLiteral("help:/"))}));
        QCOMPARE(window.findChildren<VelHelpMenu *>().size(), 1);
    }
};

QTEST_MAIN(tst_OrnelWindowHelp)
#include "tst_ornelwindowhelp.moc"
