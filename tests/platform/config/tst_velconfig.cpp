// The configuration store: values through real files, groups, global
// settings, system defaults and administrator restrictions.

#include "velauthorized.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace
{

// One value written through the typed writeEntry and read back through the
// typed readEntry; `check` also reads an absent key for the default.
struct RoundTrip {
    // Stores the value under "entry" in whichever group it is given, so the caller decides which
    // file it ends up in.
    std::function<void(VelConfigGroup &)> write;
    // Takes a const group, so it can run on the group that was just written and also on a
    // read-only configuration opened later.
    std::function<bool(const VelConfigGroup &)> check;
};

// The two values must differ. With roundTrip(-42, 7), a lost "entry" reads as 7 and the check
// fails; with equal values the loss would go unnoticed.
template<typename T>
RoundTrip roundTrip(const T &value, const T &otherValue)
{
    // Both lambdas capture by value, because the result is stored in a test data row and runs
    // after the arguments of this call are gone.
    return {[value](VelConfigGroup &group) { group.writeEntry("entry", value); },
            [value, otherValue](const VelConfigGroup &group) {
                // The first read passes otherValue as its default as well, so a value that does
                // not convert shows up as a mismatch.
                return group.readEntry("entry", otherValue) == value
                    && group.readEntry("absent", otherValue) == otherValue;
            }};
}

// Asked anew on each call, because the answer depends on the test mode and the HOME that
// initTestCase sets.
QString userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Replaces any existing file. The QFile closes on return, so the contents are on disk before the
// caller opens a configuration.
void writeFile(const QString &path, const QByteArray &contents)
{
    // Opening a QFile does not create missing folders, so the parent has to exist first; mkpath
    // also succeeds when it is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

// Lets a RoundTrip travel through QVariant, which the data table needs. The macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(RoundTrip)

class tst_VelConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this after each test function and after each data row, including those that
    // failed, so no test inherits the files of the one before.
    void cleanup();

    // Qt Test pairs this with the slot of the same name by the _data suffix; renaming one without
    // the other leaves the test without rows.
    void everyTypeRoundTripsThroughAFile_data();
    void everyTypeRoundTripsThroughAFile();
    void handWrittenValuesAreUnderstood();
    void keysAndValuesMayBeLiteralsOrBuiltStrings();
    void nestedGroupsKeepTheirOwnEntries();
    void namesMayHoldAnyCharacters();
    void deletingAGroupOrKeyLeavesTheSameNamedOther();
    void deleteEntryRemovesItFromTheFile();
    void moveValuesToMovesOnlyPresentEntries();
    void writesWithoutPersistentStayInMemory();
    void globalWriteLandsInGlobalFileAndOtherApplicationsSeeIt();
    void systemDefaultShowsThroughAndRevertBringsItBack();
    void sharedConfigIsOnePerFileAndWritesWhenLastHandleGoes();
    void stateConfigIsASeparateFile();
    void configWritesItsFileOnDestruction();
    void syncKeepsChangesOthersMadeToTheFile();
    void writingThroughALinkKeepsTheLink();
    void groupOfDestroyedConfigIsInvalid();
    void restrictionsForbidOnlyWhatTheySay();

private:
    // A file written to this path acts as a system default, because XDG_CONFIG_DIRS names
    // m_systemDir.
    QString systemPath(const QString &name) const { return m_systemDir.path() + QLatin1Char('/') + name; }

    // Becomes HOME for the whole run and is deleted together with the test object.
    QTemporaryDir m_home;
    // Emptied by cleanup after each test, so system defaults and restrictions do not leak into the
    // next one.
    QTemporaryDir m_systemDir;
    // Holds files that tests open by full path. cleanup does not touch it, so tests use names of
    // their own and remove what they leave.
    QTemporaryDir m_scratch;
};

void tst_VelConfig::initTestCase()
{
    // Has to come before the first path lookup, since the test mode changes what QStandardPaths
    // answers.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode keeps the user's real files out of reach; a home of our own
    // also keeps the global settings apart from tests running alongside.
    QVERIFY(m_home.isValid());
    // HOME must be set before a configuration is opened, because the user's paths are derived from
    // it.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(m_systemDir.isValid());
    QVERIFY(m_scratch.isValid());
    // The system configuration directories, read beneath the user's files.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemDir.path()));
}

void tst_VelConfig::cleanup()
{
    // Removing a file that does not exist only returns false, so tests need not have written all
    // three.
    for (const QString &name : {VelConfig::mainConfigName(), VelConfig::globalsConfigName(),
                                QStringLiteral("otherapprc")})
        QFile::remove(userConfigDir() + QLatin1Char('/') + name);
    // The state file lives in the data location, not in the configuration location of the three
    // above.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
                  + VelConfig::stateConfigName());
    // This also deletes the directory itself. It is made again on the next line because
    // XDG_CONFIG_DIRS still points to it.
    QDir(m_systemDir.path()).removeRecursively();
    QDir().mkpath(m_systemDir.path());
}

// Each row pairs a value with a different default. The values lean towards those a text format
// loses easily: separators, blanks, zero bytes, large numbers and empty lists.
void tst_VelConfig::everyTypeRoundTripsThroughAFile_data()
{
    QTest::addColumn<RoundTrip>("roundTrip");

    // Holds characters with a meaning in INI files (quotes, semicolon, equals sign, brackets), a
    // line break, an @ at the start of a line, non-ASCII letters and a trailing blank.
    QTest::newRow("QString") << roundTrip(QStringLiteral("Grüße, \"quoted\"; =[x]\n@second line "), QString());
    // An empty string that was stored must win over the default; only an absent key may give
    // "default".
    QTest::newRow("empty QString") << roundTrip(QString(), QStringLiteral("default"));
    QTest::newRow("int") << roundTrip(-42, 7);
    // 4000000000 is larger than the greatest 32-bit int, 2147483647, so it would not survive a
    // detour through int.
    QTest::newRow("unsigned") << roundTrip(4000000000u, 1u);
    QTest::newRow("bool true") << roundTrip(true, false);
    QTest::newRow("bool false") << roundTrip(false, true);
    QTest::newRow("double") << roundTrip(-1.25e-3, 2.5);
    // The text has eight bytes; length 9 takes in the terminating zero too, so the array both
    // begins and ends with a zero byte.
    QTest::newRow("QByteArray") << roundTrip(QByteArray("\x00\x01\xff text", 9), QByteArray("x"));
    // "a,b" must come back as one item although commas separate items, and " c " must keep its
    // blanks.
    QTest::newRow("QStringList") << roundTrip(QStringList{QStringLiteral("a,b"), QStringLiteral(" c "), QStringLiteral("d")},
                                              QStringList{QStringLiteral("x")});
    // A list of one item has no separator to show that it is a list, yet it must still be read as
    // a list with exactly that item.
    QTest::newRow("QStringList of one") << roundTrip(QStringList{QStringLiteral("only")}, QStringList());
    // A stored empty list has to stay distinct from an absent key, which would give the default
    // {"x"}.
    QTest::newRow("empty QStringList") << roundTrip(QStringList(), QStringList{QStringLiteral("x")});
    QTest::newRow("QSize") << roundTrip(QSize(640, 480), QSize(1, 1));
    QTest::newRow("QPoint") << roundTrip(QPoint(-10, 20), QPoint(1, 1));
    QTest::newRow("QRect") << roundTrip(QRect(1, 2, 3, 4), QRect());
    // Checks that the type survives as well: the value must come back as a QVariant equal to one
    // holding a QSize, not as text.
    QTest::newRow("QVariant") << roundTrip(QVariant(QSize(3, 4)), QVariant(QSize(0, 0)));
    QTest::newRow("QList<int>") << roundTrip(QList<int>{3, -1, 0}, QList<int>{9});
    QTest::newRow("QList<int> of one") << roundTrip(QList<int>{5}, QList<int>());
    QTest::newRow("empty QList<int>") << roundTrip(QList<int>(), QList<int>{9});
    QTest::newRow("QList<unsigned>") << roundTrip(QList<unsigned>{1u, 4000000000u}, QList<unsigned>());
    QTest::newRow("QList<bool>") << roundTrip(QList<bool>{true, false, true}, QList<bool>());
    QTest::newRow("QList<double>") << roundTrip(QList<double>{0.5, -2.0}, QList<double>());
    // The length 2 is given because a QByteArray built from the pointer alone would stop at the
    // leading zero and be empty.
    QTest::newRow("QList<QByteArray>") << roundTrip(QList<QByteArray>{"a,b", QByteArray("\0z", 2)}, QList<QByteArray>());
    QTest::newRow("QList<QSize>") << roundTrip(QList<QSize>{QSize(1, 2), QSize(3, 4)}, QList<QSize>());
    QTest::newRow("QList<QPoint>") << roundTrip(QList<QPoint>{QPoint(1, 2)}, QList<QPoint>());
    QTest::newRow("QList<QRect>") << roundTrip(QList<QRect>{QRect(1, 2, 3, 4), QRect(0, 0, 5, 5)}, QList<QRect>());
    // The items have different types, so each one has to carry its own type through the file.
    QTest::newRow("QVariantList") << roundTrip(QVariantList{QVariant(QSize(1, 2)), QVariant(QStringLiteral("x"))},
                                               QVariantList());
    // Written out by hand because the type written is not the type read back: the result is
    // compared with a UTF-16 literal, not with a char pointer.
    QTest::newRow("const char *") << RoundTrip{[](VelConfigGroup &group) { group.writeEntry("entry", "plain text"); },
                                               [](const VelConfigGroup &group) {
                                                   return group.readEntry("entry", "other") == u"plain text"
                                                       && group.readEntry("absent", "other") == u"other";
                                               }};
}

void tst_VelConfig::everyTypeRoundTripsThroughAFile()
{
    // From here on the name means the fetched row and hides the function template roundTrip.
    QFETCH(RoundTrip, roundTrip);
    const QString written = m_scratch.filePath(QStringLiteral("written.ini"));
    const QString copy = m_scratch.filePath(QStringLiteral("copy.ini"));
    // QFile::copy refuses to overwrite an existing file, so a copy left by an earlier row that
    // failed would break this one.
    QFile::remove(written);
    QFile::remove(copy);
    {
        VelConfig config(written, VelConfig::SimpleConfig);
        VelConfigGroup group = config.group("Values");
        roundTrip.write(group);
        // Checked before the sync as well, so a failure here points to the values in memory and
        // one further down to the file format.
        QVERIFY(roundTrip.check(group));
        QVERIFY(config.sync());
    }
    // A copy under another name is parsed afresh, not answered from memory.
    QVERIFY(QFile::copy(written, copy));
    // Being const, this configuration can only be read, so the second check cannot pass on
    // something written here.
    const VelConfig reread(copy, VelConfig::SimpleConfig);
    QVERIFY(roundTrip.check(reread.group("Values")));
    QFile::remove(written);
    QFile::remove(copy);
}

// Covers text that a person typed instead of text the store wrote, read under several types. The
// type of the default passed to readEntry chooses the conversion.
void tst_VelConfig::handWrittenValuesAreUnderstood()
{
    // The macro has to be a string literal, because it is joined with the file name at compile
    // time.
    const VelConfig config(QStringLiteral(ORNEL_TEST_DATA_DIR "/config-handwritten.ini"), VelConfig::SimpleConfig);
    const VelConfigGroup group = config.group("Hand written");
    QCOMPARE(group.readEntry("Number", 0), 22);
    // The defaults here and on the next line are the opposite of the expected answers, so a word
    // that is not understood fails the test.
    QCOMPARE(group.readEntry("Yes", false), true);
    QCOMPARE(group.readEntry("Off", true), false);
    QCOMPARE(group.readEntry("Size", QSize()), QSize(640, 480));
    QCOMPARE(group.readEntry("Rect", QRect()), QRect(1, 2, 30, 40));
    QCOMPARE(group.readEntry("List", QStringList()), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(group.readEntry("Numbers", QList<int>()), (QList<int>{1, 2, 3}));
    // The entry that was read as three items above gives the joined text when a string is asked
    // for.
    QCOMPARE(group.readEntry("List", QString()), QStringLiteral("a,b,c"));
    // What does not convert gives the default.
    QCOMPARE(group.readEntry("Word", 5), 5);
    // The default is true here, so an unknown word that was silently taken for false would be
    // noticed.
    QCOMPARE(group.readEntry("Word", true), true);
    QCOMPARE(group.readEntry("Word", QSize(1, 1)), QSize(1, 1));
    // One fallback for the whole list: the items a, b and c are no numbers, and the result is {7},
    // not three zeros or an empty list.
    QCOMPARE(group.readEntry("List", QList<int>{7}), QList<int>{7});
    // "[General]" is the unnamed group; a group called General is "[%General]".
    QCOMPARE(config.group(QString()).readEntry("TopLevel", QString()), QStringLiteral("top"));
    QCOMPARE(config.group("General").readEntry("Named", QString()), QStringLiteral("named"));
    // The two groups must stay apart in this direction too: an unnamed entry must not show up in
    // the group called General.
    QVERIFY(!config.group("General").hasKey("TopLevel"));
}

// Mostly a test of the overloads: keys, values and defaults may come as UTF-16 literals, Latin-1
// strings, plain literals or string expressions, and a key written in one form is found by
// another.
void tst_VelConfig::keysAndValuesMayBeLiteralsOrBuiltStrings()
{
    VelConfig config(m_scratch.filePath(QStringLiteral("literals.ini")), VelConfig::SimpleConfig);
    VelConfigGroup group = config.group(u"Literals");
    const QString name = QStringLiteral("name");
    group.writeEntry(u"utf16", u"value");
    // The % operator gives a QStringBuilder expression, not a QString, so this line compiles only
    // if both the key and the value accept one.
    group.writeEntry(QStringLiteral("built ") % name, name % QLatin1String(" built"));
    group.writeEntry(QLatin1String("latin1"), QByteArray("bytes"));
    QCOMPARE(group.readEntry("utf16", QString()), QStringLiteral("value"));
    QCOMPARE(group.readEntry(u"built name", u"x"), QStringLiteral("name built"));
    // The key is absent, so the built default comes back: "de" joined with "name" gives "dename".
    QCOMPARE(group.readEntry("missing", QStringLiteral("de") % name), QStringLiteral("dename"));
    QCOMPARE(group.readEntry("latin1", QByteArray()), QByteArray("bytes"));
    // Drops the pending entries, so that the destructor has nothing to write and no file is left
    // in the scratch folder.
    config.markAsClean();
}

// Builds MainWindow with a toolbar group and another group inside that, then checks that each
// level lists only its own keys and direct children.
void tst_VelConfig::nestedGroupsKeepTheirOwnEntries()
{
    const QString path = m_scratch.filePath(QStringLiteral("nested.ini"));
    {
        VelConfig config(path, VelConfig::SimpleConfig);
        VelConfigGroup window = config.group("MainWindow");
        window.writeEntry("State", "s");
        VelConfigGroup toolbar = window.group("Toolbar mainToolBar");
        toolbar.writeEntry("IconSize", 22);
        toolbar.group("Deeper").writeEntry("Key", 1);
        // OnlyChildren gets no entry of its own, only a subgroup with one, for the checks on empty
        // parents below.
        config.group("OnlyChildren").group("Child").writeEntry("Key", 2);
        QVERIFY(config.sync());
    }
    // Under the new name the file has to be parsed again, as with the copy in the round trip test.
    QFile::rename(path, path + QLatin1String("2"));
    const VelConfig config(path + QLatin1String("2"), VelConfig::SimpleConfig);
    // Only top-level groups are listed, in sorted order; the nested toolbar group must not appear
    // here.
    QCOMPARE(config.groupList(), (QStringList{QStringLiteral("MainWindow"), QStringLiteral("OnlyChildren")}));
    const VelConfigGroup window = config.group("MainWindow");
    QCOMPARE(window.keyList(), QStringList{QStringLiteral("State")});
    // Deeper is missing on purpose, because groupList goes down one level only.
    QCOMPARE(window.groupList(), QStringList{QStringLiteral("Toolbar mainToolBar")});
    const VelConfigGroup toolbar = window.group("Toolbar mainToolBar");
    QCOMPARE(toolbar.name(), QStringLiteral("Toolbar mainToolBar"));
    QCOMPARE(toolbar.keyList(), QStringList{QStringLiteral("IconSize")});
    QCOMPARE(toolbar.readEntry("IconSize", 0), 22);
    QCOMPARE(toolbar.groupList(), QStringList{QStringLiteral("Deeper")});
    QVERIFY(!window.hasKey("IconSize"));
    // parent() leads back to the enclosing group with its real entries, not just to a group that
    // carries its name.
    QCOMPARE(toolbar.parent().name(), QStringLiteral("MainWindow"));
    QCOMPARE(toolbar.parent().keyList(), QStringList{QStringLiteral("State")});
    // A top-level group of the same name is another group.
    QVERIFY(!config.group("Toolbar mainToolBar").exists());
    // A group with only subgroups exists and is listed, but has no keys.
    QVERIFY(config.group("OnlyChildren").exists());
    QVERIFY(config.group("OnlyChildren").keyList().isEmpty());
    QVERIFY(!config.group("Nothing").exists());
    QFile::remove(path + QLatin1String("2"));
}

// Uses each awkward string as group name, key and value at once, so an escaping rule that misses
// one of the three places shows up.
void tst_VelConfig::namesMayHoldAnyCharacters()
{
    // "100%2F" and "%00" look like escapes already: %2F is the percent code of a slash. A percent
    // sign in a name must itself be escaped, or these would come back changed.
    const QStringList names{QStringLiteral("with space"), QStringLiteral("a/b"), QStringLiteral("back\\slash"),
                            QStringLiteral("100%2F"), QStringLiteral("[brackets]=;#"), QStringLiteral("Ünïcödé"),
                            QStringLiteral("General"), QStringLiteral("%00")};
    const QString path = m_scratch.filePath(QStringLiteral("names.ini"));
    {
        VelConfig config(path, VelConfig::SimpleConfig);
        for (const QString &name : names)
            config.group(name).writeEntry(name, name);
        // Key b in group a and the group called "a/b" would share one path if the slash in names
        // were not escaped.
        config.group("a").writeEntry("b", "not the group a/b");
        QVERIFY(config.sync());
    }
    QFile::rename(path, path + QLatin1String("2"));
    const VelConfig config(path + QLatin1String("2"), VelConfig::SimpleConfig);
    // The eight names plus "a" make nine groups. They are sorted because groupList answers in
    // sorted order.
    QStringList expectedGroups = names;
    expectedGroups.append(QStringLiteral("a"));
    expectedGroups.sort();
    QCOMPARE(config.groupList(), expectedGroups);
    for (const QString &name : names) {
        const VelConfigGroup group = config.group(name);
        QCOMPARE(group.keyList(), QStringList{name});
        QCOMPARE(group.readEntry(name, QString()), name);
    }
    // The group "a/b" exists, but it must not be mistaken for a subgroup b of a.
    QVERIFY(config.group("a").groupList().isEmpty());
    QCOMPARE(config.group("a").readEntry("b", QString()), QStringLiteral("not the group a/b"));
    QFile::remove(path + QLatin1String("2"));
}

// A key and a subgroup may have the same name. Deletes one of the two in both directions and
// checks that the other stays.
void tst_VelConfig::deletingAGroupOrKeyLeavesTheSameNamedOther()
{
    const QString path = m_scratch.filePath(QStringLiteral("same-names.ini"));
    {
        VelConfig config(path, VelConfig::SimpleConfig);
        VelConfigGroup parent = config.group("Parent");
        // Child is both a key of Parent and, two lines down, a group inside it.
        parent.writeEntry("Child", "key");
        parent.writeEntry("Other", "key");
        parent.group("Child").writeEntry("Inner", "group");
        parent.group("Child").group("Grandchild").writeEntry("Inner", "group");
        parent.group("Sibling").writeEntry("Inner", "group");
        QVERIFY(config.sync());
    }
    {
        // Opened anew, so the deletions act on entries that come from the file, not on writes that
        // are still pending.
        VelConfig config(path, VelConfig::SimpleConfig);
        VelConfigGroup parent = config.group("Parent");
        // Has to take Grandchild along but leave the key called Child in Parent.
        parent.group("Child").deleteGroup();
        parent.deleteEntry("Other");
        QVERIFY(config.sync());
    }
    QFile::rename(path, path + QLatin1String("2"));
    {
        VelConfig config(path + QLatin1String("2"), VelConfig::SimpleConfig);
        VelConfigGroup parent = config.group("Parent");
        QCOMPARE(parent.keyList(), QStringList{QStringLiteral("Child")});
        QCOMPARE(parent.groupList(), QStringList{QStringLiteral("Sibling")});
        // Sets up the opposite case: Sibling is now a group in Parent and also a key inside that
        // group.
        parent.group("Sibling").writeEntry("Sibling", "key");
        QVERIFY(config.sync());
        // Parent has no key of this name, only a group, so the group and its two entries must
        // remain.
        parent.deleteEntry("Sibling");
        QVERIFY(config.sync());
    }
    // A third name, since the file under the second one has already been read and written here.
    QFile::rename(path + QLatin1String("2"), path + QLatin1String("3"));
    const VelConfig config(path + QLatin1String("3"), VelConfig::SimpleConfig);
    QCOMPARE(config.group("Parent").groupList(), QStringList{QStringLiteral("Sibling")});
    QCOMPARE(config.group("Parent").group("Sibling").keyList(), (QStringList{QStringLiteral("Inner"), QStringLiteral("Sibling")}));
    QFile::remove(path + QLatin1String("3"));
}

void tst_VelConfig::deleteEntryRemovesItFromTheFile()
{
    {
        VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
        VelConfigGroup group(config, "Shortcuts");
        group.writeEntry("file_open", "Ctrl+O");
        group.writeEntry("file_save", "Ctrl+S");
        // The entries have to reach the file first; otherwise the deletion would only cancel a
        // write that had not happened yet.
        QVERIFY(config->sync());
        group.deleteEntry("file_open");
        QVERIFY(!group.hasKey("file_open"));
        // A deletion is a pending change like any other and needs a sync to reach the file.
        QVERIFY(config->isDirty());
        QVERIFY(config->sync());
        // Deleting what is not there changes nothing.
        group.deleteEntry("file_open");
        QVERIFY(!config->isDirty());
    }
    // The group and the shared handle are gone by now, so this reads what the file holds.
    const VelConfig config(VelConfig::mainConfigName(), VelConfig::SimpleConfig);
    QCOMPARE(config.group("Shortcuts").keyList(), QStringList{QStringLiteral("file_save")});
}

void tst_VelConfig::moveValuesToMovesOnlyPresentEntries()
{
    VelSharedConfig::Ptr main = VelSharedConfig::openConfig();
    VelSharedConfig::Ptr state = VelSharedConfig::openStateConfig();
    VelConfigGroup from(main, "MainWindow");
    VelConfigGroup to(state, "MainWindow");
    from.writeEntry("State", QByteArray("base64"));
    from.writeEntry("Stays", 1);
    // Exists only in the target. Since the source has no such key, moving it must neither
    // overwrite nor remove this value.
    to.writeEntry("Absent", "kept");
    from.moveValuesTo({QStringLiteral("State"), QStringLiteral("Absent")}, to);
    QVERIFY(!from.hasKey("State"));
    QCOMPARE(from.readEntry("Stays", 0), 1);
    QCOMPARE(to.readEntry("State", QByteArray()), QByteArray("base64"));
    QCOMPARE(to.readEntry("Absent", QString()), QStringLiteral("kept"));
    // A move changes two files: the entry leaves one and arrives in the other, so both need a
    // sync.
    QVERIFY(main->sync());
    QVERIFY(state->sync());
    // The groups keep their configurations alive too, so the pointers and the groups all have to
    // be let go before the files are opened again.
    main.reset();
    state.reset();
    from = VelConfigGroup();
    to = VelConfigGroup();

    const VelConfig mainAgain(VelConfig::mainConfigName(), VelConfig::SimpleConfig);
    QCOMPARE(mainAgain.group("MainWindow").keyList(), QStringList{QStringLiteral("Stays")});
    // The location must be named here, because a plain name is otherwise looked up among the
    // configuration files.
    const VelConfig stateAgain(VelConfig::stateConfigName(), VelConfig::SimpleConfig, QStandardPaths::GenericDataLocation);
    QCOMPARE(stateAgain.group("MainWindow").readEntry("State", QByteArray()), QByteArray("base64"));
}

// An entry written with empty flags can be read from this object but does not reach the file, even
// if it covers an entry that does.
void tst_VelConfig::writesWithoutPersistentStayInMemory()
{
    {
        VelConfig config;
        VelConfigGroup group = config.group("Session");
        group.writeEntry("Stored", 1);
        group.writeEntry("Transient", 2, VelConfigBase::WriteConfigFlags());
        // Covers the 1 in memory only: this object now reads 3, while the file receives the 1 that
        // was written with the default flags.
        group.writeEntry("Stored", 3, VelConfigBase::WriteConfigFlags());
        QCOMPARE(group.readEntry("Transient", 0), 2);
        QCOMPARE(group.readEntry("Stored", 0), 3);
        QCOMPARE(group.keyList(), (QStringList{QStringLiteral("Stored"), QStringLiteral("Transient")}));
    }
    const VelConfig config;
    // Transient is gone altogether, and Stored is back at 1.
    QCOMPARE(config.group("Session").keyList(), QStringList{QStringLiteral("Stored")});
    QCOMPARE(config.group("Session").readEntry("Stored", 0), 1);
}

void tst_VelConfig::globalWriteLandsInGlobalFileAndOtherApplicationsSeeIt()
{
    {
        VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
        VelConfigGroup group(config, "Toolbar style");
        // Both flags are needed: Persistent sends the entry to a file and Global picks the shared
        // one over the application's own.
        group.writeEntry("ToolButtonStyle", "TextUnderIcon", VelConfigBase::Persistent | VelConfigBase::Global);
        QCOMPARE(group.readEntry("ToolButtonStyle", QString()), QStringLiteral("TextUnderIcon"));
        QVERIFY(config->sync());
    }
    // SimpleConfig reads this one file and nothing beneath it, so it shows which file really
    // received the entry.
    const VelConfig own(VelConfig::mainConfigName(), VelConfig::SimpleConfig);
    QVERIFY(!own.hasGroup("Toolbar style"));
    const VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
    QCOMPARE(globals.group("Toolbar style").readEntry("ToolButtonStyle", QString()), QStringLiteral("TextUnderIcon"));

    const VelConfig other(QStringLiteral("otherapprc"));
    QCOMPARE(other.group("Toolbar style").readEntry("ToolButtonStyle", QString()), QStringLiteral("TextUnderIcon"));
    // To another application, the global value counts as a default beneath its own settings.
    QVERIFY(other.group("Toolbar style").hasDefault("ToolButtonStyle"));
    const VelConfig withoutGlobals(QStringLiteral("otherapprc"), VelConfig::NoGlobals);
    QVERIFY(!withoutGlobals.group("Toolbar style").hasKey("ToolButtonStyle"));

    // An application's own value wins over the global one; deleting with the
    // Global flag takes the global one away.
    {
        VelConfig config(QStringLiteral("otherapprc"));
        VelConfigGroup group = config.group("Toolbar style");
        group.writeEntry("ToolButtonStyle", "IconOnly");
        QCOMPARE(group.readEntry("ToolButtonStyle", QString()), QStringLiteral("IconOnly"));
        // Only the global entry goes. The application's own IconOnly remains and is still what
        // readEntry returns.
        group.deleteEntry("ToolButtonStyle", VelConfigBase::Persistent | VelConfigBase::Global);
        QCOMPARE(group.readEntry("ToolButtonStyle", QString()), QStringLiteral("IconOnly"));
        // With the global value already gone, nothing shows through when the own value is deleted,
        // so the key disappears.
        group.deleteEntry("ToolButtonStyle");
        QVERIFY(!group.hasKey("ToolButtonStyle"));
    }
    const VelConfig globalsAfter(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
    QVERIFY(!globalsAfter.group("Toolbar style").hasKey("ToolButtonStyle"));
}

void tst_VelConfig::systemDefaultShowsThroughAndRevertBringsItBack()
{
    // Both system files must exist before the configuration below is opened, as they supply its
    // defaults.
    writeFile(systemPath(VelConfig::mainConfigName()), "[Toolbar mainToolBar]\nIconSize=22\n");
    writeFile(systemPath(VelConfig::globalsConfigName()), "[Toolbar style]\nToolButtonStyle=TextOnly\n");
    {
        VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
        VelConfigGroup group(config, "Toolbar mainToolBar");
        QCOMPARE(group.readEntry("IconSize", 0), 22);
        QVERIFY(group.hasKey("IconSize"));
        QVERIFY(group.hasDefault("IconSize"));
        // The default for ToolButtonStyle belongs to another group, and hasDefault looks only at
        // its own.
        QVERIFY(!group.hasDefault("ToolButtonStyle"));
        QCOMPARE(VelConfigGroup(config, "Toolbar style").readEntry("ToolButtonStyle", QString()), QStringLiteral("TextOnly"));

        // The user's 32 now covers the system's 22. The default stays beneath, as hasDefault
        // confirms after the file is reopened.
        group.writeEntry("IconSize", 32);
        QCOMPARE(group.readEntry("IconSize", 0), 32);
        QVERIFY(config->sync());
    }
    {
        VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
        VelConfigGroup group(config, "Toolbar mainToolBar");
        QCOMPARE(group.readEntry("IconSize", 0), 32);
        QVERIFY(group.hasDefault("IconSize"));
        // A revert reaches the file even with empty flags: the user's entry is gone from it once
        // the last handle is released.
        group.revertToDefault("IconSize", VelConfigBase::WriteConfigFlags());
        QCOMPARE(group.readEntry("IconSize", 0), 22);
    }
    // The user's file holds nothing any more, the system file is untouched.
    const VelConfig own(VelConfig::mainConfigName(), VelConfig::SimpleConfig);
    QVERIFY(!own.group("Toolbar mainToolBar").hasKey("IconSize"));
    // A full path is accepted as the name, which lets the system file be opened directly.
    const VelConfig system(systemPath(VelConfig::mainConfigName()), VelConfig::SimpleConfig);
    QCOMPARE(system.group("Toolbar mainToolBar").readEntry("IconSize", 0), 22);
    // Without cascading the system file is not read.
    const VelConfig noCascade(VelConfig::mainConfigName(), VelConfig::NoCascade);
    QVERIFY(!noCascade.group("Toolbar mainToolBar").hasKey("IconSize"));
}

void tst_VelConfig::sharedConfigIsOnePerFileAndWritesWhenLastHandleGoes()
{
    VelSharedConfig::Ptr first = VelSharedConfig::openConfig();
    // Compares the pointers, not the contents: opening the same file twice must give the very same
    // object.
    QCOMPARE(VelSharedConfig::openConfig().data(), first.data());
    QCOMPARE(VelSharedConfig::openConfig(VelConfig::mainConfigName()).data(), first.data());
    QVERIFY(VelSharedConfig::openConfig(QStringLiteral("otherapprc")).data() != first.data());
    QCOMPARE(first->name(), VelConfig::mainConfigName());
    QCOMPARE(first->filePath(), userConfigDir() + QLatin1Char('/') + VelConfig::mainConfigName());

    // The group holds a handle of its own, so the configuration outlives the reset on the next
    // line.
    VelConfigGroup group = first->group("Kept alive");
    first.reset();
    QVERIFY(group.isValid());
    group.writeEntry("Key", "value");
    // With a second handle in copy, clearing group must not write yet; the check that no file
    // exists proves it.
    VelConfigGroup copy = group;
    group = VelConfigGroup();
    QVERIFY(!group.isValid());
    QVERIFY(!QFile::exists(userConfigDir() + QLatin1Char('/') + VelConfig::mainConfigName()));
    // Releases the last handle. This is the moment when the pending entry is written, without a
    // call to sync.
    copy = VelConfigGroup();

    const VelConfig again(VelConfig::mainConfigName(), VelConfig::SimpleConfig);
    QCOMPARE(again.group("Kept alive").readEntry("Key", QString()), QStringLiteral("value"));
}

void tst_VelConfig::stateConfigIsASeparateFile()
{
    VelSharedConfig::Ptr state = VelSharedConfig::openStateConfig();
    QVERIFY(state.data() != VelSharedConfig::openConfig().data());
    QCOMPARE(state->name(), QCoreApplication::applicationName() + QLatin1String("staterc"));
    state->group("MainWindow").writeEntry("RestorePositionForNextInstance", false);
    QVERIFY(state->sync());
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
                          + VelConfig::stateConfigName()));
    // Opens the main configuration only now, after the state was written, to show that the entry
    // did not end up there.
    QVERIFY(!VelSharedConfig::openConfig()->hasGroup("MainWindow"));
}

void tst_VelConfig::configWritesItsFileOnDestruction()
{
    const QString path = m_scratch.filePath(QStringLiteral("chosen-by-user.shortcuts"));
    {
        // A full path is used as it stands, outside the user's configuration folder, and name()
        // returns it unchanged.
        VelConfig config(path);
        QCOMPARE(config.name(), path);
        // Nothing calls sync here; the end of the scope has to write the entry. The value holds a
        // semicolon and a blank that must survive.
        config.group("Shortcuts").writeEntry("edit_copy", "Ctrl+C; Ctrl+Ins");
    }
    const VelConfig config(path);
    QCOMPARE(config.group("Shortcuts").readEntry("edit_copy", QString()), QStringLiteral("Ctrl+C; Ctrl+Ins"));
    QFile::remove(path);
}

// Two configurations hold the same file open, and the later sync must add its change to the file,
// not replace it with what it read at the start.
void tst_VelConfig::syncKeepsChangesOthersMadeToTheFile()
{
    const QString path = m_scratch.filePath(QStringLiteral("two-writers.ini"));
    {
        VelConfig seed(path, VelConfig::SimpleConfig);
        seed.group("G").writeEntry("Gone", 1);
    }
    VelConfig one(path, VelConfig::SimpleConfig);
    // Both exist before either one saves, so neither has been told about the other's changes.
    VelConfig two(path, VelConfig::SimpleConfig);
    one.group("G").writeEntry("One", 1);
    one.group("G").deleteEntry("Gone");
    two.group("G").writeEntry("Two", 2);
    QVERIFY(one.sync());
    // Writing an old snapshot here would bring Gone back and lose One. Only the change Two=2 may
    // be applied to what one has just stored.
    QVERIFY(two.sync());
    QCOMPARE(two.group("G").keyList(), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    QFile::remove(path);
}

// Users may link the settings file to one kept elsewhere. Saving must update the target and leave
// the link in place.
void tst_VelConfig::writingThroughALinkKeepsTheLink()
{
    const QString target = m_scratch.filePath(QStringLiteral("dotfiles-rc"));
    const QString link = userConfigDir() + QLatin1Char('/') + VelConfig::mainConfigName();
    writeFile(target, "[Old]\nKey=1\n");
    QVERIFY(QFile::link(target, link));
    {
        VelConfig config;
        QCOMPARE(config.group("Old").readEntry("Key", 0), 1);
        config.group("New").writeEntry("Key", 2);
    }
    // A save that renames a new file over the link would turn it into a regular file and leave the
    // target outdated.
    QVERIFY(QFileInfo(link).isSymLink());
    const VelConfig config(target, VelConfig::SimpleConfig);
    // Old was in the target before and New was added through the link, so both must be found
    // there.
    QCOMPARE(config.groupList(), (QStringList{QStringLiteral("New"), QStringLiteral("Old")}));
    QFile::remove(link);
    QFile::remove(target);
}

// A group may outlive its configuration. It must notice this and turn harmless: reads give the
// default, writes give a warning.
void tst_VelConfig::groupOfDestroyedConfigIsInvalid()
{
    VelConfigGroup group;
    QVERIFY(!group.isValid());
    {
        VelConfig config(m_scratch.filePath(QStringLiteral("short-lived.ini")), VelConfig::SimpleConfig);
        group = config.group("G");
        QVERIFY(group.isValid());
        // While both exist, the group points to this very object, which makes the check after the
        // scope meaningful.
        QCOMPARE(group.config(), &config);
    }
    QVERIFY(!group.isValid());
    QCOMPARE(group.readEntry("Key", 5), 5);
    // Besides hiding the warning, this makes the test fail if the warning does not come, so it
    // must stand before the write.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("writeEntry on an invalid configuration group")));
    group.writeEntry("Key", 1);
    QFile::remove(m_scratch.filePath(QStringLiteral("short-lived.ini")));
}

void tst_VelConfig::restrictionsForbidOnlyWhatTheySay()
{
    // Without any restriction entry, both questions are answered with yes.
    QVERIFY(VelAuthorized::authorizeAction("options_show_toolbar"));
    QVERIFY(VelAuthorized::authorize("movable_toolbars"));

    // Each group has its own question: Action Restrictions answers authorizeAction, and
    // Restrictions answers authorize.
    writeFile(systemPath(VelConfig::globalsConfigName()),
              "[Action Restrictions]\noptions_show_toolbar=false\nhelp_contents=true\n"
              "[Restrictions]\nmovable_toolbars=false\n");
    {
        // The user's global settings cannot lift what the system forbids.
        VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
        globals.group("Action Restrictions").writeEntry("options_show_toolbar", true);
        // The user may add a restriction even though the line above cannot lift one, so file_quit
        // is refused below.
        globals.group("Action Restrictions").writeEntry("file_quit", false);
    }
    QVERIFY(!VelAuthorized::authorizeAction("options_show_toolbar"));
    QVERIFY(!VelAuthorized::authorizeAction(QStringLiteral("file_quit")));
    // Actions listed as true and actions not listed at all, such as file_open, are both allowed.
    QVERIFY(VelAuthorized::authorizeAction("help_contents"));
    QVERIFY(VelAuthorized::authorizeAction("file_open"));
    QVERIFY(!VelAuthorized::authorize("movable_toolbars"));
    // The same name is forbidden as an action but allowed here, because the two groups are not
    // mixed.
    QVERIFY(VelAuthorized::authorize("options_show_toolbar"));

    // With both files gone, the answers must change back within the same process, so earlier
    // answers may not be kept for good.
    QFile::remove(systemPath(VelConfig::globalsConfigName()));
    QFile::remove(userConfigDir() + QLatin1Char('/') + VelConfig::globalsConfigName());
    QVERIFY(VelAuthorized::authorizeAction("options_show_toolbar"));
    QVERIFY(VelAuthorized::authorize("movable_toolbars"));
}

// Creates the application object, whose name goes into the configuration file names, and runs the
// private slots in the order of their declaration.
QTEST_MAIN(tst_VelConfig)

#include "tst_velconfig.moc"
