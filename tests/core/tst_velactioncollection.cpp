/*
 * Exercises an action collection through its public interface, from registration and removal to
 * signals, widgets, categories and stored shortcuts. No collection outlives the slot that creates
 * it, so what could pass from one slot to the next is the configuration, whose shortcut groups are
 * deleted before the first slot and after each one. Most slots register actions through a small
 * helper, attach signal spies at the moment from which they want to count, and then compare
 * counts, list order and names. The settings slots change shortcuts after the defaults are set,
 * write or read a configuration group, and compare the stored keys or the resulting shortcuts.
 */
#include "velactioncategory.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

using Shortcuts = QList<QKeySequence>;

namespace
{
// Setting defaults also replaces the active shortcuts, so a test that wants an action to differ
// from its default must change the shortcuts after this call. With an empty list nothing is set,
// and the action stays without recorded defaults.
QAction *namedAction(VelActionCollection &collection, const QString &name, const Shortcuts &defaults = {})
{
    QAction *action = collection.addAction(name);
    if (!defaults.isEmpty()) {
        VelActionCollection::setDefaultShortcuts(action, defaults);
    }
    return action;
}

const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
const QKeySequence ctrlB(Qt::CTRL | Qt::Key_B);
const QKeySequence ctrlC(Qt::CTRL | Qt::Key_C);

// Lets the library's debug lines through while it lives.
struct DebugLog {
    // Filter rules hold for the whole process, so an instance should enclose just the calls whose
    // debug lines a test expects.
    DebugLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=true"));
    }
    ~DebugLog()
    {
        // Drops the rules altogether instead of bringing back earlier ones, so instances must not
        // be nested: the inner one would end the logging of the outer.
        QLoggingCategory::setFilterRules(QString());
    }
};
}

class tst_VelActionCollection : public QObject
{
    Q_OBJECT

private:
    // Tests that call writeSettings() or readSettings() without a group rely on this being the
    // same configuration that the collection uses by itself.
    VelSharedConfig::Ptr mainConfig() const
    {
        return VelSharedConfig::openConfig();
    }
    void removeConfigFiles()
    {
        // The groups are deleted in the configuration object as well as on disk, because removing
        // the file alone would leave the entries in an object that is still shared. The sync comes
        // before the removal, so that no pending change is left to be written after the file is
        // gone.
        VelSharedConfig::Ptr config = mainConfig();
        config->deleteGroup(QStringLiteral("Shortcuts"));
        config->deleteGroup(QStringLiteral("Other Shortcuts"));
        config->sync();
        if (!config->filePath().isEmpty()) {
            QFile::remove(config->filePath());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the first configuration is opened: test mode moves the standard paths
        // to separate locations, which keeps the deletions below away from the user's own
        // settings.
        QStandardPaths::setTestModeEnabled(true);
        removeConfigFiles();
    }
    void cleanup()
    {
        // Qt Test calls this after a failed slot too, so shortcuts written by one test cannot show
        // up in the next.
        removeConfigFiles();
    }

    // Registration ------------------------------------------------------

    void addingTheSameActionTwiceChangesNothing()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *action = namedAction(collection, QStringLiteral("a"));
        // Both spies start after the first registration, so the zero counts speak of the repeated
        // call alone.
        QSignalSpy inserted(&collection, &VelActionCollection::inserted);
        QSignalSpy changed(&collection, &VelActionCollection::changed);
        QCOMPARE(collection.addAction(QStringLiteral("a"), action), action);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(collection.count(), 1);
    }

    // An action has one name at a time. Registering it again under another name drops the old
    // entry, renames the object and reports a single change.
    void addingUnderASecondNameMovesTheAction()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QAction *b = namedAction(collection, QStringLiteral("b"));
        QSignalSpy inserted(&collection, &VelActionCollection::inserted);
        QSignalSpy changed(&collection, &VelActionCollection::changed);

        {
            DebugLog log;
            // This does more than hide the line: the test fails if the message never arrives. It
            // has to be set up before the call that logs it.
            QTest::ignoreMessage(QtDebugMsg, "Registering action a under new name z");
            QCOMPARE(collection.addAction(QStringLiteral("z"), a), a);
        }
        QCOMPARE(collection.count(), 2);
        QVERIFY(!collection.action(QStringLiteral("a")));
        QCOMPARE(collection.action(QStringLiteral("z")), a);
        QCOMPARE(a->objectName(), QStringLiteral("z"));
        // The order was a, b and is now b, a: the moved action goes to the end of the list and
        // does not keep its place.
        QCOMPARE(collection.actions(), (QList<QAction *>{b, a}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);

        // By the trigger below the action has been registered three times, as a, z and y. One
        // trigger must still give one signal, which shows that moving does not pile up
        // connections.
        QSignalSpy triggered(&collection, &VelActionCollection::actionTriggered);
        collection.addAction(QStringLiteral("y"), a);
        a->trigger();
        QCOMPARE(triggered.count(), 1);
        changed.clear();
        // The same check for destruction: after three registrations, deleting the action must
        // report one change and not three.
        delete a;
        QCOMPARE(changed.count(), 1);
        QCOMPARE(collection.actions(), QList<QAction *>{b});
    }

    // The displaced action is taken out and not deleted; it lives on without ties to the
    // collection until the test deletes it.
    void aDifferentActionUnderAUsedNameTakesThePreviousOut()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        // Listening starts before the first action is registered, so that action does get
        // connected. Otherwise the zero count further down would prove nothing.
        QSignalSpy triggered(&collection, &VelActionCollection::actionTriggered);
        QAction *first = namedAction(collection, QStringLiteral("a"));
        QSignalSpy changed(&collection, &VelActionCollection::changed);

        auto *second = new QAction(&collection);
        collection.addAction(QStringLiteral("a"), second);
        QCOMPARE(changed.count(), 2); // take-out, then insertion
        QCOMPARE(collection.action(QStringLiteral("a")), second);
        QCOMPARE(collection.actions(), QList<QAction *>{second});

        QPointer<QAction> alive(first);
        first->trigger();
        QCOMPARE(triggered.count(), 0); // its connections to the collection are gone
        delete first;
        QVERIFY(!alive);
        QCOMPARE(changed.count(), 2); // nothing listed any more, nothing to report
    }

    // The name is chosen in steps: the given name, then the object name, then a generated one that
    // starts with "unnamed-" and is also set as the object name, so the action can be looked up by
    // it.
    void anActionWithoutAnyNameGetsAGeneratedOne()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        auto *action = new QAction(QStringLiteral("Text"), &collection);
        QCOMPARE(collection.addAction(QString(), action), action);
        QVERIFY(action->objectName().startsWith(QLatin1String("unnamed-")));
        QCOMPARE(collection.action(action->objectName()), action);

        // The object name serves when no name is given.
        auto *named = new QAction(&collection);
        named->setObjectName(QStringLiteral("byObjectName"));
        collection.addAction(QString(), named);
        QCOMPARE(collection.action(QStringLiteral("byObjectName")), named);
        // Null actions are refused without an entry, both singly and within a list, so the count
        // stays at the two actions added above.
        QVERIFY(!collection.addAction(QStringLiteral("x"), static_cast<QAction *>(nullptr)));
        collection.addActions({nullptr});
        QCOMPARE(collection.count(), 2);
    }

    // A restriction entry set to false does not keep the action out. It is created and can be
    // looked up, so callers get a valid pointer, but it is disabled, hidden and has its signals
    // blocked.
    void anActionForbiddenByTheAdministratorIsRegisteredSilenced()
    {
        VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
        VelConfigGroup restrictions(&globals, QStringLiteral("Action Restrictions"));
        restrictions.writeEntry(QStringLiteral("forbidden"), false);
        // The restriction has to be on disk before the actions are registered, since the
        // collection does not get this object and reads the setting by its own means.
        QVERIFY(globals.sync());

        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QSignalSpy triggered(&collection, &VelActionCollection::actionTriggered);
        QAction *forbidden = namedAction(collection, QStringLiteral("forbidden"));
        QAction *allowed = namedAction(collection, QStringLiteral("allowed"));
        QCOMPARE(collection.action(QStringLiteral("forbidden")), forbidden);
        QVERIFY(!forbidden->isEnabled());
        QVERIFY(!forbidden->isVisible());
        QVERIFY(forbidden->signalsBlocked());
        QVERIFY(allowed->isEnabled() && allowed->isVisible() && !allowed->signalsBlocked());

        // cleanup() deletes just the shortcut groups, so the restriction is withdrawn here. Left
        // in place, it would silence an action named "forbidden" in later runs.
        globals.deleteGroup(QStringLiteral("Action Restrictions"));
        QVERIFY(globals.sync());
        QFile::remove(globals.filePath());
    }

    void lookupsOutOfRangeGiveNull()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        namedAction(collection, QStringLiteral("a"));
        QVERIFY(!collection.action(-1));
        // With one action the valid index is 0, so count(), here 1, is the first index past the
        // end.
        QVERIFY(!collection.action(collection.count()));
        QVERIFY(collection.action(0));
        QVERIFY(!collection.action(QString()));
        QVERIFY(!collection.action(QStringLiteral("unknown")));
        QVERIFY(!collection.isEmpty());
    }

    // Taking hands the action back alive and removing destroys it. Both end the listing, and
    // taking also withdraws the action from the associated widgets.
    void takeKeepsTheActionAndRemoveDeletesIt()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QWidget widget;
        collection.addAssociatedWidget(&widget);
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QAction *b = namedAction(collection, QStringLiteral("b"));
        QVERIFY(widget.actions().contains(a));

        QSignalSpy changed(&collection, &VelActionCollection::changed);
        QCOMPARE(collection.takeAction(a), a);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!collection.action(QStringLiteral("a")));
        QVERIFY(!widget.actions().contains(a));
        // The action is no longer listed, so a second take returns null and must not report
        // another change.
        QCOMPARE(collection.takeAction(a), nullptr);
        QCOMPARE(changed.count(), 1);
        delete a;

        QPointer<QAction> guard(b);
        collection.removeAction(b);
        QVERIFY(!guard);
        QVERIFY(collection.isEmpty());
    }

    // On destruction the entry has to be found by the action itself and not by its current object
    // name. Going by the name would look up "b" here, drop the wrong action and leave "a" pointing
    // at a deleted object.
    void aRenamedActionLeavesNoDanglingEntry()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QAction *b = namedAction(collection, QStringLiteral("b"));
        a->setObjectName(QStringLiteral("b")); // renamed behind the collection's back
        delete a;
        QVERIFY(!collection.action(QStringLiteral("a")));
        QCOMPARE(collection.action(QStringLiteral("b")), b);
        QCOMPARE(collection.actions(), QList<QAction *>{b});
    }

    void destroyingAnActionEmitsChangedAndLeavesCategories()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        auto *category = new VelActionCategory(QStringLiteral("Cat"), &collection);
        QAction *a = category->addAction(QStringLiteral("a"), new QAction(&collection));
        QAction *b = category->addAction(QStringLiteral("b"));
        QCOMPARE(category->actions(), (QList<QAction *>{a, b}));

        // The action now belongs to two categories, one of which is deleted first. Its later
        // destruction must reach the surviving category without touching the deleted one.
        auto *gone = new VelActionCategory(QStringLiteral("Gone"), &collection);
        gone->addAction(a);
        delete gone;

        QSignalSpy changed(&collection, &VelActionCollection::changed);
        delete a;
        QCOMPARE(changed.count(), 1);
        QCOMPARE(category->actions(), QList<QAction *>{b});
        QCOMPARE(collection.actions(), QList<QAction *>{b});

        // Categories follow the collection's list and not just the lifetime of actions: this one
        // is still alive, yet it leaves the category once it is taken out.
        collection.takeAction(b);
        QVERIFY(category->actions().isEmpty());
        delete b;
    }

    void clearDeletesEveryAction()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QPointer<QAction> a = namedAction(collection, QStringLiteral("a"));
        // This parent is not the collection, which shows that clear() deletes listed actions
        // whoever their parent is.
        QObject otherOwner;
        QPointer<QAction> b = new QAction(&otherOwner);
        collection.addAction(QStringLiteral("b"), b.data());
        // Listed, but owned by another listed action: it dies with its parent.
        QPointer<QAction> child = new QAction(a);
        collection.addAction(QStringLiteral("child"), child.data());
        QSignalSpy changed(&collection, &VelActionCollection::changed);
        collection.clear();
        QVERIFY(!a);
        QVERIFY(!b);
        QVERIFY(!child);
        // One report for each of the three actions, including the child that is destroyed along
        // with its parent. clear() must therefore cope with entries that vanish while it is
        // deleting.
        QCOMPARE(changed.count(), 3);
        QVERIFY(collection.isEmpty());
        QVERIFY(!collection.action(QStringLiteral("a")));
    }

    // Two of the three actions share a group. The group must be listed once and not once for each
    // member, and the remaining action is the one without a group.
    void groupsAreCollected()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QActionGroup group(nullptr);
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QAction *b = namedAction(collection, QStringLiteral("b"));
        QAction *c = namedAction(collection, QStringLiteral("c"));
        a->setActionGroup(&group);
        c->setActionGroup(&group);
        QCOMPARE(collection.actionsWithoutGroup(), QList<QAction *>{b});
        QCOMPARE(collection.actionGroups(), QList<QActionGroup *>{&group});
    }

    void everyLiveCollectionIsListed()
    {
        // Sizes and positions are taken relative to this count, so collections that exist already
        // do not disturb the test. New ones are appended, which puts the first at index before.
        const qsizetype before = VelActionCollection::allCollections().size();
        auto *first = new VelActionCollection(nullptr, QStringLiteral("one"));
        auto *second = new VelActionCollection(nullptr, QStringLiteral("two"));
        QCOMPARE(VelActionCollection::allCollections().size(), before + 2);
        QCOMPARE(VelActionCollection::allCollections().at(before), first);
        QCOMPARE(VelActionCollection::allCollections().last(), second);
        delete first;
        QVERIFY(!VelActionCollection::allCollections().contains(first));
        QCOMPARE(VelActionCollection::allCollections().last(), second);
        delete second;
        QCOMPARE(VelActionCollection::allCollections().size(), before);
    }

    // Hover and trigger ---------------------------------------------------

    void triggersAreReemittedOnlyOnceSomeoneListens()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *early = namedAction(collection, QStringLiteral("early"));
        // disconnect() returns false when there was nothing to disconnect. That is the proof that
        // registering an action does not connect its triggered signal while nobody listens to the
        // collection.
        QVERIFY(!QObject::disconnect(early, &QAction::triggered, &collection, nullptr));

        // Connecting the spy is what makes the collection hook up the actions it already holds, so
        // the early action is reported although it was registered before.
        QSignalSpy triggered(&collection, &VelActionCollection::actionTriggered);
        early->trigger();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).value<QAction *>(), early);

        // The other direction: with a listener present, a new action has to be connected at
        // registration.
        QAction *late = namedAction(collection, QStringLiteral("late"));
        late->trigger();
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(triggered.at(1).at(0).value<QAction *>(), late);
    }

    // Both signals have a listener here, so the zero trigger count shows that a hover is not
    // passed on as a trigger. The two hovers come from an action added before the spy and one
    // added after it.
    void hoversAreReemittedOnlyOnceSomeoneListens()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *early = namedAction(collection, QStringLiteral("early"));
        QSignalSpy triggered(&collection, &VelActionCollection::actionTriggered);
        QSignalSpy hovered(&collection, &VelActionCollection::actionHovered);
        early->hover();
        QAction *late = namedAction(collection, QStringLiteral("late"));
        late->hover();
        QCOMPARE(hovered.count(), 2);
        QCOMPARE(triggered.count(), 0);
    }

    // Associated widgets ---------------------------------------------------

    void associatedWidgetsMirrorTheActions()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QWidget widget;
        collection.addAssociatedWidget(&widget);
        // Adding the same widget again must not list it twice, or it would have to be removed
        // twice as well.
        collection.addAssociatedWidget(&widget);
        QCOMPARE(collection.associatedWidgets(), QList<QWidget *>{&widget});
        QCOMPARE(widget.actions(), QList<QAction *>{a});

        // An associated widget stays in step: an action registered later appears on it without
        // another call.
        QAction *b = namedAction(collection, QStringLiteral("b"));
        QCOMPARE(widget.actions(), (QList<QAction *>{a, b}));

        collection.removeAssociatedWidget(&widget);
        QVERIFY(widget.actions().isEmpty());
        QVERIFY(collection.associatedWidgets().isEmpty());

        // associateWidget() puts the present actions on the widget but does not enter it in the
        // list, and repeating the call adds no duplicates.
        collection.associateWidget(&widget);
        collection.associateWidget(&widget);
        QCOMPARE(widget.actions(), (QList<QAction *>{a, b}));
        QVERIFY(collection.associatedWidgets().isEmpty());
    }

    // A widget leaves the list when it is destroyed, so no dangling pointer stays behind. Clearing
    // the list also takes the actions off the widgets that are still alive.
    void aDestroyedOrClearedWidgetLeavesTheList()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        namedAction(collection, QStringLiteral("a"));
        auto *doomed = new QWidget;
        QWidget kept;
        collection.addAssociatedWidget(doomed);
        collection.addAssociatedWidget(&kept);
        delete doomed;
        QCOMPARE(collection.associatedWidgets(), QList<QWidget *>{&kept});
        collection.clearAssociatedWidgets();
        QVERIFY(collection.associatedWidgets().isEmpty());
        QVERIFY(kept.actions().isEmpty());
    }

    // Properties -----------------------------------------------------------

    void componentNamesAreCopiedAtRegistration()
    {
        VelActionCollection collection(nullptr, QStringLiteral("comp"));
        collection.setComponentDisplayName(QStringLiteral("Component"));
        QAction *a = namedAction(collection, QStringLiteral("a"));
        QCOMPARE(a->property("componentName").toString(), QStringLiteral("comp"));
        QCOMPARE(a->property("componentDisplayName").toString(), QStringLiteral("Component"));

        // The action carries a copy made at registration. Renaming the component afterwards leaves
        // actions already registered with the old name, so the name should be set before actions
        // are added.
        collection.setComponentName(QStringLiteral("other"));
        QCOMPARE(a->property("componentName").toString(), QStringLiteral("comp"));

        // An empty name does not stay empty; the getter then gives the application's name.
        collection.setComponentName(QString());
        QCOMPARE(collection.componentName(), QCoreApplication::applicationName());
    }

    void displayNameFallsBackToTheApplication()
    {
        VelActionCollection collection(nullptr, QStringLiteral("comp"));
        QCOMPARE(collection.componentDisplayName(), QGuiApplication::applicationDisplayName());
        QAction *a = namedAction(collection, QStringLiteral("a"));
        // The fallback belongs to the getter alone. The action receives the display name as it was
        // set, which is still empty here, and not the application's.
        QCOMPARE(a->property("componentDisplayName").toString(), QString());
        collection.setComponentDisplayName(QStringLiteral("Shown"));
        QCOMPARE(collection.componentDisplayName(), QStringLiteral("Shown"));
    }

    // These functions are static and work on an action that belongs to no collection, because the
    // defaults and the configurable flag are kept on the action itself. An action that was never
    // marked counts as configurable.
    void defaultShortcutsAreKeptOnTheAction()
    {
        QAction action;
        QVERIFY(VelActionCollection::defaultShortcuts(&action).isEmpty());
        QCOMPARE(VelActionCollection::defaultShortcut(&action), QKeySequence());
        QVERIFY(VelActionCollection::isShortcutsConfigurable(&action));

        // Sets the defaults and the active shortcuts in one step; the first of the list is what
        // defaultShortcut() returns.
        VelActionCollection::setDefaultShortcuts(&action, {ctrlA, ctrlB});
        QCOMPARE(action.shortcuts(), (Shortcuts{ctrlA, ctrlB}));
        QCOMPARE(VelActionCollection::defaultShortcuts(&action), (Shortcuts{ctrlA, ctrlB}));
        QCOMPARE(VelActionCollection::defaultShortcut(&action), ctrlA);

        // The single form replaces the whole list: of Ctrl+A and Ctrl+B nothing is left, neither
        // among the active shortcuts nor among the defaults.
        VelActionCollection::setDefaultShortcut(&action, ctrlC);
        QCOMPARE(action.shortcuts(), Shortcuts{ctrlC});
        QCOMPARE(action.property("defaultShortcuts").value<Shortcuts>(), Shortcuts{ctrlC});

        VelActionCollection::setShortcutsConfigurable(&action, false);
        QVERIFY(!VelActionCollection::isShortcutsConfigurable(&action));
    }

    void invokableOperationsWorkThroughTheMetaObject()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        auto *action = new QAction(&collection);
        QAction *returned = nullptr;
        QVERIFY(QMetaObject::invokeMethod(&collection, "addAction", Q_RETURN_ARG(QAction *, returned),
                                          Q_ARG(QString, QStringLiteral("meta")), Q_ARG(QAction *, action)));
        QCOMPARE(returned, action);
        // Q_ARG passes the type name as text to find the method, so the list type is written out
        // here in place of the Shortcuts alias.
        QVERIFY(QMetaObject::invokeMethod(&collection, "setDefaultShortcuts", Q_ARG(QAction *, action),
                                          Q_ARG(QList<QKeySequence>, Shortcuts{ctrlB})));
        QCOMPARE(action->shortcuts(), Shortcuts{ctrlB});
        QVERIFY(collection.setProperty("configGroup", QStringLiteral("Other")));
        QCOMPARE(collection.configGroup(), QStringLiteral("Other"));
    }

    void categoriesHoldEachActionOnce()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        // Declared after the collection and thus destroyed before it, so the category never
        // outlives the collection it refers to.
        VelActionCategory category(QStringLiteral("Cat"), &collection);
        QCOMPARE(category.collection(), &collection);
        QCOMPARE(category.property("text").toString(), QStringLiteral("Cat"));
        category.setText(QStringLiteral("Renamed"));
        QCOMPARE(category.text(), QStringLiteral("Renamed"));

        QAction *standard = category.addAction(VelStandardAction::Save);
        QCOMPARE(collection.action(QStringLiteral("file_save")), standard);
        // A given name takes the place of the standard one, so this action is found under
        // "my_open". The Save action above got its standard name, "file_save".
        QAction *renamed = category.addAction(VelStandardAction::Open, QStringLiteral("my_open"));
        QCOMPARE(collection.action(QStringLiteral("my_open")), renamed);
        QCOMPARE(renamed->parent(), &collection);
        // Adding a member again neither duplicates it nor moves it to the end.
        category.addAction(standard);
        QCOMPARE(category.actions(), (QList<QAction *>{standard, renamed}));
    }

    // Shortcut settings ------------------------------------------------------

    void unnamedActionsAreNeverWritten()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        auto *action = new QAction(QStringLiteral("Nameless"), &collection);
        collection.addAction(QString(), action);
        action->setShortcut(ctrlB);
        VelConfigGroup group(mainConfig(), QStringLiteral("Shortcuts"));
        QTest::ignoreMessage(QtCriticalMsg, "Skipped saving Shortcut for action without name Nameless!");
        collection.writeSettings(&group, true);
        QVERIFY(group.keyList().isEmpty());
    }

    // Three cases in one pass: a shortcut list equal to the default has its entry removed, a
    // differing one is written, and an action that is not configurable is passed over although its
    // shortcuts differ.
    void writeSettingsStoresOnlyChangedShortcuts()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *same = namedAction(collection, QStringLiteral("same"), {ctrlA});
        QAction *changed = namedAction(collection, QStringLiteral("changed"), {ctrlB});
        QAction *fixed = namedAction(collection, QStringLiteral("fixed"), {ctrlC});
        changed->setShortcuts({ctrlC, ctrlA});
        fixed->setShortcuts({});
        VelActionCollection::setShortcutsConfigurable(fixed, false);
        Q_UNUSED(same)

        VelConfigGroup group(mainConfig(), QStringLiteral("Shortcuts"));
        // A stale entry from an earlier setting. The action is back at its default Ctrl+A, so the
        // entry must be removed; otherwise the next reading would bring Ctrl+Q back.
        group.writeEntry(QStringLiteral("same"), QStringLiteral("Ctrl+Q"));
        {
            DebugLog log;
            QTest::ignoreMessage(QtDebugMsg, "\twriting changed = Ctrl+C; Ctrl+A");
            QTest::ignoreMessage(QtDebugMsg, "\tremoving same because == default");
            collection.writeSettings();
        }
        QCOMPARE(group.keyList(), QStringList{QStringLiteral("changed")});
        QCOMPARE(group.readEntry(QStringLiteral("changed"), QString()), QStringLiteral("Ctrl+C; Ctrl+A"));
    }

    // With the second argument true, shortcuts equal to their defaults are written too, which
    // makes a complete export. An action without shortcuts is stored as "none", and fixed actions
    // stay out even here.
    void writeDefaultsWritesEveryConfigurableAction()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        namedAction(collection, QStringLiteral("withDefault"), {ctrlA});
        namedAction(collection, QStringLiteral("without"));
        QAction *fixed = namedAction(collection, QStringLiteral("fixed"), {ctrlC});
        VelActionCollection::setShortcutsConfigurable(fixed, false);

        VelConfigGroup exported(mainConfig(), QStringLiteral("Other Shortcuts"));
        collection.writeSettings(&exported, true);
        QCOMPARE(exported.readEntry(QStringLiteral("withDefault"), QString()), QStringLiteral("Ctrl+A"));
        QCOMPARE(exported.readEntry(QStringLiteral("without"), QString()), QStringLiteral("none"));
        QVERIFY(!exported.hasKey(QStringLiteral("fixed")));
    }

    // Both actions differ from their default, so both would be written without the third argument.
    // The argument limits the call to b.
    void writeSettingsForOneAction()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(collection, QStringLiteral("a"), {ctrlA});
        QAction *b = namedAction(collection, QStringLiteral("b"), {ctrlA});
        a->setShortcut(ctrlB);
        b->setShortcut(ctrlC);
        VelConfigGroup group(mainConfig(), QStringLiteral("Shortcuts"));
        collection.writeSettings(&group, false, b);
        QCOMPARE(group.keyList(), QStringList{QStringLiteral("b")});
    }

    void shortcutsRoundTripThroughTheConfigurationFile()
    {
        {
            VelActionCollection collection(nullptr, QStringLiteral("tst"));
            QAction *a = namedAction(collection, QStringLiteral("a"), {ctrlA});
            QAction *b = namedAction(collection, QStringLiteral("b"), {ctrlB});
            a->setShortcuts({ctrlC, ctrlB});
            b->setShortcuts({});
            collection.writeSettings();
        }
        const QString path = mainConfig()->filePath();
        // Nothing here calls sync(), so the settings must have reached the disk by the time the
        // first collection is gone.
        QVERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.contains("[Shortcuts]"), content.constData());
        QVERIFY(content.contains("none"));
        // Reads the file again, so that the values restored below come from the disk and not from
        // what is still held in memory.
        mainConfig()->reparseConfiguration();

        VelActionCollection restored(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(restored, QStringLiteral("a"), {ctrlA});
        QAction *b = namedAction(restored, QStringLiteral("b"), {ctrlB});
        QAction *c = namedAction(restored, QStringLiteral("c"), {ctrlC});
        // Has no stored entry and is moved off its default on purpose, to show that reading resets
        // it from Ctrl+A to Ctrl+C.
        c->setShortcut(ctrlA);
        restored.readSettings();
        QCOMPARE(a->shortcuts(), (Shortcuts{ctrlC, ctrlB}));
        QVERIFY(b->shortcuts().isEmpty()); // "none" means no shortcut at all
        QCOMPARE(c->shortcuts(), Shortcuts{ctrlC}); // no entry: back to the default
    }

    // A missing group is not the same as a group without an entry for the action: here the custom
    // Ctrl+B stays, whereas a missing entry in an existing group resets the action to its default.
    void readSettingsWithoutTheGroupChangesNothing()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        collection.setConfigGroup(QStringLiteral("Missing Group"));
        QAction *a = namedAction(collection, QStringLiteral("a"), {ctrlA});
        a->setShortcut(ctrlB);
        collection.readSettings();
        QCOMPARE(a->shortcuts(), Shortcuts{ctrlB});
    }

    // An empty entry stands for the default, unlike "none", which removes the shortcuts. The entry
    // for the fixed action is ignored, and the one named "other", which matches no action, does no
    // harm.
    void readSettingsWithAnEmptyEntryRestoresTheDefaults()
    {
        VelConfigGroup group(mainConfig(), QStringLiteral("Shortcuts"));
        group.writeEntry(QStringLiteral("a"), QString());
        group.writeEntry(QStringLiteral("fixed"), QStringLiteral("Ctrl+B"));
        group.writeEntry(QStringLiteral("other"), QStringLiteral("Ctrl+C"));
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        QAction *a = namedAction(collection, QStringLiteral("a"), {ctrlA});
        QAction *fixed = namedAction(collection, QStringLiteral("fixed"), {ctrlA});
        VelActionCollection::setShortcutsConfigurable(fixed, false);
        a->setShortcut(ctrlB);
        collection.readSettings(&group);
        QCOMPARE(a->shortcuts(), Shortcuts{ctrlA});
        QCOMPARE(fixed->shortcuts(), Shortcuts{ctrlA});
    }
};

// The tests create widgets, so they need the full QApplication that this macro sets up when Qt
// Widgets is in use.
QTEST_MAIN(tst_VelActionCollection)
#include "tst_velactioncollection.moc"
