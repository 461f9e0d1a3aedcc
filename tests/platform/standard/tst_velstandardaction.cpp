/*
 * Checks two tables, the standard actions and the standard shortcuts, against fixed numbers,
 * names, texts and key sequences. The action tests go from number to name, from the names in the
 * standard UI document to kinds and back, and from a kind to the QAction that create() builds. The
 * shortcut tests walk the ids in order and compare the default sequences, the convenience
 * functions and the reverse lookup with the same table. The tests share no state, because each
 * builds the collections, receivers and actions it needs itself.
 */
#include "velactioncollection.h"
#include "velstandardaction.h"
#include "velstandardshortcut.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Receiver that counts its calls. trigger() is declared as a slot, so it can be connected both by
// the string form SLOT(trigger()) and by member pointer, and the counter shows that each
// connection fires exactly once.
class TestStandardObject : public QObject
{
    Q_OBJECT
public:
    int triggered = 0;
public Q_SLOTS:
    void trigger() { ++triggered; }
};

class tst_VelStandardAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Switches QStandardPaths to its test locations before the first test, so that settings in
        // the user's own directories do not alter the defaults compared below.
        QStandardPaths::setTestModeEnabled(true);
    }

    void kindsNamedByOtherComponentsKeepTheirNumbers_data()
    {
        // A row pairs the enumerator, the literal number it must keep and the action name that
        // belongs to it. Inserting a kind ahead of one of these would shift its value and fail the
        // row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("show statusbar") << int(VelStandardAction::ShowStatusbar) << 49 << "options_show_statusbar";
        QTest::newRow("key bindings") << int(VelStandardAction::KeyBindings) << 50 << "options_configure_keybinding";
        QTest::newRow("configure toolbars") << int(VelStandardAction::ConfigureToolbars) << 52
                                            << "options_configure_toolbars";
        QTest::newRow("handbook") << int(VelStandardAction::HelpContents) << 53 << "help_contents";
        QTest::newRow("whats this") << int(VelStandardAction::WhatsThis) << 54 << "help_whats_this";
        QTest::newRow("report bug") << int(VelStandardAction::ReportBug) << 55 << "help_report_bug";
        QTest::newRow("about app") << int(VelStandardAction::AboutApp) << 56 << "help_about_app";
        QTest::newRow("about halvo") << int(VelStandardAction::AboutHalvo) << 57 << "help_about_halvo";
        QTest::newRow("language") << int(VelStandardAction::SwitchApplicationLanguage) << 61
                                  << "switch_application_language";
        QTest::newRow("donate") << int(VelStandardAction::Donate) << 65 << "help_donate";
    }
    void kindsNamedByOtherComponentsKeepTheirNumbers()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(kind, number);
        // The lookup starts from the literal number, not from the enumerator, as for a caller that
        // knows only the number: 52 must give options_configure_toolbars.
        QCOMPARE(VelStandardAction::name(VelStandardAction::StandardAction(number)), name);
    }

    void everyActionOfTheStandardDocumentHasAKind()
    {
        // The path starts with a colon, so the document comes from the Qt resources linked into
        // the program, not from the disk.
        QFile file(QStringLiteral(":/ornel5/ui_standards.rc"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        const QDomNodeList actions = doc.elementsByTagName(QStringLiteral("Action"));
        // Without a lower bound a document with no Action elements would skip the loop and pass.
        QVERIFY(actions.count() > 100);
        for (int i = 0; i < actions.count(); ++i) {
            const QString name = actions.item(i).toElement().attribute(QStringLiteral("name"));
            if (name == QLatin1String("open_velcommand_bar")) {
                continue; // the main window's own action
            }
            const VelStandardAction::StandardAction kind = VelStandardAction::fromName(name);
            // The loop runs within one test function, so the message carries the name to tell
            // which entry failed.
            QVERIFY2(kind != VelStandardAction::ActionNone, qPrintable(name));
            // The way back catches two names that map to one kind: name() returns a single string
            // for it, so one of the two would differ.
            QCOMPARE(VelStandardAction::name(kind), name);
        }
    }

    void everyKindHasTextWithAcceleratorAndDistinctName()
    {
        QSet<QString> names;
        const QList<VelStandardAction::StandardAction> ids = VelStandardAction::actionIds();
        for (VelStandardAction::StandardAction id : ids) {
            const QString name = VelStandardAction::name(id);
            QVERIFY(!name.isEmpty());
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            // With a null parent nothing else deletes the action, so the unique_ptr owns it for
            // this round of the loop.
            std::unique_ptr<QAction> action(VelStandardAction::create(id, nullptr, nullptr, nullptr));
            QVERIFY(action);
            QCOMPARE(action->objectName(), name);
            QVERIFY2(!action->text().isEmpty(), qPrintable(name));
            // Removing the marker must alter the text. "&Save" becomes "Save" and passes, while a
            // text without a marker would come back equal and fail.
            QVERIFY2(VelLocalizedString::removeAcceleratorMarker(action->text()) != action->text(),
                     qPrintable(action->text()));
        }
        QVERIFY(VelStandardAction::name(VelStandardAction::ActionNone).isEmpty());
        // ActionNone has no action, so create() must give a null pointer here, and a caller that
        // may pass this kind has to check for it.
        QVERIFY(!VelStandardAction::create(VelStandardAction::ActionNone, nullptr, nullptr, nullptr));
    }

    void createdActionCarriesIconTextAndDefaultShortcuts()
    {
        std::unique_ptr<QAction> action(VelStandardAction::create(VelStandardAction::Save, nullptr, nullptr, nullptr));
        QCOMPARE(action->text(), QStringLiteral("&Save"));
        const QList<QKeySequence> expected{QKeySequence(Qt::CTRL | Qt::Key_S)};
        QCOMPARE(action->shortcuts(), expected);
        // The defaults can be read back from the action alone, though no collection took part in
        // creating it.
        QCOMPARE(VelActionCollection::defaultShortcuts(action.get()), expected);

        std::unique_ptr<QAction> statusBar(
            VelStandardAction::create(VelStandardAction::ShowStatusbar, nullptr, nullptr, nullptr));
        QVERIFY(statusBar->isCheckable());
        QVERIFY(!statusBar->whatsThis().isEmpty());
    }

    void createRegistersInCollectionAndConnectsMember()
    {
        VelActionCollection collection(nullptr, QStringLiteral("tst"));
        TestStandardObject receiver;
        // The collection becomes the parent and owns the action, so the raw pointer is valid only
        // while the collection lives. The action is registered under its standard name.
        QAction *undo = VelStandardAction::create(VelStandardAction::Undo, &receiver, SLOT(trigger()), &collection);
        QCOMPARE(undo->parent(), &collection);
        QCOMPARE(collection.action(QStringLiteral("edit_undo")), undo);
        undo->trigger();
        QCOMPARE(receiver.triggered, 1);

        QAction *redo = VelStandardAction::create(VelStandardAction::Redo, &receiver, &TestStandardObject::trigger,
                                                  &collection);
        QCOMPARE(collection.action(QStringLiteral("edit_redo")), redo);
        redo->trigger();
        // The counter goes on from the undo above: 1 became 2, so redo reached the slot once
        // through the member pointer.
        QCOMPARE(receiver.triggered, 2);

        // A plain parent gets the action without any registration.
        QObject plain;
        // Null receiver and member are allowed and leave the action unconnected. The plain object
        // deletes it as its child.
        QAction *quit = VelStandardAction::quit(nullptr, nullptr, &plain);
        QCOMPARE(quit->parent(), &plain);
        QCOMPARE(quit->objectName(), QStringLiteral("file_quit"));
        QCOMPARE(quit->menuRole(), QAction::QuitRole);
    }

    void standardShortcutTableFollowsItsIds()
    {
        const QList<VelStandardShortcut::StandardShortcut> ids = VelStandardShortcut::allStandardShortcuts();
        // The ids run from 1 to StandardShortcutCount - 1 without gaps, so the id at index i is i
        // + 1; ShowToolbar, number 67, sits at index 66.
        QCOMPARE(ids.size(), int(VelStandardShortcut::StandardShortcutCount) - 1);
        for (int i = 0; i < ids.size(); ++i) {
            QCOMPARE(int(ids.at(i)), i + 1);
            QVERIFY(!VelStandardShortcut::label(ids.at(i)).isEmpty());
            // Names must be unique as well, since findByName() can return just one id for a name
            // shared by two.
            QCOMPARE(VelStandardShortcut::findByName(VelStandardShortcut::name(ids.at(i))), ids.at(i));
        }
        QCOMPARE(int(VelStandardShortcut::ShowToolbar), 67);
        QVERIFY(!VelStandardShortcut::label(VelStandardShortcut::ShowToolbar).isEmpty());
        // The count itself lies one past the last id and must give an empty list, not a read
        // beyond the table.
        QVERIFY(VelStandardShortcut::shortcut(VelStandardShortcut::StandardShortcutCount).isEmpty());
        QVERIFY(VelStandardShortcut::label(VelStandardShortcut::AccelNone).isEmpty());
    }

    void platformDefaults_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QList<QKeySequence>>("expected");
        QTest::newRow("new") << int(VelStandardShortcut::New) << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N)};
        QTest::newRow("open") << int(VelStandardShortcut::Open) << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_O)};
        QTest::newRow("save") << int(VelStandardShortcut::Save) << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)};
        QTest::newRow("undo") << int(VelStandardShortcut::Undo) << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)};
        QTest::newRow("redo") << int(VelStandardShortcut::Redo)
                              << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
        // The order counts, because lists compare element by element: the Menu key is the primary
        // sequence and Shift+F10 the alternate.
        QTest::newRow("context menu") << int(VelStandardShortcut::OpenContextMenu)
                                      << QList<QKeySequence>{QKeySequence(Qt::Key_Menu),
                                                             QKeySequence(Qt::SHIFT | Qt::Key_F10)};
        QTest::newRow("help") << int(VelStandardShortcut::Help) << QList<QKeySequence>{QKeySequence(Qt::Key_F1)};
        // A valid id may have no default sequence at all; its list is then empty, although it has
        // a label.
        QTest::newRow("show toolbar") << int(VelStandardShortcut::ShowToolbar) << QList<QKeySequence>();
    }
    void platformDefaults()
    {
        QFETCH(int, id);
        QFETCH(QList<QKeySequence>, expected);
        QCOMPARE(VelStandardShortcut::shortcut(VelStandardShortcut::StandardShortcut(id)), expected);
    }

    void convenienceFunctionsAgreeWithTheTable()
    {
        // These functions must return the same list as a lookup by id, alternates included.
        QCOMPARE(VelStandardShortcut::undo(), VelStandardShortcut::shortcut(VelStandardShortcut::Undo));
        QCOMPARE(VelStandardShortcut::redo(), VelStandardShortcut::shortcut(VelStandardShortcut::Redo));
        QCOMPARE(VelStandardShortcut::openContextMenu(),
                 VelStandardShortcut::shortcut(VelStandardShortcut::OpenContextMenu));
    }

    void findGivesTheIdOfASequence()
    {
        QCOMPARE(VelStandardShortcut::find(QKeySequence(Qt::CTRL | Qt::Key_S)), VelStandardShortcut::Save);
        // Shift+F10 is only the second sequence of its id, so find() has to search the alternates
        // too.
        QCOMPARE(VelStandardShortcut::find(QKeySequence(Qt::SHIFT | Qt::Key_F10)), VelStandardShortcut::OpenContextMenu);
        QCOMPARE(VelStandardShortcut::find(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_J)),
                 VelStandardShortcut::AccelNone);
        // An empty sequence must not match an id without a default, such as ShowToolbar.
        QCOMPARE(VelStandardShortcut::find(QKeySequence()), VelStandardShortcut::AccelNone);
    }
};

// Creates the application object the actions need, then runs initTestCase() first and the other
// slots in order of declaration, with a _data slot supplying the rows of its test.
QTEST_MAIN(tst_VelStandardAction)
#include "tst_velstandardaction.moc"
