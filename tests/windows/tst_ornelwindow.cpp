/*
 * Tests how an OrnelWindow builds its menus and toolbars from a description document and keeps
 * them, the toolbar list, the shortcuts and the command bar in step afterwards. The tests create a
 * Window, which brings its own actions, build the GUI with setupGUI() or createGUI(), and look at
 * the containers held by the window's factory. A hook set in init() answers message boxes with Ok
 * and stores them in s_requests, where the shortcut tests find them. cleanup() removes the hook
 * and the stored command bar history and waits until no top-level widget is left, so one test does
 * not influence the next.
 */
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "toolbartestsupport.h"
#include "velactioncollection.h"
#include "velactionmenu.h"
#include "velcommandbar.h"
#include "velcommandbarmodel_p.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velmainwindow_p.h"
#include "velmessagebox.h"
#include "velsharedconfig.h"
#include "velstandardaction.h"
#include "velstandardshortcut.h"
#include "veltoolbar.h"

#include "testconfigfiles.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>

namespace
{
// Reaches the window's private state for what has no public getter.
class Window : public OrnelWindow
{
public:
    // The component name decides which document setupGUI() loads: "viewer" leads to viewerui.rc,
    // which has two toolbars. Tests that need a window with one toolbar pass "single" instead. The
    // actions must exist before the GUI is built, because the document refers to them by name.
    explicit Window(const QString &component = QStringLiteral("viewer"))
    {
        setComponentName(component, component);
        VelActionCollection *ac = actionCollection();
        reload = ac->addAction(QStringLiteral("viewer_reload"));
        reload->setText(QStringLiteral("&Reload Document"));
        mark = ac->addAction(QStringLiteral("viewer_mark"));
        mark->setText(QStringLiteral("&Mark"));
        cut = ac->addAction(VelStandardAction::Cut);
        run = ac->addAction(QStringLiteral("single_run"));
        run->setText(QStringLiteral("Run"));
    }

    // Tells whether auto-save covers the window size too, which autoSaveSettings() and
    // autoSaveGroup() do not show.
    bool savesSize() const { return VelMainWindow::d->autoSaveSize; }

    // Clears only the flag and stores nothing, so a test can start from a known state and see
    // whether a later step sets it again.
    void markClean() { VelMainWindow::d->settingsDirty = false; }

    using OrnelWindow::saveNewToolbarConfig;

    QAction *reload = nullptr;
    QAction *mark = nullptr;
    QAction *cut = nullptr;
    // No menu of the viewer document holds this one, so the command bar lists it as plain "Run"
    // without a menu path.
    QAction *run = nullptr;
};

// Needs a GUI that has been built. The result is null if the container is not a QMenu, so callers
// check it or rely on a document that has this menu.
QMenu *settingsMenu(OrnelWindow &window)
{
    return qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("settings"), &window));
}

// Separators are left out, so a test can compare the captions alone, in menu order.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *action : actions) {
        if (!action->isSeparator()) {
            out << action->text();
        }
    }
    return out;
}

// A component with a menu entry of its own, a submenu action and a toolbar.
class Component : public QObject, public OrnelClient
{
public:
    // Sets its document as text, so no file is looked up. component_zap stands both in the Tools
    // menu and on the toolbar, which lets the command bar test check that it is listed once.
    // component_more is placed nowhere in the document, so its entries appear under "More" with no
    // menu in front. The icon size of 32 is what factoryChangesMarkNothingDirty() expects to find.
    Component()
    {
        setComponentName(QStringLiteral("component"), QStringLiteral("Component"));
        VelActionCollection *ac = actionCollection();
        ac->addAction(QStringLiteral("component_zap"))->setText(QStringLiteral("&Zap"));
        auto *more = new VelActionMenu(QStringLiteral("&More"), ac);
        ac->addAction(QStringLiteral("component_more"), more);
        more->addAction(new QAction(QStringLiteral("First"), more));
        more->addAction(new QAction(QStringLiteral("Second"), more));
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"component\" version=\"1\">"
                              "<MenuBar><Menu name=\"tools\"><text>Tools</text><Action name=\"component_zap\"/>"
                              "</Menu></MenuBar>"
                              "<ToolBar name=\"componentToolBar\" iconSize=\"32\"><text>Component Toolbar</text>"
                              "<Action name=\"component_zap\"/></ToolBar></gui>"));
    }
};

// Filled by the hook from init(), in the order the boxes are asked for; an empty list means that
// no box was requested.
QList<VelMessageBox::Request> s_requests;
}

class tst_OrnelWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void setupGuiUsesTheComponentDocumentAndAutoSavesMainWindow();
    void setupGuiResizesOnlyToAValidSize();
    void setupGuiKeepsAnEarlierAutoSaveGroup();
    void setupGuiOptionsCreateTheirActions_data();
    void setupGuiOptionsCreateTheirActions();
    void createGuiRebuildsInsteadOfAdding();
    void createGuiWarnsAboutAnEarlierOtherFile();
    void statesSwitchActions();
    void statusBarActionTogglesTheStatusBar();
    void toolbarListClientIsMadeOnce();
    void settingsMenuListsEveryToolbar();
    void settingsMenuFollowsRemovedToolbars();
    void singleToolbarGetsTheStandardLabel();
    void toolbarsOfAnotherWindowAreNotListed();
    void toolbarContextMenuOffersTheToolbarList();
    void ambiguousShortcutsAreReportedOnce_data();
    void ambiguousShortcutsAreReportedOnce();
    void disabledActionsTakePartInNoClash();
    void cutGivesUpItsSecondShortcutToDeleteFile();
    void cutKeepsItsFirstShortcutAndTheClashIsReported();
    void commandBarFindsAndTriggersAnAction();
    void commandBarListsMenusAsGroups();
    void disabledCommandBarOpensNothing();
    void newToolbarConfigRebuildsTheGui();
    void toolbarEditsKeepTheLayout();
    void factoryChangesMarkNothingDirty();
    void appliedSettingsSetTheStatusBarEntry_data();
    void appliedSettingsSetTheStatusBarEntry();
    void commandBarGroupsFollowTheClients();
    void toolbarEntriesTakeUserShortcuts();
};

void tst_OrnelWindow::initTestCase()
{
    // Redirects the standard writable locations to test directories, so that settings written here
    // stay apart from the user's own. It has to come before the first configuration file is
    // opened.
    QStandardPaths::setTestModeEnabled(true);
    // Registers the compiled-in resources by an explicit call, since a linker may drop resources
    // nobody refers to when they sit in a static library.
    Q_INIT_RESOURCE(tst_ornelwindow);
    // QSignalSpy can only record argument types known to the meta-type system; the spies on the
    // factory's client signals depend on that.
    qRegisterMetaType<OrnelClient *>();
}

void tst_OrnelWindow::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_OrnelWindow::init()
{
    // QTest calls init() before each test function and again for each data row, so a row counts
    // only its own requests.
    s_requests.clear();
    // The hook stands in for the user. It returns Ok at once, so a test does not block on a dialog
    // nobody closes.
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &request) {
        s_requests.append(request);
        return VelMessageBox::Ok;
    });
}

void tst_OrnelWindow::cleanup()
{
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    // Requests can carry a name for "do not show again"; resetting these choices keeps one test
    // from silencing the message another one waits for.
    VelMessageBox::enableAllMessages();
    // what one test runs from the command bar would rank the next one's rows
    VelConfigGroup history = VelSharedConfig::openStateConfig()->group(QStringLiteral("CommandBar"));
    history.deleteGroup();
    history.sync();
    // Widgets released with deleteLater() go only when events are handled, hence the waiting form.
    // A window that stays behind fails the test that left it, not a later one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_OrnelWindow::setupGuiUsesTheComponentDocumentAndAutoSavesMainWindow()
{
    Window window;
    window.setupGUI();

    // Only the end is compared, because the directory in front depends on where the document was
    // found.
    QVERIFY2(window.xmlFile().endsWith(QStringLiteral("viewerui.rc")), qPrintable(window.xmlFile()));
    QVERIFY(window.autoSaveSettings());
    QCOMPARE(window.autoSaveGroup(), QStringLiteral("MainWindow"));
    QVERIFY(window.savesSize());

    auto *file = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), &window));
    QVERIFY(file);
    QVERIFY(file->actions().contains(window.reload));
    QCOMPARE(window.toolBars().size(), 2);
}

// A valid size is applied as given. With QSize(-1, 300) the negative width makes the whole size
// invalid, so the height of 300 must not be taken over either and the window stays at 500 x 400.
void tst_OrnelWindow::setupGuiResizesOnlyToAValidSize()
{
    Window sized;
    sized.setupGUI(QSize(640, 480), OrnelWindow::Create);
    QCOMPARE(sized.size(), QSize(640, 480));

    Window shown;
    shown.resize(500, 400);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.setupGUI(QSize(-1, 300), OrnelWindow::Create);
    QCOMPARE(shown.size(), QSize(500, 400));
}

// The group chosen by the application wins over the default "MainWindow". setupGUI() still
// switches on saving of the size, although the earlier call had passed false for it.
void tst_OrnelWindow::setupGuiKeepsAnEarlierAutoSaveGroup()
{
    Window window;
    window.setAutoSaveSettings(QStringLiteral("Editor"), false);
    QVERIFY(!window.savesSize());
    window.setupGUI(OrnelWindow::Save);
    QCOMPARE(window.autoSaveGroup(), QStringLiteral("Editor"));
    QVERIFY(window.savesSize());
}

// One row for no option, one for each option that creates actions, and one for Default, which must
// contain all three. Save and Create have no column, since the test derives their expected results
// from the option bits themselves.
void tst_OrnelWindow::setupGuiOptionsCreateTheirActions_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("statusBar");
    QTest::addColumn<bool>("toolBar");

    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("Keys") << int(OrnelWindow::Keys) << true << false << false;
    QTest::newRow("StatusBar") << int(OrnelWindow::StatusBar) << false << true << false;
    QTest::newRow("ToolBar") << int(OrnelWindow::ToolBar) << false << false << true;
    QTest::newRow("Default") << int(OrnelWindow::Default) << true << true << true;
}

// Each option must bring its own action and nothing else. In the row "Keys", for example, the key
// bindings action exists while the status bar, its action and the toolbar action must all be
// missing.
void tst_OrnelWindow::setupGuiOptionsCreateTheirActions()
{
    QFETCH(int, options);
    QFETCH(bool, keys);
    QFETCH(bool, statusBar);
    QFETCH(bool, toolBar);

    Window window;
    window.setupGUI(OrnelWindow::StandardWindowOptions(options));
    VelActionCollection *ac = window.actionCollection();
    QCOMPARE(bool(ac->action(VelStandardAction::name(VelStandardAction::KeyBindings))), keys);
    QCOMPARE(bool(ac->action(VelStandardAction::name(VelStandardAction::ShowStatusbar))), statusBar);
    // Searches the children instead of asking statusBar(), because QMainWindow creates a status
    // bar on that call and the check would then always find one.
    QCOMPARE(bool(window.findChild<QStatusBar *>()), statusBar);
    QCOMPARE(bool(ac->action(VelStandardAction::name(VelStandardAction::ConfigureToolbars))), toolBar);
    QCOMPARE(window.isStandardToolBarMenuEnabled(), toolBar);
    QCOMPARE(window.property("standardToolBarMenuEnabled").toBool(), toolBar);
    QCOMPARE(window.autoSaveSettings(), bool(options & OrnelWindow::Save));
    // Without Create the window must not have been added to its factory as a client.
    QCOMPARE(window.guiFactory()->clients().contains(&window), bool(options & OrnelWindow::Create));
    // the find-action entry is there from the start
    QAction *find = ac->action(QStringLiteral("open_velcommand_bar"));
    QVERIFY(find);
    QCOMPARE(find->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
}

// A second createGUI() must replace the first result. Otherwise the File menu would hold its
// entries twice, the menu bar its menus twice, and the factory the window as two clients.
void tst_OrnelWindow::createGuiRebuildsInsteadOfAdding()
{
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    auto *file = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), &window));
    QVERIFY(file);
    const int entries = file->actions().size();
    const int menus = window.menuBar()->actions().size();

    window.createGUI();

    // Fetched again, since the rebuild may have deleted the menu the old pointer refers to.
    file = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), &window));
    QVERIFY(file);
    QCOMPARE(file->actions().size(), entries);
    QCOMPARE(window.menuBar()->actions().size(), menus);
    QCOMPARE(window.toolBars().size(), 2);
    QCOMPARE(window.guiFactory()->clients().count(&window), 1);
}

void tst_OrnelWindow::createGuiWarnsAboutAnEarlierOtherFile()
{
    Window window;
    window.setXMLFile(QStringLiteral("singleui.rc"));
    // ignoreMessage() also fails the test if the warning does not come. Both expectations must be
    // set up before createGUI(), which is the call that produces the messages.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^You called setXMLFile\\( .*singleui.rc")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot find")));
    window.createGUI(QStringLiteral("viewerui.rc"));
    // In spite of the warning the file passed to createGUI() is the one in effect.
    QVERIFY(window.xmlFile().endsWith(QStringLiteral("viewerui.rc")));
}

void tst_OrnelWindow::statesSwitchActions()
{
    Window window;
    window.setupGUI(OrnelWindow::Create);
    // Cut starts disabled and mark enabled, the reverse of what has_selection sets, so both
    // changes can be seen.
    window.cut->setEnabled(false);
    QVERIFY(window.mark->isEnabled());

    // Calls by name through the meta-object, which works only as long as slotStateChanged can be
    // invoked with a single string argument.
    QVERIFY(QMetaObject::invokeMethod(&window, "slotStateChanged", Q_ARG(QString, QStringLiteral("has_selection"))));
    QVERIFY(window.cut->isEnabled());
    QVERIFY(!window.mark->isEnabled());

    // The second argument reverses the state: what has_selection enables is now disabled and the
    // other way round.
    window.slotStateChanged(QStringLiteral("has_selection"), true);
    QVERIFY(!window.cut->isEnabled());
    QVERIFY(window.mark->isEnabled());
}

void tst_OrnelWindow::statusBarActionTogglesTheStatusBar()
{
    Window window;
    window.setupGUI(OrnelWindow::StatusBar | OrnelWindow::Create);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *toggle = window.actionCollection()->action(VelStandardAction::name(VelStandardAction::ShowStatusbar));
    QVERIFY(toggle);
    QVERIFY(toggle->isChecked());

    toggle->trigger();
    // isHidden() reports whether the widget itself was hidden, independent of the state of its
    // window.
    QVERIFY(window.statusBar()->isHidden());
    QVERIFY(window.settingsDirty());

    // a later call keeps the one action
    window.createStandardStatusBarAction();
    // The same pointer must come back; a second action would leave the menu entry and the
    // collection with different objects.
    QCOMPARE(window.actionCollection()->action(VelStandardAction::name(VelStandardAction::ShowStatusbar)), toggle);
    toggle->trigger();
    QVERIFY(!window.statusBar()->isHidden());
}

void tst_OrnelWindow::toolbarListClientIsMadeOnce()
{
    Window window;
    window.setupGUI(OrnelWindow::Create);
    // The GUI is built without the ToolBar option, so this number does not yet include the client
    // that carries the toolbar list. Switching the list on twice may add one client, and switching
    // it off must bring the count back.
    const int clients = window.guiFactory()->clients().size();
    window.setStandardToolBarMenuEnabled(true);
    window.setStandardToolBarMenuEnabled(true);
    QVERIFY(window.isStandardToolBarMenuEnabled());
    QCOMPARE(window.guiFactory()->clients().size(), clients + 1);

    window.setStandardToolBarMenuEnabled(false);
    QVERIFY(!window.isStandardToolBarMenuEnabled());
    QCOMPARE(window.guiFactory()->clients().size(), clients);
    QCOMPARE(window.toolBarMenuAction(), nullptr);
}

// With more than one toolbar the list is a submenu with one checkable entry per toolbar. With a
// single toolbar it is one plain entry instead, as the next two tests show.
void tst_OrnelWindow::settingsMenuListsEveryToolbar()
{
    Window window;
    window.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Create);
    QMenu *settings = settingsMenu(window);
    QVERIFY(settings);

    auto *shown = qobject_cast<VelActionMenu *>(window.toolBarMenuAction());
    QVERIFY(shown);
    QCOMPARE(shown->text(), QStringLiteral("Toolbars Shown"));
    QVERIFY(settings->actions().contains(shown));
    QCOMPARE(texts(shown->menu()->actions()),
             (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Extra Toolbar")}));

    // the entries show and hide their toolbars
    VelToolBar *extra = window.toolBar(QStringLiteral("extraToolBar"));
    // Index 1 is "Extra Toolbar", in the order just compared.
    QAction *extraEntry = shown->menu()->actions().at(1);
    QVERIFY(extraEntry->isChecked());
    extraEntry->trigger();
    QVERIFY(extra->isHidden());

    // nothing changed: the same objects stay
    window.setupToolbarMenuActions();
    QCOMPARE(window.toolBarMenuAction(), shown);
}

// Going from two toolbars to one must turn the submenu into a single checkable entry with the
// standard label.
void tst_OrnelWindow::settingsMenuFollowsRemovedToolbars()
{
    Window window;
    window.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Create);
    QMenu *settings = settingsMenu(window);
    QVERIFY(qobject_cast<VelActionMenu *>(window.toolBarMenuAction()));

    delete window.toolBar(QStringLiteral("extraToolBar"));
    // The menu is never opened here, so the signal that announces its opening is sent by hand; the
    // list must be up to date after it.
    Q_EMIT settings->aboutToShow();

    // Asked for again, because a different kind of action has taken the place of the submenu.
    QAction *entry = window.toolBarMenuAction();
    QVERIFY(entry);
    QVERIFY(!qobject_cast<VelActionMenu *>(entry));
    QVERIFY(entry->isCheckable());
    QVERIFY(settings->actions().contains(entry));
    QCOMPARE(entry->text(), VelStandardShortcut::label(VelStandardShortcut::ShowToolbar));
}

void tst_OrnelWindow::singleToolbarGetsTheStandardLabel()
{
    Window window(QStringLiteral("single"));
    window.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Create);
    QAction *entry = window.toolBarMenuAction();
    QVERIFY(entry);
    QVERIFY(entry->isCheckable());
    QCOMPARE(entry->text(), VelStandardShortcut::label(VelStandardShortcut::ShowToolbar));
    QVERIFY(settingsMenu(window)->actions().contains(entry));
}

// The inner main window is a child of the window, so a plain search through all descendants would
// find its toolbar too. Counting it would give two toolbars and a submenu, while one toolbar gives
// a plain entry.
void tst_OrnelWindow::toolbarsOfAnotherWindowAreNotListed()
{
    Window window(QStringLiteral("single"));
    auto *inner = new VelMainWindow(&window);
    auto *foreign = new VelToolBar(QStringLiteral("foreignToolBar"), inner);
    inner->addToolBar(foreign);
    window.setupGUI(OrnelWindow::ToolBar | OrnelWindow::Create);

    QAction *entry = window.toolBarMenuAction();
    QVERIFY(entry);
    QVERIFY(!qobject_cast<VelActionMenu *>(entry)); // one toolbar only: the window's own
}

void tst_OrnelWindow::toolbarContextMenuOffersTheToolbarList()
{
    // The lock is shared by all toolbars, not kept per window. The guard restores the old value
    // even when a failing QVERIFY leaves the function early.
    const bool locked = VelToolBar::toolBarsLocked();
    auto relock = qScopeGuard([locked] {
        VelToolBar::setToolBarsLocked(locked);
    });
    VelToolBar::setToolBarsLocked(false);

    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *list = window.toolBarMenuAction();
    QVERIFY(list);
    QAction *configure =
        window.actionCollection()->action(VelStandardAction::name(VelStandardAction::ConfigureToolbars));
    QVERIFY(configure);

    bool offered = false;
    // The menu is examined inside the callback, while it is open. The result goes into a flag,
    // since QVERIFY returns from the function it stands in and would leave only the lambda.
    QVERIFY(ToolBarTest::withContextMenu(window.toolBar(QStringLiteral("mainToolBar")), QPoint(2, 2), [&](QMenu *menu) {
        offered = menu->actions().contains(list) && menu->actions().contains(configure);
    }));
    QVERIFY(offered);
    // the Settings menu keeps its entry once the context menu is gone
    QTRY_VERIFY(settingsMenu(window)->actions().contains(list));
}

// The expected name joins both action texts, accelerator markers included, with the shortcut:
// "&Reload Document", "&Mark" and "Ctrl+S" become "&Reload Document&MarkCtrl+S".
void tst_OrnelWindow::ambiguousShortcutsAreReportedOnce_data()
{
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("dontShowAgainName");
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("&Reload Document&MarkCtrl+S");
    // the configuration key loses its backslashes
    QTest::newRow("Ctrl+\\") << QKeySequence(Qt::CTRL | Qt::Key_Backslash)
                             << QStringLiteral("&Reload Document&MarkCtrl+");
    // the message is rich text for its link
    QTest::newRow("Ctrl+<") << QKeySequence(Qt::CTRL | Qt::Key_Less) << QStringLiteral("&Reload Document&MarkCtrl+<");
}

// Two enabled actions with the same shortcut must lead to exactly one message, not one for each
// action. The text names them without accelerator markers, while the name for "do not show again"
// keeps them.
void tst_OrnelWindow::ambiguousShortcutsAreReportedOnce()
{
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, dontShowAgainName);
    Window window;
    window.reload->setShortcut(shortcut);
    window.mark->setShortcut(shortcut);
    // building the GUI runs the check
    window.createGUI();

    QCOMPARE(s_requests.size(), 1);
    const VelMessageBox::Request &request = s_requests.first();
    QCOMPARE(request.type, VelMessageBox::Information);
    QCOMPARE(request.parent, &window);
    QCOMPARE(request.title, QStringLiteral("Ambiguous Shortcuts"));
    QCOMPARE(int(request.options), 3);
    QVERIFY(request.text.contains(QStringLiteral("(Reload Document, Mark)")));
    // The shortcut has to be escaped inside rich text: Ctrl+< appears as Ctrl+&lt; and would
    // otherwise be read as the start of a tag.
    QVERIFY(request.text.contains(QStringLiteral("(") + shortcut.toString(QKeySequence::NativeText).toHtmlEscaped()
                                  + QStringLiteral(")")));
    QVERIFY(request.text.contains(QStringLiteral("<a href=")));
    QVERIFY(Qt::mightBeRichText(request.text));
    QCOMPARE(request.dontShowAgainName, dontShowAgainName);
}

// Only one enabled action is left with Ctrl+S, so there is nothing ambiguous. The check is called
// directly and needs no GUI to be built first.
void tst_OrnelWindow::disabledActionsTakePartInNoClash()
{
    Window window;
    window.reload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.mark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.mark->setEnabled(false);
    window.checkAmbiguousShortcuts();
    QVERIFY(s_requests.isEmpty());
}

// Shift+Delete is the second of two shortcuts of cut and also belongs to the action named
// deletefile. The check settles this silently: cut goes from Ctrl+X and Shift+Delete to Ctrl+X
// alone, and deletefile keeps its shortcut.
void tst_OrnelWindow::cutGivesUpItsSecondShortcutToDeleteFile()
{
    Window window;
    QAction *deleteFile = window.actionCollection()->addAction(QStringLiteral("deletefile"));
    deleteFile->setText(QStringLiteral("Delete File"));
    window.cut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    deleteFile->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    window.checkAmbiguousShortcuts();

    QVERIFY(s_requests.isEmpty());
    QCOMPARE(window.cut->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X)});
    QCOMPARE(deleteFile->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
}

// Here Shift+Delete is the first and only shortcut of cut. Giving it up would leave cut with none,
// so the list stays as it was and the clash is reported like any other.
void tst_OrnelWindow::cutKeepsItsFirstShortcutAndTheClashIsReported()
{
    Window window;
    QAction *deleteFile = window.actionCollection()->addAction(QStringLiteral("deletefile"));
    deleteFile->setText(QStringLiteral("Delete File"));
    window.cut->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    deleteFile->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    window.checkAmbiguousShortcuts();

    QCOMPARE(s_requests.size(), 1);
    QCOMPARE(window.cut->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
}

void tst_OrnelWindow::commandBarFindsAndTriggersAnAction()
{
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    window.show();
    window.activateWindow();
    // Shortcuts and keyboard focus work only in the active window, so the key press below would
    // have no effect before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy reloaded(window.reload, &QAction::triggered);

    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    auto *bar = window.findChild<VelCommandBar *>();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    auto *line = bar->findChild<QLineEdit *>();
    // Focus arrives through the event loop; text typed before that could miss the line.
    QTRY_VERIFY(line->hasFocus());
    QTest::keyClicks(line, QStringLiteral("relo"));
    QTest::keyClick(line, Qt::Key_Return);

    QCOMPARE(reloaded.count(), 1);
    // The bar must also be deleted after the action ran, not just hidden, which takes another turn
    // of the event loop.
    QTRY_VERIFY(!window.findChild<VelCommandBar *>());
}

void tst_OrnelWindow::commandBarListsMenusAsGroups()
{
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *shown = qobject_cast<VelActionMenu *>(window.toolBarMenuAction());
    QVERIFY(shown);

    // Triggered directly, so this test does not depend on the shortcut.
    window.actionCollection()->action(QStringLiteral("open_velcommand_bar"))->trigger();
    auto *bar = window.findChild<VelCommandBar *>();
    QVERIFY(bar);
    auto *line = bar->findChild<QLineEdit *>();
    QTest::keyClicks(line, QStringLiteral("extra"));
    QTest::keyClick(line, Qt::Key_Return);
    // the submenu's entries are listed under the menu's name; the first match was run
    QVERIFY(window.toolBar(QStringLiteral("extraToolBar"))->isHidden());
}

// Disabling keeps the action in the collection but takes its shortcut and its effect away.
// Enabling again must restore Ctrl+Alt+I.
void tst_OrnelWindow::disabledCommandBarOpensNothing()
{
    Window window;
    window.setupGUI(OrnelWindow::Create);
    window.setCommandBarEnabled(false);
    QVERIFY(!window.isCommandBarEnabled());
    QAction *find = window.actionCollection()->action(QStringLiteral("open_velcommand_bar"));
    QVERIFY(find);
    QVERIFY(find->shortcut().isEmpty());
    find->trigger();
    QVERIFY(!window.findChild<VelCommandBar *>());

    window.setCommandBarEnabled(true);
    QCOMPARE(find->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
}

// A new toolbar configuration takes clients out of the factory and adds them again. The counts are
// lower limits, as the client with the toolbar list may be rebuilt as well.
void tst_OrnelWindow::newToolbarConfigRebuildsTheGui()
{
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    QSignalSpy removed(window.guiFactory(), &OrnelFactory::clientRemoved);
    QSignalSpy added(window.guiFactory(), &OrnelFactory::clientAdded);
    window.saveNewToolbarConfig();
    QVERIFY(removed.count() >= 1);
    QVERIFY(added.count() >= 1);
    QCOMPARE(window.toolBars().size(), 2);
    QVERIFY(qobject_cast<VelActionMenu *>(window.toolBarMenuAction()));
}

// Size and visibility changed at run time must survive a rebuild from the document. Triggering the
// configure action stores the current layout, and saveNewToolbarConfig() then builds the toolbars
// anew.
void tst_OrnelWindow::toolbarEditsKeepTheLayout()
{
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.toolBar(QStringLiteral("extraToolBar"))->setIconSize(QSize(17, 17));
    window.toolBar(QStringLiteral("extraToolBar"))->hide();
    // A QPointer turns null when its object is deleted, which later proves that the toolbar was
    // really replaced and did not merely keep its values.
    const QPointer<VelToolBar> before = window.toolBar(QStringLiteral("extraToolBar"));

    VelConfigGroup saved = VelSharedConfig::openConfig()->group(QString());
    // the system settings of the test runs show as well
    const QStringList systemGroups = saved.groupList();
    // Removes only groups that were not there at the start, and does so on an early return too, so
    // the stored layout does not reach other tests.
    auto forget = qScopeGuard([&saved, &systemGroups] {
        const QStringList groups = saved.groupList();
        for (const QString &group : groups) {
            if (!systemGroups.contains(group)) {
                saved.group(group).deleteGroup();
            }
        }
    });
    QAction *configure =
        window.actionCollection()->action(VelStandardAction::name(VelStandardAction::ConfigureToolbars));
    configure->trigger();
    // not from inside the menu that triggered it
    QCOMPARE(saved.groupList(), systemGroups);
    // The groups are written only after control is back in the event loop. Rebuilding has to wait
    // for this, or the layout would not be stored yet.
    QTRY_VERIFY(saved.groupList() != systemGroups);

    window.saveNewToolbarConfig();
    QVERIFY(!before); // built anew
    QCOMPARE(window.toolBar(QStringLiteral("extraToolBar"))->iconSize(), QSize(17, 17));
    QVERIFY(window.toolBar(QStringLiteral("extraToolBar"))->isHidden());
}

void tst_OrnelWindow::factoryChangesMarkNothingDirty()
{
    Window window;
    // without auto-save, so the mark is not saved away at once
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Building and showing may have set the flag already; from here on only the steps below can do
    // so.
    window.markClean();

    Component component;
    window.guiFactory()->addClient(&component);
    VelToolBar *toolBar = window.toolBar(QStringLiteral("componentToolBar"));
    QVERIFY(toolBar);
    QCOMPARE(toolBar->iconSize(), QSize(32, 32));
    // The component is removed before it goes out of scope, so the factory is not left with a
    // pointer to a destroyed client.
    window.guiFactory()->removeClient(&component);
    QVERIFY(!window.settingsDirty());

    // tracking is back once the factory is done
    window.toolBar(QStringLiteral("mainToolBar"))->setIconSize(QSize(17, 17));
    QVERIFY(window.settingsDirty());
}

void tst_OrnelWindow::appliedSettingsSetTheStatusBarEntry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("disabled") << QStringLiteral("Disabled") << false;
    QTest::newRow("enabled") << QStringLiteral("Enabled") << true;
}

void tst_OrnelWindow::appliedSettingsSetTheStatusBarEntry()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    Window window;
    window.setupGUI(OrnelWindow::StatusBar | OrnelWindow::Create);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *toggle = window.actionCollection()->action(VelStandardAction::name(VelStandardAction::ShowStatusbar));
    // Starts from the opposite state, so the check cannot pass by chance. For "Disabled" the
    // expected value is false and the entry is first set to true.
    toggle->setChecked(!checked);

    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Applied"));
    cg.writeEntry("StatusBar", stored);
    window.applyMainWindowSettings(cg);
    QCOMPARE(toggle->isChecked(), checked);
    QCOMPARE(window.statusBar()->isHidden(), !checked);
    cg.deleteGroup();
}

// Follows the rows through three clients: the window's own actions, the toolbar list, then the
// component. The component's toolbar also shows up in the window's list as a third entry.
void tst_OrnelWindow::commandBarGroupsFollowTheClients()
{
    Window window;
    // the help menu's actions would add a group that says nothing here
    window.setHelpMenuEnabled(false);
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    Component component;
    window.guiFactory()->addClient(&component);
    window.show();

    window.actionCollection()->action(QStringLiteral("open_velcommand_bar"))->trigger();
    auto *model = window.findChild<HalvoPrivate::CommandBarModel *>();
    QVERIFY(model);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << model->index(row, 0).data().toString();
    }
    // each collection once, in the factory's order; a submenu's entries
    // come ahead of their collection's actions. Each row shows where its
    // action sits in the menus, an action shown twice is listed once, and
    // the bar's own action is left out.
    const QStringList expected{
        QStringLiteral("File > Reload Document"),
        QStringLiteral("Edit > Mark"),
        QStringLiteral("Edit > Cut"),
        QStringLiteral("Run"),
        QStringLiteral("Settings > ")
            + VelLocalizedString::removeAcceleratorMarker(
                window.actionCollection()
                    ->action(VelStandardAction::name(VelStandardAction::ConfigureToolbars))
                    ->text()),
        QStringLiteral("Settings > Toolbars Shown > Main Toolbar"),
        QStringLiteral("Settings > Toolbars Shown > Extra Toolbar"),
        QStringLiteral("Settings > Toolbars Shown > Component Toolbar"),
        QStringLiteral("More > First"),
        QStringLiteral("More > Second"),
        QStringLiteral("Tools > Zap"),
    };
    // Comparing whole lists checks order and duplicates together: a second row for Zap, from its
    // toolbar button, would make this fail.
    QCOMPARE(rows, expected);
    window.guiFactory()->removeClient(&component);
}

// The key in the group is the toolbar's object name. It is written before setupGUI(), so that the
// entry already has the shortcut when the list is made; index 1 is the extra toolbar.
void tst_OrnelWindow::toolbarEntriesTakeUserShortcuts()
{
    VelConfigGroup shortcuts = VelSharedConfig::openConfig()->group(QStringLiteral("Shortcuts"));
    shortcuts.writeEntry("extraToolBar", QStringLiteral("Ctrl+Shift+E"));
    Window window;
    window.setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar);
    auto *shown = qobject_cast<VelActionMenu *>(window.toolBarMenuAction());
    QVERIFY(shown);
    QCOMPARE(shown->menu()->actions().at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    shortcuts.deleteGroup();
}

QTEST_MAIN(tst_OrnelWindow)
#include "tst_ornelwindow.moc"
