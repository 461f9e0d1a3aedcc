/*
 * Makes undo and redo actions for a QUndoStack inside an action collection and checks their names,
 * icons, shortcuts and behaviour against the standard actions. Each test builds its own stack and
 * collection, with the stack declared first so that it outlives the actions the collection owns.
 * The shared configuration is the one state that lasts between tests, and cleanup() resets it
 * after each of them. Icons come from a theme in the test data, which has to be set before any
 * action is made.
 */
#include "velactioncollection.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"
#include "velstandardaction.h"
#include "velstandardshortcut.h"
#include "velundoactions.h"

#include "testconfigfiles.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

namespace
{
// Pushed already done, as an editor records what the user did.
class TypeCommand : public QUndoCommand
{
public:
    // The text given to QUndoCommand is what the actions add to their own: "Typing" makes "Undo
    // Typing" and "Redo Typing".
    TypeCommand(QString &document, const QString &text)
        : QUndoCommand(QStringLiteral("Typing"))
        , m_document(document)
        , m_text(text)
    {
    }
    // QUndoStack::push() calls this too, so pushing the command is what first puts the text into
    // the document.
    void redo() override { m_document += m_text; }
    // Cuts as many characters as were added, five for "hello". This holds only while the text is
    // still at the end, which the stack's order of undoing ensures.
    void undo() override { m_document.chop(m_text.size()); }

private:
    // A reference to the test's string, which therefore has to outlive the stack that owns the
    // command.
    QString &m_document;
    QString m_text;
};

using Factory = QAction *(*)(QUndoStack *, VelActionCollection *, const QString &);
}

// Lets a function pointer travel through a test data column, so one test function covers both undo
// and redo.
Q_DECLARE_METATYPE(Factory)

class tst_VelUndoActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void actionsLookAndRegisterLikeTheStandardOnes_data();
    void actionsLookAndRegisterLikeTheStandardOnes();
    void givenNameIsTheActionsName();
    void actionsFollowTheStack();
    void savedShortcutsComeWithTheCollectionsSettings();
    void missingStackOrCollectionMakesNoAction();
};

void tst_VelUndoActions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QIcon::setThemeSearchPaths({QStringLiteral(ORNEL_TEST_DATA_DIR "/icons")});
    QIcon::setThemeName(QStringLiteral("undotheme"));
    QVERIFY(removeTestConfigFiles());
}

void tst_VelUndoActions::cleanup()
{
    const VelSharedConfigPtr config = VelSharedConfig::openConfig();
    config->markAsClean();
    // The file goes before the configuration is read again, so that a shortcut written by one test
    // is not found by the next.
    QFile::remove(config->filePath());
    config->reparseConfiguration();
    QVERIFY(removeTestConfigFiles());
}

void tst_VelUndoActions::actionsLookAndRegisterLikeTheStandardOnes_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    QTest::newRow("undo") << Factory(&VelUndoActions::createUndoAction) << int(VelStandardAction::Undo)
                          << QStringLiteral("edit-undo") << QStringLiteral("Undo") << VelStandardShortcut::undo();
    QTest::newRow("redo") << Factory(&VelUndoActions::createRedoAction) << int(VelStandardAction::Redo)
                          << QStringLiteral("edit-redo") << QStringLiteral("Redo") << VelStandardShortcut::redo();
}

void tst_VelUndoActions::actionsLookAndRegisterLikeTheStandardOnes()
{
    QFETCH(Factory, create);
    QFETCH(int, standard);
    QFETCH(QString, iconName);
    QFETCH(QString, iconText);
    QFETCH(QList<QKeySequence>, shortcuts);
    QUndoStack stack;
    // The cast picks the constructor that takes a QObject; a bare nullptr would not say which
    // pointer type is meant.
    VelActionCollection collection(static_cast<QObject *>(nullptr));

    // An empty name stands for the standard one, under which the action then has to be found in
    // the collection.
    QAction *action = create(&stack, &collection, QString());
    QVERIFY(action);
    const QString standardName = VelStandardAction::name(VelStandardAction::StandardAction(standard));
    QCOMPARE(action->objectName(), standardName);
    QCOMPARE(collection.action(standardName), action);
    QCOMPARE(action->parent(), &collection);
    QCOMPARE(action->iconText(), iconText);
    QCOMPARE(action->icon().name(), iconName);
    QVERIFY(!action->icon().isNull());
    // Two empty lists would compare equal, so this makes sure that the next two checks compare
    // real shortcuts.
    QVERIFY(!shortcuts.isEmpty());
    QCOMPARE(action->shortcuts(), shortcuts);
    QCOMPARE(VelActionCollection::defaultShortcuts(action), shortcuts);
}

void tst_VelUndoActions::givenNameIsTheActionsName()
{
    QUndoStack stack;
    VelActionCollection collection(static_cast<QObject *>(nullptr));
    QAction *undo = VelUndoActions::createUndoAction(&stack, &collection, QStringLiteral("drawing_undo"));
    QAction *redo = VelUndoActions::createRedoAction(&stack, &collection, QStringLiteral("drawing_redo"));

    QCOMPARE(undo->objectName(), QStringLiteral("drawing_undo"));
    QCOMPARE(collection.action(QStringLiteral("drawing_undo")), undo);
    QCOMPARE(collection.action(QStringLiteral("drawing_redo")), redo);
    // The given name replaces the standard one; the action must not be registered under both.
    QVERIFY(!collection.action(VelStandardAction::name(VelStandardAction::Undo)));
}

void tst_VelUndoActions::actionsFollowTheStack()
{
    QString document;
    QUndoStack stack;
    VelActionCollection collection(static_cast<QObject *>(nullptr));
    QAction *undo = VelUndoActions::createUndoAction(&stack, &collection);
    QAction *redo = VelUndoActions::createRedoAction(&stack, &collection);
    // An empty stack has nothing to undo or redo, so both actions start disabled without any
    // signal from it.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    stack.push(new TypeCommand(document, QStringLiteral("hello")));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo Typing"));
    // Triggering has to reach the stack: the document goes from "hello" to empty, and the only
    // command moves over to the redo side.
    undo->trigger();
    QCOMPARE(document, QString());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Redo Typing"));
    redo->trigger();
    QCOMPARE(document, QStringLiteral("hello"));
}

void tst_VelUndoActions::savedShortcutsComeWithTheCollectionsSettings()
{
    const QKeySequence saved(Qt::CTRL | Qt::SHIFT | Qt::Key_U);
    VelConfigGroup shortcuts(VelSharedConfig::openConfig(), "Shortcuts");
    // Stored under the standard action name, the same name the action gets below, since no other
    // is given.
    shortcuts.writeEntry(VelStandardAction::name(VelStandardAction::Undo), saved.toString(QKeySequence::PortableText));

    QUndoStack stack;
    VelActionCollection collection(static_cast<QObject *>(nullptr));
    QAction *undo = VelUndoActions::createUndoAction(&stack, &collection);
    // The saved shortcut is already in the configuration, but the action still has the standard
    // one. It changes only when the collection reads its settings.
    QCOMPARE(undo->shortcuts(), VelStandardShortcut::undo());
    collection.readSettings();
    QCOMPARE(undo->shortcut(), saved);
    // The default has to survive the reading, or the user's choice could no longer be told from
    // the standard shortcut.
    QCOMPARE(VelActionCollection::defaultShortcuts(undo), VelStandardShortcut::undo());
}

void tst_VelUndoActions::missingStackOrCollectionMakesNoAction()
{
    QUndoStack stack;
    VelActionCollection collection(static_cast<QObject *>(nullptr));
    // Has to be announced before the call that warns. The test also fails if the warning does not
    // come, so each missing argument is checked for its own message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undo stack")));
    QVERIFY(!VelUndoActions::createUndoAction(nullptr, &collection));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("action collection")));
    QVERIFY(!VelUndoActions::createRedoAction(&stack, nullptr));
    QVERIFY(collection.isEmpty());
}

QTEST_MAIN(tst_VelUndoActions)
#include "tst_velundoactions.moc"
