// The configuration store when files are damaged or cannot be written:
// nothing the user had is lost, and failures are reported.

#include "filesizelimit.h"
#include "velconfig.h"
#include "velconfiggroup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

private:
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
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_scratch.filePath(QStringLiteral("no-system-files"))));
    QVERIFY(m_scratch.isValid());
    QDir().mkpath(QFileInfo(userFile()).absolutePath());
}

void tst_VelConfigFailures::cleanup()
{
    const QDir dir = QFileInfo(userFile()).absoluteDir();
    const QStringList leftovers = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers) {
        QFileInfo info(dir.filePath(name));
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
}

void tst_VelConfigFailures::damagedFileIsReadAsEmptyAndKeptAsideOnWrite()
{
    QFETCH(QString, fixture);
    const QByteArray original = contents(QStringLiteral(ORNEL_TEST_DATA_DIR "/") + fixture);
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
        expectWarning("is damaged - reading it as empty");
        VelConfig config;
        config.group("Shortcuts").writeEntry("file_save", "Ctrl+S");
        expectWarning("was damaged; kept it as");
        QVERIFY(config.sync());
    }
    QCOMPARE(contents(userFile() + QLatin1String(".corrupt")), original);
    const VelConfig config;
    QCOMPARE(config.group("Shortcuts").keyList(), QStringList{QStringLiteral("file_save")});
}

void tst_VelConfigFailures::directoryInPlaceOfTheFileIsReadAsEmptyAndNotWritten()
{
    QVERIFY(QDir().mkpath(userFile()));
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
        QCOMPARE(config.group("General").readEntry("Key", 0), 1);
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

    VelConfig config(blocker + QLatin1String("/settingsrc"), VelConfig::SimpleConfig);
    config.group("General").writeEntry("Key", 1);
    expectWarning("Could not write configuration file .* cannot create its folder");
    QVERIFY(!config.sync());
    QCOMPARE(contents(blocker), QByteArray("not a folder"));
    config.markAsClean();
    QVERIFY(!config.isDirty());
    QVERIFY(!config.group("General").hasKey("Key"));
}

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
    config.group("Shortcuts").writeEntry("long", QString(20000, QLatin1Char('x')));
    {
        const FileSizeLimit limit(4096);
        if (!limit.isActive())
            QSKIP("cannot limit the file size here");
        expectWarning("Could not write configuration file .* did not reach the disk completely");
        QVERIFY(!config.sync());
    }
    QCOMPARE(contents(userFile()), before);
    // No half-written staging file is left behind.
    const QStringList files = QFileInfo(userFile()).absoluteDir().entryList(QDir::Files);
    QCOMPARE(files, QStringList{VelConfig::mainConfigName()});

    QVERIFY(config.isDirty());
    QVERIFY(config.sync());
    QFile::copy(userFile(), m_scratch.filePath(QStringLiteral("copy")));
    const VelConfig reread(m_scratch.filePath(QStringLiteral("copy")), VelConfig::SimpleConfig);
    QCOMPARE(reread.group("Shortcuts").readEntry("long", QString()).size(), 20000);
    QCOMPARE(reread.group("Shortcuts").readEntry("file_open", QString()), QStringLiteral("Ctrl+O"));
}

QTEST_MAIN(tst_VelConfigFailures)

#include "tst_velconfigfailures.moc"
