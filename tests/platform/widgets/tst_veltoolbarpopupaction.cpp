/*
 * Tests how VelToolBarPopupAction shows its popup menu, as a button on a toolbar and as a submenu
 * in a menu, and how VelToggleAction changes its text with its checked state. The actions live on
 * the stack next to the bar or menu that shows them, so they are taken out again before the test
 * ends.
 */
#include "veltoggleaction.h"
#include "veltoolbarpopupaction.h"

#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

class tst_VelToolBarPopupAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void toolbarButtonCarriesThePopup();
    void menuEntryCarriesThePopupAsSubmenu();
    void toggleActionShowsItsCheckedText();
};

void tst_VelToolBarPopupAction::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelToolBarPopupAction::toolbarButtonCarriesThePopup()
{
    QToolBar bar;
    bar.setIconSize(QSize(32, 32));
    VelToolBarPopupAction action(QIcon(), QStringLiteral("Back"), nullptr);
    action.popupMenu()->addAction(QStringLiteral("Page 1"));
    bar.addAction(&action);
    auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(&action));
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), &action);
    QCOMPARE(button->defaultAction()->menu(), action.popupMenu());
    // The default mode: the button has a separate arrow for the menu, and its main part triggers
    // the action.
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    action.setPopupMode(QToolButton::InstantPopup);
    // The button was made before the call, so the mode has to be passed on to it.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QSignalSpy triggered(&action, &QAction::triggered);
    // Needed before the click: an instant popup would open the menu and wait there.
    action.setPopupMode(QToolButton::DelayedPopup);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    // The action was declared after the bar and is destroyed first, so it leaves the bar while
    // both exist.
    bar.removeAction(&action);
}

void tst_VelToolBarPopupAction::menuEntryCarriesThePopupAsSubmenu()
{
    QMenu menu;
    VelToolBarPopupAction action(QIcon(), QStringLiteral("Back"), nullptr);
    menu.addAction(&action);
    // The submenu is the popup itself, so entries added to popupMenu() appear in both places.
    QCOMPARE(action.menu(), action.popupMenu());
    QCOMPARE(menu.actions(), QList<QAction *>{&action});
    menu.removeAction(&action);
}

void tst_VelToolBarPopupAction::toggleActionShowsItsCheckedText()
{
    VelToggleAction action(QStringLiteral("Show Toolbar"), nullptr);
    QVERIFY(action.isCheckable());
    action.setCheckedStateText(QStringLiteral("Hide Toolbar"));
    // The checked text is only stored while the action is unchecked.
    QCOMPARE(action.text(), QStringLiteral("Show Toolbar"));
    action.setChecked(true);
    QCOMPARE(action.text(), QStringLiteral("Hide Toolbar"));
    action.setChecked(false);
    // The first text must survive the switch, so unchecking brings it back.
    QCOMPARE(action.text(), QStringLiteral("Show Toolbar"));
}

QTEST_MAIN(tst_VelToolBarPopupAction)
#include "tst_veltoolbarpopupaction.moc"
