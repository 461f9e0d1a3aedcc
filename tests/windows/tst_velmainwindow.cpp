/*
 * Puts main windows through naming, showing, changing, closing and recreation, and checks what
 * gets stored and what a later window takes from it. Settings go to the shared main config, the
 * layout to a separate state config, and a timer delays the automatic saves. A typical test
 * changes one window, lets it save, then creates its bars and docks again in a second window
 * before applying the stored group. Configs, toolbar lock, session config and window list belong
 * to the whole process, so init() resets state and cleanup() deletes leftover windows before it
 * removes the files.
 */
#include "layoutwindow.h"
#include "velconfig.h"
#include "velconfiggui.h"
#include "velmainwindow.h"
#include "velmainwindow_p.h"
#include "velmwsessionmanager_p.h"
#include "velsharedconfig.h"
#include "velstandardshortcut.h"
#include "veltoolbar.h"
#include "windowtestsupport.h"

#include "layoutstate_p.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>

#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace
{
// Remembers what the session hooks saw.
class SessionWindow : public VelMainWindow
{
    Q_OBJECT

public:
    QString document;
    // When true, queryClose() answers no, so close() returns false and a shutdown is cancelled.
    bool refuseClose = false;
    // Tells which restored window was handed the global properties; the session test expects that
    // of the first one alone.
    bool readGlobalsCalled = false;

protected:
    bool queryClose() override
    {
        return !refuseClose;
    }
    // The key has to match the one in readInstanceProperties(), as the document name makes the
    // round trip through the session file under it.
    void saveInstanceProperties(VelConfigGroup &group) override
    {
        group.writeEntry(QStringLiteral("Document"), document);
    }
    void readInstanceProperties(const VelConfigGroup &group) override
    {
        document = group.readEntry(QStringLiteral("Document"), QString());
    }
    void readGlobalProperties(VelConfig *) override
    {
        readGlobalsCalled = true;
    }
};

// Counts context-menu events by reason and keeps the last position.
class ContextMenuCounter : public QObject
{
public:
    int keyboardEvents = 0;
    // In the coordinates of the widget that got the event; meaningful once keyboardEvents is above
    // zero.
    QPoint lastPos;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu) {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
                ++keyboardEvents;
                lastPos = menuEvent->pos();
            }
        }
        // Returning false lets the event travel on, so counting does not change how it is handled.
        return false;
    }
};

// Finds the timer for delayed saves by its object name. The result is null as long as the window
// has no such timer, so callers check it where that can happen.
QTimer *settingsTimer(VelMainWindow *window)
{
    return window->findChild<QTimer *>(VelMainWindowPrivate::settingsTimerName());
}
}

class tst_VelMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowsNameThemselvesUniquely_data();
    void windowsNameThemselvesUniquely();
    void dbusNameKeepsOnlyPathCharacters_data();
    void dbusNameKeepsOnlyPathCharacters();
    void windowIsListedWhileItLives();
    void toolBarIsFoundOrCreated();

    void barVisibilityIsStoredOnlyWhenHidden_data();
    void barVisibilityIsStoredOnlyWhenHidden();
    void toolBarLockIsStoredOnlyInTheAutoSaveGroup();
    void toolBarLockFollowsTheStoredValue_data();
    void toolBarLockFollowsTheStoredValue();
    void toolBarsGetTheirOwnSubgroups();
    void olderLayoutEntryMovesToTheStateGroup();
    void damagedStoredLayoutNeverReachesQt_data();
    void damagedStoredLayoutNeverReachesQt();
    void startThatDiedWhileRestoringDoesWithoutTheLayout();

    void dockWidgetChangesMarkTheSettingsDirty();
    void burstOfToolBarMovesGivesOneSave();
    void closingFlushesPendingSaves();
    void deletingFlushesPendingSaves();
    void refusedCloseKeepsTheWindow();
    void layoutSurvivesTheNextRun();
    void rememberedPositionIsRestoredOncePerInstance();
    void defaultSizeLargerThanTheScreenIsFitted();

    void captionMarksModification_data();
    void captionMarksModification();
    void shownTitleHasNoBlankWhereTheModifiedMarkWas();
    void contextMenuKeyOpensTheFocusWidgetsMenu();
    void contextMenuKeyWithoutFocusIsAnOrdinaryKey();

    void noSessionMeansNothingToRestore();
    void sessionSavesAndRestoresEveryWindow();
    void sessionWithoutWindowCountRestoresOne();
    void shutdownIsCancelledByAWindowThatRefusesToClose();

private:
    // Path taken from the discard command of saveSession(). It stays empty until the session test
    // has run, which tells cleanup() that there is no file to remove.
    QString m_sessionFile;
};

void tst_VelMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelMainWindow::init()
{
    // Runs before each test so that locks, configs and the like left by an earlier one do not
    // decide the result.
    WindowTest::resetProcessState();
}

void tst_VelMainWindow::cleanup()
{
    // A failed check returns from the test early and leaves windows created with new behind. The
    // list is a copy, so deleting while walking it does no harm.
    const QList<QWidget *> leftOver = QApplication::topLevelWidgets();
    for (QWidget *widget : leftOver) {
        if (qobject_cast<VelMainWindow *>(widget)) {
            delete widget;
        }
    }
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // Has to follow the deletions: destroying a window writes its pending settings, which would
    // bring the files back.
    WindowTest::removeConfigFiles();
    if (!m_sessionFile.isEmpty()) {
        QFile::remove(m_sessionFile);
        // rmdir() succeeds on an empty directory alone, so other session files in there keep it in
        // place.
        QDir().rmdir(QFileInfo(m_sessionFile).absolutePath());
    }
}

void tst_VelMainWindow::windowsNameThemselvesUniquely_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unnamed windows are numbered")
        << QStringList{QString(), QString(), QString()}
        << QStringList{QStringLiteral("MainWindow#1"), QStringLiteral("MainWindow#2"), QStringLiteral("MainWindow#3")};
    QTest::newRow("second Editor becomes Editor2")
        << QStringList{QStringLiteral("Editor"), QStringLiteral("Editor")}
        << QStringList{QStringLiteral("Editor"), QStringLiteral("Editor2")};
    QTest::newRow("numbered name is kept while free")
        << QStringList{QStringLiteral("Viewer#2")} << QStringList{QStringLiteral("Viewer#2")};
    // A taken number is not counted up from itself. The search starts at 1, so the second Viewer#2
    // becomes Viewer#1.
    QTest::newRow("numbered name taken counts from one")
        << QStringList{QStringLiteral("Viewer#2"), QStringLiteral("Viewer#2")}
        << QStringList{QStringLiteral("Viewer#2"), QStringLiteral("Viewer#1")};
    // Here 1 and 2 are both in use, and the search that begins at 1 ends at 3.
    QTest::newRow("numbered name skips taken numbers")
        << QStringList{QStringLiteral("Viewer#1"), QStringLiteral("Viewer#2"), QStringLiteral("Viewer#2")}
        << QStringList{QStringLiteral("Viewer#1"), QStringLiteral("Viewer#2"), QStringLiteral("Viewer#3")};
    QTest::newRow("trailing hash gets a number")
        << QStringList{QStringLiteral("Doc#"), QStringLiteral("Doc#")}
        << QStringList{QStringLiteral("Doc#1"), QStringLiteral("Doc#2")};
    // With nothing before the hash the digits are not read as a number. The second window is
    // therefore treated like a second Editor and gets a 2 appended: #7 becomes #72.
    QTest::newRow("a bare hash and digits is a plain name")
        << QStringList{QStringLiteral("#7"), QStringLiteral("#7")} << QStringList{QStringLiteral("#7"), QStringLiteral("#72")};
}

void tst_VelMainWindow::windowsNameThemselvesUniquely()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    // All windows stay alive until the end of the test, because a name counts as taken while its
    // window exists.
    std::vector<std::unique_ptr<VelMainWindow>> windows;
    for (const QString &name : std::as_const(names)) {
        windows.push_back(std::make_unique<VelMainWindow>());
        windows.back()->setObjectName(name);
        // Polishing gets the window to settle its name without being shown. Each one is polished
        // before the next is created, so the order of the list decides who gets which number.
        windows.back()->ensurePolished();
    }
    QStringList actual;
    for (const auto &window : windows) {
        actual << window->objectName();
    }
    QCOMPARE(actual, expected);
    // The role has to follow the final name, so the first unnamed window has the role MainWindow#1
    // and not an empty one.
    QCOMPARE(windows.front()->windowRole(), expected.constFirst());
}

void tst_VelMainWindow::dbusNameKeepsOnlyPathCharacters_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("expected");
    const QString app = QCoreApplication::applicationName();
    // The hash is no path character and turns into an underscore, while letters and digits stay.
    QTest::newRow("plain") << QStringLiteral("MainWindow#1") << u'/' + app + QLatin1String("/MainWindow_1");
    QTest::newRow("slash and blank") << QStringLiteral("a b/c") << u'/' + app + QLatin1String("/a_b_c");
    // The code unit here is 0xE9, which is no ASCII letter and becomes an underscore. In the next
    // row U+0141 has the low byte 0x41, the letter A, and so passes unchanged.
    QTest::newRow("latin-1 letter") << QStringLiteral("caf\u00e9") << u'/' + app + QLatin1String("/caf_");
    // Only the low byte of each code unit is looked at.
    QTest::newRow("code unit with a letter as low byte") << QStringLiteral("\u0141") << u'/' + app + QStringLiteral("/\u0141");
}

void tst_VelMainWindow::dbusNameKeepsOnlyPathCharacters()
{
    QFETCH(QString, objectName);
    QFETCH(QString, expected);
    VelMainWindow window;
    window.setObjectName(objectName);
    window.ensurePolished();
    QCOMPARE(window.dbusName(), expected);
}

void tst_VelMainWindow::windowIsListedWhileItLives()
{
    auto *first = new VelMainWindow;
    auto *second = new VelMainWindow;
    // The list keeps the order of creation, and a window leaves it as soon as it is destroyed,
    // without waiting for the event loop.
    QCOMPARE(VelMainWindow::memberList(), (QList<VelMainWindow *>{first, second}));
    // A window with this attribute is deleted after a successful close(), which is why
    // closingFlushesPendingSaves() creates its window with new.
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    delete first;
    QCOMPARE(VelMainWindow::memberList(), QList<VelMainWindow *>{second});
    delete second;
    QVERIFY(VelMainWindow::memberList().isEmpty());
}

// A lookup by an unknown name has a side effect: it creates the bar and docks it at the top. Other
// tests use this to make their bars exist before settings are applied.
void tst_VelMainWindow::toolBarIsFoundOrCreated()
{
    VelMainWindow window;
    VelToolBar *main = window.toolBar();
    QCOMPARE(main->objectName(), QStringLiteral("mainToolBar"));
    QCOMPARE(window.toolBar(QStringLiteral("mainToolBar")), main);
    VelToolBar *other = window.toolBar(QStringLiteral("other"));
    QVERIFY(other != main);
    QCOMPARE(window.toolBars(), (QList<VelToolBar *>{main, other}));
    QCOMPARE(window.toolBarArea(other), Qt::TopToolBarArea);
}

void tst_VelMainWindow::barVisibilityIsStoredOnlyWhenHidden_data()
{
    QTest::addColumn<bool>("menuBar");
    QTest::newRow("status bar") << false;
    QTest::newRow("menu bar") << true;
}

void tst_VelMainWindow::barVisibilityIsStoredOnlyWhenHidden()
{
    QFETCH(bool, menuBar);
    VelMainWindow window;
    // With a native menu bar the platform shows the menu itself, and the state of the widget would
    // say nothing.
    window.menuBar()->setNativeMenuBar(false);
    // The status bar is created on first access, so this makes sure there is one to save.
    window.statusBar();
    QWidget *bar = menuBar ? static_cast<QWidget *>(window.menuBar()) : window.statusBar();
    const QString key = menuBar ? QStringLiteral("MenuBar") : QStringLiteral("StatusBar");
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Bars"));

    window.saveMainWindowSettings(cg);
    // The window has not been shown, so its bars are not visible on screen either. Saving has to
    // go by whether a bar was explicitly hidden, or it would store an entry here.
    QVERIFY(!cg.hasKey(key));

    bar->hide();
    window.saveMainWindowSettings(cg);
    QCOMPARE(cg.readEntry(key, QString()), QStringLiteral("Disabled"));

    bar->show();
    window.saveMainWindowSettings(cg);
    // A visible bar is the default, so saving it removes the older entry and does not write
    // another value.
    QVERIFY(!cg.hasKey(key));

    cg.writeEntry(key, QStringLiteral("disabled"));
    window.applyMainWindowSettings(cg);
    QVERIFY2(!bar->isHidden(), "only the exact text Disabled hides a bar");
    cg.writeEntry(key, QStringLiteral("Disabled"));
    window.applyMainWindowSettings(cg);
    QVERIFY(bar->isHidden());
}

void tst_VelMainWindow::toolBarLockIsStoredOnlyInTheAutoSaveGroup()
{
    VelMainWindow window;
    // Makes MainWindow the window's own group. The false leaves the window size out of the
    // automatic saving.
    window.setAutoSaveSettings(QStringLiteral("MainWindow"), false);
    VelToolBar::setToolBarsLocked(false);

    // Any other group stands for an export of the settings. The lock is shared by all toolbars of
    // the process and must not leak into it.
    VelConfigGroup other = VelSharedConfig::openConfig()->group(QStringLiteral("Other"));
    window.saveMainWindowSettings(other);
    QVERIFY(!other.hasKey(QStringLiteral("ToolBarsMovable")));

    VelConfigGroup own = window.autoSaveConfigGroup();
    window.saveMainWindowSettings(own);
    QCOMPARE(own.readEntry(QStringLiteral("ToolBarsMovable"), QString()), QStringLiteral("Enabled"));
    VelToolBar::setToolBarsLocked(true);
    window.saveMainWindowSettings(own);
    QVERIFY2(!own.hasKey(QStringLiteral("ToolBarsMovable")), "locked is the default and leaves no entry");
}

void tst_VelMainWindow::toolBarLockFollowsTheStoredValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("locked");
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("Disabled") << QStringLiteral("Disabled") << true;
    QTest::newRow("Enabled") << QStringLiteral("Enabled") << false;
    // The comparison is case-sensitive: lower-case text is not the stored word Disabled, so it
    // counts as unlocked, just as Enabled does.
    QTest::newRow("other text") << QStringLiteral("disabled") << false;
}

void tst_VelMainWindow::toolBarLockFollowsTheStoredValue()
{
    QFETCH(QString, stored);
    QFETCH(bool, locked);
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Lock"));
    // An empty text stands for no entry at all, which is a different case from an entry with an
    // empty value.
    if (!stored.isEmpty()) {
        cg.writeEntry(QStringLiteral("ToolBarsMovable"), stored);
    }
    // Starts from the opposite of the expected state, so the check cannot pass if applying does
    // nothing.
    VelToolBar::setToolBarsLocked(!locked);
    window.applyMainWindowSettings(cg);
    QCOMPARE(VelToolBar::toolBarsLocked(), locked);
    QCOMPARE(bar->isMovable(), !locked);
}

void tst_VelMainWindow::toolBarsGetTheirOwnSubgroups()
{
    VelMainWindow window;
    // These two bars have no object name, so their groups are numbered by position: Toolbar1 and
    // Toolbar2. The named one gets its name appended after a blank.
    auto *first = new VelToolBar(&window);
    auto *second = new VelToolBar(&window);
    VelToolBar *named = window.toolBar(QStringLiteral("mainToolBar"));
    for (VelToolBar *bar : {first, second, named}) {
        // An icon size set by hand gives every bar something to store; a group without entries
        // would not show up in the list.
        bar->setIconDimensions(48);
    }
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Subgroups"));
    window.saveMainWindowSettings(cg);
    QStringList groups = cg.groupList();
    groups.sort();
    QCOMPARE(groups, (QStringList{QStringLiteral("Toolbar mainToolBar"), QStringLiteral("Toolbar1"), QStringLiteral("Toolbar2")}));
    QCOMPARE(cg.group(QStringLiteral("Toolbar2")).readEntry(QStringLiteral("IconSize"), 0), 48);
    // The bar groups are nested inside the given group. At the top level they would be shared
    // between windows that save to different groups.
    QVERIFY(!VelSharedConfig::openConfig()->hasGroup(QStringLiteral("Toolbar1")));
}

void tst_VelMainWindow::olderLayoutEntryMovesToTheStateGroup()
{
    QString layout;
    {
        VelMainWindow older;
        older.addToolBar(Qt::LeftToolBarArea, older.toolBar());
        // The old form of the entry: plain base64 text in the main config, with no checksum beside
        // it.
        layout = QString::fromLatin1(older.saveState(0).toBase64());
    }
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QStringLiteral("Old"));
    cg.writeEntry(QStringLiteral("State"), layout);

    // A window that has not used its state group yet, as at every start.
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    // One call does both steps: it moves the text unchanged to the state group and applies it. The
    // bar starts at the top, so finding it on the left proves that the moved layout was used.
    window.applyMainWindowSettings(cg);
    QVERIFY(!cg.hasKey(QStringLiteral("State")));
    QCOMPARE(window.stateConfigGroup().readEntry(QStringLiteral("State"), QString()), layout);
    QCOMPARE(window.toolBarArea(bar), Qt::LeftToolBarArea);
}

// A layout with the "files" dock on the right.
static QByteArray layoutWithDockOnTheRight()
{
    VelMainWindow saved;
    auto *dock = new QDockWidget(QStringLiteral("Files"), &saved);
    // Qt matches docks in a saved layout by object name, so this has to be the same as in
    // addFilesDock().
    dock->setObjectName(QStringLiteral("files"));
    saved.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The version number is part of the layout, and restoring with another one fails.
    return saved.saveState(0);
}

// Puts the dock on the left, opposite to layoutWithDockOnTheRight(), so its area tells whether a
// stored layout was applied. The window owns the dock.
static QDockWidget *addFilesDock(VelMainWindow &window)
{
    auto *dock = new QDockWidget(QStringLiteral("Files"), &window);
    dock->setObjectName(QStringLiteral("files"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    return dock;
}

void tst_VelMainWindow::damagedStoredLayoutNeverReachesQt_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("intact") << QString();
    QTest::newRow("changed byte") << QStringLiteral("byte");
    QTest::newRow("not a layout, no checksum") << QStringLiteral("header");
    QTest::newRow("not base64") << QStringLiteral("base64");
}

void tst_VelMainWindow::damagedStoredLayoutNeverReachesQt()
{
    QFETCH(QString, damage);
    const QByteArray layout = layoutWithDockOnTheRight();
    VelConfigGroup state = VelSharedConfig::openStateConfig()->group(QStringLiteral("MainWindow"));
    // Writes the layout together with its checksum. Each kind of damage below starts from this
    // valid pair.
    HalvoPrivate::writeLayoutState(state, layout);
    if (damage == u"byte") {
        QByteArray changed = layout;
        // Flips a single bit in the fifth byte from the end. The header stays valid and the
        // checksum still belongs to the original bytes, so the mismatch alone has to reveal it.
        changed[changed.size() - 5] = char(changed.at(changed.size() - 5) ^ 0x40);
        state.writeEntry(QStringLiteral("State"), QString::fromLatin1(changed.toBase64()));
    } else if (damage == u"header") {
        // Cutting the first four bytes destroys the header. With the checksum entry deleted as
        // well, the data has to be turned down by its form alone.
        state.writeEntry(QStringLiteral("State"), QString::fromLatin1(layout.mid(4).toBase64()));
        state.deleteEntry(QStringLiteral("StateChecksum"));
    } else if (damage == u"base64") {
        // The exclamation marks are outside the base64 alphabet, so decoding itself has to fail
        // and not skip over them.
        state.writeEntry(QStringLiteral("State"), QStringLiteral("AAAA/wAAAAD9!!!"));
    }

    VelMainWindow window;
    QDockWidget *dock = addFilesDock(window);
    if (!damage.isEmpty()) {
        // Has to be set before the settings are applied. Besides hiding the warning it makes the
        // test fail if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored window layout .* is damaged")));
    }
    window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("MainWindow")));
    // The dock moves to the right for the intact layout alone. In the damaged cases it stays where
    // addFilesDock() put it.
    QCOMPARE(window.dockWidgetArea(dock), damage.isEmpty() ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
    // A restore that came through leaves no mark behind.
    QVERIFY(!state.hasKey(QStringLiteral("StateBeingRestored")));
}

void tst_VelMainWindow::startThatDiedWhileRestoringDoesWithoutTheLayout()
{
    VelConfigGroup state = VelSharedConfig::openStateConfig()->group(QStringLiteral("MainWindow"));
    HalvoPrivate::writeLayoutState(state, layoutWithDockOnTheRight());
    // What a start that crashed or hung inside Qt's restore left.
    state.writeEntry(QStringLiteral("StateBeingRestored"), true);
    // Brings the mark to disk, as an interrupted start would have done, so that the file set aside
    // can contain it.
    QVERIFY(state.sync());
    const QString file = VelSharedConfig::openStateConfig()->filePath();
    {
        VelMainWindow window;
        QDockWidget *dock = addFilesDock(window);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The last start stopped while restoring")));
        // The mark says that a restore began and did not end. The layout is therefore left out
        // even though it is intact and its checksum fits.
        window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("MainWindow")));
        QCOMPARE(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        // Said once: the next apply finds nothing left to skip.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("restoring the stored window layout")));
        // The first apply has removed the layout and the mark, so this one must be silent; a
        // repeated warning would fail the test.
        window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("MainWindow")));
    }
    // The state file is kept beside the original under this suffix, with the mark still in it. The
    // test deletes the copy itself once it has been read.
    QFile aside(file + QLatin1String(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QVERIFY(aside.readAll().contains("StateBeingRestored"));
    aside.remove();
    // Both entries have to go. With the mark left in place, the next start would skip its layout
    // as well.
    QVERIFY(!state.hasKey(QStringLiteral("State")));
    QVERIFY(!state.hasKey(QStringLiteral("StateBeingRestored")));
}

void tst_VelMainWindow::dockWidgetChangesMarkTheSettingsDirty()
{
    VelMainWindow window;
    auto *dock = new QDockWidget(QStringLiteral("Files"), &window);
    dock->setObjectName(QStringLiteral("files"));
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    // Showing a window causes moves and resizes of its own. They have to be over before the dirty
    // flag says anything about the dock.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Applying settings clears the dirty flag, so this gives each part of the test a defined
    // starting point.
    window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("Docks")));
    QVERIFY(!window.settingsDirty());

    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    QVERIFY(window.settingsDirty());

    // A dock that leaves the window no longer reaches it.
    window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("Docks")));
    // Taking the dock out may itself mark the settings dirty, which is why events are processed
    // and the settings applied once more before the real check.
    window.removeDockWidget(dock);
    dock->setParent(nullptr);
    QCoreApplication::processEvents();
    window.applyMainWindowSettings(VelSharedConfig::openConfig()->group(QStringLiteral("Docks")));
    // The signal is emitted by hand and the resize follows, so both ways a dock could report a
    // change are tried on one that no longer belongs to the window.
    Q_EMIT dock->dockLocationChanged(Qt::BottomDockWidgetArea);
    dock->resize(dock->size() + QSize(10, 10));
    QVERIFY(!window.settingsDirty());
    // The dock has lost its parent, so no window deletes it any more.
    delete dock;
}

void tst_VelMainWindow::burstOfToolBarMovesGivesOneSave()
{
    VelMainWindow window;
    VelToolBar *bar = window.toolBar();
    window.setAutoSaveSettings(QStringLiteral("MainWindow"), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Let the settle-down saves after showing run first.
    if (QTimer *timer = settingsTimer(&window)) {
        QTRY_VERIFY(!timer->isActive());
    }
    QVERIFY(!window.settingsDirty());

    // This first move starts the delayed save, so the timer surely exists before the spy is
    // attached to it.
    bar->move(bar->pos() + QPoint(1, 0));
    QTimer *timer = settingsTimer(&window);
    QVERIFY(timer);
    QSignalSpy saves(timer, &QTimer::timeout);
    // The five moves are spread over at least 250 ms. No timeout may occur in that time, while the
    // settings stay dirty throughout.
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(50);
        bar->move(bar->pos() + QPoint(1, 0));
        QVERIFY(window.settingsDirty());
    }
    QCOMPARE(saves.count(), 0);
    QTRY_COMPARE(saves.count(), 1);
    QVERIFY(!window.settingsDirty());
    // Waits on after the single save to show that the earlier moves have not queued another one.
    QTest::qWait(700);
    QCOMPARE(saves.count(), 1);
    QVERIFY(window.stateConfigGroup().hasKey(QStringLiteral("State")));
}

void tst_VelMainWindow::closingFlushesPendingSaves()
{
    auto *window = new VelMainWindow;
    VelToolBar *bar = window->toolBar();
    window->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString statePath = VelSharedConfig::openStateConfig()->filePath();

    // Two different things are left unsaved: the window size and the visibility of a bar. Both are
    // checked in the next window.
    window->resize(333, 222);
    bar->hide();
    QVERIFY(settingsTimer(window)->isActive());
    QPointer<VelMainWindow> guard(window);
    // Closing does not wait for the timer. It saves at once and stops the timer, so nothing is
    // pending when the window is deleted later.
    QVERIFY(window->close());
    QVERIFY(!settingsTimer(window)->isActive());
    QVERIFY(!window->settingsDirty());
    // The deletion is deferred to the event loop, so the pointer turns null some time after
    // close() has returned.
    QTRY_VERIFY(!guard);

    // What is on disk now, read without the process's shared object.
    VelConfig onDisk(statePath, VelConfig::SimpleConfig);
    const VelConfigGroup state = onDisk.group(QStringLiteral("MainWindow"));
    QVERIFY(state.hasKey(QStringLiteral("State")));
    QVERIFY(!state.hasKey(QStringLiteral("RestorePositionForNextInstance")));

    // The bar has to exist before setAutoSaveSettings(), because that call applies the stored
    // settings to the bars it finds.
    VelMainWindow next;
    VelToolBar *nextBar = next.toolBar();
    next.setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    QVERIFY(nextBar->isHidden());
    QCOMPARE(next.size(), QSize(333, 222));
}

void tst_VelMainWindow::deletingFlushesPendingSaves()
{
    auto *window = new VelMainWindow;
    VelToolBar *bar = window->toolBar();
    window->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(345, 234);
    bar->hide();
    QVERIFY(settingsTimer(window)->isActive());
    // Goes straight to the destructor without a close event, so the saving done on closing does
    // not help here.
    delete window;

    // A fresh config object reads the file itself. The shared one could show values that are still
    // in memory.
    VelConfig onDisk(VelSharedConfig::openStateConfig()->filePath(), VelConfig::SimpleConfig);
    QVERIFY(onDisk.group(QStringLiteral("MainWindow")).hasKey(QStringLiteral("State")));
    VelMainWindow next;
    VelToolBar *nextBar = next.toolBar();
    next.setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    QVERIFY(nextBar->isHidden());
    QCOMPARE(next.size(), QSize(345, 234));
}

void tst_VelMainWindow::refusedCloseKeepsTheWindow()
{
    SessionWindow window;
    // Because close() fails, the window is not deleted, and it can live on the stack in spite of
    // its delete-on-close attribute.
    window.refuseClose = true;
    window.setAutoSaveSettings(QStringLiteral("MainWindow"), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY2(window.autoSaveSettings(), "a refused close keeps auto-saving");
}

void tst_VelMainWindow::layoutSurvivesTheNextRun()
{
    const QString mainPath = VelSharedConfig::openConfig()->filePath();
    const QString statePath = VelSharedConfig::openStateConfig()->filePath();

    // A separate process writes the layout, so whatever is found afterwards has to come from the
    // files and not from shared objects in memory.
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedChannels);
    // The writer gets this application's name so that both processes use the same config files.
    writer.start(QStringLiteral(LAYOUT_WRITER), {QCoreApplication::applicationName()});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    QVERIFY(QFile::exists(mainPath));
    QVERIFY(QFile::exists(statePath));
    // The shared configs were opened above, before the writer ran, and still hold the old content.
    // Without rereading them the window would see none of its values.
    VelSharedConfig::openConfig()->reparseConfiguration();
    VelSharedConfig::openStateConfig()->reparseConfiguration();

    // Set to locked so that the unlocked state checked at the end has to come from the stored
    // entry.
    VelToolBar::setToolBarsLocked(true);
    std::unique_ptr<VelMainWindow> window(LayoutWindow::create());
    window->setAutoSaveSettings();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->size(), QSize(700, 500));
    QCOMPARE(window->toolBarArea(LayoutWindow::bar(window.get(), "extraToolBar")), Qt::LeftToolBarArea);
    QCOMPARE(window->toolBarArea(LayoutWindow::bar(window.get(), "mainToolBar")), Qt::TopToolBarArea);
    QCOMPARE(LayoutWindow::bar(window.get(), "mainToolBar")->iconSize(), QSize(32, 32));
    QCOMPARE(LayoutWindow::bar(window.get(), "extraToolBar")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(LayoutWindow::bar(window.get(), "mainToolBar")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(LayoutWindow::bar(window.get(), "spareToolBar")->isHidden());
    QVERIFY(!LayoutWindow::bar(window.get(), "mainToolBar")->isHidden());
    QVERIFY(window->statusBar()->isHidden());
    QVERIFY(!window->menuBar()->isHidden());
    QVERIFY2(!VelToolBar::toolBarsLocked(), "the unlocked toolbars stay unlocked");
}

void tst_VelMainWindow::rememberedPositionIsRestoredOncePerInstance()
{
    const QString key = QStringLiteral("RestorePositionForNextInstance");
    const QPoint remembered(130, 140);
    {
        auto *first = new VelMainWindow;
        first->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Moves the native window, since the remembered position is that of the window handle; it
        // has to happen before the close that stores it.
        first->windowHandle()->setPosition(remembered);
        QPointer<VelMainWindow> guard(first);
        first->close();
        QTRY_VERIFY(!guard);
    }

    auto *second = new VelMainWindow;
    second->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    // The window has not been shown, yet its handle exists and is placed, so the position is there
    // before it first appears.
    QCOMPARE(second->windowHandle()->position(), remembered);
    // The default is true, so a missing entry would fail. The stored false means that the position
    // is in use and the next instance must not take it.
    QCOMPARE(second->stateConfigGroup().readEntry(key, true), false);

    auto *third = new VelMainWindow;
    third->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    // Without this rule several windows of one application would lie exactly on top of each other.
    QVERIFY2(third->windowHandle()->position() != remembered, "a second instance is placed by the window system");

    QPointer<VelMainWindow> secondGuard(second);
    second->close();
    QTRY_VERIFY(!secondGuard);
    // Closing the instance that held the position removes the entry, which makes the position
    // available again.
    QVERIFY(!third->stateConfigGroup().hasKey(key));
    delete third;

    auto *fourth = new VelMainWindow;
    fourth->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    // The position is still the one from the first window: the third instance has not replaced it
    // with its own.
    QCOMPARE(fourth->windowHandle()->position(), remembered);
    delete fourth;
}

void tst_VelMainWindow::defaultSizeLargerThanTheScreenIsFitted()
{
    auto *window = new VelMainWindow;
    // Assumes a test screen smaller than this. The size is set before auto-saving starts and
    // nothing is stored yet, so it counts as the default.
    window->resize(5000, 4000);
    window->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
    // The available size leaves out areas reserved by panels, so it can be smaller than the whole
    // screen.
    const QSize room = window->windowHandle()->screen()->availableSize();
    QCOMPARE(window->size(), room);
    delete window;
}

void tst_VelMainWindow::shownTitleHasNoBlankWhereTheModifiedMarkWas()
{
    VelMainWindow window;
    window.setCaption(QStringLiteral("Untitled"), false);
    window.show();
    // The window system appends " — " and the application name to this.
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Untitled"));
    // How the mark looks is left to the platform, so the next check compares just the beginning of
    // the title.
    window.setWindowModified(true);
    QVERIFY(window.windowHandle()->title().startsWith(QLatin1String("Untitled")));
    window.setWindowModified(false);
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Untitled"));
    window.setCaption(QStringLiteral("Report"), false);
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Report"));
    // The widget keeps the placeholder with its blank, while the native title has neither. Both
    // have to hold, or the mark would have no place to appear later.
    QCOMPARE(window.windowTitle(), QStringLiteral("Report [*]"));
}

void tst_VelMainWindow::captionMarksModification_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("title");
    QTest::newRow("modified") << QStringLiteral("Report") << true << QStringLiteral("Report [*]");
    // The same title as in the row before: the placeholder is there in both cases, and the
    // modified flag decides whether a mark is shown.
    QTest::newRow("unmodified") << QStringLiteral("Report") << false << QStringLiteral("Report [*]");
    QTest::newRow("empty") << QString() << false << QString();
    // A caption that brings its own placeholder is left as it is; a second one would change where
    // the mark appears.
    QTest::newRow("placeholder already there") << QStringLiteral("[*] Report") << true << QStringLiteral("[*] Report");
}

void tst_VelMainWindow::captionMarksModification()
{
    QFETCH(QString, caption);
    QFETCH(bool, modified);
    QFETCH(QString, title);
    VelMainWindow window;
    window.setCaption(caption, modified);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.isWindowModified(), modified);
    // The form without the flag sets the caption as given, so the placeholder from the call before
    // disappears.
    window.setCaption(QStringLiteral("Plain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Plain"));
}

void tst_VelMainWindow::contextMenuKeyOpensTheFocusWidgetsMenu()
{
    VelMainWindow window;
    auto *edit = new QLineEdit(&window);
    // Keeps the line edit from opening its own popup during the test. The event filter is asked
    // before the policy applies, so the event is still counted.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    window.setCentralWidget(edit);
    window.show();
    // The window has to be active and not just exposed, since a widget gets the keyboard focus in
    // an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    ContextMenuCounter counter;
    edit->installEventFilter(&counter);
    const QKeySequence key = VelStandardShortcut::openContextMenu().constFirst();
    // The key goes to the window, not to the line edit, so the window has to pass the request on
    // to the focus widget.
    QTest::keyClick(&window, key[0].key(), key[0].keyboardModifiers());
    QTRY_COMPARE(counter.keyboardEvents, 1);
    // A key press has no pointer position, so the menu is asked for at the middle of the widget.
    QCOMPARE(counter.lastPos, QPoint(edit->width() / 2, edit->height() / 2));
}

void tst_VelMainWindow::contextMenuKeyWithoutFocusIsAnOrdinaryKey()
{
    VelMainWindow window;
    QVERIFY(!QApplication::focusWidget());
    QVERIFY(!QGuiApplication::focusObject());
    ContextMenuCounter counter;
    // A filter on the application sees the events of every object in this thread, so a menu event
    // sent to an unexpected target would be counted too.
    qApp->installEventFilter(&counter);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    // A new key event starts out accepted. Clearing that first makes the final check tell whether
    // somebody took the key.
    press.ignore();
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    QCOMPARE(counter.keyboardEvents, 0);
    QVERIFY2(!press.isAccepted(), "the key goes on to the ordinary handling, which ignores it");
}

void tst_VelMainWindow::noSessionMeansNothingToRestore()
{
    // Slots run in the order of their declaration, so this one normally comes before the tests
    // that set a session config.
    if (VelConfigGui::hasSessionConfig()) {
        QSKIP("a session configuration was already set in this process");
    }
    QVERIFY(!VelMainWindow::canBeRestored(1));
    QVERIFY(VelMainWindow::classNameOfToplevel(1).isEmpty());
    VelMainWindow window;
    QVERIFY(!window.restore(1, false));
}

void tst_VelMainWindow::sessionSavesAndRestoresEveryWindow()
{
    auto *first = new SessionWindow;
    first->setObjectName(QStringLiteral("Editor"));
    first->document = QStringLiteral("a.txt");
    // Each window gets one setting of its own, a larger icon size here and a hidden status bar on
    // the other, so mixed-up groups would be noticed.
    first->toolBar()->setIconDimensions(48);
    auto *second = new SessionWindow;
    second->setObjectName(QStringLiteral("Viewer"));
    second->document = QStringLiteral("b.txt");
    second->statusBar()->hide();

    // The result is the command that throws the saved session away: the program rm, then the path
    // of the session file.
    const QStringList discard = HalvoPrivate::VelMWSessionManager::saveSession(QStringLiteral("sid"), QStringLiteral("key1"));
    QCOMPARE(discard.size(), 2);
    QCOMPARE(discard.constFirst(), QStringLiteral("rm"));
    m_sessionFile = discard.constLast();
    QVERIFY(QFile::exists(m_sessionFile));

    VelConfig *session = VelConfigGui::sessionConfig();
    QCOMPARE(session->group(QStringLiteral("Number")).readEntry(QStringLiteral("NumberOfWindows"), 0), 2);
    // Windows are numbered from 1 to the stored count. With two windows, 0 and 3 are both out of
    // range.
    QCOMPARE(VelMainWindow::classNameOfToplevel(2), QStringLiteral("SessionWindow"));
    QVERIFY(VelMainWindow::canBeRestored(2));
    QVERIFY(!VelMainWindow::canBeRestored(0));
    QVERIFY(!VelMainWindow::canBeRestored(3));
    delete first;
    delete second;

    // What an application's start-up does: recreate windows by class name.
    QList<SessionWindow *> restored;
    // Ends at number 3, the first one canBeRestored() turns down.
    for (int number = 1; VelMainWindow::canBeRestored(number); ++number) {
        QCOMPARE(VelMainWindow::classNameOfToplevel(number), QStringLiteral("SessionWindow"));
        auto *window = new SessionWindow;
        // The bars are created before restore() so that the stored icon size and visibility have
        // something to act on.
        window->toolBar();
        window->statusBar();
        QVERIFY2(!window->restore(number, true), "restore() is no success flag");
        restored << window;
    }
    QCOMPARE(restored.size(), 2);
    // Global properties belong to the application, so they are read once, with window number 1,
    // and not again for the second.
    QVERIFY(restored.at(0)->readGlobalsCalled);
    QVERIFY(!restored.at(1)->readGlobalsCalled);
    QCOMPARE(restored.at(0)->objectName(), QStringLiteral("Editor"));
    QCOMPARE(restored.at(1)->objectName(), QStringLiteral("Viewer"));
    QCOMPARE(restored.at(0)->document, QStringLiteral("a.txt"));
    QCOMPARE(restored.at(1)->document, QStringLiteral("b.txt"));
    QCOMPARE(restored.at(0)->toolBar()->iconSize(), QSize(48, 48));
    QVERIFY(restored.at(1)->statusBar()->isHidden());
    QVERIFY(restored.at(0)->isVisible());
    qDeleteAll(restored);
}

void tst_VelMainWindow::sessionWithoutWindowCountRestoresOne()
{
    // A key of its own gives this test a session config without the entries of the test before.
    VelConfigGui::setSessionConfig(QStringLiteral("sid"), QStringLiteral("empty"));
    VelConfig *session = VelConfigGui::sessionConfig();
    QVERIFY(session);
    QVERIFY(!session->hasGroup(QStringLiteral("Number")));
    // A missing count is taken as one window, so number 1 is accepted. Its class name is still
    // empty, so a caller cannot rely on having one.
    QVERIFY(VelMainWindow::canBeRestored(1));
    QVERIFY(!VelMainWindow::canBeRestored(2));
    QVERIFY(!VelMainWindow::canBeRestored(0));
    QVERIFY(VelMainWindow::classNameOfToplevel(1).isEmpty());
}

void tst_VelMainWindow::shutdownIsCancelledByAWindowThatRefusesToClose()
{
    SessionWindow willing;
    SessionWindow refusing;
    SessionWindow hidden;
    refusing.refuseClose = true;
    // This window would refuse as well, but it is not shown. The second call succeeds in spite of
    // it, which proves that it is not asked.
    hidden.refuseClose = true;
    willing.show();
    refusing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&refusing));
    QVERIFY2(!HalvoPrivate::VelMWSessionManager::closeWindowsForShutdown(), "the refusing window cancels");
    refusing.refuseClose = false;
    QVERIFY2(HalvoPrivate::VelMWSessionManager::closeWindowsForShutdown(), "hidden windows are not asked");
}

QTEST_MAIN(tst_VelMainWindow)
#include "tst_velmainwindow.moc"
