// Window size and position in configuration groups, and session
// configurations.

#include "velconfig.h"
#include "velconfiggroup.h"
#include "velconfiggui.h"
#include "velwindowconfig.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Saves the size and position of a window to a configuration group, restores them into a second
// window and compares the two; the last test checks how session configurations are named and kept
// apart. The tests share two temporary directories and the primary screen, whose geometry supplies
// the expected values. initTestCase() redirects the home directory before anything is written, and
// cleanup() empties the directories, so a test never sees entries left by another. The session id
// and key are state of the whole process, so they outlive cleanup().
class tst_VelWindowConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void sizeAndPositionComeBackThroughAFile();
    void nothingStoredLeavesTheWindowAlone();
    void entriesBelongToTheScreenArrangement();
    void maximizedWindowIsMaximizedAgainWithItsNormalSize();
    void unreachableTitleBarIsPulledBackOnScreen_data();
    void unreachableTitleBarIsPulledBackOnScreen();
    void sessionConfigIsPrivateToIdAndKey();

private:
    QString scratch(const char *name) const { return m_scratch.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
};

void tst_VelWindowConfig::initTestCase()
{
    // In test mode QStandardPaths returns separate test locations below the home directory.
    // Without it, the recursive removal in cleanup() would delete the user's real configuration.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(m_scratch.isValid());
    // The tests dereference primaryScreen() without checking it, so stop here if there is no
    // screen.
    QVERIFY(QGuiApplication::primaryScreen());
}

void tst_VelWindowConfig::cleanup()
{
    // Runs after each test function and each data row. removeRecursively() deletes the directory
    // itself too, so it has to be created again before the next test can write there.
    QDir(m_scratch.path()).removeRecursively();
    QDir().mkpath(m_scratch.path());
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).removeRecursively();
}

void tst_VelWindowConfig::sizeAndPositionComeBackThroughAFile()
{
    {
        QWindow window;
        window.resize(320, 240);
        window.setFramePosition(QPoint(30, 40));
        // There is no sync() in this block: the entries have to reach the file by the time config
        // goes out of scope, or the rename below fails.
        VelConfig config(scratch("state.ini"), VelConfig::SimpleConfig);
        VelConfigGroup group = config.group("MainWindow");
        VelWindowConfig::saveWindowSize(&window, group);
        VelWindowConfig::saveWindowPosition(&window, group);
        QVERIFY(VelWindowConfig::hasSavedWindowSize(&window, group));
    }
    // Under the new name the entries can only come from the file's contents, not from anything
    // still held for the old name.
    QVERIFY(QFile::rename(scratch("state.ini"), scratch("moved.ini")));
    const VelConfig config(scratch("moved.ini"), VelConfig::SimpleConfig);
    const VelConfigGroup group = config.group("MainWindow");
    QWindow window;
    // Start from values that differ from the stored ones, so that a restore which does nothing is
    // noticed.
    window.resize(500, 400);
    window.setFramePosition(QPoint(5, 5));
    VelWindowConfig::restoreWindowSize(&window, group);
    VelWindowConfig::restoreWindowPosition(&window, group);
    QCOMPARE(window.size(), QSize(320, 240));
    QCOMPARE(window.framePosition(), QPoint(30, 40));
}

void tst_VelWindowConfig::nothingStoredLeavesTheWindowAlone()
{
    // This file is never written, so the group has no entries to restore.
    const VelConfig config(scratch("empty.ini"), VelConfig::SimpleConfig);
    const VelConfigGroup group = config.group("MainWindow");
    QWindow window;
    window.resize(210, 110);
    window.setFramePosition(QPoint(7, 8));
    QVERIFY(!VelWindowConfig::hasSavedWindowSize(&window, group));
    VelWindowConfig::restoreWindowSize(&window, group);
    VelWindowConfig::restoreWindowPosition(&window, group);
    QCOMPARE(window.size(), QSize(210, 110));
    QCOMPARE(window.framePosition(), QPoint(7, 8));
    QCOMPARE(window.windowStates(), Qt::WindowNoState);
}

void tst_VelWindowConfig::entriesBelongToTheScreenArrangement()
{
    VelConfig config(scratch("screens.ini"), VelConfig::SimpleConfig);
    VelConfigGroup group = config.group("MainWindow");
    QWindow window;
    window.resize(300, 200);
    VelWindowConfig::saveWindowSize(&window, group);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Builds the form the keys use, width x height + x + y: an 800x600 screen at the origin gives
    // "800x600+0+0".
    const QString geometry = QStringLiteral("%1x%2+%3+%4").arg(screen.width()).arg(screen.height()).arg(screen.x()).arg(screen.y());
    const QStringList keys = group.keyList();
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys)
        QVERIFY2(key.contains(geometry), qPrintable(key));

    // What another arrangement stored is not used here.
    VelConfigGroup other = config.group("Other");
    // These keys describe two screens side by side, the second starting at x = 1920 where the
    // first ends. Restoring must ignore them and keep 300x200 rather than take 1500x900.
    other.writeEntry("2 screens 1920x1080+0+0 2560x1440+1920+0 Width", 1500);
    other.writeEntry("2 screens 1920x1080+0+0 2560x1440+1920+0 Height", 900);
    VelWindowConfig::restoreWindowSize(&window, other);
    QCOMPARE(window.size(), QSize(300, 200));
    QVERIFY(!VelWindowConfig::hasSavedWindowSize(&window, other));
}

void tst_VelWindowConfig::maximizedWindowIsMaximizedAgainWithItsNormalSize()
{
    VelConfig config(scratch("maximized.ini"), VelConfig::SimpleConfig);
    VelConfigGroup group = config.group("MainWindow");
    QWindow window;
    window.resize(300, 200);
    // The normal size has to be saved while the window is not yet maximized; the second save
    // relies on it being there.
    VelWindowConfig::saveWindowSize(&window, group);
    window.setWindowStates(Qt::WindowMaximized);
    window.resize(790, 590);
    // This save must record the maximized state but leave 300x200 in place, not replace it with
    // 790x590.
    VelWindowConfig::saveWindowSize(&window, group);

    QWindow restored;
    restored.resize(100, 100);
    VelWindowConfig::restoreWindowSize(&restored, group);
    QCOMPARE(restored.size(), QSize(300, 200));
    // restoreWindowSize() brings back the state as well as the size; no separate call is needed.
    QVERIFY(restored.windowStates() & Qt::WindowMaximized);
}

void tst_VelWindowConfig::unreachableTitleBarIsPulledBackOnScreen_data()
{
    // Positions are of the window's contents (300x200); the title bar lies above them.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("restored");
    QTest::newRow("on the screen") << QPoint(room.left() + 40, room.top() + 50)
                                   << QPoint(room.left() + 40, room.top() + 50);
    // The contents start 60 pixels left of the last column, so most of the 300 pixels hang over
    // the right edge. That is left alone, since part of the title bar can still be grabbed.
    QTest::newRow("partly off, title bar in reach")
        << QPoint(room.right() - 60, room.top() + 50) << QPoint(room.right() - 60, room.top() + 50);
    // A corrected window gets its contents 32 pixels below the top, which leaves room for the
    // title bar above them.
    QTest::newRow("title bar above the top")
        << QPoint(room.left() + 40, room.top() - 150) << QPoint(room.left() + 40, room.top() + 32);
    // The contents are fully visible here, yet the title bar would be above the screen, so the
    // window still moves down.
    QTest::newRow("title bar just off the top")
        << QPoint(room.left() + 40, room.top()) << QPoint(room.left() + 40, room.top() + 32);
    // Only 10 of the 300 columns would show. The window moves to the left edge and keeps its
    // height on the screen.
    QTest::newRow("off the left") << QPoint(room.left() - 290, room.top() + 50) << QPoint(room.left(), room.top() + 50);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With rows 0 to 599 the
    // result is 400, and the 200 rows of the window end exactly at row 599.
    QTest::newRow("below the bottom") << QPoint(room.left() + 40, room.bottom() + 100)
                                      << QPoint(room.left() + 40, room.bottom() + 1 - 200);
    QTest::newRow("far away") << QPoint(-30000, -30000) << QPoint(room.left(), room.top() + 32);
}

void tst_VelWindowConfig::unreachableTitleBarIsPulledBackOnScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, restored);
    VelConfig config(scratch("offscreen.ini"), VelConfig::SimpleConfig);
    VelConfigGroup group = config.group("MainWindow");
    QWindow window;
    window.resize(300, 200);
    // setPosition() places the contents, whereas setFramePosition() in the first test places the
    // frame.
    window.setPosition(stored);
    VelWindowConfig::saveWindowPosition(&window, group);

    QWindow next;
    // The expected positions assume a 300x200 window, so the size has to be set before the
    // position is restored.
    next.resize(300, 200);
    VelWindowConfig::restoreWindowPosition(&next, group);
    QCOMPARE(next.position(), restored);
}

void tst_VelWindowConfig::sessionConfigIsPrivateToIdAndKey()
{
    // Holds only as long as nothing earlier in the process has set a session.
    QVERIFY(!VelConfigGui::hasSessionConfig());
    QVERIFY(VelConfigGui::sessionConfigName().isEmpty());

    VelConfigGui::setSessionConfig(QStringLiteral("10abc"), QStringLiteral("key/1"));
    QVERIFY(VelConfigGui::hasSessionConfig());
    const QString first = VelConfigGui::sessionConfigName();
    // The slash in the key becomes an underscore; left as it is, it would add another directory
    // level to the name.
    QCOMPARE(first, QLatin1String("session/") + QCoreApplication::applicationName() + QLatin1String("_10abc_key_1"));
    VelConfig *config = VelConfigGui::sessionConfig();
    QVERIFY(config);
    QCOMPARE(config->name(), first);
    config->group("Number").writeEntry("NumberOfWindows", 2);
    // Nothing here creates the session directory beforehand, so sync() has to manage without it.
    QVERIFY(config->sync());
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + first;
    QVERIFY(QFile::exists(path));

    // Global settings never mix into a session.
    {
        // The inner scope ends the life of this object before the session is checked for its
        // entry.
        VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
        globals.group("Number").writeEntry("Elsewhere", 1);
    }
    QVERIFY(!config->group("Number").hasKey("Elsewhere"));

    // From here on sessionConfig() is asked again after each change, and the earlier pointer is no
    // longer used.
    VelConfigGui::setSessionConfig(QStringLiteral("20def"), QStringLiteral("2"));
    QVERIFY(VelConfigGui::sessionConfigName() != first);
    QVERIFY(!VelConfigGui::sessionConfig()->group("Number").hasKey("NumberOfWindows"));

    VelConfigGui::setSessionConfig(QStringLiteral("10abc"), QStringLiteral("key/1"));
    // The default of 0 differs from the stored 2, so a lost entry cannot pass as a match.
    QCOMPARE(VelConfigGui::sessionConfig()->group("Number").readEntry("NumberOfWindows", 0), 2);
}

QTEST_MAIN(tst_VelWindowConfig)

#include "tst_velwindowconfig.moc"
