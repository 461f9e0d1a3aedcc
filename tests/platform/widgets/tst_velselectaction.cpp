/*
 * Tests VelSelectAction, an action whose items are checkable entries of its submenu. setItems()
 * builds the entries and drops the current item; afterwards the current item changes either
 * through setCurrentItem() or by triggering an entry, which stands for the user. The tests count
 * signals to keep these two ways apart: currentItemChanged tells of a real change from either
 * side, while indexTriggered and textTriggered tell only of a choice. An index of -1 means that no
 * item is current.
 */
#include "velselectaction.h"

#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Each test builds its own action, so the tests share no state and can run in any order.
class tst_VelSelectAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsAreEntriesOfTheSubmenu();
    void choosingAnItemReportsItsIndexAndText();
    void newItemsLeaveNoCurrentItem();
    void setCurrentItemChecksOneEntry();
    void toolbarShowsAButtonWithTheMenu();
};

void tst_VelSelectAction::itemsAreEntriesOfTheSubmenu()
{
    VelSelectAction action(QStringLiteral("Add to Toolbar"), nullptr);
    QVERIFY(action.items().isEmpty());
    QSignalSpy itemsChanged(&action, &VelSelectAction::itemsChanged);
    const QStringList items{QStringLiteral("Main Toolbar"), QStringLiteral("Extra")};
    action.setItems(items);
    // Setting an equal list again is no change, so itemsChanged must stay at one signal.
    action.setItems(items);
    QCOMPARE(itemsChanged.count(), 1);
    QVERIFY(action.menu());
    const QList<QAction *> entries = action.menu()->actions();
    QCOMPARE(entries.count(), 2);
    QCOMPARE(entries.at(0)->text(), items.at(0));
    QCOMPARE(entries.at(1)->text(), items.at(1));
    // The very same action pointers in the same order, so an index into one list is valid for the
    // other.
    QCOMPARE(action.itemActions(), entries);
    QCOMPARE(action.menu()->title(), QStringLiteral("Add to Toolbar"));

    // An empty list removes the old entries from the menu instead of leaving them there.
    action.setItems({});
    QVERIFY(action.menu()->actions().isEmpty());
}

void tst_VelSelectAction::choosingAnItemReportsItsIndexAndText()
{
    VelSelectAction action(QStringLiteral("Pick"), nullptr);
    action.setItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    QSignalSpy index(&action, &VelSelectAction::indexTriggered);
    QSignalSpy text(&action, &VelSelectAction::textTriggered);
    QSignalSpy current(&action, &VelSelectAction::currentItemChanged);

    // Triggering entry 1 of one, two, three must report index 1 and the text "two", and make that
    // item current.
    action.itemActions().at(1)->trigger();
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 1);
    QCOMPARE(text.at(0).at(0).toString(), QStringLiteral("two"));
    QCOMPARE(action.currentItem(), 1);
    QCOMPARE(action.currentText(), QStringLiteral("two"));
    QCOMPARE(current.count(), 1);

    // choosing it again is reported again, but the current item stays
    action.itemActions().at(1)->trigger();
    QCOMPARE(index.count(), 2);
    QCOMPARE(current.count(), 1);
    // Triggering a checkable action toggles it, so a second choice could clear the mark; the entry
    // has to stay checked.
    QVERIFY(action.itemActions().at(1)->isChecked());
}

void tst_VelSelectAction::newItemsLeaveNoCurrentItem()
{
    VelSelectAction action(nullptr);
    action.setItems({QStringLiteral("one"), QStringLiteral("two")});
    // Done before the spy exists, so the one signal counted below is the step from 0 to -1 in
    // setItems().
    action.setCurrentItem(0);
    QSignalSpy current(&action, &VelSelectAction::currentItemChanged);
    action.setItems({QStringLiteral("three")});
    QCOMPARE(action.currentItem(), -1);
    QCOMPARE(current.count(), 1);
    // The new entry takes index 0, which was current before, and must not inherit the mark.
    QVERIFY(!action.itemActions().at(0)->isChecked());
}

void tst_VelSelectAction::setCurrentItemChecksOneEntry()
{
    VelSelectAction action(nullptr);
    action.setItems({QStringLiteral("one"), QStringLiteral("two")});
    QSignalSpy current(&action, &VelSelectAction::currentItemChanged);
    QSignalSpy index(&action, &VelSelectAction::indexTriggered);
    action.setCurrentItem(1);
    // Same index again, so no second signal.
    action.setCurrentItem(1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(index.count(), 0); // only a choice of the user is a trigger
    QVERIFY(action.itemActions().at(1)->isChecked());
    // Moving the mark has to clear the old entry, not just check the new one.
    action.setCurrentItem(0);
    QVERIFY(!action.itemActions().at(1)->isChecked());
    action.setCurrentItem(-1);
    QCOMPARE(action.currentItem(), -1);
    QVERIFY(!action.itemActions().at(0)->isChecked());
    // The steps were none to 1, 1 to 0 and 0 to -1: three changes from four calls.
    QCOMPARE(current.count(), 3);
}

void tst_VelSelectAction::toolbarShowsAButtonWithTheMenu()
{
    QMainWindow window;
    auto *toolBar = window.addToolBar(QStringLiteral("bar"));
    // Owned by the window, and used by the toolbar and the menu at once.
    auto *action = new VelSelectAction(QStringLiteral("Pick"), &window);
    action->setItems({QStringLiteral("one")});
    toolBar->addAction(action);
    QMenu menu;
    menu.addAction(action);

    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
    QVERIFY(button);
    // No mode was set, so this is the default: a click opens the menu straight away.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->iconSize(), toolBar->iconSize());
    // in a menu the action is a plain entry with its submenu
    QCOMPARE(menu.actions().at(0)->menu(), action->menu());
}

QTEST_MAIN(tst_VelSelectAction)
#include "tst_velselectaction.moc"
