// Where shortcut scheme files are looked for and written, and which scheme is
// current.

#include "filesizelimit.h"
#include "testconfigfiles.h"
#include "velshortcutschemes_p.h"

#include <OrnelClient>
#include <VelActionCollection>
#include <VelConfigGroup>
#include <VelSharedConfig>

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

// Tests share the data folders and the configuration on disk, so cleanup() has to undo what each
// one leaves there. Tests that write outside the folders "comp" and "other" list their files in
// created or remove them themselves.
class TstVelShortcutSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void currentSchemeIsDefaultUntilSet();
    void schemeFileIsFoundOnlyWhenItExists();
    void applicationSchemeUsesTheApplicationName();
    void unsafeSchemeNamesAreRefusedAndReachNoFile_data();
    void unsafeSchemeNamesAreRefusedAndReachNoFile();
    void ordinarySchemeNamesAreAccepted();
    void componentNamesCannotLeadTheLookupOutOfTheDataFolders();
    void savedSchemeHoldsEachComponentsShortcuts();
    void componentWithoutShortcutsLosesItsSchemeFile();
    void failedSchemeWriteKeepsTheOldFile();
    void damagedSchemeFileIsNotRead_data();
    void damagedSchemeFileIsNotRead();

private:
    static QString touch(const QString &path);
    static QStringList allDataFiles();
    // Paths that cleanup() deletes one by one and then forgets.
    QStringList created;
};

void TstVelShortcutSchemes::initTestCase()
{
    // Test mode comes first, so that everything written later lands in the test folders. The
    // application name is fixed because the application's own scheme file is looked up under it.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velshortcutschemes"));
}

void TstVelShortcutSchemes::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void TstVelShortcutSchemes::cleanup()
{
    // Removes both component folders whole, including files that saveShortcutScheme() wrote and no
    // test noted down. QTest calls cleanup() after a failed test too, so a test that stops early
    // leaves nothing here for the next.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/comp"))
        .removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/other"))
        .removeRecursively();
    // Reaches files beyond those two folders, such as the scheme stored under the application
    // name. Entries already deleted above do no harm: remove() just reports false.
    for (const QString &file : std::as_const(created)) {
        QFile::remove(file);
    }
    created.clear();
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    // Without this, a scheme set by one test would still be current in the next, and "Default"
    // would no longer be the answer. sync() writes the removal to disk.
    group.deleteEntry("Current Scheme", VelConfigGroup::Persistent);
    group.sync();
}

// Makes a minimal scheme file, and first its folders, since opening a QFile does not create them.
// Returns the path so the call can feed created directly, or an empty string if the file could not
// be opened. The QFile closes on return, so the contents are written by the time the caller looks.
QString TstVelShortcutSchemes::touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write("<gui><ActionProperties/></gui>");
    return path;
}

void TstVelShortcutSchemes::currentSchemeIsDefaultUntilSet()
{
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    // Written to the same group and key that cleanup() deletes; keep the two in step.
    group.writeEntry("Current Scheme", QStringLiteral("Emacs"), VelConfigGroup::Persistent);
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Emacs"));
}

void TstVelShortcutSchemes::schemeFileIsFoundOnlyWhenItExists()
{
    // The writable name is put together whether or not the file exists: component "comp" and
    // scheme "Vi" give comp/shortcuts/Vi below the data folder. The lookup, in contrast, stays
    // empty until that file is there.
    const QString writable = VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi"));
    QCOMPARE(writable, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/comp/shortcuts/Vi"));
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi")).isEmpty());

    created << touch(writable);
    QCOMPARE(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Vi")), writable);
    // The file counts for its own component alone: neither another component nor the application
    // finds it under the same scheme name.
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("other"), QStringLiteral("Vi")).isEmpty());
    QVERIFY(VelShortcutSchemes::applicationShortcutSchemeFileName(QStringLiteral("Vi")).isEmpty());
}

void TstVelShortcutSchemes::applicationSchemeUsesTheApplicationName()
{
    const QString writable = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(QStringLiteral("Vi"));
    // The application's scheme is an ordinary component scheme with the application name as
    // component, so both ways must give one path.
    QCOMPARE(writable, VelShortcutSchemes::writableShortcutSchemeFileName(QCoreApplication::applicationName(), QStringLiteral("Vi")));
    created << touch(writable);
    QCOMPARE(VelShortcutSchemes::applicationShortcutSchemeFileName(QStringLiteral("Vi")), writable);
}

// Every file under the test's data and configuration folders.
QStringList TstVelShortcutSchemes::allDataFiles()
{
    QStringList files;
    for (auto location : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation}) {
        QDir base(QStandardPaths::writableLocation(location));
        // Goes one level up so that a file that slipped out of the data folder into its parent is
        // seen too. Where both locations share a parent, each file is listed twice, which does not
        // matter as the lists are compared with each other.
        base.cdUp();
        QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
    }
    // QDirIterator promises no order, so unsorted lists of the same files could differ.
    files.sort();
    return files;
}

void TstVelShortcutSchemes::unsafeSchemeNamesAreRefusedAndReachNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("sub folder") << QStringLiteral("a/b");
    // Lies outside the folders that allDataFiles() walks, which is why the test looks for this
    // file separately at its end.
    QTest::newRow("absolute path") << QDir::tempPath() + QStringLiteral("/ornel-scheme");
    QTest::newRow("backslash") << QStringLiteral("a\\b");
    // Refused although it holds no separator; a single dot inside a name, as in "v1.2", is
    // accepted.
    QTest::newRow("dots inside") << QStringLiteral("x..y");
    QTest::newRow("leading dot") << QStringLiteral(".hidden");
    QTest::newRow("control character") << QStringLiteral("a\nb");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("  \t ");
}

void TstVelShortcutSchemes::unsafeSchemeNamesAreRefusedAndReachNoFile()
{
    QFETCH(QString, name);
    QVERIFY(!VelShortcutSchemes::schemeNameError(name).isEmpty());
    // Each ignoreMessage() covers one message and fails the test if it never comes, so it is set
    // anew before every call that must warn.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing shortcut scheme name")));
    QVERIFY(VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), name).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing shortcut scheme name")));
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("comp"), name).isEmpty());

    OrnelClient client;
    client.setComponentName(QStringLiteral("comp"), QStringLiteral("Comp"));
    QAction *action = client.actionCollection()->addAction(QStringLiteral("act"));
    // The client needs a shortcut: a component without any gets no scheme file even under a good
    // name, and the comparison below would then prove nothing.
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // Taken right before the save, so that any difference afterwards comes from that call.
    const QStringList before = allDataFiles();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing shortcut scheme name")));
    QVERIFY(!VelShortcutSchemes::saveShortcutScheme({client.actionCollection()}, name));
    QCOMPARE(allDataFiles(), before);
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/ornel-scheme")));
}

void TstVelShortcutSchemes::componentNamesCannotLeadTheLookupOutOfTheDataFolders()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Exactly the path that data folder, "../outsidecomp" and scheme "Mine" would add up to. The
    // file really exists, so an empty answer means the component name was refused, not that
    // nothing was found.
    const QString outside = data + QStringLiteral("/../outsidecomp/shortcuts/Mine");
    QVERIFY(QDir().mkpath(QFileInfo(outside).absolutePath()));
    touch(outside);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing the component name")));
    const QString found =
        VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("../outsidecomp"), QStringLiteral("Mine"));
    // Removed before the check, because a failing QVERIFY returns at once and cleanup() does not
    // know this folder.
    QDir(data + QStringLiteral("/../outsidecomp")).removeRecursively();
    QVERIFY(found.isEmpty());
}

void TstVelShortcutSchemes::ordinarySchemeNamesAreAccepted()
{
    // Spaces, digits, brackets, a hyphen, a non-ASCII letter and a single inner dot are all
    // allowed.
    for (const QString &name : {QStringLiteral("Emacs"), QStringLiteral("My Scheme 2"), QStringLiteral("Vi-like (ä)"),
                                QStringLiteral("v1.2")}) {
        QVERIFY2(VelShortcutSchemes::schemeNameError(name).isEmpty(), qPrintable(name));
    }
    // The error text has to quote the refused name, so the user can tell which one is meant.
    QVERIFY(VelShortcutSchemes::schemeNameError(QStringLiteral("a/b")).contains(QStringLiteral("a/b")));
}

void TstVelShortcutSchemes::savedSchemeHoldsEachComponentsShortcuts()
{
    OrnelClient first;
    first.setComponentName(QStringLiteral("comp"), QStringLiteral("Comp"));
    OrnelClient second;
    second.setComponentName(QStringLiteral("other"), QStringLiteral("Other"));
    VelActionCollection *a = first.actionCollection();
    // Covers the three cases of a save: an action with two shortcuts, one with none, and below a
    // collection that belongs to no client.
    a->addAction(QStringLiteral("with_two"))
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QStringLiteral("Alt+B"))});
    a->addAction(QStringLiteral("without"));
    second.actionCollection()->addAction(QStringLiteral("theirs"))->setShortcut(QKeySequence(QStringLiteral("F5")));
    VelActionCollection loose(nullptr, QStringLiteral("loose"));
    loose.addAction(QStringLiteral("ignored"))->setShortcut(QKeySequence(QStringLiteral("F6")));

    // The loose collection in the middle is passed over: it neither makes the save fail nor stops
    // the component after it from being written.
    QVERIFY(VelShortcutSchemes::saveShortcutScheme({a, &loose, second.actionCollection()}, QStringLiteral("Mine")));

    const QString path =
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Mine"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The six are the opening gui, the opening ActionProperties, the Action, the two closing tags,
    // and the empty string that split() gives after the last newline.
    QCOMPARE(lines.size(), 6); // indented by two, one action, a final newline
    QVERIFY(lines.at(1).startsWith(QStringLiteral("  <ActionProperties>")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("    <Action ")));
    QDomDocument mine;
    QVERIFY(VelShortcutSchemes::readShortcutSchemeFile(path, &mine));
    QCOMPARE(mine.documentElement().tagName(), QStringLiteral("gui"));
    QCOMPARE(mine.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
    QCOMPARE(mine.documentElement().attribute(QStringLiteral("name")), QStringLiteral("comp"));
    const QDomElement withTwo =
        mine.documentElement().firstChildElement(QStringLiteral("ActionProperties")).firstChildElement();
    QCOMPARE(withTwo.tagName(), QStringLiteral("Action"));
    QCOMPARE(withTwo.attribute(QStringLiteral("name")), QStringLiteral("with_two"));
    // Several shortcuts share one attribute, joined by a semicolon and a space, with the primary
    // one first.
    QCOMPARE(withTwo.attribute(QStringLiteral("shortcut")), QStringLiteral("Ctrl+A; Alt+B"));
    // The action "without" gets no element at all, rather than one with an empty shortcut.
    QVERIFY(withTwo.nextSiblingElement().isNull());
    QDomDocument other;
    QVERIFY(VelShortcutSchemes::readShortcutSchemeFile(
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("other"), QStringLiteral("Mine")), &other));
    // From the root to ActionProperties, then to its first Action.
    const QDomElement theirs = other.documentElement().firstChildElement().firstChildElement();
    QCOMPARE(theirs.attribute(QStringLiteral("name")), QStringLiteral("theirs"));
    QCOMPARE(theirs.attribute(QStringLiteral("shortcut")), QStringLiteral("F5"));
    // a collection without a client has no component, so no file
    QVERIFY(VelShortcutSchemes::shortcutSchemeFileName(QStringLiteral("loose"), QStringLiteral("Mine")).isEmpty());
}

void TstVelShortcutSchemes::componentWithoutShortcutsLosesItsSchemeFile()
{
    const QString path =
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Bare"));
    // The file must exist beforehand, otherwise its absence after the save would say nothing. The
    // save still counts as successful: having no shortcuts is expressed by having no file.
    created << touch(path);
    OrnelClient client;
    client.setComponentName(QStringLiteral("comp"), QStringLiteral("Comp"));
    client.actionCollection()->addAction(QStringLiteral("none"));
    QVERIFY(VelShortcutSchemes::saveShortcutScheme({client.actionCollection()}, QStringLiteral("Bare")));
    QVERIFY(!QFileInfo::exists(path));
}

void TstVelShortcutSchemes::failedSchemeWriteKeepsTheOldFile()
{
    const QString path =
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Full"));
    created << touch(path);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    // Closed here because the same object is opened again after the save to read what is then on
    // disk.
    old.close();

    OrnelClient client;
    client.setComponentName(QStringLiteral("comp"), QStringLiteral("Comp"));
    // Makes the scheme far larger than the limit: the names action_0 to action_199 alone take 10 ×
    // 8 + 90 × 9 + 100 × 10 = 1890 characters, against 1024 bytes. That all share one shortcut
    // does not matter to saving.
    for (int i = 0; i < 200; ++i) {
        client.actionCollection()
            ->addAction(QStringLiteral("action_%1").arg(i))
            ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    }
    // Starts as true so that the check below passes on the result of the save and not on the
    // initial value.
    bool saved = true;
    {
        // The block ends the limiter's life right after the save. isActive() is checked because
        // without a working limit the save would go through and the test would fail for the wrong
        // reason.
        const FileSizeLimit limit(1024);
        QVERIFY(limit.isActive());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Couldn't write to")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("COULD NOT WRITE")));
        saved = VelShortcutSchemes::saveShortcutScheme({client.actionCollection()}, QStringLiteral("Full"));
    }
    QVERIFY(!saved);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    // Hidden files are listed too, so a leftover temporary file would show up. The folder holds
    // nothing from earlier tests since cleanup() removes "comp" each time.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Full")});
}

void TstVelShortcutSchemes::damagedSchemeFileIsNotRead_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The last tag lacks its closing bracket, and ActionProperties is never closed.
    QTest::newRow("truncated") << QByteArray("<gui><ActionProperties><Action name=\"a\" shortcut=\"Ctrl+A\"></gui");
    // Far deeper than any GUI needs; deeper still would exhaust the stack of whatever walks the tree.
    QTest::newRow("nested 1,000 levels") << QByteArray("<gui>") + QByteArray("<Menu>").repeated(1000)
            + QByteArray("</Menu>").repeated(1000) + QByteArray("</gui>");
}

void TstVelShortcutSchemes::damagedSchemeFileIsNotRead()
{
    QFETCH(QByteArray, contents);
    const QString path =
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("comp"), QStringLiteral("Broken"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Written by hand because touch() has fixed contents; closed before the read so that all of it
    // is on disk.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    created << path;
    QDomDocument document;
    // Both rows expect this same message, although the deeply nested one is well formed and is
    // turned down for its depth.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no XML document")));
    QVERIFY(!VelShortcutSchemes::readShortcutSchemeFile(path, &document));
    // A failed read must not hand back a partly built tree: the document is still null, as it was
    // when declared.
    QVERIFY(document.isNull());
}

// Creates the application object before initTestCase() sets its name, then runs the private slots
// in the order they are declared, calling each _data slot for the rows of its test.
QTEST_MAIN(TstVelShortcutSchemes)
#include "tst_velshortcutschemes.moc"
