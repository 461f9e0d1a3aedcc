#include "velmainwindow.h"
#include "velmainwindow_p.h"
#include "veltoggletoolbaraction.h"
#include "veltoolbar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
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
};

void tst_VelToggleToolBarAction::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelToggleToolBarAction::cleanup()
{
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
    toolBar->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    VelToggleToolBarAction action(toolBar, QStringLiteral("Main Toolbar"), nullptr);
    QVERIFY(!action.isChecked());
    window.markClean();
    QVERIFY(!window.settingsDirty());

    action.trigger();
    QVERIFY(action.isChecked());
    QVERIFY(toolBar->isVisible());
    QVERIFY(window.settingsDirty());

    action.trigger();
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
    delete toolBar;
    QCOMPARE(action.toolBar(), nullptr);
    action.trigger(); // nothing to show, nothing to crash on
    QVERIFY(!action.isChecked());
}

QTEST_MAIN(tst_VelToggleToolBarAction)
#include "tst_veltoggletoolbaraction.moc"
