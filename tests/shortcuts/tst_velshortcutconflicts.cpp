/*
 * Checks which clashes the conflict search reports between the shortcuts of several action
 * collections, and whether two clashing actions can be active at the same time. The first test
 * merges clients into the factories of two windows, searches one factory and then a plain list of
 * collections, and searches again after shortcuts and clients change. The second uses a bare
 * collection to compare a search with and without the standard shortcuts. The last is
 * table-driven: its rows name contexts and widgets, and the body builds a small widget tree to try
 * each row in both argument orders.
 */
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velshortcutconflicts.h"
#include "velstandardaction.h"

#include "testconfigfiles.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// QTest keeps table cells by meta type, so addColumn<Qt::ShortcutContext>() and QFETCH need the
// enum registered here.
Q_DECLARE_METATYPE(Qt::ShortcutContext)

namespace
{
// The name serves as collection key and as text, and the XML refers to the action by the same
// name. The shortcut goes in as the default one, so a later setShortcut() plays the part of a
// user's change.
QAction *addAction(OrnelClient *client, const QString &name, const QKeySequence &shortcut)
{
    QAction *action = client->actionCollection()->addAction(name);
    action->setText(name);
    VelActionCollection::setDefaultShortcut(action, shortcut);
    return action;
}

// A plug-in: a client with a Tools menu of its own.
class PlugIn : public QObject, public OrnelClient
{
public:
    // Builds one Action element per name and puts them all into the Tools menu. Names enter the
    // XML unescaped, so they must hold no markup characters. The two-argument arg() fills %1 and
    // %2 in a single pass, so a percent sign inside the entries is not replaced again. The actions
    // themselves are added by the test, before addClient().
    PlugIn(const QString &name, const QStringList &inMenu)
    {
        setComponentName(name, name);
        QString entries;
        for (const QString &action : inMenu) {
            entries += QStringLiteral("<Action name=\"%1\"/>").arg(action);
        }
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"%1\" version=\"1\"><MenuBar><Menu name=\"tools\">"
                              "<text>Tools</text>%2</Menu></MenuBar></gui>")
                   .arg(name, entries));
    }
};

// Gives a pointer into the caller's list, or null when no conflict is on exactly that key. The
// pointer dies with the list's contents, so take a new one after each new search.
const VelShortcutConflict *conflictOn(const QList<VelShortcutConflict> &conflicts, const QKeySequence &key)
{
    const auto it = std::find_if(conflicts.cbegin(), conflicts.cend(), [&key](const VelShortcutConflict &conflict) {
        return conflict.keySequence() == key;
    });
    return it == conflicts.cend() ? nullptr : &*it;
}
}

class tst_VelShortcutConflicts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyClashOfAWindowsClientsIsFound();
    void standardShortcutsCountWhenAsked();
    void contextsDecideWhetherActionsMeet_data();
    void contextsDecideWhetherActionsMeet();
};

void tst_VelShortcutConflicts::initTestCase()
{
    // Must come before the removal, so that paths asked of QStandardPaths lie in the test folders
    // and not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(removeTestConfigFiles());
}

void tst_VelShortcutConflicts::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_VelShortcutConflicts::cleanup()
{
    // Waits with the event loop running, so windows whose deletion is still pending can go before
    // the next test creates its own.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The window's own client and a plug-in that takes the window's Ctrl+F and
// whose Ctrl+K begins the window's Ctrl+K, Ctrl+C; a third client, plugged
// into a second window, wants the first window's Ctrl+T.
void tst_VelShortcutConflicts::everyClashOfAWindowsClientsIsFound()
{
    OrnelWindow window;
    window.setComponentName(QStringLiteral("audited"), QStringLiteral("Audited"));
    QAction *find = addAction(&window, QStringLiteral("window_find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction *chord = addAction(&window, QStringLiteral("window_chord"), QKeySequence(QStringLiteral("Ctrl+K, Ctrl+C")));
    QAction *tab = addAction(&window, QStringLiteral("window_tab"), QKeySequence(Qt::CTRL | Qt::Key_T));
    // Ctrl+J belongs to this action alone; the exact conflict counts below show that a key used
    // once is not reported.
    addAction(&window, QStringLiteral("window_alone"), QKeySequence(Qt::CTRL | Qt::Key_J));
    window.setXML(
        QStringLiteral("<!DOCTYPE gui><gui name=\"audited\" version=\"1\"><MenuBar><Menu name=\"edit\">"
                       "<text>Edit</text><Action name=\"window_find\"/><Action name=\"window_chord\"/>"
                       "<Action name=\"window_tab\"/><Action name=\"window_alone\"/></Menu></MenuBar></gui>"));
    // An action on no widget meets nothing (see the row "shown nowhere"), so the client has to be
    // merged into the window before canBeActiveTogether() can hold.
    window.guiFactory()->addClient(&window);

    PlugIn search(QStringLiteral("search"), {QStringLiteral("search_find"), QStringLiteral("search_kill")});
    QAction *searchFind = addAction(&search, QStringLiteral("search_find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction *kill = addAction(&search, QStringLiteral("search_kill"), QKeySequence(Qt::CTRL | Qt::Key_K));
    window.guiFactory()->addClient(&search);

    OrnelWindow toolWindow;
    PlugIn tools(QStringLiteral("tools"), {QStringLiteral("tools_tab")});
    QAction *toolTab = addAction(&tools, QStringLiteral("tools_tab"), QKeySequence(Qt::CTRL | Qt::Key_T));
    toolWindow.guiFactory()->addClient(&tools);

    // Searches the clients of this one factory: Ctrl+F twice, and Ctrl+K against Ctrl+K, Ctrl+C,
    // which makes two. The second Ctrl+T sits in the other window's factory and does not count
    // here.
    QList<VelShortcutConflict> conflicts = VelShortcutConflicts::find(window.guiFactory());
    QCOMPARE(conflicts.size(), 2);

    const VelShortcutConflict *onF = conflictOn(conflicts, QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(onF);
    // The order matters to this comparison: the window's client was added first, so its action
    // comes first.
    QCOMPARE(onF->actions(), (QList<QAction *>{find, searchFind}));
    QVERIFY(!onF->isPrefix());
    QVERIFY(onF->canBeActiveTogether());
    QCOMPARE(onF->standardShortcut(), VelStandardShortcut::AccelNone);

    const VelShortcutConflict *onK = conflictOn(conflicts, QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(onK);
    // The conflict is filed under the shorter sequence, yet the longer chord is listed first,
    // because the order follows the clients and not the length.
    QCOMPARE(onK->actions(), (QList<QAction *>{chord, kill}));
    QVERIFY(onK->isPrefix());
    QVERIFY(onK->canBeActiveTogether());

    // across both windows the two Ctrl+T clash, but never meet
    const QList<VelActionCollection *> all{window.actionCollection(), search.actionCollection(),
                                           tools.actionCollection()};
    conflicts = VelShortcutConflicts::find(all);
    // Ctrl+F and Ctrl+K as before, plus Ctrl+T. The list form reports a clash even between windows
    // and leaves it to canBeActiveTogether() to tell them apart.
    QCOMPARE(conflicts.size(), 3);
    const VelShortcutConflict *onT = conflictOn(conflicts, QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(onT);
    QCOMPARE(onT->actions(), (QList<QAction *>{tab, toolTab}));
    QVERIFY(!onT->canBeActiveTogether());
    QVERIFY(conflictOn(conflicts, QKeySequence(Qt::CTRL | Qt::Key_F))->canBeActiveTogether());

    // the user's shortcuts count, as they are now; enabled or not
    find->setEnabled(false);
    // The default stays Ctrl+K, but the search goes by the current Ctrl+Y, which nobody else
    // holds, so the clash with the chord is gone. Ctrl+F remains although one of its two actions
    // is disabled.
    kill->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    conflicts = VelShortcutConflicts::find(window.guiFactory());
    QCOMPARE(conflicts.size(), 1);
    QVERIFY(conflictOn(conflicts, QKeySequence(Qt::CTRL | Qt::Key_F)));

    // With the plug-in gone, Ctrl+F is held by the window alone, so the count drops from one to
    // zero.
    window.guiFactory()->removeClient(&search);
    QCOMPARE(VelShortcutConflicts::find(window.guiFactory()).size(), 0);
    // Clients leave their factories while clients and windows all still exist; afterwards the
    // locals are destroyed in reverse order, plug-ins before the windows they were added to.
    toolWindow.guiFactory()->removeClient(&tools);
    window.guiFactory()->removeClient(&window);
}

void tst_VelShortcutConflicts::standardShortcutsCountWhenAsked()
{
    QWidget window;
    VelActionCollection collection(&window);
    collection.addAssociatedWidget(&window);
    // the standard Copy action holds the standard Copy shortcut: no conflict
    QAction *copy = collection.addAction(VelStandardAction::Copy);
    // Without a shortcut on Copy, its absence from the conflicts below would prove nothing.
    QVERIFY(!copy->shortcuts().isEmpty());
    // an action of its own on the standard Save shortcut
    auto *store = new QAction(QStringLiteral("Store"), &collection);
    collection.addAction(QStringLiteral("store"), store);
    // Takes the key from the standard list instead of spelling it out, so the test holds whatever
    // Save is bound to. The list must not be empty for first().
    store->setShortcut(VelStandardShortcut::save().first());

    QVERIFY(VelShortcutConflicts::find({&collection}).isEmpty());
    const QList<VelShortcutConflict> conflicts =
        VelShortcutConflicts::find({&collection}, VelShortcutConflicts::IncludeStandardShortcuts);
    // With the flag, a conflict may hold a single action: the other party is the standard
    // shortcut, named by standardShortcut(). Copy, which owns its shortcut, is not counted.
    QCOMPARE(conflicts.size(), 1);
    QCOMPARE(conflicts.first().keySequence(), VelStandardShortcut::save().first());
    QCOMPARE(conflicts.first().actions(), QList<QAction *>{store});
    QCOMPARE(conflicts.first().standardShortcut(), VelStandardShortcut::Save);
    // one action alone meets nothing
    QVERIFY(!conflicts.first().canBeActiveTogether());
}

void tst_VelShortcutConflicts::contextsDecideWhetherActionsMeet_data()
{
    QTest::addColumn<Qt::ShortcutContext>("firstContext");
    QTest::addColumn<QString>("firstWidget");
    QTest::addColumn<Qt::ShortcutContext>("secondContext");
    QTest::addColumn<QString>("secondWidget");
    QTest::addColumn<bool>("meet");

    // one window holds the panels a (with a child inner) and b; another window stands apart
    QTest::newRow("one window") << Qt::WindowShortcut << "a" << Qt::WindowShortcut << "b" << true;
    // Window shortcuts need their own window active, and two separate windows are not active at
    // once.
    QTest::newRow("two windows") << Qt::WindowShortcut << "a" << Qt::WindowShortcut << "other" << false;
    // An application-wide shortcut works whichever window is active, so the separate windows do
    // not keep the two apart.
    QTest::newRow("application-wide") << Qt::ApplicationShortcut << "other" << Qt::WindowShortcut << "a" << true;
    // Focus is in one widget at a time, so two plain widget shortcuts on siblings cannot both
    // apply.
    QTest::newRow("two widgets") << Qt::WidgetShortcut << "a" << Qt::WidgetShortcut << "b" << false;
    // While a has the focus its window is active too, so the window shortcut placed on b applies
    // as well.
    QTest::newRow("widget and its window") << Qt::WidgetShortcut << "a" << Qt::WindowShortcut << "b" << true;
    QTest::newRow("widget inside") << Qt::WidgetWithChildrenShortcut << "a" << Qt::WidgetShortcut << "inner" << true;
    QTest::newRow("widget outside") << Qt::WidgetWithChildrenShortcut << "b" << Qt::WidgetShortcut << "inner" << false;
    // Focus in inner is also focus within a, so both contexts hold there, whichever panel is named
    // first.
    QTest::newRow("nested panels") << Qt::WidgetWithChildrenShortcut << "inner" << Qt::WidgetWithChildrenShortcut << "a"
                                   << true;
    QTest::newRow("shown nowhere") << Qt::WindowShortcut << "" << Qt::WindowShortcut << "a" << false;
}

void tst_VelShortcutConflicts::contextsDecideWhetherActionsMeet()
{
    QFETCH(Qt::ShortcutContext, firstContext);
    QFETCH(QString, firstWidget);
    QFETCH(Qt::ShortcutContext, secondContext);
    QFETCH(QString, secondWidget);
    QFETCH(bool, meet);

    QWidget window;
    QWidget other;
    auto *a = new QWidget(&window);
    auto *b = new QWidget(&window);
    auto *inner = new QWidget(a);
    const QHash<QString, QWidget *> widgets{{QStringLiteral("a"), a},
                                            {QStringLiteral("b"), b},
                                            {QStringLiteral("inner"), inner},
                                            {QStringLiteral("other"), &other}};
    QAction first(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    first.setShortcutContext(firstContext);
    second.setShortcutContext(secondContext);
    // An unknown name, such as the empty one in "shown nowhere", gives a null pointer, and the
    // action stays on no widget. The widgets are never shown, so the answers rest on parentage and
    // context, not on visibility.
    if (QWidget *widget = widgets.value(firstWidget)) {
        widget->addAction(&first);
    }
    if (QWidget *widget = widgets.value(secondWidget)) {
        widget->addAction(&second);
    }

    QCOMPARE(VelShortcutConflicts::canBeActiveTogether(&first, &second), meet);
    // The answer must not depend on the argument order, so each row also covers its mirror image.
    QCOMPARE(VelShortcutConflicts::canBeActiveTogether(&second, &first), meet);
}

QTEST_MAIN(tst_VelShortcutConflicts)
#include "tst_velshortcutconflicts.moc"
