// The factory: clients coming and going with their children, shortcuts from
// defaults, documents and scheme files, action properties, look-ups, resets,
// and the lifetimes of clients and factories.

#include "../windows/toolbartestsupport.h"
#include "testconfigfiles.h"
#include "tst_ornelmerge_helpers.h"
#include "velstandardaction.h"

#include "orneldocument_p.h"
#include "velshortcutschemes_p.h"

#include <VelConfigGroup>
#include <VelSharedConfig>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// Carries an int and an unsigned property that the meta-object can reach, so that
// actionPropertiesAreConverted() can see attribute texts turned into typed values and not just
// stored as strings.
class LevelAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(uint count MEMBER count)

public:
    using QAction::QAction;
    // Starts at a number the test document doesn't give, so reading 7 back proves that the
    // attribute was written.
    int level = -1;
    // Starts at 99 because the test feeds it the text "many" and expects 0; a conversion that was
    // skipped would leave the 99 in place.
    uint count = 99;
};

// Each test builds its own clients and window, so the only state that could pass from one to the
// next is the current scheme in the configuration and the files on disk. Locals are destroyed in
// reverse order: a client declared before its TestWindow outlives the window and the factory, one
// declared after it goes first. Tests that care about lifetimes therefore hold clients in a
// unique_ptr and end them by hand.
class TstOrnelFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test recognises these three by name: the first runs once before the tests, the second
    // once after them, and cleanup() after every test function, including one that failed halfway.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void signalsBracketParentAndChild();
    void addingTwiceChangesNothingAndAnotherFactoryTakesOver();
    void removeIgnoresUnpluggedClients();
    void defaultShortcutIsRecordedOnce();
    void directlySetShortcutBecomesTheDefault();
    void documentShortcutReplacesActiveOnly();
    void schemeFilesGiveShortcutsAndDefaults();
    void schemeWithoutFileLeavesNoShortcuts();
    void damagedSchemeFileChangesNoShortcut();
    void actionPropertiesAreConverted();
    void pluggedActionListGetsItsShortcuts();
    void refreshReadsTheDocumentAgain();
    void propertyLeftOutOfTheDocumentGoesBackOnRefresh();
    void containerLookups();
    void resetForgetsTreeButKeepsWidgets();
    void resetContainerDropsOneEntry();
    void toolBarStateSurvivesRemoveAndAdd();
    void documentChangedWhilePluggedStillLeavesCleanly();
    void clientDeletedWhilePluggedIsForgotten();
    void containerDeletedByTheApplicationComesBack();
    void toolBarForgetsAClientDeletedWhilePlugged();
    void toolBarForgetsAClientThatPutNothingIn();
    void toolBarForgetsTheClientsOfAReset();
    void factoryDeletedBeforeItsClients();
    void documentHelpers();
    void shortcutSavedWithoutADocumentComesBackWhenPlugged();
    void containersNestedTooDeepAreNotBuilt();

private:
    // Chooses a scheme by writing the configuration alone, without a factory that would update
    // plugged clients.
    static void setScheme(const QString &scheme);
    // Paths written by the running test. A failed check returns from the test at once, so files
    // are noted here and deleted by cleanup() instead of at the end of the test body.
    QStringList createdFiles;
};

void TstOrnelFactory::initTestCase()
{
    // Switches the standard paths to their test locations. This has to come before any path is
    // worked out, or the configuration and scheme files written below would land among the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_ornelfactory"));
    // QSignalSpy stores the arguments of the signals it watches, and it can only do so for a
    // pointer type such as this one once the type is known to the meta-type system.
    qRegisterMetaType<OrnelClient *>();
}

void TstOrnelFactory::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

// Puts back what a test may have changed outside its own objects, then checks that it left no
// window behind.
void TstOrnelFactory::cleanup()
{
    for (const QString &file : std::as_const(createdFiles)) {
        // The result is not checked, since a noted path may be gone already:
        // schemeFilesGiveShortcutsAndDefaults() renames its first file after noting it.
        QFile::remove(file);
    }
    createdFiles.clear();
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    // Without this, a scheme chosen by one test, such as "Mine" or "Fresh", would still be in
    // force in the next, where the expected shortcuts are those of the Default scheme.
    group.deleteEntry("Current Scheme", VelConfigGroup::Persistent);
    group.sync();
    // Keeps the event loop turning while it waits, so widgets that are deleted later get their
    // chance to go. A window that is still there when the wait runs out fails the test that left
    // it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The entry goes to the same group and key that cleanup() deletes, so a test that calls this needs
// no step of its own to undo it.
void TstOrnelFactory::setScheme(const QString &scheme)
{
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    group.writeEntry("Current Scheme", scheme, VelConfigGroup::Persistent);
}

// Puts items into a menu "file" inside a menu bar, and extra beside the menu bar, which is where
// an ActionProperties section belongs. Clients that use this helper share the menu name and so
// merge into one menu.
static QString menuDoc(const QString &name, const QString &items, const QString &extra = QString())
{
    // Both texts are filled in by one arg() call, so a %1 or %2 inside items is left as it is and
    // not replaced in a second pass.
    return gui(name, QStringLiteral("<MenuBar><Menu name=\"file\">%1</Menu></MenuBar>%2").arg(items, extra));
}

// Builds the expected list from portable text, so the comparison doesn't depend on platform or
// language. Entries are separated by semicolons: "Ctrl+O; Alt+O" gives two sequences.
static QList<QKeySequence> keys(const char *text)
{
    return QKeySequence::listFromString(QLatin1String(text), QKeySequence::PortableText);
}

// Reads a list kept as a property of the action. A property that was never set also gives an empty
// list, so a test that must tell the two apart asks isValid() as well.
static QList<QKeySequence> shortcutsProperty(QAction *action, const char *name)
{
    return action->property(name).value<QList<QKeySequence>>();
}

// Logs three signals into one list, because the point is their order across parent and child,
// which separate spies could not show.
void TstOrnelFactory::signalsBracketParentAndChild()
{
    TestClient parent(menuDoc(QStringLiteral("parent"), QStringLiteral("<Action name=\"a\"/>")), {QStringLiteral("a")});
    // Made with parent as its parent client, which is why adding or removing the parent alone
    // brings the child along.
    TestClient child(menuDoc(QStringLiteral("child"), QStringLiteral("<Action name=\"b\"/>")), {QStringLiteral("b")}, &parent);
    TestWindow w;

    QStringList log;
    connect(w.factory.get(), &OrnelFactory::makingChanges, this, [&log](bool on) {
        // The bool is printed as a number, so the log reads changes:1 at the start of a change and
        // changes:0 at its end.
        log << QStringLiteral("changes:%1").arg(on);
    });
    connect(w.factory.get(), &OrnelFactory::clientAdded, this, [&](OrnelClient *c) {
        log << (c == &parent ? QStringLiteral("added:parent") : QStringLiteral("added:child"));
    });
    connect(w.factory.get(), &OrnelFactory::clientRemoved, this, [&](OrnelClient *c) {
        log << (c == &parent ? QStringLiteral("removed:parent") : QStringLiteral("removed:child"));
    });

    w.factory->addClient(&parent);
    // Adding nests: the parent's bracket opens, the parent is announced, the child's whole bracket
    // runs inside, and the parent's closes last. Here clientAdded arrives while its own bracket is
    // still open.
    QCOMPARE(log.join(u' '), QStringLiteral("changes:1 added:parent changes:1 added:child changes:0 changes:0"));
    QCOMPARE(w.factory->clients(), (QList<OrnelClient *>{&parent, &child}));
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a b"));

    log.clear();
    w.factory->removeClient(&parent);
    // Removing takes the child out first, inside the parent's bracket. Unlike clientAdded,
    // clientRemoved follows the closing changes:0 of its own client, so the widgets have been
    // dealt with by the time a listener hears of it.
    QCOMPARE(log.join(u' '), QStringLiteral("changes:1 changes:1 changes:0 removed:child changes:0 removed:parent"));
    QVERIFY(w.factory->clients().isEmpty());
    QCOMPARE(child.factory(), nullptr);
    // Both clients put something into the menu, and it goes once the last of them has left.
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);
}

// A client belongs to one factory at a time. Adding it again to the same one does nothing, while
// adding it to another first takes it out of the old one, with no removeClient() by the caller.
void TstOrnelFactory::addingTwiceChangesNothingAndAnotherFactoryTakesOver()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/>")), {QStringLiteral("a")});
    TestWindow first;
    TestWindow second;

    first.factory->addClient(&client);
    // Created after the first addition, so the count of 0 speaks of the second one alone.
    QSignalSpy added(first.factory.get(), &OrnelFactory::clientAdded);
    first.factory->addClient(&client);
    QCOMPARE(added.count(), 0);
    QCOMPARE(first.menuText(QStringLiteral("file")), QStringLiteral("a"));

    QSignalSpy removed(first.factory.get(), &OrnelFactory::clientRemoved);
    second.factory->addClient(&client);
    // The takeover runs through an ordinary removal: the first factory announces it once and takes
    // its menu down.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(client.factory(), second.factory.get());
    QCOMPARE(first.menu(QStringLiteral("file")), nullptr);
    QCOMPARE(second.menuText(QStringLiteral("file")), QStringLiteral("a"));
    // The actions follow the window they are shown in.
    QAction *a = client.action(QStringLiteral("a"));
    QVERIFY(second.window->actions().contains(a));
    QVERIFY(!first.window->actions().contains(a));
    second.factory->removeClient(&client);
}

// Watches makingChanges because a removal that really began would open a bracket. Neither null nor
// a client that was never added gets that far.
void TstOrnelFactory::removeIgnoresUnpluggedClients()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/>")), {QStringLiteral("a")});
    TestWindow w;
    QSignalSpy changes(w.factory.get(), &OrnelFactory::makingChanges);
    w.factory->removeClient(nullptr);
    w.factory->removeClient(&client);
    QCOMPARE(changes.count(), 0);
}

// The first plug writes the default shortcut into a property of the action, and later plugs leave
// that record alone.
void TstOrnelFactory::defaultShortcutIsRecordedOnce()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/>")), {QStringLiteral("save")});
    QAction *save = client.action(QStringLiteral("save"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    TestWindow w;
    w.factory->addClient(&client);
    QCOMPARE(shortcutsProperty(save, "_vel_DefaultShortcut"), keys("Ctrl+S"));
    QCOMPARE(save->shortcuts(), keys("Ctrl+S"));

    w.factory->removeClient(&client);
    // Changes the default between two plugs. The record still says Ctrl+S, and it wins on the next
    // addClient(): both the active and the default shortcut return from Ctrl+T to Ctrl+S.
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+T")));
    w.factory->addClient(&client);
    QCOMPARE(shortcutsProperty(save, "_vel_DefaultShortcut"), keys("Ctrl+S"));
    // The Default scheme goes back to the shortcuts of the first plug.
    QCOMPARE(save->shortcuts(), keys("Ctrl+S"));
    QCOMPARE(shortcutsProperty(save, "defaultShortcuts"), keys("Ctrl+S"));
    w.factory->removeClient(&client);
}

// An action whose shortcut was set through QAction alone has no default. The factory complains but
// adopts the active shortcut as the default, so Ctrl+D survives being plugged.
void TstOrnelFactory::directlySetShortcutBecomesTheDefault()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"quick\"/><Action name=\"none\"/>")),
                      {QStringLiteral("quick"), QStringLiteral("none")});
    QAction *quick = client.action(QStringLiteral("quick"));
    quick->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    TestWindow w;
    // Has to stand before the call that prints the message. It is a check as well as a filter,
    // since Qt Test fails a test whose announced message never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Shortcut for action .*quick.*set with QAction::setShortcut\\(\\)! "
                                                                          "Use VelActionCollection::setDefaultShortcut\\(s\\) instead.")));
    w.factory->addClient(&client);
    QCOMPARE(shortcutsProperty(quick, "_vel_DefaultShortcut"), keys("Ctrl+D"));
    QCOMPARE(quick->shortcuts(), keys("Ctrl+D"));
    QAction *none = client.action(QStringLiteral("none"));
    // An action without shortcuts gets a record too, an empty one. Only isValid() shows this,
    // because a missing record would also read as an empty list.
    QVERIFY(none->property("_vel_DefaultShortcut").isValid());
    QVERIFY(none->shortcuts().isEmpty());
    w.factory->removeClient(&client);
}

// A shortcut in the client's document changes what is active but not what counts as the default,
// so the user can still go back to Ctrl+S.
void TstOrnelFactory::documentShortcutReplacesActiveOnly()
{
    // Two variants are mixed in: "old" uses a lower-case tag and the attribute ACCEL with two
    // sequences, and the section for the scheme "Other" must be passed over. If that section were
    // applied, save would end with F2.
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/><Action name=\"old\"/>"),
                              QStringLiteral("<ActionProperties><Action name=\"save\" shortcut=\"Ctrl+Shift+S\"/>"
                                             "<action name=\"old\" ACCEL=\"Ctrl+O; Alt+O\"/></ActionProperties>"
                                             "<ActionProperties scheme=\"Other\"><Action name=\"save\" shortcut=\"F2\"/></ActionProperties>")),
                      {QStringLiteral("save"), QStringLiteral("old")});
    QAction *save = client.action(QStringLiteral("save"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    TestWindow w;
    w.factory->addClient(&client);
    QCOMPARE(save->shortcuts(), keys("Ctrl+Shift+S"));
    QCOMPARE(shortcutsProperty(save, "defaultShortcuts"), keys("Ctrl+S"));
    QCOMPARE(client.action(QStringLiteral("old"))->shortcuts(), keys("Ctrl+O; Alt+O"));
    w.factory->removeClient(&client);
}

// Follows two actions through a change of scheme and back. A scheme file supplies both the active
// and the default shortcut, the document's section for that scheme then replaces the active one,
// and the Default scheme returns to the recorded defaults.
void TstOrnelFactory::schemeFilesGiveShortcutsAndDefaults()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/><Action name=\"open\"/>"),
                              QStringLiteral("<ActionProperties scheme=\"Mine\"><Action name=\"open\" shortcut=\"F3\"/></ActionProperties>")),
                      {QStringLiteral("save"), QStringLiteral("open")});
    // The component name goes into the path of the scheme file, so it has to be set before the
    // path is asked for.
    client.setComponentName(QStringLiteral("factorycomponent"), QString());
    QAction *save = client.action(QStringLiteral("save"));
    QAction *open = client.action(QStringLiteral("open"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    VelActionCollection::setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));

    const QString file = VelShortcutSchemes::writableShortcutSchemeFileName(client.componentName(), QStringLiteral("Mine"));
    // The directory may not exist yet under the test locations, and opening a file for writing
    // doesn't create one.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The second entry is written as ACTION, so the test also covers tags in another case within
    // scheme files.
    out.write("<gui version=\"1\" name=\"factorycomponent\"><ActionProperties>"
              "<Action name=\"save\" shortcut=\"Ctrl+M\"/><ACTION name=\"open\" shortcut=\"Ctrl+P\"/>"
              "</ActionProperties></gui>");
    out.close();
    createdFiles << file;
    // The look-up for reading has to find the very file that the look-up for writing named, or the
    // scheme would never be loaded.
    QCOMPARE(VelShortcutSchemes::shortcutSchemeFileName(client.componentName(), QStringLiteral("Mine")), file);

    TestWindow w;
    w.factory->addClient(&client);
    // The file for "Mine" exists already but has no effect while the Default scheme is current.
    QCOMPARE(save->shortcuts(), keys("Ctrl+S"));

    w.factory->changeShortcutScheme(QStringLiteral("Mine"));
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Mine"));
    QCOMPARE(save->shortcuts(), keys("Ctrl+M"));
    QCOMPARE(shortcutsProperty(save, "defaultShortcuts"), keys("Ctrl+M"));
    // The document's own entries for the scheme come last and win.
    QCOMPARE(open->shortcuts(), keys("F3"));
    QCOMPARE(shortcutsProperty(open, "defaultShortcuts"), keys("Ctrl+P"));

    // Without a component file, the application's file serves.
    const QString appFile = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(QStringLiteral("Mine"));
    QVERIFY(QDir().mkpath(QFileInfo(appFile).absolutePath()));
    // Moves the component's file instead of copying it, so only the application's file can supply
    // the shortcuts from here on. rename() doesn't overwrite, so a file already at the target
    // would stop the test here.
    QVERIFY(QFile::rename(file, appFile));
    createdFiles << appFile;
    // Clears the active shortcut, which is Ctrl+M already; otherwise the check after the refresh
    // would pass even if the application's file had not been read.
    save->setShortcuts({});
    w.factory->refreshActionProperties();
    QCOMPARE(save->shortcuts(), keys("Ctrl+M"));

    // Going back undoes both sources: save loses the Ctrl+M of the file, and open loses the F3
    // that the document gives for "Mine" only.
    w.factory->changeShortcutScheme(QStringLiteral("Default"));
    QCOMPARE(save->shortcuts(), keys("Ctrl+S"));
    QCOMPARE(shortcutsProperty(save, "defaultShortcuts"), keys("Ctrl+S"));
    QCOMPARE(open->shortcuts(), keys("Ctrl+O"));
    w.factory->removeClient(&client);
}

// A scheme that has no file is taken as one without shortcuts: the active and the default list
// both end up empty, even though the action has a recorded default. A file that exists but can't
// be parsed is handled differently, as damagedSchemeFileChangesNoShortcut() shows.
void TstOrnelFactory::schemeWithoutFileLeavesNoShortcuts()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/>")), {QStringLiteral("save")});
    QAction *save = client.action(QStringLiteral("save"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    TestWindow w;
    w.factory->addClient(&client);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(": shortcut scheme file not found: \"Nowhere\" after trying")));
    w.factory->changeShortcutScheme(QStringLiteral("Nowhere"));
    QVERIFY(save->shortcuts().isEmpty());
    QVERIFY(shortcutsProperty(save, "defaultShortcuts").isEmpty());
    w.factory->removeClient(&client);
}

// A scheme file that is no valid XML changes nothing, so the user keeps working shortcuts.
void TstOrnelFactory::damagedSchemeFileChangesNoShortcut()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/>")),
                      {QStringLiteral("save")});
    client.setComponentName(QStringLiteral("factorycomponent"), QString());
    QAction *save = client.action(QStringLiteral("save"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    const QString file =
        VelShortcutSchemes::writableShortcutSchemeFileName(client.componentName(), QStringLiteral("Torn"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Cut off inside the closing tag. The entry for save before the cut is complete, so applying
    // what could be read would give Ctrl+M; the test expects Ctrl+S and with it all or nothing.
    out.write("<gui><ActionProperties><Action name=\"save\" shortcut=\"Ctrl+M\"/></Action");
    out.close();
    createdFiles << file;

    TestWindow w;
    w.factory->addClient(&client);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Shortcut scheme file .* is no XML document")));
    w.factory->changeShortcutScheme(QStringLiteral("Torn"));
    QCOMPARE(save->shortcuts(), keys("Ctrl+S"));
    QCOMPARE(shortcutsProperty(save, "defaultShortcuts"), keys("Ctrl+S"));
    w.factory->removeClient(&client);
}

// Attributes arrive as text and take the type of the property they name: "7" becomes the int 7,
// "many" is no number and becomes 0, and priority "0" becomes LowPriority. The entry for "unknown"
// matches no action in the collection and must not disturb the others.
void TstOrnelFactory::actionPropertiesAreConverted()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"lvl\"/>"),
                              QStringLiteral("<ActionProperties><Action name=\"lvl\" level=\"7\" count=\"many\" iconText=\"Short\""
                                             " priority=\"0\" flavour=\"mint\" icon=\"document-save\"/>"
                                             "<Action name=\"unknown\" iconText=\"x\"/></ActionProperties>")),
                      {});
    // The client is created with an empty list of names and gets this action by hand, because the
    // test needs one with typed properties of its own.
    auto *action = new LevelAction(client.actionCollection());
    client.actionCollection()->addAction(QStringLiteral("lvl"), action);
    TestWindow w;
    QTest::ignoreMessage(QtWarningMsg, "Error: Unknown action property flavour will be ignored!");
    w.factory->addClient(&client);
    QCOMPARE(action->level, 7);
    QCOMPARE(action->count, 0u);
    QCOMPARE(action->iconText(), QStringLiteral("Short"));
    QCOMPARE(action->priority(), QAction::LowPriority);
    // The warning says the property will be ignored, yet the value is stored on the action as a
    // dynamic property. propertyLeftOutOfTheDocumentGoesBackOnRefresh() relies on it being taken
    // away again.
    QCOMPARE(action->property("flavour").toString(), QStringLiteral("mint"));
    w.factory->removeClient(&client);
}

// Actions plugged into a list after the client was added go through the same shortcut handling as
// those named in the document.
void TstOrnelFactory::pluggedActionListGetsItsShortcuts()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/><ActionList name=\"recent\"/>"),
                              QStringLiteral("<ActionProperties><Action name=\"r1\" shortcut=\"Alt+1\"/></ActionProperties>")),
                      {QStringLiteral("a"), QStringLiteral("r1")});
    QAction *r1 = client.action(QStringLiteral("r1"));
    VelActionCollection::setDefaultShortcut(r1, QKeySequence(QStringLiteral("Ctrl+1")));
    TestWindow w;
    w.factory->addClient(&client);
    // Emptied after addClient(), so the Alt+1 below can only come from plugActionList().
    r1->setShortcuts({});
    QSignalSpy changes(w.factory.get(), &OrnelFactory::makingChanges);
    client.plugActionList(QStringLiteral("recent"), {r1});
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a r1"));
    QCOMPARE(r1->shortcuts(), keys("Alt+1"));
    QCOMPARE(shortcutsProperty(r1, "defaultShortcuts"), keys("Ctrl+1"));
    client.unplugActionList(QStringLiteral("recent"));
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a"));
    // Plugging and unplugging a list is no change of clients, so neither step opens a
    // makingChanges bracket.
    QCOMPARE(changes.count(), 0);
    w.factory->removeClient(&client);
}

// The client stays plugged while its document is edited, and the refresh brings the new shortcut
// to the action without removing and adding the client.
void TstOrnelFactory::refreshReadsTheDocumentAgain()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/>")), {QStringLiteral("a")});
    TestWindow w;
    w.factory->addClient(&client);
    QDomDocument doc = client.domDocument();
    // The document has no section for action properties and no entry for the action, so these two
    // calls create both. QDom objects are handles to shared nodes, so the attribute set on entry
    // ends up in doc.
    QDomElement properties = OrnelFactory::actionPropertiesElement(doc);
    QDomElement entry = OrnelFactory::findActionByName(properties, QStringLiteral("a"), true);
    entry.setAttribute(QStringLiteral("shortcut"), QStringLiteral("Ctrl+J"));
    client.setDOMDocument(doc);
    w.factory->refreshActionProperties();
    QCOMPARE(client.action(QStringLiteral("a"))->shortcuts(), keys("Ctrl+J"));
    w.factory->removeClient(&client);
}

// The factory has to remember what an action had before the document changed it. Once an attribute
// is gone, the refresh gives back the old value; attributes that are still there stay applied.
void TstOrnelFactory::propertyLeftOutOfTheDocumentGoesBackOnRefresh()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/>"),
                              QStringLiteral("<ActionProperties><Action name=\"a\" iconText=\"Short\" priority=\"0\""
                                             " icon=\"document-save\" toolTip=\"Mine\" flavour=\"mint\"/>"
                                             "</ActionProperties>")),
                      {QStringLiteral("a")});
    QAction *a = client.action(QStringLiteral("a"));
    // These values are set before the client is plugged, since they are what has to come back
    // later.
    a->setText(QStringLiteral("&Alpha"));
    a->setToolTip(QStringLiteral("Original tip"));
    VelActionCollection::setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+A")));
    TestWindow w;
    QTest::ignoreMessage(QtWarningMsg, "Error: Unknown action property flavour will be ignored!");
    w.factory->addClient(&client);
    QCOMPARE(a->iconText(), QStringLiteral("Short"));
    QCOMPARE(a->priority(), QAction::LowPriority);
    QVERIFY(!a->icon().isNull());
    QCOMPARE(a->toolTip(), QStringLiteral("Mine"));

    // Entries still in the document stay; the others go back to the action's own values.
    const auto setEntry = [&client](const QString &attributes) {
        QDomDocument doc = client.domDocument();
        QDomElement properties = OrnelFactory::actionPropertiesElement(doc);
        // Drops the whole entry, so each call replaces the earlier attributes and adds to none of
        // them. When there is no entry, the look-up gives a null node and removeChild() leaves the
        // section as it is.
        properties.removeChild(OrnelFactory::findActionByName(properties, QStringLiteral("a"), false));
        if (!attributes.isEmpty()) {
            QDomDocument entry;
            // A failed check in here leaves only the lambda. The test is marked as failed but goes
            // on with the next line.
            QVERIFY(entry.setContent(QStringLiteral("<Action name=\"a\" %1/>").arg(attributes)));
            // The new element belongs to the document that parsed it, so it is imported into doc,
            // children included, before it is appended.
            properties.appendChild(doc.importNode(entry.documentElement(), true));
        }
        client.setDOMDocument(doc);
    };
    // Keeps iconText, adds a shortcut and leaves out priority, icon, toolTip and flavour, so one
    // refresh has to keep, apply and give back at the same time.
    setEntry(QStringLiteral("iconText=\"Short\" shortcut=\"Ctrl+B\""));
    w.factory->refreshActionProperties();
    QCOMPARE(a->iconText(), QStringLiteral("Short"));
    QCOMPARE(a->priority(), QAction::NormalPriority);
    QVERIFY(a->icon().isNull());
    QCOMPARE(a->toolTip(), QStringLiteral("Original tip"));
    // The action had no such property before, so giving it back means removing it and not just
    // emptying it.
    QVERIFY(!a->property("flavour").isValid());
    QCOMPARE(a->shortcuts(), keys("Ctrl+B"));

    setEntry(QString());
    w.factory->refreshActionProperties();
    // Nobody set an icon text on the action itself, so QAction derives one from the text: "&Alpha"
    // without its ampersand.
    QCOMPARE(a->iconText(), QStringLiteral("Alpha"));
    QCOMPARE(a->shortcuts(), keys("Ctrl+A"));
    // an icon text nobody set follows the action's text again
    a->setText(QStringLiteral("&Beta"));
    QCOMPARE(a->iconText(), QStringLiteral("Beta"));

    // a new entry is applied and, once gone, given back again
    setEntry(QStringLiteral("iconText=\"Other\""));
    w.factory->refreshActionProperties();
    QCOMPARE(a->iconText(), QStringLiteral("Other"));
    setEntry(QString());
    w.factory->refreshActionProperties();
    // Beta, not the Alpha of the first plug: the value given back must not be one frozen when the
    // client was added.
    QCOMPARE(a->iconText(), QStringLiteral("Beta"));
    w.factory->removeClient(&client);
}

// Covers look-ups by name and by tag, with and without a client to narrow them down.
void TstOrnelFactory::containerLookups()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"a\"/></Menu></MenuBar>"
                                                              "<ToolBar name=\"mainToolBar\"><Action name=\"a\"/></ToolBar>")),
                   {QStringLiteral("a")});
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<ToolBar name=\"partBar\"><Action name=\"x\"/></ToolBar>")),
                    {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    w.factory->addClient(&part);

    QWidget *mainBar = w.factory->container(QStringLiteral("mainToolBar"), nullptr);
    QVERIFY(qobject_cast<VelToolBar *>(mainBar));
    QCOMPARE(mainBar->objectName(), QStringLiteral("mainToolBar"));
    // With true as the last argument the first one is a tag, not a name. It has to be lower case
    // here, as the next check shows: "ToolBar" finds nothing. Without a client, the toolbar of the
    // client added first is returned.
    QCOMPARE(w.factory->container(QStringLiteral("toolbar"), nullptr, true), mainBar);
    QCOMPARE(w.factory->container(QStringLiteral("ToolBar"), nullptr, true), nullptr);
    // Naming a client limits the search to its own containers, so the same tag now gives partBar,
    // and mainToolBar can't be found through part at all.
    QCOMPARE(w.factory->container(QStringLiteral("toolbar"), &part, true)->objectName(), QStringLiteral("partBar"));
    QCOMPARE(w.factory->container(QStringLiteral("mainToolBar"), &part), nullptr);
    QCOMPARE(w.factory->container(QStringLiteral("nosuch"), nullptr), nullptr);
    // containers() is not tied to one spelling: it takes "ToolBar" here and "menubar" in the next
    // check.
    QCOMPARE(w.factory->containers(QStringLiteral("ToolBar")).size(), 2);
    QCOMPARE(w.factory->containers(QStringLiteral("menubar")), QList<QWidget *>{w.window->menuBar()});
    w.factory->removeClient(&part);
    w.factory->removeClient(&app);
}

// A reset unplugs the clients and drops all knowledge of the containers, but the widgets stay as
// they are.
void TstOrnelFactory::resetForgetsTreeButKeepsWidgets()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"a\"/>")), {QStringLiteral("a")});
    TestWindow w;
    w.factory->addClient(&client);
    // A QPointer turns null when its object is deleted, so checking it later tells whether the
    // menu is still alive.
    QPointer<QMenu> file = w.menu(QStringLiteral("file"));
    w.factory->reset();
    QCOMPARE(client.factory(), nullptr);
    // Unplugged, it may be deleted at any time: the factory no longer lists it.
    QVERIFY(w.factory->clients().isEmpty());
    QVERIFY(file);
    QCOMPARE(describe(file), QStringLiteral("a"));
    QCOMPARE(w.factory->container(QStringLiteral("file"), nullptr), nullptr);
    // Built afresh: a second menu of the same name.
    w.factory->addClient(&client);
    QVERIFY(w.menu(QStringLiteral("file")) != file);
    // Takes down the second menu only. The first is no longer known to the factory, so it survives
    // this removal too.
    w.factory->removeClient(&client);
    QVERIFY(file);
}

// Forgets a single container by name and leaves the rest of the tree working; an empty name
// matches nothing.
void TstOrnelFactory::resetContainerDropsOneEntry()
{
    TestClient client(gui(QStringLiteral("c"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"a\"/></Menu>"
                                                               "<Menu name=\"edit\"><Action name=\"b\"/></Menu></MenuBar>")),
                      {QStringLiteral("a"), QStringLiteral("b")});
    TestWindow w;
    w.factory->addClient(&client);
    QPointer<QMenu> file = w.menu(QStringLiteral("file"));
    w.factory->resetContainer(QString());
    QCOMPARE(w.menu(QStringLiteral("file")), file.data());
    w.factory->resetContainer(QStringLiteral("file"));
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);
    QVERIFY(w.menu(QStringLiteral("edit")));
    w.factory->removeClient(&client);
    // The removal deleted "edit", which the factory still knew, but not "file".
    QVERIFY(file);
    QCOMPARE(w.menu(QStringLiteral("edit")), nullptr);
    delete file;
}

// Where a toolbar was moved has to outlive the toolbar itself, because removing the client deletes
// it. The position is stored in the client's build document on removal and read from there on the
// next addition.
void TstOrnelFactory::toolBarStateSurvivesRemoveAndAdd()
{
    TestClient client(gui(QStringLiteral("c"), QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"a\"/></ToolBar>")),
                      {QStringLiteral("a")});
    TestWindow w;
    w.factory->addClient(&client);
    auto *bar = qobject_cast<QToolBar *>(w.factory->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);
    // Moves the toolbar away from the place it was built in, so the later check can't pass by
    // chance.
    w.window->addToolBar(Qt::LeftToolBarArea, bar);

    w.factory->removeClient(&client);
    QCOMPARE(w.window->findChildren<QToolBar *>().size(), 0);
    const QDomElement saved = client.ornelBuildDocument().documentElement().firstChildElement(QStringLiteral("ToolBar"));
    QCOMPARE(saved.attribute(QStringLiteral("position")), QStringLiteral("left"));
    // The client's own document is left alone.
    QVERIFY(!client.domDocument().documentElement().firstChildElement().hasAttribute(QStringLiteral("position")));

    w.factory->addClient(&client);
    bar = qobject_cast<QToolBar *>(w.factory->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);
    QCOMPARE(w.window->toolBarArea(bar), Qt::LeftToolBarArea);
    w.factory->removeClient(&client);
}

// Removing a client has to work from what was really built, not from the document the client holds
// at that moment.
void TstOrnelFactory::documentChangedWhilePluggedStillLeavesCleanly()
{
    TestClient app(menuDoc(QStringLiteral("app"), QStringLiteral("<Action name=\"a\"/><Merge/><Action name=\"q\"/>")),
                   {QStringLiteral("a"), QStringLiteral("q")});
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"x\"/></Menu>"
                                                                "<Menu name=\"own\"><Action name=\"y\"/></Menu></MenuBar>"
                                                                "<ToolBar name=\"partBar\"><Action name=\"y\"/></ToolBar>")),
                    {QStringLiteral("x"), QStringLiteral("y")});
    TestWindow w;
    w.factory->addClient(&app);
    // Taken before part is added, so it covers all that part brings: an entry at the merge point,
    // a menu and a toolbar.
    const QString before = snapshot(w.window.get());
    w.factory->addClient(&part);
    // The new document mentions none of what is plugged. A removal guided by it would leave x, the
    // menu "own" and partBar behind.
    part.setXML(gui(QStringLiteral("part"), QStringLiteral("<MenuBar><Menu name=\"other\"/></MenuBar>")));
    w.factory->removeClient(&part);
    QCOMPARE(snapshot(w.window.get()), before);
    w.factory->removeClient(&app);
}

// Deletes a plugged client whose child lives on, and checks that the factory keeps no pointer to
// it and can still clean up after the child.
void TstOrnelFactory::clientDeletedWhilePluggedIsForgotten()
{
    TestClient app(menuDoc(QStringLiteral("app"), QStringLiteral("<Action name=\"a\"/><Merge/><Action name=\"q\"/>")),
                   {QStringLiteral("a"), QStringLiteral("q")});
    TestWindow w;
    w.factory->addClient(&app);
    auto part = std::make_unique<TestClient>(gui(QStringLiteral("part"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"x\"/>"
                                                                                          "<Separator/></Menu><Menu name=\"own\"/></MenuBar>")),
                                             QStringList{QStringLiteral("x")});
    auto child = std::make_unique<TestClient>(menuDoc(QStringLiteral("kid"), QStringLiteral("<Action name=\"k\"/>")),
                                              QStringList{QStringLiteral("k")}, part.get());
    w.factory->addClient(part.get());
    QCOMPARE(w.factory->clients().size(), 3);
    // The merge point lies between a and q. It takes x and the separator from part, then k from
    // the child.
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a x | k q"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed from the factory first")));
    part.reset();
    // The child is off the list too, although it still exists and its action k is still in the
    // menu.
    QCOMPARE(w.factory->clients(), QList<OrnelClient *>{&app});
    // Its actions went with it; its separator and menus stay behind.
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a | k q"));

    // Works even though clients() no longer lists the child: k leaves the menu, and the separator
    // that part left behind stays.
    w.factory->removeClient(child.get());
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a | q"));
    w.factory->reset();
    QCOMPARE(app.factory(), nullptr);
    child.reset();
}

// The application may delete a container that the factory built. Look-ups must then give null,
// removals must cope with the gap, and the next addition builds the menu again.
void TstOrnelFactory::containerDeletedByTheApplicationComesBack()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"a\"/>"
                                                              "<Menu name=\"recent\"><Action name=\"b\"/></Menu></Menu></MenuBar>")),
                   {QStringLiteral("a"), QStringLiteral("b")});
    TestClient part(gui(QStringLiteral("part"), QStringLiteral("<MenuBar><Menu name=\"file\"><Action name=\"x\"/></Menu></MenuBar>")),
                    {QStringLiteral("x")});
    TestWindow w;
    w.factory->addClient(&app);
    w.factory->addClient(&part);
    // Deletes the nested menu "recent" along with it, so two levels of the factory's tree lose
    // their widgets at once.
    delete w.menu(QStringLiteral("file"));
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);

    w.factory->removeClient(&part);
    w.factory->removeClient(&app);
    QCOMPARE(describe(w.window->menuBar()), QString());
    w.factory->addClient(&app);
    // The rebuilt menu is complete, with the nested one shown in brackets, so nothing of the
    // deleted widgets was taken for still present.
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a recent[b]"));
    w.factory->addClient(&part);
    QCOMPARE(w.menuText(QStringLiteral("file")), QStringLiteral("a recent[b] x"));
    w.factory->removeClient(&part);
    w.factory->removeClient(&app);
    QCOMPARE(w.menu(QStringLiteral("file")), nullptr);
}

// The entries of the toolbar's context menu.
static QStringList toolBarMenu(VelToolBar *bar)
{
    QStringList entries;
    // The texts are copied while the menu is open, so nothing of it is needed after the callback
    // returns.
    const bool opened = ToolBarTest::withContextMenu(bar, QPoint(2, 2), [&entries](QMenu *menu) {
        const QList<QAction *> actions = menu->actions();
        for (const QAction *action : actions) {
            entries << action->text();
        }
    });
    return opened ? entries : QStringList{QStringLiteral("<no menu>")};
}

// A client whose document comes from a file, which is what makes toolbars
// record it.
class FileClient : public TestClient
{
public:
    using TestClient::TestClient;

    // Supplies only a name. The document itself is still the one handed to the constructor, and
    // the tests need no file on disk for it.
    QString xmlFile() const override
    {
        return QStringLiteral("fileclientui.rc");
    }
};

// A toolbar remembers clients so that its context menu can offer their Configure action. When such
// a client is deleted while plugged, the toolbar has to drop it, or opening the menu would reach
// into a dead object.
void TstOrnelFactory::toolBarForgetsAClientDeletedWhilePlugged()
{
    // Both clients name the same toolbar, so part merges into the one app created and the toolbar
    // outlives part.
    const QString doc = QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"%1\"/></ToolBar>");
    TestClient app(gui(QStringLiteral("app"), doc.arg(u"a")), {QStringLiteral("a")});
    TestWindow w;
    w.window->show();
    // The context menu is opened for real, which needs a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.factory->addClient(&app);
    auto part = std::make_unique<FileClient>(gui(QStringLiteral("part"), doc.arg(u"x")), QStringList{QStringLiteral("x")});
    // Registered under the standard name for configuring toolbars. The text is set by hand, so the
    // checks can look for it without depending on the standard wording.
    part->actionCollection()->addAction(VelStandardAction::name(VelStandardAction::ConfigureToolbars))->setText(QStringLiteral("Configure"));
    w.factory->addClient(part.get());

    auto *bar = qobject_cast<VelToolBar *>(w.factory->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);
    // Shows that the entry is there while the client is plugged; without this, its absence later
    // would prove nothing.
    QVERIFY(toolBarMenu(bar).contains(QStringLiteral("Configure")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed from the factory first")));
    part.reset();
    QVERIFY(!toolBarMenu(bar).contains(QStringLiteral("Configure")));
    w.factory->removeClient(&app);
}

// The document names the toolbar but holds only a group definition, so part adds no action to it.
// The toolbar records the client all the same, so forgetting it can't depend on finding something
// of its own to take out.
void TstOrnelFactory::toolBarForgetsAClientThatPutNothingIn()
{
    TestClient app(gui(QStringLiteral("app"), QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"a\"/></ToolBar>")),
                   {QStringLiteral("a")});
    TestWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.factory->addClient(&app);
    auto part = std::make_unique<FileClient>(gui(QStringLiteral("part"), QStringLiteral("<ToolBar name=\"mainToolBar\"><definegroup name=\"g\"/></ToolBar>")),
                                             QStringList{});
    part->actionCollection()->addAction(VelStandardAction::name(VelStandardAction::ConfigureToolbars))->setText(QStringLiteral("Configure"));
    w.factory->addClient(part.get());
    auto *bar = qobject_cast<VelToolBar *>(w.factory->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);
    QVERIFY(toolBarMenu(bar).contains(QStringLiteral("Configure")));

    w.factory->removeClient(part.get());
    // Checked once after the removal, while the client still exists, and again after it is
    // deleted: leaving the factory is enough to be forgotten.
    QVERIFY(!toolBarMenu(bar).contains(QStringLiteral("Configure")));
    part.reset();
    QVERIFY(!toolBarMenu(bar).contains(QStringLiteral("Configure")));
    w.factory->removeClient(&app);
}

// After a reset the toolbar stays with the window but no removal will ever come for the client, so
// the reset itself has to make the toolbar forget it.
void TstOrnelFactory::toolBarForgetsTheClientsOfAReset()
{
    TestWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    auto client = std::make_unique<FileClient>(gui(QStringLiteral("c"), QStringLiteral("<ToolBar name=\"mainToolBar\"><Action name=\"a\"/></ToolBar>")),
                                               QStringList{QStringLiteral("a")});
    client->actionCollection()->addAction(VelStandardAction::name(VelStandardAction::ConfigureToolbars))->setText(QStringLiteral("Configure"));
    w.factory->addClient(client.get());
    QPointer<VelToolBar> bar = qobject_cast<VelToolBar *>(w.factory->container(QStringLiteral("mainToolBar"), nullptr));
    QVERIFY(bar);

    // The toolbar stays, the client is no longer plugged and may go at any time.
    w.factory->reset();
    client.reset();
    QVERIFY(bar);
    QVERIFY(!toolBarMenu(bar).contains(QStringLiteral("Configure")));
}

// Deletes the factory while a parent and its child are plugged. It has to clear the factory
// pointer of both, or their destructors would later turn to an object that is gone.
void TstOrnelFactory::factoryDeletedBeforeItsClients()
{
    auto parent = std::make_unique<TestClient>(menuDoc(QStringLiteral("p"), QStringLiteral("<Action name=\"a\"/>")),
                                               QStringList{QStringLiteral("a")});
    auto child = std::make_unique<TestClient>(menuDoc(QStringLiteral("k"), QStringLiteral("<Action name=\"b\"/>")),
                                              QStringList{QStringLiteral("b")}, parent.get());
    {
        TestWindow w;
        w.factory->addClient(parent.get());
        // Destroys the factory alone. The window lives on to the end of this block, and both
        // clients outlive it.
        w.factory.reset();
        QCOMPARE(parent->factory(), nullptr);
        QCOMPARE(child->factory(), nullptr);
    }
    // No warning: the clients know they are no longer plugged.
    child.reset();
    parent.reset();
}

// Tests the static helpers on a bare document, with no client or factory. The wanted section comes
// last, behind one for another scheme and an XML comment, so taking the first child would pick the
// wrong node.
void TstOrnelFactory::documentHelpers()
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<gui name=\"c\"><ActionProperties scheme=\"Other\"/><!-- note --><ActionProperties>"
                                  "<Action name=\"a\" shortcut=\"F1\"/></ActionProperties></gui>"));
    QDomElement properties = OrnelFactory::actionPropertiesElement(doc);
    QVERIFY(!properties.hasAttribute(QStringLiteral("scheme")));
    QCOMPARE(OrnelFactory::findActionByName(properties, QStringLiteral("a"), false).attribute(QStringLiteral("shortcut")),
             QStringLiteral("F1"));
    QVERIFY(OrnelFactory::findActionByName(properties, QStringLiteral("b"), false).isNull());
    // Counts the entries to show that a look-up with false as its last argument really adds
    // nothing.
    QCOMPARE(properties.childNodes().count(), 1);
    QDomElement created = OrnelFactory::findActionByName(properties, QStringLiteral("b"), true);
    QCOMPARE(created.tagName(), QStringLiteral("Action"));
    QCOMPARE(created.parentNode(), properties);

    // No section exists for this scheme, so the next call has to create one below the root and
    // mark it with the name. The last check then finds the same node again instead of adding
    // another.
    setScheme(QStringLiteral("Fresh"));
    QDomElement fresh = OrnelFactory::actionPropertiesElement(doc);
    QCOMPARE(fresh.attribute(QStringLiteral("scheme")), QStringLiteral("Fresh"));
    QCOMPARE(fresh.parentNode(), doc.documentElement());
    QCOMPARE(OrnelFactory::actionPropertiesElement(doc), fresh);
}

// Shortcuts must not be lost when the client's document can't be written. They go to the
// configuration group "Shortcuts" instead, are read from there when the client is plugged, and
// move to the document once one exists.
void TstOrnelFactory::shortcutSavedWithoutADocumentComesBackWhenPlugged()
{
    TestClient client(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/>")),
                      {QStringLiteral("save")});
    client.setComponentName(QStringLiteral("factorycomponent"), QString());
    // A document name is set, but no such document can be read.
    client.setXMLFile(QStringLiteral("missingui.rc"), false, false);
    QAction *save = client.action(QStringLiteral("save"));
    VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
    // Differs from the default on purpose, so there is something to save and the default can't be
    // mistaken for it.
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot write shortcuts into")));
    // Reports success despite the warning, because the shortcut was kept in the configuration.
    QVERIFY(client.actionCollection()->writeSettings());
    {
        TestWindow w;
        w.factory->addClient(&client);
        QCOMPARE(save->shortcuts(), keys("Ctrl+M"));
        w.factory->removeClient(&client);
    }

    // Once there is a document, it holds the shortcut, and the stand-in goes.
    const QString local = HalvoPrivate::localDocumentPath(client.componentName(), QStringLiteral("missingui.rc"));
    QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written without a shortcut, so the one found at the end must come from the second
    // writeSettings().
    file.write(menuDoc(QStringLiteral("c"), QStringLiteral("<Action name=\"save\"/>")).toUtf8());
    file.close();
    createdFiles << local;
    QVERIFY(client.actionCollection()->writeSettings());
    // The key has to go once the document holds the shortcut, or two places would keep a value for
    // the same action.
    QVERIFY(!VelConfigGroup(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts")).hasKey("save"));
    QVERIFY(OrnelFactory::readConfigFile(local, QString()).contains(QLatin1String("shortcut=\"Ctrl+M\"")));
}

// There are two guards against deep nesting, one when a client takes a document and one when the
// factory builds containers. The test sets off each in turn with the same document.
void TstOrnelFactory::containersNestedTooDeepAreNotBuilt()
{
    // Built in memory, so no parser stands in the way.
    QDomDocument doc;
    QDomElement parent = doc.createElement(QStringLiteral("gui"));
    doc.appendChild(parent);
    parent.setAttribute(QStringLiteral("name"), QStringLiteral("deep"));
    parent = parent.appendChild(doc.createElement(QStringLiteral("MenuBar"))).toElement();
    // Hangs each menu into the one before it, 40 levels past the limit. The names carry the level,
    // so the look-ups at the end can ask for a given depth.
    for (int level = 0; level < HalvoPrivate::maxDocumentDepth + 40; ++level) {
        QDomElement menu = doc.createElement(QStringLiteral("Menu"));
        menu.setAttribute(QStringLiteral("name"), QStringLiteral("m%1").arg(level));
        parent = parent.appendChild(menu).toElement();
    }
    TestClient client(QString(), {});
    QTest::ignoreMessage(
        QtCriticalMsg,
        QRegularExpression(QStringLiteral("^Error parsing XML document: the document is nested deeper")));
    client.setDOMDocument(doc);
    // The document is refused as a whole and not cut at the limit, so the client still has none.
    QVERIFY(client.domDocument().documentElement().isNull());

    // Hands the same document over as the build document, which the first guard doesn't look at,
    // so the factory's own limit comes into play.
    client.setOrnelBuildDocument(doc);
    TestWindow w;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("is nested deeper than .* levels; not building it")));
    w.factory->addClient(&client);
    // Both look-ups keep a distance of 10 from the limit, so the test doesn't depend on whether
    // the root and the menu bar count as levels. Menus above the limit are built as usual, and
    // only the deeper ones are left out.
    QVERIFY(w.factory->container(QStringLiteral("m%1").arg(HalvoPrivate::maxDocumentDepth - 10), &client));
    QVERIFY(!w.factory->container(QStringLiteral("m%1").arg(HalvoPrivate::maxDocumentDepth + 10), &client));
    w.factory->removeClient(&client);
}

// The classes with Q_OBJECT are declared in this source file, so their moc output has to be
// included at its end.
QTEST_MAIN(TstOrnelFactory)
#include "tst_ornelfactory.moc"
