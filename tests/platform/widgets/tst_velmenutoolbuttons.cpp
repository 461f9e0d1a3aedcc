/*
 * Runs the same three checks on VelActionMenu and VelToolBarPopupAction, so that both must behave
 * alike as toolbar buttons. Each test has a _data slot that calls addKinds() for one row per
 * class, and QtTest runs that slot before the test of the same name. The test then builds its
 * action with makeAction(), puts it on a QToolBar and looks up the button the bar got for it with
 * buttonOf(). The actions have no parent, so a unique_ptr in each test owns them and no row sees
 * the action of another.
 */
#include "velactionmenu.h"
#include "veltoolbarpopupaction.h"

#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <memory>

// What every action with a menu does on a toolbar, whichever class it is.
class tst_VelMenuToolButtons : public QObject
{
    Q_OBJECT

public:
    // Public because makeAction(), which is not a member, takes it as its argument.
    enum Kind {
        ActionMenu,
        PopupAction,
    };
    // Registers the type with the meta-object system, which the test column and QFETCH rely on.
    Q_ENUM(Kind)

private Q_SLOTS:
    void initTestCase();

    void buttonsFollowTheToolBarsLook_data();
    void buttonsFollowTheToolBarsLook();
    void newPopupModeReachesExistingButtons_data();
    void newPopupModeReachesExistingButtons();
    void clickReachesTheToolBar_data();
    void clickReachesTheToolBar();

private:
    static void addKinds();
};

namespace
{

std::unique_ptr<QWidgetAction> makeAction(tst_VelMenuToolButtons::Kind kind)
{
    std::unique_ptr<QWidgetAction> action;
    if (kind == tst_VelMenuToolButtons::ActionMenu) {
        auto *menu = new VelActionMenu(QStringLiteral("More"), nullptr);
        // The entry is a child of the menu action and is deleted with it.
        menu->addAction(new QAction(QStringLiteral("Entry"), menu));
        action.reset(menu);
    } else {
        auto *popup = new VelToolBarPopupAction(QIcon(), QStringLiteral("Back"), nullptr);
        popup->popupMenu()->addAction(QStringLiteral("Page 1"));
        action.reset(popup);
    }
    return action;
}

void setPopupMode(QWidgetAction *action, QToolButton::ToolButtonPopupMode mode)
{
    // setProperty() returns false for a name the class does not declare as a property, so this
    // also checks that both classes declare popupMode.
    QVERIFY(action->setProperty("popupMode", QVariant::fromValue(mode)));
}

QToolButton *buttonOf(QToolBar &bar, QAction *action)
{
    // Null if the action is not on the bar or its widget there is not a QToolButton.
    return qobject_cast<QToolButton *>(bar.widgetForAction(action));
}

} // namespace

void tst_VelMenuToolButtons::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelMenuToolButtons::addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("VelActionMenu") << ActionMenu;
    QTest::newRow("VelToolBarPopupAction") << PopupAction;
}

void tst_VelMenuToolButtons::buttonsFollowTheToolBarsLook_data()
{
    addKinds();
}

void tst_VelMenuToolButtons::buttonsFollowTheToolBarsLook()
{
    QFETCH(Kind, kind);
    const auto action = makeAction(kind);
    QToolBar bar;
    bar.setIconSize(QSize(32, 32));
    bar.addAction(action.get());
    QToolButton *button = buttonOf(bar, action.get());
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), action.get());
    QCOMPARE(button->iconSize(), QSize(32, 32));
    // The button exists by now, so 22 by 22 can reach it only if it follows later changes of the
    // bar.
    bar.setIconSize(QSize(22, 22));
    QCOMPARE(button->iconSize(), QSize(22, 22));
    bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    QMenu menu;
    menu.addAction(action.get());
    // requestWidget() returns null when the action makes no widget for that parent.
    QVERIFY2(!action->requestWidget(&menu), "in a menu the action is a plain entry with its submenu");
}

void tst_VelMenuToolButtons::newPopupModeReachesExistingButtons_data()
{
    addKinds();
}

void tst_VelMenuToolButtons::newPopupModeReachesExistingButtons()
{
    QFETCH(Kind, kind);
    const auto action = makeAction(kind);
    QToolBar first;
    QToolBar second;
    // A widget action makes a separate widget for each bar, so the change below has two buttons to
    // reach.
    first.addAction(action.get());
    second.addAction(action.get());

    setPopupMode(action.get(), QToolButton::DelayedPopup);
    QCOMPARE(action->property("popupMode").value<QToolButton::ToolButtonPopupMode>(), QToolButton::DelayedPopup);
    QCOMPARE(buttonOf(first, action.get())->popupMode(), QToolButton::DelayedPopup);
    QCOMPARE(buttonOf(second, action.get())->popupMode(), QToolButton::DelayedPopup);

    // A button made after the change has to start with the new mode too.
    QToolBar later;
    later.addAction(action.get());
    QCOMPARE(buttonOf(later, action.get())->popupMode(), QToolButton::DelayedPopup);
}

void tst_VelMenuToolButtons::clickReachesTheToolBar_data()
{
    addKinds();
}

void tst_VelMenuToolButtons::clickReachesTheToolBar()
{
    QFETCH(Kind, kind);
    const auto action = makeAction(kind);
    QToolBar bar;
    bar.addAction(action.get());
    // A delayed popup leaves the click to the action itself.
    setPopupMode(action.get(), QToolButton::DelayedPopup);
    QToolButton *button = buttonOf(bar, action.get());
    // An instant popup would open the menu and wait for the user.
    QCOMPARE(button->popupMode(), QToolButton::DelayedPopup);
    // Both spies start just before the click, so one click must give exactly one signal on each.
    QSignalSpy triggered(action.get(), &QAction::triggered);
    QSignalSpy reported(&bar, &QToolBar::actionTriggered);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(reported.count(), 1);
    // The first argument of the first report: the bar passes on the action itself.
    QCOMPARE(reported.at(0).at(0).value<QAction *>(), action.get());
}

QTEST_MAIN(tst_VelMenuToolButtons)
#include "tst_velmenutoolbuttons.moc"
