// The configuration store when files are damaged or cannot be written:
// nothing the user had is lost, and failures are reported.

#include "filesizelimit.h"
#include "velconfig.h"
#include "velconfig_p.h"
#include "velconfiggroup.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Gives an empty array when the file is missing or cannot be opened, so a comparison is only worth
// something against contents known not to be empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs work in a child process that then ends without cleaning up; the
// child's process id, or -1.
template<typename Work>
pid_t processThatDied(Work work)
{
    const pid_t child = ::fork();
    // Only the child enters here. It leaves through _exit, which runs no destructors of objects on
    // the stack or exit handlers, so locks and files stay as they were.
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    // waitpid also collects the child, so the returned id no longer belongs to a running process.
    // If fork or waitpid fails, the result is -1.
    return child > 0 && ::waitpid(child, &status, 0) == child ? child : -1;
}

// Must be called before the code that warns. One call covers one message, and the test fails if
// that message does not come.
void expectWarning(const char *pattern)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromUtf8(pattern)));
}

} // namespace

class tst_VelConfigFailures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void damagedFileIsReadAsEmptyAndKeptAsideOnWrite_data();
    void damagedFileIsReadAsEmptyAndKeptAsideOnWrite();
    void directoryInPlaceOfTheFileIsReadAsEmptyAndNotWritten();
    void locationThatCannotBeCreatedFailsSync();
    void incompleteWriteLeavesTheOldFileIntact();
    void fileThatCannotBeReadIsNeverReplaced();
    void linkToAFileThatIsNoConfigurationIsLeftAlone();
    void valueAFileCannotHoldIsRepairedAndBlocksNothing();
    void writerNeverWritesWithoutTheLock();
    void lockOfAKilledWriterIsTakenOver();
    void leftoversOfKilledWritersAreRemoved();
    void configurationNamesStayInTheirFolder();

private:
    // Built on each call, because one test changes the application name for a while and the file
    // name follows it.
    QString userFile() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
            + VelConfig::mainConfigName();
    }

    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
};

void tst_VelConfigFailures::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // This folder is not created, so there are no system defaults that could hide a loss in the
    // user's file.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_scratch.filePath(QStringLiteral("no-system-files"))));
    QVERIFY(m_scratch.isValid());
    // Several tests put a damaged file, a link or a pipe here before any configuration has been
    // saved, so the folder must exist already.
    QDir().mkpath(QFileInfo(userFile()).absolutePath());
}

void tst_VelConfigFailures::cleanup()
{
    const QDir dir = QFileInfo(userFile()).absoluteDir();
    // System brings named pipes into the list and Hidden brings dot files; without them, such
    // leftovers would reach the next test.
    const QStringList leftovers = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers) {
        QFileInfo info(dir.filePath(name));
        // One test puts a directory where the file should be, and QFile::remove cannot delete
        // that.
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

void tst_VelConfigFailures::damagedFileIsReadAsEmptyAndKeptAsideOnWrite_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("broken section header") << QStringLiteral("config-damaged-section.ini");
    QTest::newRow("binary bytes") << QStringLiteral("config-binary.ini");
    QTest::newRow("not UTF-8") << QStringLiteral("config-not-utf8.ini");
    // The open quote would swallow the two entries after it.
    QTest::newRow("unterminated quote") << QStringLiteral("config-unterminated-quote.ini");
    // Entries QSettings lists but cannot read or write under their names.
    QTest::newRow("empty key") << QStringLiteral("config-empty-key.ini");
}

// Reading a damaged file must not change it. The first save moves it aside under another name and
// starts a new file.
void tst_VelConfigFailures::damagedFileIsReadAsEmptyAndKeptAsideOnWrite()
{
    QFETCH(QString, fixture);
    const QByteArray original = contents(QStringLiteral(ORNEL_TEST_DATA_DIR "/") + fixture);
    // Guards the comparisons below: contents() also gives an empty array for a missing fixture,
    // and they would then prove nothing.
    QVERIFY(!original.isEmpty());
    QVERIFY(QFile::copy(QStringLiteral(ORNEL_TEST_DATA_DIR "/") + fixture, userFile()));

    {
        expectWarning("is damaged - reading it as empty");
        const VelConfig config;
        QVERIFY(config.groupList().isEmpty());
        QVERIFY(!config.group("Shortcuts").hasKey("file_open"));
    }
    // Reading alone never touches the file.
    QCOMPARE(contents(userFile()), original);

    {
        // Each configuration that opens the damaged file warns for itself, so the warning is
        // expected a second time.
        expectWarning("is damaged - reading it as empty");
        VelConfig config;
        config.group("Shortcuts").writeEntry("file_save", "Ctrl+S");
        expectWarning("was damaged; kept it as");
        QVERIFY(config.sync());
    }
    // Kept byte for byte, so whatever the store could not read can still be rescued by hand.
    QCOMPARE(contents(userFile() + QLatin1String(".corrupt")), original);
    // The new file is the user's own, not a copy of the permissions of the
    // file that was moved away.
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;
    QCOMPARE(QFile::permissions(userFile()) & readWrite, readWrite);
    const VelConfig config;
    // Only the new entry is there; nothing from the damaged file was carried over.
    QCOMPARE(config.group("Shortcuts").keyList(), QStringList{QStringLiteral("file_save")});
}

void tst_VelConfigFailures::directoryInPlaceOfTheFileIsReadAsEmptyAndNotWritten()
{
    QVERIFY(QDir().mkpath(userFile()));
    // A file inside makes it visible if the directory were emptied or replaced.
    QFile inside(userFile() + QLatin1String("/keep"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    {
        expectWarning("Cannot read configuration file .* reading it as empty");
        VelConfig config;
        QVERIFY(config.groupList().isEmpty());
        config.group("General").writeEntry("Key", 1);
        expectWarning("Could not write configuration file");
        QVERIFY(!config.sync());
        // The change is still pending, and tried again on destruction.
        QVERIFY(config.isDirty());
        // The failed save costs nothing in memory: the value can still be read from this object.
        QCOMPARE(config.group("General").readEntry("Key", 0), 1);
        // Meant for the destructor at the end of this scope, so it has to be announced before the
        // closing brace.
        expectWarning("Could not write configuration file");
    }
    QVERIFY(QFileInfo(userFile()).isDir());
    QVERIFY(QFile::exists(userFile() + QLatin1String("/keep")));
}

void tst_VelConfigFailures::locationThatCannotBeCreatedFailsSync()
{
    // Permissions do not stop root; a regular file where the folder should be does.
    const QString blocker = m_scratch.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
    file.close();

    // The folder of settingsrc would have to be called blocker, and a regular file already has
    // that name, so it cannot be created.
    VelConfig config(blocker + QLatin1String("/settingsrc"), VelConfig::SimpleConfig);
    config.group("General").writeEntry("Key", 1);
    expectWarning("Could not write configuration file .* cannot create its folder");
    QVERIFY(!config.sync());
    QCOMPARE(contents(blocker), QByteArray("not a folder"));
    // Discards the pending entry. Otherwise the destructor would try again and give a warning that
    // no test line expects.
    config.markAsClean();
    QVERIFY(!config.isDirty());
    QVERIFY(!config.group("General").hasKey("Key"));
}

// Makes a save break off halfway by limiting the file size, then checks that the old file is whole
// and that the same change can be saved later.
void tst_VelConfigFailures::incompleteWriteLeavesTheOldFileIntact()
{
    {
        VelConfig config;
        config.group("Shortcuts").writeEntry("file_open", "Ctrl+O");
        QVERIFY(config.sync());
    }
    const QByteArray before = contents(userFile());
    QVERIFY(before.contains("file_open"));

    VelConfig config;
    // 20000 characters cannot fit under the limit of 4096 set below, so the write has to fail
    // partway.
    config.group("Shortcuts").writeEntry("long", QString(20000, QLatin1Char('x')));
    {
        // Holds until the end of this scope, so the second sync further down runs without it.
        const FileSizeLimit limit(4096);
        if (!limit.isActive())
            QSKIP("cannot limit the file size here");
        expectWarning("Could not write configuration file .* did not reach the disk completely");
        QVERIFY(!config.sync());
    }
    // The comparison is with the bytes saved before the limit, so even a partly replaced file
    // would fail.
    QCOMPARE(contents(userFile()), before);
    // No half-written staging file is left behind.
    const QStringList files = QFileInfo(userFile()).absoluteDir().entryList(QDir::Files);
    // The list must hold the settings file alone, which rules out a remaining lock file too.
    QCOMPARE(files, QStringList{VelConfig::mainConfigName()});

    QVERIFY(config.isDirty());
    // The failed sync kept the change pending, so it succeeds now without being written again by
    // the caller.
    QVERIFY(config.sync());
    // Copied to a new name so that the file is parsed again and not answered from memory.
    QFile::copy(userFile(), m_scratch.filePath(QStringLiteral("copy")));
    const VelConfig reread(m_scratch.filePath(QStringLiteral("copy")), VelConfig::SimpleConfig);
    QCOMPARE(reread.group("Shortcuts").readEntry("long", QString()).size(), 20000);
    QCOMPARE(reread.group("Shortcuts").readEntry("file_open", QString()), QStringLiteral("Ctrl+O"));
}

void tst_VelConfigFailures::fileThatCannotBeReadIsNeverReplaced()
{
    // Reading a named pipe would block; to the store it is a file it cannot read.
    QCOMPARE(::mkfifo(QFile::encodeName(userFile()).constData(), 0600), 0);
    {
        // Expected before the constructor, which has to notice the pipe and go on with no entries.
        expectWarning("Cannot read configuration file .* reading it as empty");
        VelConfig config;
        config.group("General").writeEntry("Key", 1);
        expectWarning("Could not write configuration file .* cannot be read; leaving it as it is");
        QVERIFY(!config.sync());
        // markAsClean reads the file again after dropping the changes, which brings the same
        // warning once more.
        expectWarning("Cannot read configuration file");
        config.markAsClean();
    }
    const QFileInfo info(userFile());
    // Something that exists but is no regular file: the pipe has not been replaced by a settings
    // file.
    QVERIFY(info.exists() && !info.isFile());
}

void tst_VelConfigFailures::linkToAFileThatIsNoConfigurationIsLeftAlone()
{
    const QString target = m_scratch.filePath(QStringLiteral("picture.png"));
    // The length is given because the data contains zero bytes: eight bytes of signature, four of
    // length and four letters make 16.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    QVERIFY(QFile::link(target, userFile()));
    {
        expectWarning("is damaged - reading it as empty");
        VelConfig config;
        config.group("General").writeEntry("Key", 1);
        // Unlike a damaged settings file, the target of a link is not moved aside. The save is
        // refused instead.
        expectWarning("Could not write configuration file .* which is no configuration file; leaving it as it is");
        QVERIFY(!config.sync());
        expectWarning("is damaged - reading it as empty");
        config.markAsClean();
    }
    QCOMPARE(contents(target), picture);
    // The pattern would also match a picture.png.corrupt beside the target, so this shows that no
    // such copy was made.
    QCOMPARE(QDir(m_scratch.path()).entryList({QStringLiteral("picture.png*")}, QDir::Files),
             QStringList{QStringLiteral("picture.png")});
    QVERIFY(QFileInfo(userFile()).isSymLink());
    QFile::remove(target);
}

void tst_VelConfigFailures::valueAFileCannotHoldIsRepairedAndBlocksNothing()
{
    // 0xd800 is the first half of a surrogate pair. Without its second half it has no valid UTF-8
    // form.
    const QString lone = QStringLiteral("left ") + QChar(0xd800) + QStringLiteral(" right");
    const QString repaired = QStringLiteral("left ") + QChar(QChar::ReplacementCharacter) + QStringLiteral(" right");
    // These two halves belong together and encode the single character U+1D11E, so this string
    // must pass unchanged.
    const QString pair = QStringLiteral("clef ") + QChar(0xd834) + QChar(0xdd1e);
    {
        VelConfig config;
        VelConfigGroup group = config.group("General");
        expectWarning("holds a lone UTF-16 surrogate");
        group.writeEntry("bad", lone);
        expectWarning("holds a lone UTF-16 surrogate");
        // Only the broken item is repaired; its neighbour "fine" comes back as it was.
        group.writeEntry("bad list", QStringList{QStringLiteral("fine"), lone});
        group.writeEntry("pair", pair);
        group.writeEntry(QString(QChar(0xdc00)), 3);
        QVERIFY(config.sync());
        // Written after the repaired values have been saved, to show that they do not make later
        // saves fail.
        group.writeEntry("later", 2);
        QVERIFY(config.sync());
    }
    const VelConfig config;
    const VelConfigGroup group = config.group("General");
    QCOMPARE(group.readEntry("bad", QString()), repaired);
    QCOMPARE(group.readEntry("bad list", QStringList()), (QStringList{QStringLiteral("fine"), repaired}));
    QCOMPARE(group.readEntry("pair", QString()), pair);
    QCOMPARE(group.readEntry("later", 0), 2);
    // A key is found under the same repaired name it was stored under.
    QCOMPARE(group.readEntry(QString(QChar(0xdc00)), 0), 3);
}

void tst_VelConfigFailures::writerNeverWritesWithoutTheLock()
{
    // Shortens the wait so that the refused sync below returns soon. The destructor restores the
    // longer wait even if a check leaves the test early.
    struct LockWait {
        LockWait() { HalvoPrivate::setConfigLockWait(200); }
        ~LockWait() { HalvoPrivate::setConfigLockWait(10000); }
    } shortWait;
    {
        VelConfig config;
        config.group("Shortcuts").writeEntry("Theirs", 1);
        QVERIFY(config.sync());
    }
    // Takes the lock under the name the store uses, settings file plus ".lock". QLockFile keeps
    // out a second lock object even within one process.
    QLockFile otherWriter(userFile() + QLatin1String(".lock"));
    QVERIFY(otherWriter.tryLock(0));

    VelConfig config;
    config.group("Shortcuts").writeEntry("Mine", 2);
    expectWarning("Could not write configuration file .* another process holds its lock");
    QVERIFY(!config.sync());
    QVERIFY(config.isDirty());

    // What the other writer stores meanwhile is kept when the lock is free.
    {
        // Writes past the store, in the role of the process that holds the lock.
        QFile other(userFile());
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("[Shortcuts]\nTheirs=3\n");
    }
    otherWriter.unlock();
    // The file must be read again once the lock is held: Theirs was 1 when this configuration
    // opened it and is 3 now, and only Mine may be added.
    QVERIFY(config.sync());
    const VelConfig reread;
    QCOMPARE(reread.group("Shortcuts").readEntry("Theirs", 0), 3);
    QCOMPARE(reread.group("Shortcuts").readEntry("Mine", 0), 2);
}

// The child creates its lock object with new and does not delete it, so no destructor releases the
// lock and its file stays behind.
void tst_VelConfigFailures::lockOfAKilledWriterIsTakenOver()
{
    // Dies holding the lock, as a writer killed in the middle would.
    QVERIFY(processThatDied([this] {
                (new QLockFile(userFile() + QLatin1String(".lock")))->tryLock(0);
            })
            > 0);
    QVERIFY(QFile::exists(userFile() + QLatin1String(".lock")));

    VelConfig config;
    config.group("General").writeEntry("Key", 1);
    // QLockFile records the owner's process id and treats the lock as stale when that process no
    // longer runs, so the save need not fail.
    QVERIFY(config.sync());
    QVERIFY(!QFile::exists(userFile() + QLatin1String(".lock")));
}

void tst_VelConfigFailures::leftoversOfKilledWritersAreRemoved()
{
    // An empty task is enough, as only the id of a process that has ended is needed.
    const pid_t child = processThatDied([] {});
    QVERIFY(child > 0);
    // Staging files carry the id of their writer after ".new", which is how a leftover can be told
    // from one in use.
    const QString dead = userFile() + QLatin1String(".new") + QString::number(child);
    // The first process always runs: its staging file may be in use.
    const QString running = userFile() + QLatin1String(".new1");
    for (const QString &path : {dead, dead + QLatin1String(".lock"), running}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An entry broken off in the middle, as a killed writer would leave it.
        file.write("[General]\nhalf=");
    }

    VelConfig config;
    config.group("General").writeEntry("Key", 1);
    // A normal save does the tidying: it removes the two files of the dead process and leaves that
    // of process 1.
    QVERIFY(config.sync());
    QVERIFY(!QFile::exists(dead));
    QVERIFY(!QFile::exists(dead + QLatin1String(".lock")));
    QVERIFY(QFile::exists(running));
}

void tst_VelConfigFailures::configurationNamesStayInTheirFolder()
{
    const QString outside = QFileInfo(userFile()).absolutePath() + QLatin1String("/../escaperc");
    {
        expectWarning("Refusing the configuration name .*\\.\\./escaperc");
        // "sub" and the first ".." cancel out, and the second ".." leaves the folder, so the name
        // ends one level above it.
        VelConfig config(QStringLiteral("sub/../../escaperc"));
        config.group("General").writeEntry("Key", 1);
        // A refused name still gives a working object in memory; only saving fails.
        QCOMPARE(config.group("General").readEntry("Key", 0), 1);
        QVERIFY(!config.sync());
        config.markAsClean();
    }
    QVERIFY(!QFile::exists(outside));

    // A NUL cannot be part of a file name; the application name loses it.
    const QString appName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("nul") + QChar(0) + QStringLiteral("app"));
    // The zero character becomes an underscore, so "nul", NUL, "app" and the suffix "rc" give
    // nul_apprc.
    QCOMPARE(VelConfig::mainConfigName(), QStringLiteral("nul_apprc"));
    {
        VelConfig config;
        config.group("General").writeEntry("Key", 1);
        QVERIFY(config.sync());
    }
    // Put back before userFile() is used again, since the file name depends on the application
    // name.
    QCoreApplication::setApplicationName(appName);
    QVERIFY(QFile::exists(QFileInfo(userFile()).absolutePath() + QLatin1String("/nul_apprc")));
}

// Provides the application object that the file names depend on, then runs the slots in the order
// in which they are declared.
QTEST_MAIN(tst_VelConfigFailures)

#include "tst_velconfigfailures.moc"
