/*
 * Checks that a VelToggleToolBarAction and its toolbar stay in step in both directions: the
 * entry's check mark follows the toolbar, and triggering the entry shows or hides it. The tests
 * build real windows on the stack, wait for exposure where being on screen matters, and then
 * change one side and look at the other. Further cases cover a toolbar deleted under its entry and
 * a configuration that forbids the entry, first for a lone action and then for the one OrnelWindow
 * offers.
 */
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "velmainwindow.h"
#include "velmainwindow_p.h"
#include "veltoggletoolbaraction.h"
#include "veltoolbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Derives from VelMainWindow to reach its private data, whose layout comes from velmainwindow_p.h,
// so a test can clear the dirty flag without saving anything.
class Window : public VelMainWindow
{
public:
    void markClean()
    {
        d->settingsDirty = false;
    }
};
}

class tst_VelToggleToolBarAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void entryFollowsTheToolbar_data();
    void entryFollowsTheToolbar();
    void checkingTheEntryShowsTheToolbarAndMarksSettingsDirty();
    void toolbarHiddenBeforeTheWindowShowsStartsUnchecked();
    void hidingTheWindowKeepsTheEntryChecked();
    void destroyedToolbarLeavesAnInertEntry();
    void forbiddenEntriesAreDisabledHiddenAndNotListed();
};

void tst_VelToggleToolBarAction::initTestCase()
{
    // Sends QStandardPaths to its test locations, so the configuration of whoever runs the tests
    // is neither read nor changed.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelToggleToolBarAction::cleanup()
{
    // Waits with the event loop running, because widgets removed through deleteLater() are still
    // listed until their deletion is processed.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelToggleToolBarAction::entryFollowsTheToolbar_data()
{
    QTest::addColumn<bool>("byToggleView");
    QTest::newRow("by code") << false;
    QTest::newRow("by the toolbar's own toggle-view action") << true;
}

void tst_VelToggleToolBarAction::entryFollowsTheToolbar()
{
    // Both rows must give the same result: the entry has to notice a change of the toolbar however
    // it came about, not just one made through the toolbar's own action.
    QFETCH(bool, byToggleView);
    VelMainWindow window;
    auto *toolBar = new VelToolBar(QStringLiteral("mainToolBar"), &window);
    window.addToolBar(toolBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);
    QVERIFY(action.isCheckable());
    QVERIFY(action.isChecked());
    QCOMPARE(action.toolBar(), toolBar);

    if (byToggleView) {
        toolBar->toggleViewAction()->trigger();
    } else {
        toolBar->hide();
    }
    QVERIFY(!action.isChecked());

    if (byToggleView) {
        toolBar->toggleViewAction()->trigger();
    } else {
        toolBar->show();
    }
    QVERIFY(action.isChecked());
}

void tst_VelToggleToolBarAction::checkingTheEntryShowsTheToolbarAndMarksSettingsDirty()
{
    Window window;
    auto *toolBar = new VelToolBar(QStringLiteral("mainToolBar"), &window);
    window.addToolBar(toolBar);
    // Hidden before the window shows, so the entry starts unchecked and the first trigger below
    // has to be the one that shows the toolbar.
    toolBar->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);
    QVERIFY(!action.isChecked());
    // Cleared after the setup and right before the trigger, so a dirty flag seen afterwards can
    // come from nothing but the entry.
    window.markClean();
    QVERIFY(!window.settingsDirty());

    action.trigger();
    QVERIFY(action.isChecked());
    QVERIFY(toolBar->isVisible());
    QVERIFY(window.settingsDirty());

    action.trigger();
    // The second trigger unchecks the entry again. isHidden() asks for an explicit hide, which
    // isVisible() could not tell from a hidden window.
    QVERIFY(toolBar->isHidden());
}

void tst_VelToggleToolBarAction::toolbarHiddenBeforeTheWindowShowsStartsUnchecked()
{
    VelMainWindow window;
    auto *shown = new VelToolBar(QStringLiteral("shown"), &window);
    auto *hidden = new VelToolBar(QStringLiteral("hidden"), &window);
    window.addToolBar(shown);
    window.addToolBar(hidden);
    VelToggleToolBarAction shownAction(shown, QStringLiteral("Shown"), nullptr);
    VelToggleToolBarAction hiddenAction(hidden, QStringLiteral("Hidden"), nullptr);
    // the window is not on screen yet: only what is hidden on purpose counts
    QVERIFY(shownAction.isChecked());
    hidden->hide();
    QVERIFY(!hiddenAction.isChecked());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(shownAction.isChecked());
    QVERIFY(!hiddenAction.isChecked());
}

void tst_VelToggleToolBarAction::hidingTheWindowKeepsTheEntryChecked()
{
    VelMainWindow window;
    auto *toolBar = new VelToolBar(QStringLiteral("mainToolBar"), &window);
    window.addToolBar(toolBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);

    // Hiding the window makes the toolbar invisible too, but the toolbar was not hidden itself, so
    // the entry has to stay checked through the hide and the show.
    window.hide();
    QVERIFY(action.isChecked());
    window.show();
    QVERIFY(action.isChecked());
}

void tst_VelToggleToolBarAction::destroyedToolbarLeavesAnInertEntry()
{
    VelMainWindow window;
    auto *toolBar = new VelToolBar(QStringLiteral("mainToolBar"), &window);
    window.addToolBar(toolBar);
    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);
    // Deleting the child takes it out of the window, so the window will not delete it again. The
    // action outlives its toolbar from here on.
    delete toolBar;
    QCOMPARE(action.toolBar(), nullptr);
    action.trigger(); // nothing to show, nothing to crash on
    QVERIFY(!action.isChecked());
}

// This test runs with a home directory of its own (see CMakeLists.txt), so
// the restriction written here reaches no other test.
void tst_VelToggleToolBarAction::forbiddenEntriesAreDisabledHiddenAndNotListed()
{
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(QDir().mkpath(configDir));
    QFile globals(configDir + QLatin1Char('/') + VelConfig::globalsConfigName());
    // Guards against overwriting a globals file that is already there, since the guard below
    // deletes the file at the end.
    QVERIFY(!globals.exists());
    QVERIFY(globals.open(QIODevice::WriteOnly));
    globals.write("[Action Restrictions]\noptions_show_toolbar=false\n");
    // Closing flushes the restriction to disk before the window and the action are created and
    // look it up.
    globals.close();
    // Runs on an early return from a failed check as well, so the restriction does not outlast
    // this test.
    auto removeGlobals = qScopeGuard([&globals] {
        globals.remove();
    });

    VelMainWindow window;
    auto *toolBar = new VelToolBar(QStringLiteral("mainToolBar"), &window);
    window.addToolBar(toolBar);
    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);
    QVERIFY(!action.isEnabled());
    QVERIFY(!action.isVisible());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile document(dir.filePath(QStringLiteral("restrictedui.rc")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    // The settings menu holds an ordinary action besides whatever the window adds, so the menu can
    // be looked up below and searched for the toolbar entry.
    document.write("<!DOCTYPE gui><gui name=\"restricted\" version=\"1\">"
                   "<MenuBar><Menu name=\"settings\"><Action name=\"restricted_run\"/></Menu></MenuBar>"
                   "<ToolBar name=\"mainToolBar\"><Action name=\"restricted_run\"/></ToolBar></gui>");
    document.close();

    OrnelWindow gui;
    gui.actionCollection()->addAction(QStringLiteral("restricted_run"))->setText(QStringLiteral("Run"));
    gui.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Create, document.fileName());
    auto *settings = qobject_cast<QMenu *>(gui.guiFactory()->container(QStringLiteral("settings"), &gui));
    QVERIFY(settings);
    QAction *entry = gui.toolBarMenuAction();
    QVERIFY(entry);
    // The entry still exists as an object. The restriction shows in its being invisible and in its
    // absence from the settings menu.
    QVERIFY(!entry->isVisible());
    QVERIFY(!settings->actions().contains(entry));
}

QTEST_MAIN(tst_VelToggleToolBarAction)
#include "tst_veltoggletoolbaraction.moc"
