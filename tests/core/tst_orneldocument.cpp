/*
 * Exercises, through Qt Test, how XML interface documents are read, saved, picked by version and
 * merged with the copy in the user's data folder. Most cases plant an "installed" file in a
 * temporary folder and a "local" one in the writable data folder, call OrnelClient, OrnelFactory
 * or HalvoPrivate, then compare both the returned text and the files left on disk. Test mode has
 * to be switched on before a path in the data folder is worked out, which initTestCase does;
 * cleanup then empties the local folder after a test so that no copy or backup leaks into the next
 * one.
 */
#include "filesizelimit.h"
#include "ornelclient.h"
#include "orneldocument_p.h"
#include "ornelfactory.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Passed as the component name to the code under test and also used by writableDir, so both sides
// agree on the folder of the local copy.
const QString s_component = QStringLiteral("orneldocumenttest");

// Worked out afresh on each call because the location depends on QStandardPaths test mode. Called
// before that mode is on, it would name the real data folder, which cleanup deletes recursively.
QString writableDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/ornel5/")
        + s_component;
}

// Creates the parent folders first, since QFile does not. Opening for writing truncates, so a
// second call with the same path replaces the earlier content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A missing file and an empty one both give an empty array, so a comparison with non-empty content
// also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes straight to QDomDocument instead of HalvoPrivate::parseDocument, so the checks on result
// trees do not lean on the parser being tested.
QDomDocument parse(const QString &text)
{
    QDomDocument doc;
    doc.setContent(text);
    return doc;
}

// The tag match is case-sensitive, so "action" entries are not counted when "Action" is asked for.
// An element without a name adds an empty string, which makes a stray nameless entry show up in
// the comparison.
QStringList childNames(const QDomElement &parent, const QString &tag)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        names.append(e.attribute(QStringLiteral("name")));
    }
    return names;
}

// Keeps document order and the spelling of the tags. An element without a name ends in a bare
// colon, as in "MenuBar:".
QStringList childTags(const QDomElement &parent)
{
    QStringList tags;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        tags.append(e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("name")));
    }
    return tags;
}

// The newer side of the merge tests. Toolbar "A" and action "mine" also occur in the users' copies
// and so collide, while "mainToolBar" and "keep" must come through untouched. Some tests compare
// this text byte for byte, so its whitespace matters too.
const QByteArray s_installedV5 = R"(<!DOCTYPE gui SYSTEM "brelgui.dtd">
<gui name="app" version="5">
 <MenuBar>
  <Menu name="file"><text>&amp;File</text><Action name="new_action"/></Menu>
 </MenuBar>
 <ToolBar name="A"><text>Installed A</text><Action name="installed"/></ToolBar>
 <ToolBar name="mainToolBar"><text>Main</text></ToolBar>
 <ActionProperties>
  <Action name="keep" shortcut="Ctrl+K"/>
  <Action name="mine" shortcut="Ctrl+I"/>
 </ActionProperties>
</gui>
)";
}

class tst_OrnelDocument : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is not emptied between tests; installedFile simply
    // overwrites files of the same name. It lies outside the user's data folder, which decides
    // whether an old copy may be migrated.
    QTemporaryDir m_installed;

    QString installedFile(const QByteArray &content, const QString &name = QStringLiteral("appui.rc"))
    {
        const QString path = m_installed.path() + QLatin1Char('/') + name;
        writeFile(path, content);
        return path;
    }
    // Shares its default file name with installedFile, so the two helpers produce two copies of
    // one document in different folders.
    QString localFile(const QByteArray &content, const QString &name = QStringLiteral("appui.rc"))
    {
        const QString path = writableDir() + QLatin1Char('/') + name;
        writeFile(path, content);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the writableDir call below, or the recursive removal would hit the
        // real data folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_installed.isValid());
        // Clears what an earlier run may have left behind if it ended before its cleanup.
        QDir(writableDir()).removeRecursively();
    }
    // Qt Test calls this after each test function and each data row, also after a failure. The
    // ".backup" and ".corrupt" files go with the folder; tests that list the folder or expect a
    // fresh backup depend on that.
    void cleanup()
    {
        QDir(writableDir()).removeRecursively();
    }

    // Versions ---------------------------------------------------------------

    void versionIsFoundInTheRawText_data()
    {
        // The expected value is the digits as text, and an empty string means that no version was
        // found. Only double-quoted values made of digits count.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("plain") << R"(<gui name="x" version="24">)" << "24";
        QTest::newRow("with prolog") << "<?xml version=\"1.0\"?>\n<!DOCTYPE gui>\n<gui version=\"3\"/>" << "3";
        QTest::newRow("upper case") << R"(<GUI VERSION="5">)" << "5";
        QTest::newRow("spaces round =") << "<gui version \t=  \"12\">" << "12";
        QTest::newRow("single quotes") << "<gui version='7'>" << "";
        QTest::newRow("no quotes") << "<gui version=7>" << "";
        // The value "x1" is not a number, so the search moves on and takes the 9 from the nested
        // element, although that one is not the root.
        QTest::newRow("later match") << R"(<gui version="x1"><a version="9"/></gui>)" << "9";
        QTest::newRow("empty value") << R"(<gui version=""/>)" << "";
        QTest::newRow("no gui") << R"(<root version="4"/>)" << "";
        QTest::newRow("no tag") << "version=\"4\"" << "";
        QTest::newRow("no equals") << R"(<gui version "4">)" << "";
        // The digits are there but the closing quote is not, so 44 is not accepted as a version.
        QTest::newRow("unterminated") << "<gui version=\"44" << "";
    }
    void versionIsFoundInTheRawText()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QCOMPARE(OrnelClient::findVersionNumber(text), version);
    }

    // Reading and writing -----------------------------------------------------

    void readingFindsDataFilesResourcesAndAbsolutePaths()
    {
        // One file is reached in two ways: by its bare name plus the component, then by its
        // absolute path without one. The resource path after that needs no component either.
        const QString local = localFile("<gui name=\"local\"/>");
        QCOMPARE(OrnelFactory::readConfigFile(QStringLiteral("appui.rc"), s_component), QStringLiteral("<gui name=\"local\"/>"));
        QCOMPARE(OrnelFactory::readConfigFile(local), QStringLiteral("<gui name=\"local\"/>"));
        QVERIFY(OrnelFactory::readConfigFile(QStringLiteral(":/ornel5/ui_standards.rc"))
                    .contains(QLatin1String("standard_containers")));
    }

    void readingAMissingFileGivesEmptyText()
    {
        // ignoreMessage must be registered before the call that logs. It also acts as a check,
        // because Qt Test fails the test if the message does not arrive.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^No such XML file \"nowhere.rc\"")));
        QVERIFY(OrnelFactory::readConfigFile(QStringLiteral("nowhere.rc"), s_component).isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^No such XML file")));
        QVERIFY(OrnelFactory::readConfigFile(QString(), s_component).isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^No such XML file")));
        // The path exists here, so a mere existence check would not be enough to give the expected
        // message and empty text.
        QVERIFY(OrnelFactory::readConfigFile(m_installed.path()).isEmpty()); // a directory
    }

    void readingDecodesUtf8WhateverTheDeclaration()
    {
        // The bytes C3 A4 are U+00E4 in UTF-8. Had the declared ISO-8859-1 been followed, they
        // would have become the two characters U+00C3 and U+00A4, and the check below would fail.
        const QString path = installedFile("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gui><text>\xc3\xa4</text></gui>",
                                           QStringLiteral("latin.rc"));
        QVERIFY(OrnelFactory::readConfigFile(path).contains(QChar(0xe4)));
    }

    void savingWritesTheLocalCopyWithOneSpaceIndentation()
    {
        const QDomDocument doc = parse(QStringLiteral("<gui name=\"saved\"><MenuBar><Menu name=\"m\"/></MenuBar></gui>"));
        QVERIFY(OrnelFactory::saveConfigFile(doc, QStringLiteral("saved.rc"), s_component));
        const QByteArray written = readFile(writableDir() + QLatin1String("/saved.rc"));
        // MenuBar sits one level below the root and gets one space, Menu two levels and gets two.
        // The written text is printed if the check fails.
        QVERIFY2(written.contains("\n <MenuBar>\n  <Menu name=\"m\"/>"), written.constData());
        QCOMPARE(OrnelFactory::readConfigFile(QStringLiteral("saved.rc"), s_component), QString::fromUtf8(written));
    }

    void savingToAnUnwritablePlaceFails()
    {
        // A regular file stands where a folder would be needed, so creating "sub" beneath it fails
        // whatever the user's permissions are.
        const QString blocker = installedFile("not a directory", QStringLiteral("blocker"));
        const QString target = blocker + QLatin1String("/sub/x.rc");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        QVERIFY(!OrnelFactory::saveConfigFile(parse(QStringLiteral("<gui/>")), target));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        // Qt resources are read-only, so this save fails for a different reason but must report it
        // with the same message.
        QVERIFY(!OrnelFactory::saveConfigFile(parse(QStringLiteral("<gui/>")), QStringLiteral(":/ornel5/x.rc")));
    }

    void aFailedSaveKeepsTheOldFile()
    {
        const QByteArray old = "<gui name=\"old\" version=\"1\"/>\n";
        const QString path = localFile(old, QStringLiteral("kept.rc"));
        QDomDocument big = parse(QStringLiteral("<gui name=\"new\"/>"));
        // Each entry takes at least 25 bytes, so the document exceeds 100,000 bytes and cannot fit
        // under the 4096-byte limit set below.
        for (int i = 0; i < 5000; ++i) {
            QDomElement e = big.createElement(QStringLiteral("Action"));
            e.setAttribute(QStringLiteral("name"), QStringLiteral("action_%1").arg(i));
            big.documentElement().appendChild(e);
        }
        bool saved = true;
        {
            // The inner block ends the lifetime of the limit before the checks run; the result is
            // carried out in a variable declared outside it.
            FileSizeLimit limit(4096);
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
            saved = OrnelFactory::saveConfigFile(big, QStringLiteral("kept.rc"), s_component);
        }
        QVERIFY(!saved);
        QCOMPARE(readFile(path), old);
        // No partly written second file may stay beside the old one.
        QCOMPARE(QDir(writableDir()).entryList(QDir::Files), QStringList{QStringLiteral("kept.rc")});
    }

    void standardsDocumentComesFromTheResourcesInTestMode()
    {
        QCOMPARE(OrnelClient::standardsXmlFileLocation(), QStringLiteral(":/ornel5/ui_standards.rc"));
    }

    // Choosing among copies ----------------------------------------------------

    void aSingleFileIsTakenAsItIs()
    {
        const QString path = installedFile("<gui version=\"2\"/>");
        QString text;
        // With one candidate there is nothing to compare, and its text comes back unaltered.
        QCOMPARE(OrnelClient::findMostRecentXMLFile({path}, text), path);
        QCOMPARE(text, QStringLiteral("<gui version=\"2\"/>"));
    }

    void equalVersionsKeepTheUsersCopy()
    {
        const QByteArray localText = "<gui version=\"5\"><ActionProperties><Action name=\"a\" shortcut=\"Ctrl+A\"/></ActionProperties></gui>";
        const QString local = localFile(localText);
        const QString installed = installedFile(s_installedV5);
        QString text;
        // Version 5 is not newer than 5, so the local copy is chosen without a merge: its text
        // comes back byte for byte and its file is not rewritten.
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), local);
        QCOMPARE(text.toUtf8(), localText);
        QCOMPARE(readFile(local), localText);
    }

    void withoutVersionsTheFirstFileWins()
    {
        const QString first = installedFile("<gui/>", QStringLiteral("first.rc"));
        // A version in single quotes does not count, as the version tests show. Both files
        // therefore have none, and their order in the list decides, not the 9.
        const QString second = installedFile("<gui version='9'/>", QStringLiteral("second.rc"));
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({first, second}, text), first);
        QCOMPARE(text, QStringLiteral("<gui/>"));
    }

    void anOlderFileOutsideTheUsersDataIsNotMigrated()
    {
        // Version 1 against 5 with a toolbar of its own would be a case for merging in the user's
        // folder. This file lies in the temporary folder, so the newer text is returned as it is
        // and the old file is neither changed nor moved.
        const QString old = installedFile("<gui version=\"1\"><ToolBar name=\"A\"/></gui>", QStringLiteral("old.rc"));
        const QString installed = installedFile(s_installedV5);
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({old, installed}, text), installed);
        QCOMPARE(text.toUtf8(), s_installedV5);
        QCOMPARE(readFile(old), QByteArray("<gui version=\"1\"><ToolBar name=\"A\"/></gui>"));
    }

    void anOutdatedCopyKeepsTheUsersShortcuts()
    {
        // Version 3 loses to 5, so its action entries are merged into the installed text. "mine"
        // exists there and takes over Ctrl+M and the icon text; the lower-case entry of the same
        // name adds its priority to that element. "zed" is new and goes to the end, and the entry
        // without a name is dropped, which gives keep, mine, zed.
        const QString local = localFile(R"(<gui name="app" version="3">
 <ActionProperties scheme="Default">
  <Action name="mine" shortcut="Ctrl+M" iconText="Mine"/>
  <Action name="zed" shortcut="Ctrl+Z"/>
  <action name="mine" priority="0"/>
  <Action shortcut="Ctrl+N"/>
 </ActionProperties>
</gui>)");
        const QString installed = installedFile(s_installedV5);
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), local);
        QCOMPARE(OrnelClient::findVersionNumber(text), QStringLiteral("5"));
        // The returned text and the rewritten local file must agree, or the next start would see a
        // different document from this one.
        QCOMPARE(QString::fromUtf8(readFile(local)), text);

        const QDomDocument doc = parse(text);
        const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
        QCOMPARE(childNames(properties, QStringLiteral("Action")),
                 (QStringList{QStringLiteral("keep"), QStringLiteral("mine"), QStringLiteral("zed")}));
        // The second entry is "mine", as the order check above has just established.
        const QDomElement mine = properties.firstChildElement().nextSiblingElement();
        QCOMPARE(mine.attribute(QStringLiteral("shortcut")), QStringLiteral("Ctrl+M"));
        QCOMPARE(mine.attribute(QStringLiteral("iconText")), QStringLiteral("Mine"));
        QCOMPARE(mine.attribute(QStringLiteral("priority")), QStringLiteral("0"));
        // The installed menus and toolbars are untouched.
        QCOMPARE(childNames(doc.documentElement(), QStringLiteral("ToolBar")),
                 (QStringList{QStringLiteral("A"), QStringLiteral("mainToolBar")}));

        // Read again, the migrated copy is current and chosen unchanged.
        QString again;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, again), local);
        QCOMPARE(again, text);
    }

    void anOutdatedCopyKeepsTheUsersToolbars()
    {
        // Toolbar "A" also exists in the installed document and must replace it there, while "B"
        // is new and written with a lower-case tag. The empty MenuBar is not carried over.
        const QString local = localFile(R"(<gui version="3">
 <ToolBar name="A"><text>Mine A</text><Action name="a1"/></ToolBar>
 <MenuBar/>
 <toolbar name="B"><Action name="b1"/></toolbar>
</gui>)");
        const QString installed = installedFile(s_installedV5);
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), local);
        const QDomElement root = parse(text).documentElement();
        // Toolbars go in directly behind the menu bar, one after the other. A gives MenuBar, A; B
        // then gives MenuBar, B, A, so the user's order comes out reversed. The installed "A" is
        // gone, and "toolbar" keeps its spelling.
        QCOMPARE(childTags(root), (QStringList{QStringLiteral("MenuBar:"), QStringLiteral("toolbar:B"),
                                               QStringLiteral("ToolBar:A"), QStringLiteral("ToolBar:mainToolBar"),
                                               QStringLiteral("ActionProperties:")}));
        // The lookup is case-sensitive and so passes over "toolbar" B. The first match is A, whose
        // label would read "Installed A" had the installed one been kept.
        QCOMPARE(root.firstChildElement(QStringLiteral("ToolBar")).firstChildElement(QStringLiteral("text")).text(),
                 QStringLiteral("Mine A"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("5"));
    }

    void aFailedMigrationWriteKeepsTheUsersCopy()
    {
        const QByteArray localText =
            "<gui version=\"3\"><ActionProperties><Action name=\"mine\" shortcut=\"Ctrl+M\"/></ActionProperties></gui>";
        const QString local = localFile(localText);
        // Large enough, at more than 100,000 bytes, that writing the merged document must break
        // the 4096-byte limit.
        QByteArray big = "<gui version=\"5\"><MenuBar>";
        for (int i = 0; i < 5000; ++i) {
            big += "<Action name=\"action_" + QByteArray::number(i) + "\"/>";
        }
        big += "</MenuBar></gui>";
        const QString installed = installedFile(big);
        QString text;
        QString chosen;
        {
            FileSizeLimit limit(4096);
            chosen = OrnelClient::findMostRecentXMLFile({local, installed}, text);
        }
        // The migrated text is used for now; the file on disk stays whole.
        QCOMPARE(chosen, local);
        // The last generated action shows that the installed part is complete, and the shortcut
        // below it that the user's entry was merged in.
        QVERIFY(text.contains(QLatin1String("action_4999")));
        QVERIFY(text.contains(QLatin1String("Ctrl+M")));
        QCOMPARE(readFile(local), localText);
        QCOMPARE(QDir(writableDir()).entryList(QDir::Files), QStringList{QStringLiteral("appui.rc")});
    }

    void aBrokenNewerDocumentNeverOverwritesTheUsersCopy()
    {
        const QByteArray localText =
            "<gui version=\"3\"><ActionProperties><Action name=\"mine\" shortcut=\"Ctrl+M\"/></ActionProperties></gui>";
        const QString local = localFile(localText);
        // MenuBar is not closed, so this does not parse, yet version 5 can still be found in the
        // raw text. It wins over 3 and is returned as it stands, but no merge is possible.
        const QByteArray broken = "<gui name=\"app\" version=\"5\"><MenuBar></gui>";
        const QString installed = installedFile(broken);
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), installed);
        QCOMPARE(text.toUtf8(), broken);
        QCOMPARE(readFile(local), localText);
        // The local copy is not moved aside either: no ".backup" or ".corrupt" file appears beside
        // it.
        QCOMPARE(QDir(writableDir()).entryList(QDir::Files), QStringList{QStringLiteral("appui.rc")});
    }

    void migratedToolbarsGoWhereTheMenuBarWouldBe_data()
    {
        QTest::addColumn<QByteArray>("installedText");
        QTest::addColumn<QStringList>("tags");
        // Without a menu bar the first child is the anchor. A goes behind StatusBar, then B goes
        // behind it too, which puts both ahead of the installed C. The properties element is
        // appended even though the local copy has none.
        QTest::newRow("no menu bar") << QByteArray("<gui version=\"5\"><StatusBar/><ToolBar name=\"C\"/></gui>")
                                     << QStringList{QStringLiteral("StatusBar:"), QStringLiteral("ToolBar:B"),
                                                    QStringLiteral("ToolBar:A"), QStringLiteral("ToolBar:C"),
                                                    QStringLiteral("ActionProperties:")};
        // The properties element is created first, so it is the anchor.
        QTest::newRow("empty root") << QByteArray("<gui version=\"5\"/>")
                                    << QStringList{QStringLiteral("ActionProperties:"), QStringLiteral("ToolBar:B"),
                                                   QStringLiteral("ToolBar:A")};
    }
    void migratedToolbarsGoWhereTheMenuBarWouldBe()
    {
        QFETCH(QByteArray, installedText);
        QFETCH(QStringList, tags);
        const QString local = localFile("<gui version=\"1\"><ToolBar name=\"A\"/><ToolBar name=\"B\"/></gui>");
        const QString installed = installedFile(installedText, QStringLiteral("other.rc"));
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), local);
        QCOMPARE(childTags(parse(text).documentElement()), tags);
    }

    void anOutdatedCopyWithoutChangesIsMovedAside()
    {
        // A menu bar is not among the things carried over, so this copy holds nothing to merge.
        // The installed file is chosen and the local one is renamed out of the way.
        const QByteArray localText = "<gui version=\"3\"><MenuBar/></gui>";
        const QString local = localFile(localText);
        const QString installed = installedFile(s_installedV5);
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), installed);
        QCOMPARE(text.toUtf8(), s_installedV5);
        QVERIFY(!QFile::exists(local));
        QCOMPARE(readFile(local + QLatin1String(".backup")), localText);

        // An existing backup is never overwritten; the copy then stays.
        writeFile(local, "<gui version=\"2\"/>");
        // Cleanup has not run in between, so the backup from the first call is still in place.
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), installed);
        QCOMPARE(readFile(local), QByteArray("<gui version=\"2\"/>"));
        QCOMPARE(readFile(local + QLatin1String(".backup")), localText);
    }

    // The action-properties section -------------------------------------------

    // Depth and names -------------------------------------------------------

    void deepDocumentsAreRefusedLikeParseErrors()
    {
        // The gui and ToolBar elements add two levels to those asked for. Passing maxDocumentDepth
        // - 2 thus gives a document exactly at the limit, which is accepted, and passing
        // maxDocumentDepth gives one two levels beyond it.
        const auto nested = [](int levels, const QString &outer = QStringLiteral("<gui version=\"3\">")) {
            return outer + QStringLiteral("<ToolBar name=\"t\">") + QStringLiteral("<Menu>").repeated(levels)
                + QStringLiteral("</Menu>").repeated(levels) + QStringLiteral("</ToolBar></gui>");
        };
        QDomDocument doc;
        QString message;
        QVERIFY(HalvoPrivate::parseDocument(nested(HalvoPrivate::maxDocumentDepth - 2), &doc, &message));
        QVERIFY(!HalvoPrivate::parseDocument(nested(HalvoPrivate::maxDocumentDepth), &doc, &message));
        // The successful call before had filled this document, so a refusal has to clear it, not
        // just leave it alone.
        QVERIFY(doc.isNull());
        QVERIFY(message.contains(QLatin1String("nested deeper than")));

        OrnelClient client;
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(QStringLiteral("^Error parsing XML document: \"the document is nested deeper")));
        client.setXML(nested(16000));
        QVERIFY(client.domDocument().documentElement().isNull());

        // An old copy of the user's that deep is never carried into the new
        // document (whose serialisation would go as deep).
        const QString local = localFile(nested(6000).toUtf8());
        const QString installed = installedFile(s_installedV5);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not parse .* kept it as")));
        QString text;
        QCOMPARE(OrnelClient::findMostRecentXMLFile({local, installed}, text), installed);
        QCOMPARE(text.toUtf8(), s_installedV5);
        QVERIFY(QFile::exists(local + QLatin1String(".corrupt")));
    }

    void truncatedParseLeavesNoPartialTree()
    {
        // Qt keeps what it read of a document cut short; written back, that
        // part would replace the whole.
        QDomDocument doc;
        // The text ends with three elements still open. The message argument can be left out.
        QVERIFY(!HalvoPrivate::parseDocument(QStringLiteral("<gui><MenuBar><Menu name=\"file\">"), &doc));
        QVERIFY(doc.documentElement().isNull());
    }

    void namesThatWouldLeaveTheDocumentFoldersAreRefused_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("file");
        QTest::newRow("component") << QStringLiteral("../escape") << QStringLiteral("appui.rc");
        // Relative to the component's folder, the first step up leads to "ornel5" and the second
        // to the data folder. The next row reaches the same place, spending one more step to leave
        // "sub".
        QTest::newRow("file") << s_component << QStringLiteral("../../escape.rc");
        QTest::newRow("inner step") << s_component << QStringLiteral("sub/../../../escape.rc");
        // System calls that take C strings would end the path at the NUL, so the name checked and
        // the name opened could differ.
        QTest::newRow("NUL") << s_component << QStringLiteral("app") + QChar(0) + QStringLiteral("ui.rc");
        // An empty component stands for the application name, which the test sets to a climbing
        // one for this row.
        QTest::newRow("application name") << QString() << QStringLiteral("appui.rc");
    }

    void namesThatWouldLeaveTheDocumentFoldersAreRefused()
    {
        QFETCH(QString, component);
        QFETCH(QString, file);
        const QString appName = QCoreApplication::applicationName();
        if (component.isEmpty()) {
            QCoreApplication::setApplicationName(QStringLiteral("../escape"));
        }
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // Where the name would lead: the data folder itself, beside "ornel5".
        const QString outside = data + QStringLiteral("/escape.rc");
        const QString outsideFolder = data + QStringLiteral("/escape");
        // Planted where the "file" rows would lead. An unrefused read would find this text, and an
        // unrefused save would overwrite it, so an empty result cannot be put down to a missing
        // file.
        writeFile(outside, "<gui name=\"outside\"/>");

        const QRegularExpression refused(QStringLiteral("^Refusing the"));
        // One registration swallows one message, so it is repeated before each of the four calls.
        // Saving and reading also log their usual failure message after the refusal.
        QTest::ignoreMessage(QtWarningMsg, refused);
        QVERIFY(HalvoPrivate::localDocumentPath(component, file).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        QVERIFY(!OrnelFactory::saveConfigFile(parse(QStringLiteral("<gui/>")), file, component));
        QTest::ignoreMessage(QtWarningMsg, refused);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^No such XML file")));
        QVERIFY(OrnelFactory::readConfigFile(file, component).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, refused);
        QVERIFY(HalvoPrivate::installedDocuments(component, file).isEmpty());

        // The application name is global to the process and has to be restored for the tests that
        // follow.
        QCoreApplication::setApplicationName(appName);
        QCOMPARE(readFile(outside), QByteArray("<gui name=\"outside\"/>"));
        QVERIFY(!QFileInfo::exists(outsideFolder));
        // This file lies outside the folder that cleanup removes, so it has to be deleted here.
        QFile::remove(outside);
    }

    void actionPropertiesOfTheCurrentSchemeAreFoundOrCreated()
    {
        // The element for scheme "Other" comes first and must be passed over. The second has no
        // scheme, which counts as the default one, and its lower-case tag is accepted.
        QDomDocument doc = parse(QStringLiteral(
            "<gui><ActionProperties scheme=\"Other\"/><actionproperties><Action name=\"a\"/></actionproperties></gui>"));
        QDomElement found = OrnelFactory::actionPropertiesElement(doc);
        QCOMPARE(found.tagName(), QStringLiteral("actionproperties"));
        QVERIFY(HalvoPrivate::actionPropertiesElement(doc, false) == found);

        QDomDocument bare = parse(QStringLiteral("<gui><MenuBar/></gui>"));
        // With false as the second argument a miss gives a null element and leaves the tree alone,
        // as the child count confirms. The OrnelFactory function creates the element instead.
        QVERIFY(HalvoPrivate::actionPropertiesElement(bare, false).isNull());
        QCOMPARE(bare.documentElement().childNodes().count(), 1);
        QDomElement created = OrnelFactory::actionPropertiesElement(bare);
        QCOMPARE(created.attribute(QStringLiteral("scheme")), QStringLiteral("Default"));
        QVERIFY(created.parentNode() == bare.documentElement());
    }

    void actionEntriesAreFoundOrCreated()
    {
        // The XML comment is a child node but not an element, so the search must step over it.
        QDomDocument doc = parse(QStringLiteral("<gui><ActionProperties><!--c--><Action name=\"a\"/></ActionProperties></gui>"));
        QDomElement properties = doc.documentElement().firstChildElement();
        QCOMPARE(OrnelFactory::findActionByName(properties, QStringLiteral("a"), false).attribute(QStringLiteral("name")),
                 QStringLiteral("a"));
        QVERIFY(OrnelFactory::findActionByName(properties, QStringLiteral("b"), false).isNull());
        // The comment and "a" make two nodes, so the failed lookup for "b" has added nothing.
        QCOMPARE(properties.childNodes().count(), 2);
        const QDomElement created = OrnelFactory::findActionByName(properties, QStringLiteral("b"), true);
        QCOMPARE(created.tagName(), QStringLiteral("Action"));
        // QDomElement objects are handles to shared nodes, so the entry appended by the call is
        // visible through this variable.
        QVERIFY(properties.lastChild() == created);
    }
};

// Sets up a QApplication and runs the private slots in the order they are declared, taking data
// rows from the slot of the same name ending in "_data".
QTEST_MAIN(tst_OrnelDocument)
#include "tst_orneldocument.moc"
