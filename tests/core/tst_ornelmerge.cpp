// The merge pass: positions from merge points, groups and the default point,
// container reuse, action lists, and teardown of exactly one client's share.

#include "tst_ornelmerge_helpers.h"

#include "ornelcontainer_p.h"
#include "ornelmergepass_p.h"

#include <QActionEvent>
#include <QTest>

#include <functional>

// Checks how the interface descriptions of several clients are merged into shared menus and
// toolbars, and how exactly one client's part is taken out again. Tests build their own clients
// and windows as locals, add clients in a chosen order, compare a textual picture of the widgets
// with the expected one, then remove clients and compare again. Three tests bypass the window's
// factory and drive container entries directly, since merge point positions and the end index
// cannot be read from the widgets. Small builder and menu subclasses serve as instruments for
// single tests. Nothing is shared between tests, and the cleanup step waits until their top-level
// widgets are gone.
class TstOrnelMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void secondClientGoesToDefaultPointAndLeavesExactly();
    void workedExampleStepByStep();
    void actionListOfThreeAtFourTakesFourToSix();
    void positions_data();
    void positions();
    void definegroupIsNeverRedefined();
    void namelessGroupsAndListsAreIgnored_data();
    void namelessGroupsAndListsAreIgnored();
    void unnamedMenusPairUpByPosition();
    void menuLivesWhileAnotherClientFillsIt();
    void customElementsLeaveWithTheirClient();
    void containersRefusedByTheBuilderDropTheirSubtree();
    void actionListPlugsAtItsPointInOrder();
    void actionListOnlyAtTheClientsOwnPoints();
    void actionListBeyondTheContainerIsAppended();
    void removeActionsMovesPointsLikeOneByOne_data();
    void removeActionsMovesPointsLikeOneByOne();
    void clientBuilderIsAskedFirstAndRemovesWhatItMade();
    void reusedToolBarThatIsNoVelToolBarWarns();
    void statesAreRegistered();
    void clientsWithChildrenLeaveTheWindowAsItWas_data();
    void clientsWithChildrenLeaveTheWindowAsItWas();
};

void TstOrnelMerge::initTestCase()
{
    // Test mode redirects the standard paths to separate test locations, so nothing read or
    // written through them touches the real user configuration.
    QStandardPaths::setTestModeEnabled(true);
}

void TstOrnelMerge::cleanup()
{
    // Runs after every test function and every data row. The check is retried while events are
    // processed, so widgets waiting for a deferred delete get their chance to go; a top-level
    // widget that stays behind fails the test that leaked it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The items land behind the text element of a menu named "file". Two clients that both use this
// helper therefore name the same menu and are merged into one widget. The text element places no
// action, so the first item of the first client gets index 0.
static QString fileMenu(const QString &items)
{
    return QStringLiteral("<MenuBar><Menu name=\"file\"><text>File</text>%1</Menu></MenuBar>").arg(items);
}

// The round trip through the public factory. The first client leaves a default point at 2, between
// b and q; the second client has no points of its own and names no group, so its entries go there.
// The next test follows the same numbers inside the engine.
void TstOrnelMerge::secondClientGoesToDefaultPointAndLeavesExactly()
{
    TestClient app(gui(QStringLiteral("app"),
                       fileMenu(QStringLiteral("<Action name=\"a\"/><Action name=\"b\"/><Merge/><Action name=\"q\"/>"))),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Action name=\"x\"/><Action name=\"y\"/>"))),
                    {QStringLiteral("x"), QStringLiteral("y")});

    TestWindow w;
    w.factory->addClient(&app);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b q"));

    // The point moves with each entry of "part", so y follows x.
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b x y q"));

    w.factory->removeClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b q"));

    // Each removal moved the point back by one: adding again lands at the same place.
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b x y q"));
    w.factory->removeClient(&part);
    w.factory->removeClient(&app);
    // With both clients gone nobody fills the menu any more, so the widget itself must have
    // disappeared and not merely be empty.
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);
}

// A menu that notes, for every action it receives, what the probe says about
// the merge state at that moment.
class ProbeMenu : public QMenu
{
public:
    // May be empty, in which case nothing is recorded. The function runs inside the insertion, so
    // it sees the merge state before the engine has counted the new action.
    std::function<QString(QAction *)> probe;
    QStringList records;

protected:
    void actionEvent(QActionEvent *event) override
    {
        // The base class comes first so that the menu has done its own handling before the probe
        // looks. Qt sends ActionAdded synchronously once the action is in the widget's list, so
        // its index can already be read.
        QMenu::actionEvent(event);
        if (event->type() == QEvent::ActionAdded && probe) {
            records << probe(event->action());
        }
    }
};

// Makes every container a ProbeMenu listening from the start.
class ProbeBuilder : public OrnelBuilder
{
public:
    ProbeBuilder()
        : OrnelBuilder(nullptr)
    {
    }

    // The menu is made without parent and without container action, whatever element is asked for.
    // The probe is copied into it here, before any action arrives, so a probe set on the builder
    // after this call would not reach the menu. Only the menu created last is remembered.
    QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction) override
    {
        Q_UNUSED(parent)
        Q_UNUSED(index)
        containerAction = nullptr;
        menu = new ProbeMenu;
        menu->setObjectName(element.attribute(QStringLiteral("name")));
        menu->probe = probe;
        return menu;
    }

    std::function<QString(QAction *)> probe;
    // A guarded pointer, so it turns null when the menu is deleted. The test uses that to see the
    // teardown without touching a dead object.
    QPointer<ProbeMenu> menu;
};

// Drives the merge engine directly so that every position can be seen: where
// each action goes, and where the default point and the end stand when it
// gets there.
void TstOrnelMerge::workedExampleStepByStep()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<Menu name=\"file\"><Action name=\"a\"/><Action name=\"b\"/>"
                                                              "<Merge/><Action name=\"q\"/></Menu>")),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<Menu name=\"file\"><Action name=\"x\"/><Action name=\"y\"/></Menu>")),
                    {QStringLiteral("x"), QStringLiteral("y")});

    ProbeBuilder builder;
    Ornel::MergeState state;
    // No factory takes part here, so the builder and the tag lists it claims are put into the
    // state by hand before the first pass.
    state.builder = &builder;
    state.builderContainerTags = builder.containerTags();
    state.builderCustomTags = builder.customTags();
    // Stands above the menu and has no widget of its own. The two documents have the Menu directly
    // below their document element, so the menu's entry becomes the first child of this one.
    Ornel::ContainerEntry root;

    // Gives null while the root has no children. The helpers below dereference the result, so they
    // may run only while the menu exists. The probe meets this because the menu's entry already
    // hangs under the root when its first action is inserted.
    const auto file = [&root]() {
        return root.children.value(0);
    };
    const auto defaultPoint = [&file]() {
        return file()->findMergePoint(QStringLiteral("<default>"));
    };
    // "x@2 point 2 client end 3": x went to index 2, while the default point
    // stood at 2 and was the walker's client point and the end stood at 3.
    builder.probe = [&](QAction *action) {
        // Null until the Merge element has been walked, which is why the records of a and b carry
        // no point. The word "client" is added only when the state's default point and client
        // point are both this very point, as they are for "part" but not for "app".
        const Ornel::MergePoint *point = defaultPoint();
        QString text = action->objectName() + QLatin1Char('@') + QString::number(builder.menu->actions().indexOf(action));
        if (point) {
            text += QStringLiteral(" point %1").arg(point->position);
            if (state.defaultPoint == point && state.clientPoint == point) {
                text += QStringLiteral(" client");
            }
        }
        return text + QStringLiteral(" end %1").arg(file()->endIndex);
    };
    // Both passes, building and destroying, need to know whose entries they handle. The name is
    // read from the document element because merge points record their owner by name: the point
    // declared here carries "app".
    const auto use = [&state](TestClient &client) {
        state.client = &client;
        state.clientName = client.domDocument().documentElement().attribute(QStringLiteral("name"));
        return client.domDocument().documentElement();
    };
    // The root's end is put back before each pass and the state is reset after it, so that nothing
    // of one client's walk leaks into the next one and repeated adds start from equal conditions.
    const auto add = [&](TestClient &client) {
        root.endIndex = -1;
        Ornel::LevelBuilder(state, &root).build(use(client));
        state.reset();
    };
    const auto remove = [&](TestClient &client) {
        root.destroy(use(client), state);
        state.reset();
    };
    // Lists what one client owns in the menu: for each of its shares the action names, then "@"
    // and the name of the point they were placed at. Entries placed without a point give a bare
    // "@", and a client without any share gives an empty string.
    const auto shareOf = [&file](OrnelClient *client) {
        QStringList names;
        for (const Ornel::ClientShare *share : std::as_const(file()->shares)) {
            if (share->client == client) {
                for (const QAction *action : share->actions) {
                    names << action->objectName();
                }
                names << QLatin1Char('@') + share->mergePointName;
            }
        }
        return names.join(u' ');
    };

    // a to 0, b to 1; the Merge declares "<default>" at 2 and q, no longer
    // governed by any point, goes to the end, 2.
    add(app);
    QVERIFY(builder.menu);
    // The end shown is the one before the insertion is counted: q is recorded at index 2 with the
    // end still at 2, and only afterwards does the end become 3. The default point stays at 2
    // because q goes behind it.
    QCOMPARE(builder.menu->records, (QStringList{QStringLiteral("a@0 end 0"), QStringLiteral("b@1 end 1"), QStringLiteral("q@2 point 2 end 2")}));
    QCOMPARE(describe(builder.menu), QStringLiteral("a b q"));
    QCOMPARE(file()->mergePoints.size(), std::size_t(1));
    QCOMPARE(defaultPoint()->position, 2);
    QCOMPARE(defaultPoint()->clientName, QStringLiteral("app"));
    QCOMPARE(file()->endIndex, 3);

    // "part" finds the point as default and client point: x to 2, moving the
    // point (it belongs to "app") to 3, where y goes.
    builder.menu->records.clear();
    add(part);
    // Still one child: the second menu element was matched to the existing entry by its name and
    // no second menu was built.
    QCOMPARE(root.children.size(), 1);
    QCOMPARE(builder.menu->records, (QStringList{QStringLiteral("x@2 point 2 client end 3"), QStringLiteral("y@3 point 3 client end 4")}));
    QCOMPARE(describe(builder.menu), QStringLiteral("a b x y q"));
    QCOMPARE(defaultPoint()->position, 4);
    QCOMPARE(file()->endIndex, 5);
    // The two shares stay apart although their actions stand in one menu, and q remains in the
    // share of "app" even though x and y were put in front of it. This bookkeeping is what lets a
    // removal take out one client only.
    QCOMPARE(shareOf(&app), QStringLiteral("a b q @"));
    QCOMPARE(shareOf(&part), QStringLiteral("x y @<default>"));

    // Removing "part" takes x and y out, each moving the point back by one.
    remove(part);
    QCOMPARE(describe(builder.menu), QStringLiteral("a b q"));
    QCOMPARE(defaultPoint()->position, 2);
    QCOMPARE(file()->endIndex, 3);
    QCOMPARE(shareOf(&part), QString());

    // So "part" comes back to exactly the same places.
    builder.menu->records.clear();
    add(part);
    QCOMPARE(builder.menu->records, (QStringList{QStringLiteral("x@2 point 2 client end 3"), QStringLiteral("y@3 point 3 client end 4")}));
    remove(part);
    remove(app);
    // The last share is gone, so the menu was deleted and its entry was dropped from the root.
    QVERIFY(!builder.menu);
    QVERIFY(root.children.isEmpty());
}

// Three actions at a point at 4 go to 4, 5 and 6 in list order; the point and
// every later point of a client move to 7.
void TstOrnelMerge::actionListOfThreeAtFourTakesFourToSix()
{
    // Needed only as an identity for the state and the points; its document is empty and is never
    // merged in this test.
    TestClient app(gui(QStringLiteral("app"), QString()), {});
    QMenu menu;
    for (int i = 0; i < 6; ++i) {
        menu.addAction(QString::number(i))->setObjectName(QString::number(i));
    }
    Ornel::ContainerEntry entry;
    entry.container = &menu;
    // The entry is filled by hand, so the end has to be set to the number of actions already in
    // the menu. The positions below would otherwise not describe the real widget.
    entry.endIndex = 6;
    entry.insertMergePoint(Ornel::MergePoint{2, QStringLiteral("groupearly"), QStringLiteral("app")}, nullptr);
    // The point's name is "actionlist" followed by the list name, while the state below holds just
    // "recent". The default point is inserted after it at the same position, to see that an equal
    // but later point moves too.
    entry.insertMergePoint(Ornel::MergePoint{4, QStringLiteral("actionlistrecent"), QStringLiteral("app")}, nullptr);
    entry.insertMergePoint(Ornel::MergePoint{4, QStringLiteral("<default>"), QStringLiteral("app")}, nullptr);
    const auto positions = [&entry]() {
        QList<int> result;
        for (const auto &point : entry.mergePoints) {
            result << point->position;
        }
        return result << entry.endIndex;
    };

    QObject owner;
    Ornel::MergeState state;
    state.client = &app;
    state.clientName = QStringLiteral("app");
    state.actionListName = QStringLiteral("recent");
    for (const char *name : {"r1", "r2", "r3"}) {
        auto *action = new QAction(&owner);
        action->setObjectName(QLatin1String(name));
        state.actionList << action;
    }

    entry.plugActionList(state);
    QCOMPARE(describe(&menu), QStringLiteral("0 1 2 3 r1 r2 r3 4 5"));
    // The point at 2 lies before the insertion and stays. Both points at 4 move by the three
    // actions to 7, and the end goes from 6 to 9.
    QCOMPARE(positions(), (QList<int>{2, 7, 7, 9}));

    // The same state is used again, so client and list name still select the same point. Taking
    // three actions out moves the points from 7 back to 4 and the end from 9 to 6, exactly undoing
    // the plug.
    entry.unplugActionList(state);
    QCOMPARE(describe(&menu), QStringLiteral("0 1 2 3 4 5"));
    QCOMPARE(positions(), (QList<int>{2, 4, 4, 6}));
    // The menu is a local of this function, so the entry lets go of it before either of them is
    // destroyed.
    entry.container = nullptr;
}

// Each row gives the file menu items of two clients and the text of the menu once both are in. The
// second client is called "part", which matters for the row with a merge point of that name.
void TstOrnelMerge::positions_data()
{
    QTest::addColumn<QString>("appItems");
    QTest::addColumn<QString>("partItems");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no merge point: appended") << QStringLiteral("<Action name=\"a\"/><Action name=\"b\"/>")
                                              << QStringLiteral("<Action name=\"x\"/>") << QStringLiteral("a b x");
    // The group stands at 1 and the default point at 2. x goes to 1 and pushes the default point
    // to 3, where y then lands. Without that shift y would end up in front of b.
    QTest::newRow("group of an earlier client")
        << QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/><Merge/><Action name=\"q\"/>")
        << QStringLiteral("<Action name=\"x\" group=\"g\"/><Action name=\"y\"/>") << QStringLiteral("a x b y q");
    // x goes to the group at 1 and moves it to 2, so y lands behind x and not before it.
    QTest::newRow("group entries keep their order")
        << QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/>")
        << QStringLiteral("<Action name=\"x\" group=\"g\"/><Action name=\"y\" group=\"g\"/>") << QStringLiteral("a x y b");
    QTest::newRow("unknown group goes to the default point")
        << QStringLiteral("<Action name=\"a\"/><Merge/><Action name=\"q\"/>")
        << QStringLiteral("<Action name=\"x\" group=\"nosuch\"/>") << QStringLiteral("a x q");
    // The point with the client's own name, at 1, is preferred to the default point at 2 for
    // entries that name no group.
    QTest::newRow("point named like the client")
        << QStringLiteral("<Action name=\"a\"/><Merge name=\"part\"/><Action name=\"b\"/><Merge/><Action name=\"q\"/>")
        << QStringLiteral("<Action name=\"x\"/>") << QStringLiteral("a x b q");
    // Once the client has an unnamed Merge of its own, its later group attributes no longer count.
    // The first client has no default point here, so x goes to the end at 2. The next row has the
    // same elements in the other order, and there the group is still used.
    QTest::newRow("group ignored after own unnamed merge")
        << QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/>")
        << QStringLiteral("<Merge/><Action name=\"x\" group=\"g\"/>") << QStringLiteral("a b x");
    QTest::newRow("group used before own unnamed merge")
        << QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/>")
        << QStringLiteral("<Action name=\"x\" group=\"g\"/><Merge/>") << QStringLiteral("a x b");
    // h is declared inside g, so it stands at 1 right behind g and not after b. x goes to h at 1,
    // which moves h but leaves g in front of it; y then goes to g, still at 1, and so comes before
    // x.
    QTest::newRow("group declared inside a group")
        << QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/>"
                          "<definegroup name=\"h\" group=\"g\"/><Action name=\"c\"/>")
        << QStringLiteral("<Action name=\"x\" group=\"h\"/><Action name=\"y\" group=\"g\"/>") << QStringLiteral("a y x b c");
    // A name the client has no action for inserts nothing and must not move the point either: x
    // still goes to 1.
    QTest::newRow("unknown action places nothing")
        << QStringLiteral("<Action name=\"a\"/><Merge/><Action name=\"q\"/>")
        << QStringLiteral("<Action name=\"nosuch\"/><Action name=\"x\"/>") << QStringLiteral("a x q");
    // Separators count like actions: this one takes 1 and moves the default point to 2 for x.
    QTest::newRow("separator at the default point")
        << QStringLiteral("<Action name=\"a\"/><Merge/><Action name=\"q\"/>")
        << QStringLiteral("<Separator/><Action name=\"x\"/>") << QStringLiteral("a | x q");
}

void TstOrnelMerge::positions()
{
    QFETCH(QString, appItems);
    QFETCH(QString, partItems);
    QFETCH(QString, expected);

    // The client offers every action used by any row; those its document does not mention are
    // simply not placed.
    TestClient app(gui(QStringLiteral("app"), fileMenu(appItems)),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(partItems)), {QStringLiteral("x"), QStringLiteral("y")});
    TestWindow w;
    w.factory->addClient(&app);
    // Taken with the first client in place, so the comparison at the end covers the window as a
    // whole and not just the file menu. It would also catch something the second client left
    // elsewhere.
    const QString before = snapshot(w.window.get());
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), expected);
    w.factory->removeClient(&part);
    QCOMPARE(snapshot(w.window.get()), before);
}

// The first declaration of a group wins, whoever repeats it. y is appended at 2, the repeated g
// would stand at 3, but x goes to the original g at 1. Had the group been redefined, the menu
// would read "a b y x".
void TstOrnelMerge::definegroupIsNeverRedefined()
{
    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/><Action name=\"b\"/>"))),
                   {QStringLiteral("a"), QStringLiteral("b")});
    // "part" declares g again at its own end; its x still goes to app's g.
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Action name=\"y\"/><definegroup name=\"g\"/><Action name=\"x\" group=\"g\"/>"))),
                    {QStringLiteral("x"), QStringLiteral("y")});
    TestWindow w;
    w.factory->addClient(&app);
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a x b y"));
}

// A missing name attribute and an empty one are treated alike, so the rows cover one of each.
void TstOrnelMerge::namelessGroupsAndListsAreIgnored_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("message");
    QTest::newRow("definegroup") << QStringLiteral("<definegroup group=\"g\"/>") << QStringLiteral("cannot define group without name!");
    QTest::newRow("ActionList") << QStringLiteral("<ActionList name=\"\"/>") << QStringLiteral("cannot define actionlist without name!");
}

void TstOrnelMerge::namelessGroupsAndListsAreIgnored()
{
    QFETCH(QString, element);
    QFETCH(QString, message);

    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/><definegroup name=\"g\"/>%1<Action name=\"b\"/>")
                                                           .arg(element))),
                   {QStringLiteral("a"), QStringLiteral("b")});
    TestWindow w;
    // Has to be announced before the client is added, because the message comes during the merge.
    // Qt Test also fails the test if the announced message never arrives, so this checks the
    // complaint as well as hiding it.
    QTest::ignoreMessage(QtCriticalMsg, message.toUtf8().constData());
    w.factory->addClient(&app);
    QAction extra;
    extra.setObjectName(QStringLiteral("extra"));
    // An empty list name must find no place: the nameless ActionList left no point behind, and the
    // list is not appended instead.
    app.plugActionList(QString(), {&extra});
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b"));
}

// A menu without a name is matched to a menu the container already has, beginning with the first.
// The new entries join that menu, and no further one appears in the menu bar.
void TstOrnelMerge::unnamedMenusPairUpByPosition()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<MenuBar><Menu><text>One</text><Action name=\"a\"/></Menu>"
                                                              "<Menu><text>Two</text><Action name=\"b\"/></Menu></MenuBar>")),
                   {QStringLiteral("a"), QStringLiteral("b")});
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<MenuBar><Menu><Action name=\"x\"/></Menu></MenuBar>")),
                    {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    QCOMPARE(describe(w.window->menuBar()), QStringLiteral("[a] [b]"));
    w.factory->addClient(&part);
    QCOMPARE(describe(w.window->menuBar()), QStringLiteral("[a x] [b]"));
    // Two menus from the first client and none from the second, which proves the reuse
    // independently of the text.
    QCOMPARE(w.factory->containers(QStringLiteral("menu")).size(), 2);

    // The first menu is taken whatever its name.
    TestClient named(gui(QStringLiteral("named"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"a\"/></Menu>"
                                                                  "<Menu><Action name=\"b\"/></Menu></MenuBar>")),
                     {QStringLiteral("a"), QStringLiteral("b")});
    TestWindow other;
    other.factory->addClient(&named);
    other.factory->addClient(&part);
    QCOMPARE(describe(other.window->menuBar()), QStringLiteral("file[a x] [b]"));
    other.factory->removeClient(&part);
    QCOMPARE(describe(other.window->menuBar()), QStringLiteral("file[a] [b]"));
}

// A menu belongs to all clients that have entries in it, not to the one whose document created it.
// The guarded pointer tells whether it is still the same widget after the creator has left.
void TstOrnelMerge::menuLivesWhileAnotherClientFillsIt()
{
    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/>"))), {QStringLiteral("a")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Action name=\"x\"/>"))), {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    w.factory->addClient(&part);
    QPointer<QMenu> file = w.menu(QStringLiteral("file"));
    QVERIFY(file);

    w.factory->removeClient(&app);
    QVERIFY(file);
    QCOMPARE(describe(file), QStringLiteral("x"));
    // The menu still exists, but asking for it on behalf of a removed client must give nothing.
    QCOMPARE(w.factory->container(QStringLiteral("file"), &app), nullptr);

    w.factory->removeClient(&part);
    QVERIFY(!file);
    QCOMPARE(describe(w.window->menuBar()), QString());
}

void TstOrnelMerge::customElementsLeaveWithTheirClient()
{
    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/><Merge/><Separator/><Action name=\"q\"/>"))),
                   {QStringLiteral("a"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Separator/><Action name=\"x\"/><title>T</title>"
                                                                         "<Menu name=\"sub\"><Action name=\"y\"/></Menu>"))),
                    {QStringLiteral("x"), QStringLiteral("y")});
    TestWindow w;
    w.factory->addClient(&app);
    const QString before = snapshot(w.window.get());
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a | q"));
    w.factory->addClient(&part);
    // The separator, x, the title and the submenu each take the default point's place and move it
    // on by one, from 1 to 5. The second bar is the first client's own separator, pushed behind
    // them, and it must survive the removal below.
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a | x =T sub[y] | q"));
    w.factory->removeClient(&part);
    QCOMPARE(snapshot(w.window.get()), before);
}

// The builder makes no widget for a menu marked as deleted, and an upper case "TRUE" counts as
// well. What stands inside is skipped with it: neither a nor the inner menu may surface in the
// menu bar, while walking goes on with the siblings.
void TstOrnelMerge::containersRefusedByTheBuilderDropTheirSubtree()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<MenuBar><Menu name=\"gone\" deleted=\"TRUE\"><Action name=\"a\"/>"
                                                              "<Menu name=\"inner\"/></Menu><Merge/><Action name=\"b\"/></MenuBar>")),
                   {QStringLiteral("a"), QStringLiteral("b")});
    TestWindow w;
    w.factory->addClient(&app);
    QCOMPARE(w.menu(QStringLiteral("gone")), nullptr);
    QCOMPARE(w.menu(QStringLiteral("inner")), nullptr);
    QCOMPARE(describe(w.window->menuBar()), QStringLiteral("b"));
}

void TstOrnelMerge::actionListPlugsAtItsPointInOrder()
{
    TestClient app(gui(QStringLiteral("app"),
                       fileMenu(QStringLiteral("<Action name=\"a\"/><Action name=\"b\"/><Action name=\"c\"/><Action name=\"d\"/>"
                                               "<ActionList name=\"recent\"/><Merge/><Action name=\"q\"/>"))),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Action name=\"x\"/>"))), {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    const QString before = snapshot(w.window.get());

    // Owns the list's actions, so they live independently of the client and can still be examined
    // after it has been removed.
    QObject owner;
    QList<QAction *> list;
    for (const char *name : {"r1", "r2", "r3"}) {
        auto *action = new QAction(&owner);
        action->setObjectName(QLatin1String(name));
        list << action;
    }
    // The four actions take 0 to 3, so list point and default point both start at 4 and the three
    // actions take 4 to 6, pushing q to 7.
    app.plugActionList(QStringLiteral("recent"), list);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b c d r1 r2 r3 q"));

    // The list's point moved to 7, and the default point after it as well.
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b c d r1 r2 r3 x q"));
    w.factory->removeClient(&part);

    app.unplugActionList(QStringLiteral("recent"));
    QCOMPARE(snapshot(w.window.get()), before);
    // Unplugging a list that is no longer plugged changes nothing; the points must not be moved
    // back a second time.
    app.unplugActionList(QStringLiteral("recent"));
    QCOMPARE(snapshot(w.window.get()), before);

    // Plugged lists leave with their client.
    app.plugActionList(QStringLiteral("recent"), list);
    w.factory->removeClient(&app);
    for (QAction *action : std::as_const(list)) {
        // No explicit unplug happened this time. An action without associated objects has been
        // taken out of every widget, including the menu.
        QVERIFY(action->associatedObjects().isEmpty());
    }
}

// Two requests that must place nothing: "part" asks for a list whose point belongs to "app", and
// "app" asks for a name it never declared. Neither falls back to the default point or to the end.
void TstOrnelMerge::actionListOnlyAtTheClientsOwnPoints()
{
    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/><ActionList name=\"recent\"/>"))),
                   {QStringLiteral("a")});
    TestClient part(gui(QStringLiteral("part"), fileMenu(QStringLiteral("<Action name=\"x\"/>"))), {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    w.factory->addClient(&part);
    QAction extra;
    extra.setObjectName(QStringLiteral("extra"));
    part.plugActionList(QStringLiteral("recent"), {&extra});
    app.plugActionList(QStringLiteral("undeclared"), {&extra});
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a x"));
}

void TstOrnelMerge::actionListBeyondTheContainerIsAppended()
{
    TestClient app(gui(QStringLiteral("app"), fileMenu(QStringLiteral("<Action name=\"a\"/><Action name=\"b\"/><ActionList name=\"recent\"/>"))),
                   {QStringLiteral("a"), QStringLiteral("b")});
    TestWindow w;
    w.factory->addClient(&app);
    QMenu *file = w.menu(QStringLiteral("file"));
    // The actions are taken directly from the menu, so the merge entry does not learn of it. The
    // list's point stays at 2 while the menu is empty, which makes the index invalid: the engine
    // warns, and the action is appended.
    file->removeAction(app.action(QStringLiteral("a")));
    file->removeAction(app.action(QStringLiteral("b")));
    QAction extra;
    extra.setObjectName(QStringLiteral("extra"));
    QTest::ignoreMessage(QtWarningMsg, "Index 2 is not within range (0 - 0)");
    app.plugActionList(QStringLiteral("recent"), {&extra});
    QCOMPARE(describe(file), QStringLiteral("extra"));
    // The removal must also cope with a and b, which are recorded for this client but are no
    // longer in the menu.
    w.factory->removeClient(&app);
}

// The numbers are indexes into the eight actions as they stand at the start, not into the
// shrinking list. Order and duplicates are deliberate, since the removal receives them all in one
// call.
void TstOrnelMerge::removeActionsMovesPointsLikeOneByOne_data()
{
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("first") << QList<int>{0};
    QTest::newRow("at a point") << QList<int>{3};
    QTest::newRow("spread, out of order") << QList<int>{7, 1, 4, 0};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("twice the same") << QList<int>{2, 2, 5};
}

void TstOrnelMerge::removeActionsMovesPointsLikeOneByOne()
{
    QFETCH(QList<int>, removed);

    QMenu menu;
    QList<QAction *> actions;
    for (int i = 0; i < 8; ++i) {
        actions << menu.addAction(QString::number(i));
    }
    // Covers a point at the very start, one at the very end, two at the same position, and gaps
    // between them.
    const QList<int> starts = {0, 1, 3, 3, 5, 8};

    Ornel::ContainerEntry entry;
    entry.container = &menu;
    entry.endIndex = 8;
    for (int start : starts) {
        entry.insertMergePoint(Ornel::MergePoint{start, QString::number(start), QStringLiteral("c")}, nullptr);
    }

    // The plain one-by-one rule, for comparison.
    QList<QAction *> remaining = actions;
    QList<int> expectedPositions = starts;
    int expectedEnd = 8;
    QList<QAction *> toRemove;
    for (int index : removed) {
        QAction *action = actions.at(index);
        toRemove << action;
        // The index is looked up in what is left. For 7, 1, 4, 0 the lookups give 7, 1, 3 and 0,
        // and the points 0 1 3 3 5 8 become 0 0 1 1 2 4 with the end at 4.
        const int p = remaining.indexOf(action);
        // An action named twice is already gone the second time and must not move points or end
        // again.
        if (p < 0) {
            continue;
        }
        remaining.removeAt(p);
        for (int &position : expectedPositions) {
            // Strictly greater, because a point at p stands in front of the removed action and
            // keeps its place. Removing index 3 leaves both points at 3 alone and moves only 5 and
            // 8.
            if (position > p) {
                --position;
            }
        }
        --expectedEnd;
    }

    // All actions go in one call, which has to give the same menu, points and end as the loop
    // above. Comparing the points alone would miss an end that drifts.
    entry.removeActions(toRemove);
    QCOMPARE(menu.actions(), remaining);
    QList<int> positions;
    for (const auto &point : entry.mergePoints) {
        positions << point->position;
    }
    QCOMPARE(positions, expectedPositions);
    QCOMPARE(entry.endIndex, expectedEnd);
    entry.container = nullptr;
}

// Claims <Panel> containers and <Gap> items; everything else goes to the window's builder.
class PanelBuilder : public OrnelBuilder
{
public:
    PanelBuilder()
        : OrnelBuilder(nullptr)
    {
    }

    // The tags are given in lower case, while the document writes "Panel" and "Gap". The
    // comparisons in this class lower the element's tag name first for the same reason.
    QStringList containerTags() const override
    {
        return {QStringLiteral("panel")};
    }
    QStringList customTags() const override
    {
        return {QStringLiteral("gap")};
    }

    QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction) override
    {
        containerAction = nullptr;
        if (element.tagName().toLower() != u"panel") {
            // Null means that this builder does not want the element, and the window's builder is
            // asked next. That is how the same client also gets an ordinary menu bar.
            return nullptr;
        }
        Q_UNUSED(parent)
        Q_UNUSED(index)
        auto *panel = new QWidget;
        panel->setObjectName(element.attribute(QStringLiteral("name")));
        // The panel has no parent, so this list is what tells its builder which widgets it has to
        // delete.
        panels << panel;
        return panel;
    }

    void removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction) override
    {
        // Looks the widget up and forgets it in one step, so a panel cannot be deleted twice. The
        // attribute written to the element leaves a trace in the client's saved document, which
        // the test reads later. Other containers are left to the base class.
        if (panels.removeOne(container)) {
            element.setAttribute(QStringLiteral("removed"), QStringLiteral("yes"));
            delete container;
            return;
        }
        OrnelBuilder::removeContainer(container, parent, element, containerAction);
    }

    QAction *createCustomElement(QWidget *parent, int index, const QDomElement &element) override
    {
        if (element.tagName().toLower() == u"gap") {
            auto *gap = new QAction(parent);
            gap->setObjectName(QStringLiteral("gap"));
            const QList<QAction *> actions = parent->actions();
            // Inserting before a null action appends, so an index that is negative or past the
            // last action puts the gap at the end and reads nothing outside the list.
            parent->insertAction(index >= 0 && index < actions.size() ? actions.at(index) : nullptr, gap);
            return gap;
        }
        return OrnelBuilder::createCustomElement(parent, index, element);
    }

    QList<QWidget *> panels;
};

void TstOrnelMerge::clientBuilderIsAskedFirstAndRemovesWhatItMade()
{
    // Declared before the client, which is handed a pointer to it, so the builder outlives its
    // user.
    PanelBuilder panelBuilder;
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<Panel name=\"tools\"><Action name=\"x\"/><Gap/><Separator/>"
                                                                "<Action name=\"y\"/></Panel>"
                                                                "<MenuBar><Menu name=\"file\"><Action name=\"x\"/></Menu></MenuBar>")),
                    {QStringLiteral("x"), QStringLiteral("y")});
    part.setClientBuilder(&panelBuilder);
    TestWindow w;
    w.factory->addClient(&part);

    QCOMPARE(panelBuilder.panels.size(), 1);
    QWidget *panel = panelBuilder.panels.first();
    QCOMPARE(w.factory->container(QStringLiteral("tools"), &part), panel);
    // Inside its own container, the client builder's custom tags come first;
    // the separator is not a QMenu or toolbar, so it stays a placeholder.
    QCOMPARE(describe(panel), QStringLiteral("x gap _ y"));
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("x"));

    w.factory->removeClient(&part);
    QVERIFY(panelBuilder.panels.isEmpty());
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);
    // The attribute set during the removal shows up here, so the element handed to the builder was
    // the one of the client's build document and not a detached copy. The lookup uses the spelling
    // of the document, "Panel".
    const QDomElement saved = part.ornelBuildDocument().documentElement().firstChildElement(QStringLiteral("Panel"));
    QCOMPARE(saved.attribute(QStringLiteral("removed")), QStringLiteral("yes"));
}

// Builds its client's toolbars as plain QToolBars.
class PlainToolBarBuilder : public OrnelBuilder
{
public:
    PlainToolBarBuilder()
        : OrnelBuilder(nullptr)
    {
    }

    QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction) override
    {
        Q_UNUSED(parent)
        Q_UNUSED(index)
        containerAction = nullptr;
        // Only toolbars are taken over; for other elements null passes the request on to the
        // window's builder.
        if (element.tagName().toLower() != u"toolbar") {
            return nullptr;
        }
        bar = new QToolBar;
        bar->setObjectName(element.attribute(QStringLiteral("name")));
        return bar;
    }

    void removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction) override
    {
        if (container == bar) {
            // Deleting through the guarded pointer also sets it to null, which the test takes as
            // proof that the bar was given back to the builder that made it.
            delete bar;
            return;
        }
        OrnelBuilder::removeContainer(container, parent, element, containerAction);
    }

    QPointer<QToolBar> bar;
};

void TstOrnelMerge::reusedToolBarThatIsNoVelToolBarWarns()
{
    PlainToolBarBuilder plain;
    const QString doc = QStringLiteral("<ToolBar name=\"tools\"><Action name=\"%1\"/></ToolBar>");
    TestClient app(gui(QStringLiteral("app"), doc.arg(u"a")), {QStringLiteral("a")});
    app.setClientBuilder(&plain);
    TestClient part(gui(QStringLiteral("part"), doc.arg(u"x")), {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    QVERIFY(plain.bar);
    // Announced just before the second client is added, because it is the reuse of the existing
    // bar that brings the warning.
    QTest::ignoreMessage(QtWarningMsg, "toolbar container is not a VelToolBar");
    w.factory->addClient(&part);
    // Reused all the same.
    QCOMPARE(describe(plain.bar), QStringLiteral("a x"));
    w.factory->removeClient(&part);
    // The bar was made for this client and goes with it, as the second client has already left.
    // Its builder, declared first, is still alive to remove it.
    w.factory->removeClient(&app);
    QVERIFY(!plain.bar);
}

// Element names are accepted in either case. Of the disable list only "go" remains: the empty name
// is skipped, and so is "never", for which the client has no action. The State without a name adds
// nothing to "busy".
void TstOrnelMerge::statesAreRegistered()
{
    TestClient app(gui(QStringLiteral("app"),
                       QStringLiteral("<State name=\"busy\"><enable><Action name=\"stop\"/></enable>"
                                      "<Disable><action name=\"go\"/><Action name=\"\"/><Action name=\"never\"/></Disable></State>"
                                      "<State><enable><Action name=\"x\"/></enable></State>")),
                   {QStringLiteral("stop"), QStringLiteral("go")});
    TestWindow w;
    w.factory->addClient(&app);
    const OrnelClient::StateActionLists lists = app.getActionsToChangeForState(QStringLiteral("busy"));
    QCOMPARE(lists.enableList, QStringList{QStringLiteral("stop")});
    QCOMPARE(lists.disableList, QStringList{QStringLiteral("go")});
}

// The order lists indexes of the part clients alone; each part has one child client, which joins
// and leaves together with it. The middle-first row takes a client out from between two others
// that share the same menus.
void TstOrnelMerge::clientsWithChildrenLeaveTheWindowAsItWas_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("removeOrder");
    QTest::newRow("two, last first") << 2 << QList<int>{1, 0};
    QTest::newRow("two, first first") << 2 << QList<int>{0, 1};
    QTest::newRow("three, last first") << 3 << QList<int>{2, 1, 0};
    QTest::newRow("three, first first") << 3 << QList<int>{0, 1, 2};
    QTest::newRow("three, middle first") << 3 << QList<int>{1, 0, 2};
}

void TstOrnelMerge::clientsWithChildrenLeaveTheWindowAsItWas()
{
    QFETCH(int, count);
    QFETCH(QList<int>, removeOrder);

    TestClient app(gui(QStringLiteral("app"),
                       QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"new\"/><Merge/><Separator/><Action name=\"quit\"/></Menu>"
                                      "<Menu name=\"edit\"><Action name=\"undo\"/><definegroup name=\"clip\"/><Action name=\"find\"/><Merge/></Menu>"
                                      "<Merge/><Menu name=\"help\"><Action name=\"about\"/></Menu></MenuBar>"
                                      "<ToolBar name=\"mainToolBar\"><Action name=\"new\"/><Merge/><Action name=\"quit\"/></ToolBar>")),
                   {QStringLiteral("new"), QStringLiteral("quit"), QStringLiteral("undo"), QStringLiteral("find"), QStringLiteral("about")});
    TestWindow w;
    w.factory->addClient(&app);
    const QString before = snapshot(w.window.get());

    // The placeholder is the client's prefix, which keeps action and container names apart while
    // the parts still meet in "file", "edit" and "mainToolBar". Each part also brings a menu with
    // a submenu and a toolbar of its own.
    const QString partDoc = QStringLiteral(
        "<MenuBar><Menu name=\"file\"><Action name=\"%1open\"/><Separator/></Menu>"
        "<Menu name=\"edit\"><Action name=\"%1cut\" group=\"clip\"/><Action name=\"%1more\"/></Menu>"
        "<Menu name=\"%1menu\"><Action name=\"%1tool\"/><Menu name=\"%1sub\"><Action name=\"%1deep\"/></Menu></Menu></MenuBar>"
        "<ToolBar name=\"mainToolBar\"><Action name=\"%1open\"/></ToolBar><ToolBar name=\"%1bar\"><Action name=\"%1tool\"/></ToolBar>");
    // Here %1 is the child's prefix and %2 that of its parent, so the child puts one action into
    // the common file menu and one into the menu its parent has just created. This works only if
    // the parent is merged first.
    const QString childDoc = QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"%1kid\"/></Menu>"
                                            "<Menu name=\"%2menu\"><Action name=\"%1kid2\"/></Menu></MenuBar>");
    std::vector<std::unique_ptr<TestClient>> parts;
    std::vector<std::unique_ptr<TestClient>> children;
    QStringList file{QStringLiteral("new")};
    QStringList editCut{QStringLiteral("undo")};
    QStringList editMore{QStringLiteral("find")};
    QStringList ownMenus;
    QStringList mainBar{QStringLiteral("new")};
    QStringList partBars;
    for (int i = 0; i < count; ++i) {
        const QString p = QStringLiteral("p%1").arg(i);
        parts.emplace_back(new TestClient(gui(p, partDoc.arg(p)),
                                          {p + QStringLiteral("open"), p + QStringLiteral("cut"), p + QStringLiteral("more"),
                                           p + QStringLiteral("tool"), p + QStringLiteral("deep")}));
        const QString c = QStringLiteral("c%1").arg(i);
        // The last argument makes this client a child of the part created just before, so it never
        // has to be added to the factory itself.
        children.emplace_back(new TestClient(gui(c, childDoc.arg(c, p)), {c + QStringLiteral("kid"), c + QStringLiteral("kid2")},
                                             parts.back().get()));
        // A child's entries follow directly after those of its parent and before the next part.
        // With two parts the file menu reads "new p0open | c0kid p1open | c1kid | quit".
        file << p + QStringLiteral("open") << QStringLiteral("|") << c + QStringLiteral("kid");
        // Kept apart from the default entries because the group stands before "find" and the
        // default point after it. With two parts the edit menu reads "undo p0cut p1cut find p0more
        // p1more".
        editCut << p + QStringLiteral("cut");
        editMore << p + QStringLiteral("more");
        ownMenus << QStringLiteral("%1menu[%1tool %1sub[%1deep] %2kid2]").arg(p, c);
        mainBar << p + QStringLiteral("open");
        partBars << QStringLiteral("%1bar: %1tool").arg(p);
    }
    file << QStringLiteral("| quit");
    mainBar << QStringLiteral("quit");
    const QString fileText = file.join(u' ');
    const QString editText = (editCut + editMore).join(u' ');

    // A failing comparison returns from this lambda only. The failure is recorded, but the test
    // function goes on after the call.
    const auto checkMerged = [&]() {
        QCOMPARE(w.menuText(QStringLiteral("file")), fileText);
        QCOMPARE(w.menuText(QStringLiteral("edit")), editText);
        QCOMPARE(describe(w.window->menuBar()), QStringLiteral("file[%1] edit[%2] %3 help[about]").arg(fileText, editText, ownMenus.join(u' ')));
        QCOMPARE(describe(w.window->toolBar(QStringLiteral("mainToolBar"))), mainBar.join(u' '));
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("p%1bar").arg(i);
            QCOMPARE(name + QStringLiteral(": ") + describe(w.window->toolBar(name)), partBars.at(i));
        }
    };

    for (auto &part : parts) {
        w.factory->addClient(part.get());
    }
    // The first client plus a part and a child for each step: adding a part must have brought its
    // child along.
    QCOMPARE(w.factory->clients().size(), 1 + 2 * count);
    checkMerged();
    // The window holds the actions of every client for their shortcuts.
    QVERIFY(describe(w.window.get()).contains(QStringLiteral("c0kid2")));

    for (int index : removeOrder) {
        w.factory->removeClient(parts.at(index).get());
    }
    // Removing a part takes its child with it, so only the first client may be left, whatever the
    // order of removal.
    QCOMPARE(w.factory->clients(), QList<OrnelClient *>{&app});
    QCOMPARE(snapshot(w.window.get()), before);

    // And once more, to see the state left behind is as good as new.
    for (auto &part : parts) {
        // The parts return in the order of their creation even if they left in another one, so the
        // same expected texts apply again.
        w.factory->addClient(part.get());
    }
    checkMerged();
    for (int index : removeOrder) {
        w.factory->removeClient(parts.at(index).get());
    }
    QCOMPARE(snapshot(w.window.get()), before);
    // The child clients are destroyed here while their parents still exist.
    children.clear();
}

// The tests need widgets, so this main function sets up a QApplication. The test class is declared
// in a source file, which is why its generated meta-object code has to be included at the end.
QTEST_MAIN(TstOrnelMerge)
#include "tst_ornelmerge.moc"
