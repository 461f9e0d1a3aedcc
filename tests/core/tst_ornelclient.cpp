/*
 * Checks a GUI client through its whole life: joining a tree of clients, loading and merging its
 * XML document, saving the user's shortcuts and being plugged into a factory. Tests write
 * documents into a temporary folder that poses as the system's data, or into the user's local
 * folder, and let the client find them by bare file name. What the client then holds is flattened
 * by outline() and compared as a list of strings. Both folders are emptied after each test, and
 * the search paths have to be set up before the first lookup.
 */
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "ornelfactory.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The name is also the folder in which documents are looked up, in the system's data as in the
// user's. The warning expected in aMissingFileIsReported() spells it out, so change the two
// together.
const QString s_component = QStringLiteral("ornelclienttest");

// A function and not a constant, because the answer changes once initTestCase() turns test mode
// on, which is after namespace-scope variables are initialised.
QString writableDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The folder of the user's copies. Nothing here creates it in advance, so several tests take its
// absence as proof that nothing was saved.
QString localDir()
{
    return writableDataDir() + QLatin1String("/ornel5/") + s_component;
}

// Makes missing folders and replaces an existing file. A write cut short counts as failure. The
// file is closed on return, so a client can load it straight away.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Lists the elements below parent in document order, one line each, with
// their depth: "Menu:file", " Action:file_new", ...
QStringList outline(const QDomElement &parent, int depth = 0)
{
    QStringList lines;
    // The parent itself is not listed. Other attributes and the text of captions are left out, so
    // a caption shows up as just "text"; tests that care about those read them separately.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString line = QString(depth, QLatin1Char(' ')) + e.tagName();
        if (e.hasAttribute(QStringLiteral("name"))) {
            line += QLatin1Char(':') + e.attribute(QStringLiteral("name"));
        }
        lines.append(line);
        lines += outline(e, depth + 1);
    }
    return lines;
}

// Looks at direct children only and compares the tag exactly. Without a match it returns a null
// element, on which further lookups and attribute() give null or empty results, so calls can be
// chained.
QDomElement childByName(const QDomElement &parent, const QString &tag, const QString &name)
{
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        if (e.attribute(QStringLiteral("name")) == name) {
            return e;
        }
    }
    return QDomElement();
}

class TestClient : public OrnelClient
{
public:
    TestClient()
    {
        // Set before any document is named, because lookup by bare file name goes through the
        // component's folder.
        setComponentName(s_component, QStringLiteral("Client Test"));
    }
    // Leaves the component name to the base class. It also takes null, which makes a client
    // without a parent.
    explicit TestClient(OrnelClient *parent)
        : OrnelClient(parent)
    {
    }
    QAction *add(const QString &name)
    {
        return actionCollection()->addAction(name);
    }
    void addAll(const QStringList &names)
    {
        for (const QString &name : names) {
            add(name);
        }
    }
    QDomElement menuBar() const
    {
        // Asks for the document anew at each call, since loading or merging replaces it and an
        // element kept from before would show the old state.
        return domDocument().documentElement().firstChildElement(QStringLiteral("MenuBar"));
    }
    QDomElement menu(const QString &name) const
    {
        return childByName(menuBar(), QStringLiteral("Menu"), name);
    }
    QStringList menuOutline(const QString &name) const
    {
        // A menu that was pruned gives an empty list and so fails a comparison with a readable
        // difference.
        return outline(menu(name));
    }
};

const QString s_merged = QStringLiteral("merged.rc");
}

class tst_OrnelClient : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_system;

    QString installedPath(const QString &file) const
    {
        // Has the same tail as localDir(), ornel5 and the component's name, so a bare file name
        // can match in either place.
        return m_system.path() + QLatin1String("/ornel5/") + s_component + QLatin1Char('/') + file;
    }
    // Merges an application document into the standard containers document.
    void mergeIntoStandards(TestClient &client, const QByteArray &appDocument)
    {
        // The order matters. The file must exist before it is loaded, and the merge works on the
        // document the client already holds, so the standard one comes first. Add the client's
        // actions before calling this: entries without a known action are pruned during the merge.
        writeFile(installedPath(s_merged), appDocument);
        client.loadStandardsXmlFile();
        client.setXMLFile(s_merged, true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to precede the use of localDir() below, which would otherwise name the user's real
        // data folder and delete from it.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_system.isValid());
        // The temporary directory acts as the system's installed data.
        qputenv("XDG_DATA_DIRS", m_system.path().toLocal8Bit() + ':' + qgetenv("XDG_DATA_DIRS"));
        // An earlier run that was aborted may have left copies behind, and a local copy takes
        // precedence over an installed one.
        QDir(localDir()).removeRecursively();
    }
    void cleanupTestCase()
    {
        // Shortcuts of clients without a writable document end up in this file.
        QFile::remove(VelSharedConfig::openConfig()->filePath());
    }
    void cleanup()
    {
        // Local copies win over installed documents of the same version, so one left here would
        // change what the next test loads.
        QDir(localDir()).removeRecursively();
        QDir(m_system.path() + QLatin1String("/ornel5")).removeRecursively();
        // The domain applies to the whole process. Left in place, it would give captions a
        // translation domain in later tests.
        VelLocalizedString::setApplicationDomain(QByteArray());
    }

    // The client tree ---------------------------------------------------------

    void childClientsMoveBetweenParents()
    {
        TestClient parent;
        TestClient other;
        // On the heap because the test deletes it while it still has a parent.
        auto *child = new TestClient(&parent);
        QCOMPARE(child->parentClient(), &parent);
        QCOMPARE(parent.childClients(), QList<OrnelClient *>{child});

        other.insertChildClient(child);
        // Inserting a client elsewhere takes it out of its former parent's list, so it is not
        // listed twice.
        QVERIFY(parent.childClients().isEmpty());
        QCOMPARE(child->parentClient(), &other);

        delete child;
        QVERIFY(other.childClients().isEmpty());

        TestClient root(nullptr);
        QVERIFY(!root.parentClient());

        auto *orphan = new TestClient;
        {
            TestClient shortLived;
            shortLived.insertChildClient(orphan);
        }
        // The parent's end cuts the link but does not delete the child. Being a parent here is no
        // ownership, hence the explicit delete.
        QVERIFY(!orphan->parentClient());
        delete orphan;
    }

    void actionsAreFoundInTheClientAndItsChildrenOnly()
    {
        TestClient parent;
        TestClient child(&parent);
        TestClient grandchild(&child);
        QAction *own = parent.add(QStringLiteral("own"));
        QAction *childs = child.add(QStringLiteral("childs"));
        grandchild.add(QStringLiteral("grandchilds"));
        QCOMPARE(parent.action(QStringLiteral("own")), own);
        QCOMPARE(parent.action(QStringLiteral("childs")), childs);
        // The search by name goes one level down: the client and its children, but not theirs.
        QVERIFY(!parent.action(QStringLiteral("grandchilds")));

        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Action"));
        element.setAttribute(QStringLiteral("name"), QStringLiteral("childs"));
        // Looking up by element is narrower still. The child's action, found by name above, is not
        // found here, since an element belongs to the document of the client asked.
        QVERIFY(!parent.action(element));
        element.setAttribute(QStringLiteral("name"), QStringLiteral("own"));
        QCOMPARE(parent.action(element), own);
    }

    void theCollectionBelongsToTheClient()
    {
        TestClient client;
        VelActionCollection *collection = client.actionCollection();
        // The collection is made once and kept. A second one would lack the actions added to the
        // first.
        QCOMPARE(collection, client.actionCollection());
        QCOMPARE(collection->objectName(), QStringLiteral("OrnelClient-VelActionCollection"));
        QCOMPARE(collection->parentGUIClient(), &client);
        QCOMPARE(collection->componentName(), s_component);
        QCOMPARE(collection->componentDisplayName(), QStringLiteral("Client Test"));
        QVERIFY(VelActionCollection::allCollections().contains(collection));

        QWidget widget;
        OrnelBuilder builder(&widget);
        client.setClientBuilder(&builder);
        // The collection exists by now, so the new name has to be passed on to it. Otherwise the
        // two would disagree about the component.
        client.setComponentName(QStringLiteral("renamed"), QString());
        QCOMPARE(builder.builderClient(), &client);
        QCOMPARE(client.clientBuilder(), &builder);
        QCOMPARE(collection->componentName(), QStringLiteral("renamed"));
    }

    void plugNotificationsReachChildCollections()
    {
        TestClient parent;
        TestClient child(&parent);
        QAction *a = parent.add(QStringLiteral("a"));
        QAction *b = child.add(QStringLiteral("b"));
        QWidget widget;
        // Plugging ties the collection to the widget, for the child's as well. The comparison
        // below expects the parent's action before the child's.
        parent.beginXMLPlug(&widget);
        parent.endXMLPlug();
        QCOMPARE(widget.actions(), (QList<QAction *>{a, b}));
        QCOMPARE(child.actionCollection()->associatedWidgets(), QList<QWidget *>{&widget});
        // One call on the parent must detach the child's actions too, or b would remain on the
        // widget.
        parent.prepareXMLUnplug(&widget);
        QVERIFY(widget.actions().isEmpty());
    }

    // States --------------------------------------------------------------------

    void statesSwitchActionsBothWays()
    {
        TestClient client;
        QAction *on = client.add(QStringLiteral("on"));
        QAction *off = client.add(QStringLiteral("off"));
        client.addStateActionEnabled(QStringLiteral("s"), QStringLiteral("on"));
        // No action has this name. The entry must do no harm when the state changes, and it stays
        // in the list, as the comparison further down shows, so the action may be added later.
        client.addStateActionEnabled(QStringLiteral("s"), QStringLiteral("unknown"));
        client.addStateActionDisabled(QStringLiteral("s"), QStringLiteral("off"));

        client.stateChanged(QStringLiteral("s"));
        QVERIFY(on->isEnabled());
        QVERIFY(!off->isEnabled());

        // Reversing swaps the roles of the two lists: those to enable are disabled and the other
        // way round.
        client.stateChanged(QStringLiteral("s"), OrnelClient::ReverseState);
        QVERIFY(!on->isEnabled());
        QVERIFY(off->isEnabled());

        const OrnelClient::StateActionLists lists = client.getActionsToChangeForState(QStringLiteral("s"));
        QCOMPARE(lists.enableList, (QStringList{QStringLiteral("on"), QStringLiteral("unknown")}));
        QCOMPARE(lists.disableList, QStringList{QStringLiteral("off")});
        QVERIFY(client.getActionsToChangeForState(QStringLiteral("none")).enableList.isEmpty());
        // A state nobody defined changes nothing and gives empty lists.
        client.stateChanged(QStringLiteral("none"));
    }

    // Loading documents ------------------------------------------------------------

    void aParseErrorLeavesAnEmptyDocument()
    {
        TestClient client;
        client.setXML(QStringLiteral("<gui name=\"ok\"/>"));
        // Gives the client a build document first, a deep copy, so that finding it null afterwards
        // shows that the failed load dropped it.
        client.setOrnelBuildDocument(client.domDocument().cloneNode().toDocument());
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Error parsing XML document: .* at line 1 column \\d+")));
        // The inner element is not closed, so the whole text is rejected. The client must not keep
        // the earlier document either, as it would then show contents that do not match its
        // source.
        client.setXML(QStringLiteral("<gui><unclosed></gui>"));
        QVERIFY(client.domDocument().documentElement().isNull());
        QVERIFY(client.ornelBuildDocument().isNull());
    }

    void captionsGetATranslationDomain()
    {
        TestClient client;
        // Three captions under a root with a domain: text and title have none and inherit "root",
        // while the third keeps its "own".
        client.setXML(QStringLiteral("<gui translationDomain=\"root\"><Menu><text>A</text><title>T</title>"
                                     "<Text translationDomain=\"own\">B</Text></Menu></gui>"));
        const QDomDocument doc = client.domDocument();
        QCOMPARE(doc.elementsByTagName(QStringLiteral("text")).item(0).toElement().attribute(QStringLiteral("translationDomain")),
                 QStringLiteral("root"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("title")).item(0).toElement().attribute(QStringLiteral("translationDomain")),
                 QStringLiteral("root"));
        QCOMPARE(doc.elementsByTagName(QStringLiteral("Text")).item(0).toElement().attribute(QStringLiteral("translationDomain")),
                 QStringLiteral("own"));

        client.setXML(QStringLiteral("<gui><text>A</text></gui>"));
        // With neither a root domain nor an application domain the attribute is left off entirely,
        // not set to an empty string.
        QVERIFY(!client.domDocument().documentElement().firstChildElement().hasAttribute(QStringLiteral("translationDomain")));

        VelLocalizedString::setApplicationDomain("appdomain");
        // The same document as before; only the application's domain is new, and it now fills the
        // gap.
        client.setXML(QStringLiteral("<gui><text>A</text></gui>"));
        QCOMPARE(client.domDocument().documentElement().firstChildElement().attribute(QStringLiteral("translationDomain")),
                 QStringLiteral("appdomain"));
    }

    void aMissingFileIsReported()
    {
        TestClient client;
        // Loaded so that the null document checked below means that a missing file clears the
        // earlier contents.
        client.setXML(QStringLiteral("<gui name=\"before\"/>"));
        // It says where it looked and which resource prefix would have been found.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^cannot find .rc file \"missingui.rc\" for component \"ornelclienttest\"; looked in "
                                 "/.*/ornel5/ornelclienttest/missingui.rc, :/ornel5/ornelclienttest/missingui.rc\\. "
                                 ".* with the prefix \"/ornel5/ornelclienttest\"")));
        client.setXMLFile(QStringLiteral("missingui.rc"));
        QCOMPARE(client.xmlFile(), QStringLiteral("missingui.rc"));
        QVERIFY(client.domDocument().isNull());

        // With the last argument false the file is only noted and not loaded, so its absence goes
        // unreported. The path of the local copy is still derived from the name, whether or not a
        // file is there.
        client.setXMLFile(QStringLiteral("otherui.rc"), false, false);
        QCOMPARE(client.xmlFile(), QStringLiteral("otherui.rc"));
        QCOMPARE(client.localXMLFile(), localDir() + QLatin1String("/otherui.rc"));
    }

    void installedAndLocalDocumentsAreFound()
    {
        TestClient client;
        writeFile(installedPath(QStringLiteral("appui.rc")), "<gui name=\"installed\" version=\"2\"/>");
        client.setXMLFile(QStringLiteral("appui.rc"));
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("installed"));

        // The user's copy comes first and wins at the same version.
        writeFile(localDir() + QLatin1String("/appui.rc"), "<gui name=\"local\" version=\"2\"/>");
        // A copy written after loading is noticed only when the client reads again. Both documents
        // say version 2, and at a tie the local one wins.
        client.reloadXML();
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("local"));

        // An explicit local file goes in front of the installed ones.
        const QString explicitLocal = localDir() + QLatin1String("/explicit.rc");
        writeFile(explicitLocal, "<gui name=\"explicit\" version=\"2\"/>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^xml file \"appui.rc\" is not an absolute path")));
        // A relative name is accepted with a warning and looked up as usual, next to the explicit
        // local file.
        client.replaceXMLFile(QStringLiteral("appui.rc"), explicitLocal);
        QCOMPARE(client.localXMLFile(), explicitLocal);
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("explicit"));

        const QString absolute = installedPath(QStringLiteral("appui.rc"));
        // Clears the explicit file, so that the absolute path alone decides which document is
        // loaded and whether there is a local copy.
        client.setLocalXMLFile(QString());
        client.setXMLFile(absolute);
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("installed"));
        QVERIFY(client.localXMLFile().isEmpty()); // an absolute file has no local copy
    }

    void anOutdatedLocalCopyIsMigratedOnLoad()
    {
        // The installed document is at version 5 and the user's copy below at 3, so the copy is
        // outdated. Menus then come from the new version, with fresh in place of stale, while the
        // user's toolbar and shortcut are carried over.
        writeFile(installedPath(QStringLiteral("appui.rc")), R"(<gui name="app" version="5">
 <MenuBar><Menu name="file"><Action name="fresh"/></Menu></MenuBar>
 <ToolBar name="mainToolBar"><Action name="fresh"/></ToolBar>
</gui>)");
        const QString local = localDir() + QLatin1String("/appui.rc");
        writeFile(local, R"(<gui name="app" version="3">
 <MenuBar><Menu name="file"><Action name="stale"/></Menu></MenuBar>
 <ToolBar name="mainToolBar" iconText="TextOnly"><Action name="mine"/></ToolBar>
 <ActionProperties scheme="Default"><Action name="fresh" shortcut="Ctrl+J"/></ActionProperties>
</gui>)");

        TestClient client;
        client.setXMLFile(QStringLiteral("appui.rc"));
        const QDomElement root = client.domDocument().documentElement();
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("5"));
        // Fresh in the menu but mine in the toolbar: the two sources are combined part by part, so
        // neither file appears whole.
        QCOMPARE(outline(root), (QStringList{QStringLiteral("MenuBar"), QStringLiteral(" Menu:file"),
                                             QStringLiteral("  Action:fresh"), QStringLiteral("ToolBar:mainToolBar"),
                                             QStringLiteral(" Action:mine"), QStringLiteral("ActionProperties"),
                                             QStringLiteral(" Action:fresh")}));
        QCOMPARE(root.firstChildElement(QStringLiteral("ToolBar")).attribute(QStringLiteral("iconText")),
                 QStringLiteral("TextOnly"));
        QCOMPARE(root.firstChildElement(QStringLiteral("ActionProperties")).firstChildElement().attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Ctrl+J"));

        // The result is also written back to the user's file. With version 5 on both sides the
        // next load has nothing to migrate.
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(OrnelClient::findVersionNumber(QString::fromUtf8(file.readAll())), QStringLiteral("5"));
    }

    // Shortcuts written into the local document ----------------------------------------

    void userShortcutsRoundTripThroughTheLocalDocument()
    {
        writeFile(installedPath(QStringLiteral("appui.rc")),
                  "<gui name=\"app\" version=\"4\"><MenuBar><Menu name=\"file\"><Action name=\"save\"/></Menu></MenuBar></gui>");
        const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
        const QKeySequence ctrlShiftS(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        {
            // The writing client ends with this block, so whatever the second client knows about
            // the shortcut must have come from the file.
            TestClient client;
            client.setXMLFile(QStringLiteral("appui.rc"));
            QAction *save = client.add(QStringLiteral("save"));
            // Has no shortcut of its own and so must not get an entry. The outline of the
            // properties further down lists save alone.
            QAction *other = client.add(QStringLiteral("other"));
            VelActionCollection::setDefaultShortcut(save, ctrlS);
            Q_UNUSED(other)
            save->setShortcut(ctrlShiftS);
            // Set so that its absence after writing shows that the stale build document was thrown
            // away.
            client.setOrnelBuildDocument(client.domDocument().cloneNode().toDocument());
            // Debug output of this category is switched on just for the save, because the two
            // expected messages would not be emitted otherwise.
            QLoggingCategory::setFilterRules(QStringLiteral("tam.ornel.debug=true"));
            QTest::ignoreMessage(QtDebugMsg, "xmlFile=appui.rc");
            QTest::ignoreMessage(QtDebugMsg, "name = save shortcut = Ctrl+Shift+S def = Ctrl+S");
            client.actionCollection()->writeSettings();
            QLoggingCategory::setFilterRules(QString());
            QVERIFY(client.ornelBuildDocument().isNull());
            QVERIFY(QFile::exists(client.localXMLFile()));
        }

        TestClient reader;
        reader.setXMLFile(QStringLiteral("appui.rc"));
        QDomDocument doc = reader.domDocument();
        // The copy keeps the installed version number. At 4 against 4 it is not outdated and wins
        // over the installed document.
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("version")), QStringLiteral("4"));
        QDomElement properties = OrnelFactory::actionPropertiesElement(doc);
        QCOMPARE(properties.attribute(QStringLiteral("scheme")), QStringLiteral("Default"));
        QCOMPARE(outline(properties), QStringList{QStringLiteral("Action:save")});
        const QDomElement entry = OrnelFactory::findActionByName(properties, QStringLiteral("save"), false);
        // Compares key sequences and not text, so the order in which the modifiers are written
        // does not matter.
        QCOMPARE(QKeySequence::listFromString(entry.attribute(QStringLiteral("shortcut")), QKeySequence::PortableText),
                 QList<QKeySequence>{ctrlShiftS});
        // The local file replaces the installed one when loaded, so it has to be the complete
        // document with its menus, not just the shortcuts.
        QVERIFY(!childByName(doc.documentElement().firstChildElement(QStringLiteral("MenuBar")), QStringLiteral("Menu"),
                             QStringLiteral("file"))
                     .isNull());

        // Plugged, the action gets the user's shortcut back.
        QAction *save = reader.add(QStringLiteral("save"));
        VelActionCollection::setDefaultShortcut(save, ctrlS);
        {
            QMainWindow window;
            OrnelBuilder builder(&window);
            OrnelFactory factory(&builder);
            // The action has nothing but its default until now. Adding the client to the factory
            // is the step that applies the shortcuts from the document.
            factory.addClient(&reader);
            QCOMPARE(save->shortcuts(), QList<QKeySequence>{ctrlShiftS});
            // The default must stay as it was: comparing with it is how a later save tells whether
            // the user changed anything.
            QCOMPARE(VelActionCollection::defaultShortcuts(save), QList<QKeySequence>{ctrlS});
            factory.removeClient(&reader);
        }

        // Back at the default, the entry goes again.
        save->setShortcut(ctrlS);
        reader.actionCollection()->writeSettings();
        reader.reloadXML();
        // Reloading replaced the document, so the document and the element in it are fetched
        // again.
        doc = reader.domDocument();
        properties = OrnelFactory::actionPropertiesElement(doc);
        QVERIFY(properties.firstChildElement().isNull());
    }

    void writingShortcutsKeepsTheUsersOtherChanges()
    {
        const QString installed = installedPath(QStringLiteral("absui.rc"));
        writeFile(installed, "<gui name=\"abs\" version=\"2\"><ToolBar name=\"mainToolBar\"/></gui>");
        const QString local = localDir() + QLatin1String("/mine.rc");
        // The copy has a second toolbar that the installed document lacks. If saving started from
        // the installed document, that bar would be lost.
        writeFile(local, "<gui name=\"abs\" version=\"2\"><ToolBar name=\"mainToolBar\"/>"
                         "<ToolBar name=\"userBar\"/></gui>");
        TestClient client;
        // An absolute document has no local copy by itself. Naming one explicitly gives the
        // shortcuts a place to go.
        client.replaceXMLFile(installed, local);
        QAction *a = client.add(QStringLiteral("a"));
        VelActionCollection::setDefaultShortcut(a, QKeySequence(Qt::CTRL | Qt::Key_A));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        client.actionCollection()->writeSettings();

        QDomDocument doc;
        // Read from the disk and not through the client, whose document in memory could hide a
        // file that was written wrongly.
        doc.setContent(OrnelFactory::readConfigFile(local));
        QVERIFY(!childByName(doc.documentElement(), QStringLiteral("ToolBar"), QStringLiteral("userBar")).isNull());
        QDomElement properties = OrnelFactory::actionPropertiesElement(doc);
        QCOMPARE(OrnelFactory::findActionByName(properties, QStringLiteral("a"), false).attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Ctrl+B"));
    }

    void aClientWithoutWritableDocumentKeepsShortcutsInTheConfiguration_data()
    {
        QTest::addColumn<QString>("xmlFile");
        QTest::addColumn<QString>("expectedLog");
        // Three ways to have no place for a local copy: no file name at all, an absolute path, and
        // a name for which no file exists. Only the last one is worth a warning.
        QTest::newRow("no document") << QString() << QString();
        QTest::newRow("absolute document") << QStringLiteral("absolute") << QString();
        QTest::newRow("unreadable document") << QStringLiteral("unreadableui.rc")
                                             << QStringLiteral("^Cannot write shortcuts into \"unreadableui.rc\"");
    }
    void aClientWithoutWritableDocumentKeepsShortcutsInTheConfiguration()
    {
        QFETCH(QString, xmlFile);
        QFETCH(QString, expectedLog);
        TestClient client;
        if (xmlFile == QLatin1String("absolute")) {
            // Written here and not in the data function, because cleanup() empties the installed
            // folder after each row.
            xmlFile = installedPath(QStringLiteral("absoluteui.rc"));
            writeFile(xmlFile, "<gui name=\"abs\"/>");
        }
        client.setXMLFile(xmlFile, false, false);
        if (!expectedLog.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(expectedLog));
        }
        QAction *a = client.add(QStringLiteral("a"));
        VelActionCollection::setDefaultShortcut(a, QKeySequence(Qt::CTRL | Qt::Key_A));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        client.actionCollection()->writeSettings();
        // Saving must not even create the user's folder, let alone a document in it.
        QVERIFY(!QDir(localDir()).exists());
        VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
        // The fallback is a group in the application's configuration, with the action's name as
        // key and the keys as text.
        QCOMPARE(group.readEntry(QStringLiteral("a"), QString()), QStringLiteral("Ctrl+B"));
        // The rows share this configuration. An entry left behind would let the next row pass
        // without anything having been written.
        group.deleteEntry(QStringLiteral("a"));
        group.sync();
    }

    void aShortcutSaveThatCannotWriteTheLocalCopyReportsFailure()
    {
        writeFile(
            installedPath(QStringLiteral("appui.rc")),
            "<gui name=\"app\" version=\"4\"><MenuBar><Menu name=\"file\"><Action name=\"save\"/></Menu></MenuBar></gui>");
        TestClient client;
        client.setXMLFile(QStringLiteral("appui.rc"));
        QAction *save = client.add(QStringLiteral("save"));
        VelActionCollection::setDefaultShortcut(save, QKeySequence(Qt::CTRL | Qt::Key_S));
        // Differs from the default, so there is something to save. A shortcut at its default would
        // leave no entry to write.
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        // A file where the user's folder should be: no copy can be written there.
        QVERIFY(writeFile(localDir(), "in the way"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        // The result is kept while the blocking file is removed, because a failing check returns
        // at once. cleanup() removes folders, so a plain file of that name would stay and disturb
        // the tests that follow.
        const bool saved = client.actionCollection()->writeSettings();
        QFile::remove(localDir());
        QVERIFY(!saved);
        // Nor is the shortcut put where the document's reader would never look.
        QVERIFY(!VelConfigGroup(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts")).hasKey("save"));
    }

    void aLocalCopyThatDoesNotParseIsKeptAsideAndTheInstalledDocumentUsed_data()
    {
        QTest::addColumn<bool>("loadFirst");
        // The broken copy can be met at two moments: when the document is loaded, or only when a
        // save first needs it as its basis.
        QTest::newRow("loading") << true;
        QTest::newRow("saving a shortcut") << false;
    }

    void aLocalCopyThatDoesNotParseIsKeptAsideAndTheInstalledDocumentUsed()
    {
        QFETCH(bool, loadFirst);
        const QByteArray installed = "<gui name=\"app\" version=\"4\"><MenuBar><Menu name=\"file\">"
                                     "<Action name=\"save\"/><Action name=\"quit\"/></Menu></MenuBar></gui>";
        writeFile(installedPath(QStringLiteral("appui.rc")), installed);
        // Of the same version, cut short as by a crash or a full disk.
        const QByteArray truncated = installed.left(70);
        const QString local = localDir() + QLatin1String("/appui.rc");
        // The first 70 bytes hold the complete gui tag with its version 4 and stop inside the
        // first action, after one letter of its name. Going by the version alone, this copy would
        // still win over the installed document.
        QVERIFY(writeFile(local, truncated));

        TestClient client;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not parse .* kept it as")));
        // When loadFirst is false nothing is read yet, so the single expected warning has to come
        // from the save below. In the other row it comes from here.
        client.setXMLFile(QStringLiteral("appui.rc"), false, loadFirst);
        if (loadFirst) {
            QCOMPARE(client.menuOutline(QStringLiteral("file")),
                     (QStringList{QStringLiteral("Action:save"), QStringLiteral("Action:quit")}));
        }
        QAction *save = client.add(QStringLiteral("save"));
        VelActionCollection::setDefaultShortcut(save, QKeySequence(Qt::CTRL | Qt::Key_S));
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        // Saving has to succeed in both rows, since the broken copy was moved out of the way and
        // leaves room for a new one.
        QVERIFY(client.actionCollection()->writeSettings());

        // The user's file is renamed by adding a suffix and kept byte for byte, so changes in it
        // can still be recovered by hand.
        QFile aside(local + QLatin1String(".corrupt"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), truncated);
        // The new copy is the whole installed document with the shortcut.
        TestClient reader;
        reader.setXMLFile(QStringLiteral("appui.rc"));
        QCOMPARE(reader.menuOutline(QStringLiteral("file")),
                 (QStringList{QStringLiteral("Action:save"), QStringLiteral("Action:quit")}));
        // Also proves that the new copy parses. Were it broken too, loading would have fallen back
        // to the installed document, which has no shortcut.
        QDomDocument readerDocument = reader.domDocument();
        QDomElement properties = OrnelFactory::actionPropertiesElement(readerDocument);
        QCOMPARE(OrnelFactory::findActionByName(properties, QStringLiteral("save"), false)
                     .attribute(QStringLiteral("shortcut")),
                 QStringLiteral("Ctrl+M"));
    }

    // The local merge into the standard containers --------------------------------------

    void anAppendedActionGoesToItsMergePoint()
    {
        TestClient client;
        // The three standard entries are listed along with the new one because the standard menu
        // keeps only entries whose action exists.
        client.addAll({QStringLiteral("file_new"), QStringLiteral("file_save"), QStringLiteral("my_export"),
                       QStringLiteral("file_quit")});
        mergeIntoStandards(client, R"(<gui name="app" version="7" translationDomain="app">
 <MenuBar><Menu name="file"><Action name="my_export" append="save_merge"/></Menu></MenuBar>
</gui>)");
        // The append attribute names the merge point, which lies right behind file_save. The new
        // action therefore lands there and not at the end of the menu.
        QCOMPARE(client.menuOutline(QStringLiteral("file")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:file_new"), QStringLiteral("Separator"),
                              QStringLiteral("Action:file_save"), QStringLiteral("Action:my_export"),
                              QStringLiteral("Separator"), QStringLiteral("Action:file_quit")}));
        const QDomElement root = client.domDocument().documentElement();
        // Name, version and domain come from the application's document, so the result no longer
        // passes for the standard one.
        QCOMPARE(root.attribute(QStringLiteral("name")), QStringLiteral("app"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("7"));
        QCOMPARE(root.attribute(QStringLiteral("translationDomain")), QStringLiteral("app"));
        // Merge points are placeholders, and none may be left once the merge is finished.
        QVERIFY(client.domDocument().elementsByTagName(QStringLiteral("MergeLocal")).isEmpty());
        QVERIFY(client.menu(QStringLiteral("file")).hasAttribute(QStringLiteral("alreadyVisited")));
    }

    void entriesWithoutAppendGoToTheUnnamedMergePoint()
    {
        TestClient client;
        client.addAll({QStringLiteral("edit_undo"), QStringLiteral("mine"), QStringLiteral("tool"),
                       QStringLiteral("help_about_app")});
        // Neither the action nor the new menu says where to go. Each falls to the merge point
        // without a name, in its own container: mine goes to the end of the edit menu, mymenu
        // between edit and help.
        mergeIntoStandards(client, R"(<gui name="app">
 <MenuBar>
  <Menu name="edit"><Action name="mine"/></Menu>
  <Menu name="mymenu"><text>Mine</text><Action name="tool"/></Menu>
 </MenuBar>
</gui>)");
        QCOMPARE(client.menuOutline(QStringLiteral("edit")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:edit_undo"), QStringLiteral("Separator"),
                              QStringLiteral("Action:mine")}));
        QStringList menus;
        // Walks the top level alone, as outline() would list the entries of the menus as well. A
        // separator has no name and so reads "Separator:".
        for (QDomElement e = client.menuBar().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            menus.append(e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("name")));
        }
        QCOMPARE(menus, (QStringList{QStringLiteral("Menu:edit"), QStringLiteral("Menu:mymenu"),
                                     QStringLiteral("Separator:"), QStringLiteral("Menu:help")}));
    }

    void forbiddenActionsAreLeftOut()
    {
        // The restriction is written through a separate object on the global file. It takes effect
        // for the client only once sync() has put it on the disk, before the merge.
        VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
        VelConfigGroup restrictions(&globals, QStringLiteral("Action Restrictions"));
        restrictions.writeEntry(QStringLiteral("file_quit"), false);
        QVERIFY(globals.sync());

        TestClient client;
        client.addAll({QStringLiteral("file_new"), QStringLiteral("file_quit")});
        mergeIntoStandards(client, "<gui name=\"app\"/>");
        // The action exists, but the restriction treats it as missing. The separator in front of
        // it goes too, as nothing follows it any more.
        QCOMPARE(client.menuOutline(QStringLiteral("file")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:file_new")}));

        // The file outlives this test. Other tests expect file_quit in the menu, so the
        // restriction must not stay.
        globals.deleteGroup(QStringLiteral("Action Restrictions"));
        QVERIFY(globals.sync());
        QFile::remove(globals.filePath());
    }

    void unusedStandardContainersArePruned()
    {
        TestClient client;
        // With a single known action the standard menus and toolbars lose nearly everything. A
        // caption alone does not keep a menu alive, which is why only the file menu is left.
        client.add(QStringLiteral("file_quit"));
        mergeIntoStandards(client, "<gui name=\"app\"/>");
        const QDomElement root = client.domDocument().documentElement();
        QCOMPARE(outline(root), (QStringList{QStringLiteral("MenuBar"), QStringLiteral(" Menu:file"),
                                             QStringLiteral("  text"), QStringLiteral("  Action:file_quit")}));
    }

    void aNoMergeToolbarReplacesTheStandardOne()
    {
        TestClient client;
        // Two of these are standard actions, so the standard toolbar is not empty merely for want
        // of actions. Its contents must give way because of noMerge.
        client.addAll({QStringLiteral("file_new"), QStringLiteral("edit_undo"), QStringLiteral("mine")});
        mergeIntoStandards(client, R"(<gui name="app">
 <ToolBar name="mainToolBar" noMerge="1"><text>My Bar</text><Action name="mine"/><Separator/></ToolBar>
</gui>)");
        const QDomElement toolBar = client.domDocument().documentElement().firstChildElement(QStringLiteral("ToolBar"));
        // The closing separator is kept here, unlike in merged containers: a bar that is not
        // merged is taken over as it was written.
        QCOMPARE(outline(toolBar), (QStringList{QStringLiteral("text"), QStringLiteral("Action:mine"),
                                                QStringLiteral("Separator")}));
        QCOMPARE(toolBar.firstChildElement(QStringLiteral("text")).text(), QStringLiteral("My Bar"));
        QCOMPARE(client.domDocument().elementsByTagName(QStringLiteral("ToolBar")).count(), 1);
    }

    void separatorsCollapseAndNeverEndAContainer()
    {
        TestClient client;
        // game_save and game_quit with nothing between: their separators run together.
        client.addAll({QStringLiteral("game_save"), QStringLiteral("game_quit"), QStringLiteral("edit_undo")});
        mergeIntoStandards(client, "<gui name=\"app\"/>");
        QCOMPARE(client.menuOutline(QStringLiteral("game")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:game_save"), QStringLiteral("Separator"),
                              QStringLiteral("Action:game_quit")}));
        // The edit menu's separators all lose what follows them.
        QCOMPARE(client.menuOutline(QStringLiteral("edit")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:edit_undo")}));
        const QDomElement separator = client.menu(QStringLiteral("game")).firstChildElement(QStringLiteral("Separator"));
        // The mark tells this separator apart as one that may be dropped when it ends up first,
        // last or next to another.
        QCOMPARE(separator.attribute(QStringLiteral("weakSeparator")), QStringLiteral("1"));
    }

    void aMergeWithAnEmptyDocumentPrunesEverything()
    {
        TestClient client;
        client.loadStandardsXmlFile();
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")),
                 QStringLiteral("standard_containers"));
        // The client has no actions, so an empty document adds nothing and nothing in the standard
        // one is worth keeping.
        client.setXML(QString(), true);
        QVERIFY(client.domDocument().documentElement().firstChildElement().isNull());
    }

    void badDocumentsNeitherCrashNorWrite_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expectedLog");
        QDirIterator it(QStringLiteral(ORNEL_TEST_DATA_DIR "/badinput"), {QStringLiteral("*.rc")}, QDir::Files);
        QStringList files;
        while (it.hasNext()) {
            files.append(it.next());
        }
        // Directory order is not defined, so the rows are sorted to run and be reported in the
        // same order everywhere.
        files.sort();
        // Guards against a wrong data folder, which would leave the test without rows and without
        // a sign of it.
        QVERIFY(files.size() >= 5);
        for (const QString &file : std::as_const(files)) {
            const QString name = QFileInfo(file).fileName();
            // Stays empty for input that does parse, however odd it is. The loading test then
            // announces no message.
            QString log;
            if (name == QLatin1String("malformed.rc") || name == QLatin1String("noroot.rc")
                || name == QLatin1String("binary.rc")) {
                log = QStringLiteral("^Error parsing XML document:");
            } else if (name == QLatin1String("notutf8.rc")) {
                log = QStringLiteral("is not valid UTF-8");
            }
            QTest::newRow(qPrintable(name)) << file << log;
        }
    }
    void badDocumentsNeitherCrashNorWrite()
    {
        QFETCH(QString, path);
        QFETCH(QString, expectedLog);
        TestClient client;
        client.addAll({QStringLiteral("file_new"), QStringLiteral("help_contents")});
        client.loadStandardsXmlFile();
        if (!expectedLog.isEmpty()) {
            // The pattern's first character doubles as a marker: parse errors are anchored with a
            // caret and logged as critical, while the encoding complaint is unanchored and a
            // warning. A new pattern has to keep to this.
            const QtMsgType type = expectedLog.startsWith(QLatin1Char('^')) ? QtCriticalMsg : QtWarningMsg;
            QTest::ignoreMessage(type, QRegularExpression(expectedLog));
        }
        client.setXMLFile(path, true);

        // What is left is the standard document pruned to the known actions
        // (plus whatever the document added).
        QCOMPARE(client.menuOutline(QStringLiteral("help")),
                 (QStringList{QStringLiteral("text"), QStringLiteral("Action:help_contents")}));
        QVERIFY(client.menuOutline(QStringLiteral("file")).contains(QStringLiteral("Action:file_new")));
        // Neither a local copy nor a backup beside the input may appear, since bad input must not
        // lead to changes on the disk.
        QVERIFY(!QDir(localDir()).exists());
        QVERIFY(!QFile::exists(path + QLatin1String(".backup")));
    }

    // The factory --------------------------------------------------------------------

    void actionListsNeedAFactory()
    {
        TestClient client;
        QAction *listed = client.add(QStringLiteral("listed"));
        client.setXML(QStringLiteral("<gui name=\"lists\"><MenuBar><Menu name=\"m\"><text>M</text>"
                                     "<ActionList name=\"list\"/></Menu></MenuBar></gui>"));
        // The list is named in the document, but without a factory there is no menu to fill yet.
        // The call must be harmless and is not remembered.
        client.plugActionList(QStringLiteral("list"), {listed}); // not plugged: nothing happens
        client.unplugActionList(QStringLiteral("list"));

        QMainWindow window;
        OrnelBuilder builder(&window);
        // Declared after the builder and so destroyed before it, as the factory uses the builder
        // for as long as it lives.
        OrnelFactory factory(&builder);
        factory.addClient(&client);
        QCOMPARE(client.factory(), &factory);
        client.plugActionList(QStringLiteral("list"), {listed});
        const QList<QWidget *> menus = factory.containers(QStringLiteral("menu"));
        QCOMPARE(menus.size(), 1);
        // The action takes the place of the list element in the menu. Unplugging by the same name
        // takes it out again.
        QVERIFY(menus.first()->actions().contains(listed));
        client.unplugActionList(QStringLiteral("list"));
        QVERIFY(!menus.first()->actions().contains(listed));
        factory.removeClient(&client);
        // Removal also clears the client's pointer. A client that still had one would warn when
        // deleted, as the next test shows.
        QVERIFY(!client.factory());
    }

    void aClientDeletedWhilePluggedWarnsAndLeavesTheFactory()
    {
        QMainWindow window;
        OrnelBuilder builder(&window);
        OrnelFactory factory(&builder);
        auto *client = new TestClient;
        TestClient child(client);
        client->add(QStringLiteral("a"));
        client->setXML(QStringLiteral("<gui name=\"plugged\"><MenuBar><Menu name=\"m\"><text>M</text>"
                                      "<Action name=\"a\"/></Menu></MenuBar></gui>"));
        factory.addClient(client);
        // Only the parent was added. Its child comes along, which makes two.
        QCOMPARE(factory.clients().size(), 2);
        QPointer<QWidget> menu = factory.container(QStringLiteral("m"), nullptr);
        QVERIFY(qobject_cast<QMenu *>(menu));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "deleted without having been removed from the factory first\\. This will "
                                               "leak standalone popupmenus and could lead to crashes\\.")));
        delete client;
        // The dying client takes its child out of the factory as well, so no pointer to either
        // remains in the list.
        QVERIFY(factory.clients().isEmpty());
        QVERIFY(menu); // its containers stay where they are
        QCOMPARE(factory.container(QStringLiteral("m"), nullptr), menu.data());
        QVERIFY(!child.parentClient());
        child.setFactory(nullptr); // forgotten by the factory already; spare its own warning

        // A factory that goes first leaves its clients unplugged.
        TestClient survivor;
        {
            // The reverse order: the factory ends first and has to clear the pointer in the
            // client, which would otherwise refer to a destroyed object.
            OrnelFactory shortLived(&builder);
            shortLived.addClient(&survivor);
        }
        QVERIFY(!survivor.factory());
    }
};

// Provides the QApplication that the widgets in these tests need. The generated file below is
// included because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_OrnelClient)
#include "tst_ornelclient.moc"
