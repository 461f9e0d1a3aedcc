// The shortcuts editor: its rows, edits and their undoing, the edit panel
// under a row, imports and exports, and the printed list.

#include "shortcuteditwidget_p.h"
#include "testconfigfiles.h"
#include "unwritablecopysupport.h"
#include "velshortcutseditor_p.h"
#include "velshortcutseditordelegate_p.h"
#include "velshortcutseditoritem_p.h"

#include <VelActionCategory>
#include <VelActionCollection>
#include <VelConfig>
#include <VelConfigGroup>
#include <VelExtendableItemDelegate>
#include <VelKeySequenceWidget>
#include <VelMessageBox>
#include <VelSharedConfig>
#include <VelShortcutsEditor>
#include <VelTreeWidgetSearchLine>
#include <VelTreeWidgetSearchLineWidget>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using namespace HalvoPrivate;
using Shortcuts = QList<QKeySequence>;

namespace
{
// Index 0 of the result is the primary shortcut and index 1 the alternate, so "Ctrl+V; Shift+Ins"
// reads as the pair that Paste starts with.
Shortcuts keys(const char *text)
{
    return QKeySequence::listFromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

QTreeWidget *treeOf(VelShortcutsEditor &editor)
{
    return editor.findChild<QTreeWidget *>(QStringLiteral("list"));
}

// Walks the tree from top to bottom and returns the first matching row, or null. An action whose
// collection was added twice has two rows, of which this finds the upper one. The type is checked
// before the cast because component and category rows are in the tree too.
VelShortcutsEditorItem *rowOf(VelShortcutsEditor &editor, const QAction *action)
{
    for (QTreeWidgetItemIterator it(treeOf(editor)); *it; ++it) {
        if ((*it)->type() == ActionItem && static_cast<VelShortcutsEditorItem *>(*it)->action() == action) {
            return static_cast<VelShortcutsEditorItem *>(*it);
        }
    }
    return nullptr;
}

// The rows as "title" lines, indented by depth.
QStringList describe(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        // The depth is the number of ancestors, and each adds two blanks. Copy below Edit below
        // Editor has two ancestors, so it is printed as "    Copy" with four blanks, while Quit
        // directly below Editor gets two.
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent()) {
            ++depth;
        }
        out << QString(depth * 2, u' ') + (*it)->text(0);
    }
    return out;
}
}

// init() builds one collection and one editor listing it before each test, and cleanup() destroys
// them again. The editor has to go first, because its destructor puts unsaved edits back onto the
// actions. Edits reach it by three routes: directly through a row, through the delegate's signal,
// or through the panel that opens under a row.
class tst_VelShortcutsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void treeShowsComponentCategoryAndActionRows();
    void actionRowGivesItsActionsData();
    void collectionsUnderOneTitleShareTheirRow();
    void onlyUnconfigurableActionsHideTheShortcutColumns();
    void actionTypesChooseTheColumns();
    void settingAShortcutKeepsTheOtherOne_data();
    void settingAShortcutKeepsTheOtherOne();
    void editsAreUndoneUntilSaved();
    void destroyingTheEditorUndoesItsEdits();
    void failedSaveReportsFalseAndKeepsTheEdits();
    void actionsDeletedUnderTheEditorLeaveTheirRowsInert();
    void restoringDefaultsChangesOnlyWhatDiffers();
    void importSetsTheListedActionsOnly();
    void exportWritesEveryConfigurableAction();
    void clickingAShortcutOpensItsPanelUnderTheRow();
    void rowSizesFollowTheirContents();
    void panelClosesWhenItsRowGoesOutOfSight_data();
    void panelClosesWhenItsRowGoesOutOfSight();
    void panelChoosesDefaultOrCustom();
    void acceptedReassignmentClearsTheOtherActionUntilUndone();
    void searchFindsActionsByNameOrShortcut();
    void showConflictsListsClashingRowsMarkedAndEditableInPlace();
    void printedListHasEachComponentOnce();

private:
    QAction *add(VelActionCollection *collection, const QString &name, const QString &text, const Shortcuts &defaults);

    // Declared before the editor, so that even without cleanup() the editor would be destroyed
    // before the collection whose actions it lists.
    std::unique_ptr<VelActionCollection> m_collection;
    std::unique_ptr<VelShortcutsEditor> m_editor;
    QList<VelMessageBox::Request> m_asked;
    // The three actions belong to m_collection. A test that deletes one sets its pointer to null.
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_quit = nullptr;
};

void tst_VelShortcutsEditor::initTestCase()
{
    // Keeps the settings that the tests write and delete away from those of the user.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velshortcutseditor"));
    // the C locale compares names byte by byte, numbers included
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_VelShortcutsEditor::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

QAction *tst_VelShortcutsEditor::add(VelActionCollection *collection, const QString &name, const QString &text,
                                     const Shortcuts &defaults)
{
    QAction *action = collection->addAction(name);
    action->setText(text);
    // Sets the default and, with it, the shortcut in effect: the tests find Ctrl+C on Copy without
    // setting it separately. Later changes through setShortcuts() leave the default as it is,
    // which is what allDefault() relies on.
    VelActionCollection::setDefaultShortcuts(action, defaults);
    return action;
}

// Collection "Editor":
//   category Edit: Copy (Ctrl+C), Paste (Ctrl+V; Shift+Ins)
//   loose: Quit (Ctrl+Q), a locked action and an unnamed one
void tst_VelShortcutsEditor::init()
{
    m_collection = std::make_unique<VelActionCollection>(nullptr, QStringLiteral("editorcomponent"));
    m_collection->setComponentDisplayName(QStringLiteral("Editor"));
    auto *edit = new VelActionCategory(QStringLiteral("Edit"), m_collection.get());
    m_copy = add(m_collection.get(), QStringLiteral("edit_copy"), QStringLiteral("&Copy"), keys("Ctrl+C"));
    // The markup matters to printedListHasEachComponentOnce(), which checks that it is rendered
    // and not printed as text.
    m_copy->setWhatsThis(QStringLiteral("Copies the <b>selection</b>"));
    m_paste =
        add(m_collection.get(), QStringLiteral("edit_paste"), QStringLiteral("&Paste"), keys("Ctrl+V; Shift+Ins"));
    // Both actions are already in the collection. Putting them into the category as well is what
    // places their rows below "Edit" and not directly below "Editor".
    edit->addAction(m_copy);
    edit->addAction(m_paste);
    m_quit = add(m_collection.get(), QStringLiteral("file_quit"), QStringLiteral("&Quit"), keys("Ctrl+Q"));
    // An action whose shortcut may not be configured gets no row in the tree and no entry in an
    // export, although it has a shortcut.
    QAction *locked = add(m_collection.get(), QStringLiteral("locked"), QStringLiteral("Locked"), keys("F1"));
    VelActionCollection::setShortcutsConfigurable(locked, false);

    // Made after the actions, because the rows are built when a collection is added. An action
    // that a test adds later appears once the collections have been cleared and added again.
    m_editor = std::make_unique<VelShortcutsEditor>(m_collection.get(), nullptr);
    m_asked.clear();
    VelMessageBox::setAnswerHook([this](const VelMessageBox::Request &request) {
        m_asked << request;
        // Stands for a user who agrees, so a shortcut that belongs to another action is reassigned
        // without a box being shown.
        return VelMessageBox::Continue;
    });
}

void tst_VelShortcutsEditor::cleanup()
{
    // The editor's destructor undoes unsaved edits and writes to the actions while doing so, so
    // they must still exist. Swapping these two lines would destroy them first.
    m_editor.reset();
    m_collection.reset();
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // editsAreUndoneUntilSaved() and failedSaveReportsFalseAndKeepsTheEdits() store shortcuts in
    // this group, and they would otherwise be there for the tests that follow.
    VelSharedConfig::openConfig()->deleteGroup(QStringLiteral("Shortcuts"));
    VelSharedConfig::openConfig()->sync();
}

void tst_VelShortcutsEditor::treeShowsComponentCategoryAndActionRows()
{
    // an action without a proper name gets no row
    m_collection->addAction(QString(), new QAction(QStringLiteral("Nameless"), m_collection.get()));
    // The editor was filled in init(), before the nameless action existed. Clearing and adding the
    // collection again makes it go through the actions once more and meet this one.
    m_editor->clearCollections();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Skipping action without name")));
    m_editor->addCollection(m_collection.get());
    QTreeWidget *tree = treeOf(*m_editor);
    QVERIFY(tree);
    // Neither the nameless action nor the locked one is listed. The category comes before the
    // loose action, and the ampersands of the menu texts are gone.
    QCOMPARE(describe(tree),
             (QStringList{QStringLiteral("Editor"), QStringLiteral("  Edit"), QStringLiteral("    Copy"),
                          QStringLiteral("    Paste"), QStringLiteral("  Quit")}));
    QTreeWidgetItem *component = tree->topLevelItem(0);
    QVERIFY(component->isExpanded());
    QVERIFY(!(component->flags() & Qt::ItemIsSelectable));
    // QCOMPARE needs the same type on both sides, and type() returns an int, hence the conversion
    // of the enumerator.
    QCOMPARE(component->type(), int(NonActionItem));
    QCOMPARE(component->child(0)->type(), int(NonActionItem));

    const QHeaderView *header = tree->header();
    QCOMPARE(tree->columnCount(), 8);
    QCOMPARE(tree->headerItem()->text(LocalPrimary), QStringLiteral("Shortcut"));
    for (int column : {int(Name), int(LocalPrimary), int(LocalAlternate)}) {
        QVERIFY(!header->isSectionHidden(column));
    }
    // These columns are hidden, not removed. The tree keeps all eight, so column numbers stay the
    // same whichever of them are shown.
    for (int column : {int(GlobalPrimary), int(GlobalAlternate), int(RockerGesture), int(ShapeGesture)}) {
        QVERIFY(header->isSectionHidden(column));
    }
    QVERIFY(tree->isSortingEnabled());
    QCOMPARE(m_editor->objectName(), QStringLiteral("VelShortcutsDialog"));
}

void tst_VelShortcutsEditor::actionRowGivesItsActionsData()
{
    VelShortcutsEditorItem *paste = rowOf(*m_editor, m_paste);
    QVERIFY(paste);
    QCOMPARE(paste->type(), int(ActionItem));
    QCOMPARE(paste->text(Name), QStringLiteral("Paste"));
    QCOMPARE(paste->text(Id), QStringLiteral("edit_paste"));
    QCOMPARE(paste->data(LocalPrimary, ShortcutRole).value<QKeySequence>(), QKeySequence(QStringLiteral("Ctrl+V")));
    // The display role gives the key sequence itself and not a text, so turning it into something
    // readable is left to whoever draws the cell.
    QCOMPARE(paste->data(LocalAlternate, Qt::DisplayRole).value<QKeySequence>(),
             QKeySequence(QStringLiteral("Shift+Ins")));
    QCOMPARE(paste->data(LocalAlternate, DefaultShortcutRole).value<QKeySequence>(),
             QKeySequence(QStringLiteral("Shift+Ins")));
    // A default belongs to a shortcut column. The name column answers with an invalid value, which
    // differs from the empty sequence that a shortcut column gives when nothing is set.
    QVERIFY(!paste->data(Name, DefaultShortcutRole).isValid());
    QCOMPARE(paste->data(GlobalPrimary, ShortcutRole).value<QKeySequence>(), QKeySequence());
    QCOMPARE(paste->data(RockerGesture, ObjectRole).value<QObject *>(), m_paste);
    const int indicator = VelExtendableItemDelegate::ShowExtensionIndicatorRole;
    // The indicator role is true for the cells under which a panel can open. The name cell has
    // none, although a click on it opens the panel of the primary shortcut.
    QVERIFY(paste->data(LocalPrimary, indicator).toBool());
    QVERIFY(!paste->data(Name, indicator).toBool());
    QCOMPARE(rowOf(*m_editor, m_copy)->data(Name, Qt::WhatsThisRole).toString(), m_copy->whatsThis());
    // No font of its own while the panel is closed. clickingAShortcutOpensItsPanelUnderTheRow()
    // sees the name turn bold when it opens.
    QVERIFY(!paste->data(Name, Qt::FontRole).isValid());

    // numeric, case-sensitive order of the names
    auto *first = new QAction(QStringLiteral("Item 10"), m_collection.get());
    // Compared character by character, "Item 10" would come first because 1 sorts before 9. Taken
    // as numbers, 9 is less than 10, so this row has to be the upper one.
    auto *second = new QAction(QStringLiteral("Item 9"), m_collection.get());
    m_collection->addAction(QStringLiteral("item10"), first);
    m_collection->addAction(QStringLiteral("item9"), second);
    m_editor->clearCollections();
    m_editor->addCollection(m_collection.get());
    QVERIFY(*rowOf(*m_editor, second) < *rowOf(*m_editor, first));
    const QStringList rows = describe(treeOf(*m_editor));
    QVERIFY(rows.indexOf(QStringLiteral("  Item 9")) < rows.indexOf(QStringLiteral("  Item 10")));
}

void tst_VelShortcutsEditor::collectionsUnderOneTitleShareTheirRow()
{
    VelActionCollection other(nullptr, QStringLiteral("other"));
    add(&other, QStringLiteral("other_find"), QStringLiteral("Find"), keys("Ctrl+F"));
    // The title given here replaces the collection's own and equals the one of m_collection, so
    // both are filed under the same top row.
    m_editor->addCollection(&other, QStringLiteral("Editor"));
    // The collection is listed already, and adding it again is not filtered out: its three actions
    // get a second row each.
    m_editor->addCollection(m_collection.get());
    VelActionCollection empty(nullptr, QStringLiteral("empty"));
    // A collection without actions adds no top row, so the count below stays at one.
    m_editor->addCollection(&empty, QStringLiteral("Empty"));

    QTreeWidget *tree = treeOf(*m_editor);
    QCOMPARE(tree->topLevelItemCount(), 1);
    // Categories are merged by title as well: "Edit" appears once and holds both pairs of Copy and
    // Paste. "Find" from the other collection is sorted in between them and the two rows for Quit.
    QCOMPARE(describe(tree),
             (QStringList{QStringLiteral("Editor"), QStringLiteral("  Edit"), QStringLiteral("    Copy"),
                          QStringLiteral("    Copy"), QStringLiteral("    Paste"), QStringLiteral("    Paste"),
                          QStringLiteral("  Find"), QStringLiteral("  Quit"), QStringLiteral("  Quit")}));
}

void tst_VelShortcutsEditor::onlyUnconfigurableActionsHideTheShortcutColumns()
{
    VelActionCollection locked(nullptr, QStringLiteral("locked"));
    VelActionCollection::setShortcutsConfigurable(add(&locked, QStringLiteral("a"), QStringLiteral("A"), keys("F2")),
                                                  false);
    VelShortcutsEditor editor(&locked, nullptr);
    QTreeWidget *tree = treeOf(editor);
    // The component keeps its row although its one action is locked. A collection with no actions
    // at all gets none, as collectionsUnderOneTitleShareTheirRow() shows.
    QCOMPARE(describe(tree), QStringList{locked.componentDisplayName()});
    QVERIFY(tree->header()->isSectionHidden(LocalPrimary));
    QVERIFY(tree->header()->isSectionHidden(LocalAlternate));
}

void tst_VelShortcutsEditor::actionTypesChooseTheColumns()
{
    QSignalSpy changed(m_editor.get(), &VelShortcutsEditor::actionTypesChanged);
    const QHeaderView *header = treeOf(*m_editor)->header();
    m_editor->setActionTypes(VelShortcutsEditor::GlobalAction);
    QCOMPARE(changed.count(), 1);
    QVERIFY(header->isSectionHidden(LocalPrimary));
    QVERIFY(!header->isSectionHidden(GlobalPrimary));
    // Setting the types that are already set is no change, so the count of signals remains at one.
    m_editor->setActionTypes(VelShortcutsEditor::GlobalAction);
    QCOMPARE(changed.count(), 1);
    m_editor->setActionTypes(VelShortcutsEditor::WindowAction);
    QCOMPARE(m_editor->actionTypes(), VelShortcutsEditor::ActionTypes(VelShortcutsEditor::WindowAction));
    QVERIFY(!header->isSectionHidden(LocalAlternate));
    QVERIFY(header->isSectionHidden(GlobalAlternate));
}

void tst_VelShortcutsEditor::settingAShortcutKeepsTheOtherOne_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("seq");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("modified");
    // With no primary shortcut the alternate still has to stay in second place. The list gets an
    // empty first entry, which is written as "; F4". Without it F4 would move up and become the
    // primary.
    QTest::newRow("alternate of none") << QString() << int(LocalAlternate) << QStringLiteral("F4")
                                       << QStringLiteral("; F4") << true;
    QTest::newRow("alternate of one") << QStringLiteral("Ctrl+C") << int(LocalAlternate) << QStringLiteral("F4")
                                      << QStringLiteral("Ctrl+C; F4") << true;
    QTest::newRow("alternate replaced") << QStringLiteral("Ctrl+C; F3") << int(LocalAlternate) << QStringLiteral("F4")
                                        << QStringLiteral("Ctrl+C; F4") << true;
    QTest::newRow("primary of none") << QString() << int(LocalPrimary) << QStringLiteral("F4") << QStringLiteral("F4")
                                     << true;
    // Setting the primary replaces the first entry and leaves the second: "Ctrl+C; F3" becomes
    // "F4; F3".
    QTest::newRow("primary replaced") << QStringLiteral("Ctrl+C; F3") << int(LocalPrimary) << QStringLiteral("F4")
                                      << QStringLiteral("F4; F3") << true;
    // Writing the value that is already there does not mark the row as modified.
    QTest::newRow("set back") << QStringLiteral("Ctrl+C") << int(LocalPrimary) << QStringLiteral("Ctrl+C")
                              << QStringLiteral("Ctrl+C") << false;
    // The actions here have no global shortcut, so a value for that column is dropped without
    // touching the local one.
    QTest::newRow("global column changes nothing")
        << QStringLiteral("Ctrl+C") << int(GlobalPrimary) << QStringLiteral("F4") << QStringLiteral("Ctrl+C") << false;
}

void tst_VelShortcutsEditor::settingAShortcutKeepsTheOtherOne()
{
    QFETCH(QString, before);
    QFETCH(int, column);
    QFETCH(QString, seq);
    QFETCH(QString, after);
    QFETCH(bool, modified);
    // Set on the action directly, after the row was created. The row must therefore take what the
    // action has at the time of the edit as the state before it, not what it had when the tree was
    // filled.
    m_copy->setShortcuts(QKeySequence::listFromString(before));
    VelShortcutsEditorItem *row = rowOf(*m_editor, m_copy);
    row->setKeySequence(column, QKeySequence(seq));
    QCOMPARE(QKeySequence::listToString(m_copy->shortcuts()), after);
    QCOMPARE(row->isModified(), modified);
    QCOMPARE(m_editor->isModified(), modified);
}

void tst_VelShortcutsEditor::editsAreUndoneUntilSaved()
{
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(treeOf(*m_editor)->itemDelegate());
    QVERIFY(delegate);
    QSignalSpy keyChange(m_editor.get(), &VelShortcutsEditor::keyChange);
    QTreeWidget *tree = treeOf(*m_editor);
    // The signal takes a model index, not a row. The column inside the index decides which of the
    // two shortcuts is changed.
    const QModelIndex quitAlternate = tree->indexFromItem(rowOf(*m_editor, m_quit), LocalAlternate);

    Q_EMIT delegate->shortcutChanged(QVariant::fromValue(QKeySequence(QStringLiteral("Alt+F4"))), quitAlternate);
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q; Alt+F4"));
    QCOMPARE(keyChange.count(), 1);
    QVERIFY(m_editor->isModified());
    // the same shortcut again is no change
    Q_EMIT delegate->shortcutChanged(QVariant::fromValue(QKeySequence(QStringLiteral("Alt+F4"))), quitAlternate);
    // The count stays at one because the new sequence is compared with the current one before
    // anything is reported.
    QCOMPARE(keyChange.count(), 1);

    m_editor->undo();
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q"));
    QVERIFY(!m_editor->isModified());

    Q_EMIT delegate->shortcutChanged(QVariant::fromValue(QKeySequence(QStringLiteral("Alt+F4"))), quitAlternate);
    // Saving makes the current shortcuts the state that later calls of undo() go back to. The
    // undo() that follows finds nothing pending and leaves Alt+F4 in place.
    m_editor->save();
    QVERIFY(!m_editor->isModified());
    m_editor->undo();
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q; Alt+F4"));
    // a collection without a client keeps its shortcuts in its group
    const VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    QCOMPARE(group.readEntry("file_quit", QString()), QStringLiteral("Ctrl+Q; Alt+F4"));
    // Copy still has its default, and an action at its default leaves no entry in the group.
    QVERIFY(!group.hasKey("edit_copy"));
}

void tst_VelShortcutsEditor::destroyingTheEditorUndoesItsEdits()
{
    rowOf(*m_editor, m_copy)->setKeySequence(LocalPrimary, QKeySequence(QStringLiteral("F9")));
    QCOMPARE(m_copy->shortcuts(), keys("F9"));
    // Destroying the editor without save() counts as cancelling: the action gets back the shortcut
    // it had before the edit.
    m_editor.reset();
    QCOMPARE(m_copy->shortcuts(), keys("Ctrl+C"));
}

void tst_VelShortcutsEditor::failedSaveReportsFalseAndKeepsTheEdits()
{
    UnwritableCopyClient client(QStringLiteral("editorunsaved"));
    QVERIFY(client.isValid());
    QAction *action = client.addAction(QStringLiteral("unsaved"), QKeySequence(Qt::Key_F7));
    m_editor->addCollection(client.actionCollection());
    // This edit belongs to a collection that can be written. With one edit on each side, the test
    // can tell whether a failure in one collection keeps the other from being saved.
    rowOf(*m_editor, m_copy)->setKeySequence(LocalPrimary, QKeySequence(QStringLiteral("F9")));
    rowOf(*m_editor, action)->setKeySequence(LocalPrimary, QKeySequence(QStringLiteral("F8")));

    // The message comes from the save on the next line and has to be announced before it.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    QVERIFY(!m_editor->save());
    // telling the user is the caller's part
    QVERIFY(m_asked.isEmpty());
    // the edits are final all the same: they stay in effect for the session
    QVERIFY(!m_editor->isModified());
    QCOMPARE(action->shortcuts(), keys("F8"));
    // the other collection was written
    const VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    QCOMPARE(group.readEntry("edit_copy", QString()), QStringLiteral("F9"));

    client.unblock();
    // The second save succeeds and creates the file, although no edit is pending any more. save()
    // therefore writes the shortcuts in effect, and an earlier failure can be made good by calling
    // it again.
    QVERIFY(m_editor->save());
    QVERIFY(QFile::exists(client.localCopy()));
    // The client is a local object and is destroyed when this function ends, which is before
    // cleanup() runs. The editor lists its action, so it has to go now.
    m_editor.reset();
}

void tst_VelShortcutsEditor::actionsDeletedUnderTheEditorLeaveTheirRowsInert()
{
    VelShortcutsEditorItem *row = rowOf(*m_editor, m_copy);
    // The edit is left pending on purpose, so that the row still holds an old shortcut to put back
    // when its action is deleted.
    row->setKeySequence(LocalPrimary, QKeySequence(QStringLiteral("F9")));
    delete m_copy;
    m_copy = nullptr;

    // The row itself stays in the tree and can still be asked for data. It answers with an empty
    // sequence and a null object.
    QCOMPARE(row->data(LocalPrimary, Qt::DisplayRole).value<QKeySequence>(), QKeySequence());
    QVERIFY(!row->data(Name, ObjectRole).value<QObject *>());
    // This call and the next two go through the row from different sides: a direct edit, restoring
    // defaults and undoing. All have to pass over the row whose action is gone and still deal with
    // the others.
    row->setKeySequence(LocalPrimary, QKeySequence(QStringLiteral("F8")));
    m_editor->allDefault();
    m_editor->undo();
    // destroying the editor undoes its edits: none may reach the deleted action
    m_editor.reset();
    QCOMPARE(m_paste->shortcuts(), keys("Ctrl+V; Shift+Ins"));
}

void tst_VelShortcutsEditor::restoringDefaultsChangesOnlyWhatDiffers()
{
    // The primary already equals the default, so only the alternate differs. Quit differs in its
    // primary, which makes two changes in all; Copy is at its default and adds none.
    m_paste->setShortcuts(keys("Ctrl+V; F7"));
    m_quit->setShortcuts(keys("F8"));
    QSignalSpy keyChange(m_editor.get(), &VelShortcutsEditor::keyChange);
    m_editor->allDefault();
    QCOMPARE(keyChange.count(), 2); // paste's alternate, quit's primary
    QCOMPARE(m_paste->shortcuts(), keys("Ctrl+V; Shift+Ins"));
    // The two places are compared one by one, because the list may have kept an empty second
    // entry. value() gives an empty sequence both for such an entry and for one that does not
    // exist.
    QCOMPARE(m_quit->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(m_quit->shortcuts().value(1).isEmpty());
    QCOMPARE(m_copy->shortcuts(), keys("Ctrl+C"));
}

void tst_VelShortcutsEditor::importSetsTheListedActionsOnly()
{
    // Changed before the import, so that Paste is not at its default. undo() at the end must
    // return to F7, the state before the import, and not to Shift+Ins.
    m_paste->setShortcuts(keys("Ctrl+V; F7"));
    QTemporaryDir dir;
    VelConfig config(dir.filePath(QStringLiteral("import.shortcuts")), VelConfig::SimpleConfig);
    VelConfigGroup group(&config, QStringLiteral("Shortcuts"));
    // One sequence for an action that has two. The imported entry describes the action as a whole,
    // so the alternate F7 is cleared and not kept.
    group.writeEntry("edit_paste", QStringLiteral("Ctrl+Shift+V"));
    // The word "none" stands for no shortcut and clears Ctrl+Q. Leaving the entry out would have
    // left the action as it was, as happens with Copy.
    group.writeEntry("file_quit", QStringLiteral("none"));
    // An entry for an action that is not listed is passed over.
    group.writeEntry("unknown_action", QStringLiteral("F12"));
    VelConfigGroup global(&config, QStringLiteral("Global Shortcuts"));
    // Copy has no global shortcut, so this entry must not change its local one.
    global.writeEntry("edit_copy", QStringLiteral("Meta+C"));
    QSignalSpy keyChange(m_editor.get(), &VelShortcutsEditor::keyChange);

    m_editor->importConfiguration(&config);
    QCOMPARE(m_paste->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    QVERIFY(m_paste->shortcuts().value(1).isEmpty());
    QVERIFY(m_quit->shortcuts().value(0).isEmpty());
    QCOMPARE(m_copy->shortcuts(), keys("Ctrl+C"));
    // Three cells change: both shortcuts of Paste and the primary of Quit. Quit had no alternate
    // before, so clearing that makes no fourth.
    QCOMPARE(keyChange.count(), 3);
    QVERIFY(m_editor->isModified());
    m_editor->undo();
    QCOMPARE(m_paste->shortcuts(), keys("Ctrl+V; F7"));
}

void tst_VelShortcutsEditor::exportWritesEveryConfigurableAction()
{
    m_copy->setShortcuts({});
    QTemporaryDir dir;
    VelConfig config(dir.filePath(QStringLiteral("export.shortcuts")), VelConfig::SimpleConfig);
    m_editor->exportConfiguration(&config);
    const VelConfigGroup group(&config, QStringLiteral("Shortcuts"));
    // An action without a shortcut is still written, as "none". An import can then clear the
    // shortcut; with no entry it would leave it alone.
    QCOMPARE(group.readEntry("edit_copy", QString()), QStringLiteral("none"));
    // Unlike save(), an export includes actions that are at their default, so the file describes
    // the full set.
    QCOMPARE(group.readEntry("edit_paste", QString()), QStringLiteral("Ctrl+V; Shift+Ins"));
    QCOMPARE(group.readEntry("file_quit", QString()), QStringLiteral("Ctrl+Q"));
    QVERIFY(!group.hasKey("locked"));
    // The group may be absent or empty, since no action here has a global shortcut to write.
    QVERIFY(!config.hasGroup(QStringLiteral("Global Shortcuts"))
            || config.group(QStringLiteral("Global Shortcuts")).keyList().isEmpty());
}

void tst_VelShortcutsEditor::clickingAShortcutOpensItsPanelUnderTheRow()
{
    m_editor->show();
    // The panel is a child widget of the tree, so its visibility and position mean something only
    // once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    VelShortcutsEditorItem *paste = rowOf(*m_editor, m_paste);
    const QModelIndex name = tree->indexFromItem(paste, Name);
    const QModelIndex primary = tree->indexFromItem(paste, LocalPrimary);

    // a click on the name opens the row's first shortcut
    Q_EMIT tree->clicked(name);
    // The panel is deleted when another cell takes its place. The QPointer turns null then, which
    // the test waits for below.
    QPointer<ShortcutEditWidget> panel = delegate->editor();
    QVERIFY(panel);
    QVERIFY(delegate->isExtended(primary));
    QCOMPARE(paste->data(Name, Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    QCOMPARE(panel->defaultRadio()->isChecked(), true);
    QTRY_VERIFY(panel->isVisible());
    // The panel is laid out inside the enlarged row, so its top lies below the top of the row.
    QVERIFY(panel->geometry().top() > tree->visualItemRect(paste).top());

    // another cell takes its place; a second click closes it
    const QModelIndex alternate = tree->indexFromItem(paste, LocalAlternate);
    Q_EMIT tree->clicked(alternate);
    // Waits with the event loop running, because the old panel may be deleted later than the
    // click. The delegate itself must report the new cell at once.
    QTRY_VERIFY(!panel);
    QVERIFY(delegate->isExtended(alternate));
    Q_EMIT tree->clicked(alternate);
    QVERIFY(!delegate->editor());
    QVERIFY(!delegate->isExtended(alternate));
    // The bold name goes with the panel, so the row looks as it did before.
    QVERIFY(!paste->data(Name, Qt::FontRole).isValid());

    // rows that are no actions, and cells that are no shortcuts, open nothing
    Q_EMIT tree->clicked(tree->indexFromItem(tree->topLevelItem(0), LocalPrimary));
    Q_EMIT tree->clicked(tree->indexFromItem(paste, Id));
    QVERIFY(!delegate->editor());

    // the keyboard opens it too
    tree->setCurrentIndex(primary);
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(delegate->isExtended(primary));
    QTest::keyClick(tree, Qt::Key_Right);
    // The right arrow moves to the next cell of the same row, even with a panel open, so the
    // alternate can be reached without the mouse.
    QCOMPARE(tree->currentIndex(), alternate);
}

// The delegate keeps the sizes it measured; every change that can alter one
// must reach it.
void tst_VelShortcutsEditor::rowSizesFollowTheirContents()
{
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    VelShortcutsEditorItem *quit = rowOf(*m_editor, m_quit);
    const QModelIndex primary = tree->indexFromItem(quit, LocalPrimary);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    // Measured before the change, so the delegate has a size for this cell that it could wrongly
    // hand out again below.
    const QSize plain = delegate->sizeHint(option, primary);
    const int rowHeight = tree->visualItemRect(quit).height();

    Q_EMIT delegate->shortcutChanged(QVariant::fromValue(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Meta+PgDown"))),
                                     primary);
    // The longer sequence needs more room than Ctrl+Q. The old width would come back if the
    // measured size were not dropped when the shortcut changes.
    QVERIFY(delegate->sizeHint(option, primary).width() > plain.width());

    Q_EMIT tree->clicked(primary);
    QVERIFY(delegate->editor());
    // The row grows to make room for the panel. The tree lays its rows out later, not during the
    // click, so the height is waited for.
    QTRY_VERIFY(tree->visualItemRect(quit).height() > rowHeight);
    QVERIFY(delegate->sizeHint(option, tree->indexFromItem(quit, Name)).width()
            >= QFontMetrics(tree->font()).horizontalAdvance(QStringLiteral("Quit")));
    Q_EMIT tree->clicked(primary);
    // Closing the panel has to give the row exactly its former height, or the list would keep gaps
    // where panels have been.
    QTRY_COMPARE(tree->visualItemRect(quit).height(), rowHeight);
}

void tst_VelShortcutsEditor::panelClosesWhenItsRowGoesOutOfSight_data()
{
    QTest::addColumn<bool>("bySearch");
    QTest::newRow("category collapsed") << false;
    QTest::newRow("hidden by the search") << true;
}

void tst_VelShortcutsEditor::panelClosesWhenItsRowGoesOutOfSight()
{
    QFETCH(bool, bySearch);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    VelShortcutsEditorItem *copy = rowOf(*m_editor, m_copy);
    Q_EMIT tree->clicked(tree->indexFromItem(copy, LocalPrimary));
    QVERIFY(delegate->editor());

    if (bySearch) {
        // "quit" does not match Copy, so the search hides its row together with the open panel.
        m_editor->findChild<VelTreeWidgetSearchLineWidget *>()->searchLine()->setText(QStringLiteral("quit"));
    } else {
        // Collapsing hides the row through its parent; the row's own hidden flag stays off. The
        // panel has to close in this case too.
        tree->collapseItem(copy->parent());
    }
    // Checked without waiting: the delegate must have let go of the panel by the time the row
    // disappears, or the panel would stay open over other rows.
    QVERIFY(!delegate->editor());
    QVERIFY(!delegate->isExtended(tree->indexFromItem(copy, LocalPrimary)));
}

void tst_VelShortcutsEditor::panelChoosesDefaultOrCustom()
{
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    Q_EMIT tree->clicked(tree->indexFromItem(rowOf(*m_editor, m_quit), LocalPrimary));
    ShortcutEditWidget *panel = delegate->editor();
    QVERIFY(panel);

    panel->customRadio()->click();
    // The custom field is still empty when the choice moves to it, and it takes effect at once, so
    // the action loses Ctrl+Q until a sequence is entered.
    QVERIFY(m_quit->shortcuts().value(0).isEmpty());
    // With Validate the sequence goes through the check for clashes, as a recorded one would.
    // Ctrl+Alt+Q belongs to no other action here, so no question is asked.
    panel->customEditor()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+Q")), VelKeySequenceWidget::Validate);
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Alt+Q"));
    QVERIFY(panel->customRadio()->isChecked());

    // recording the default itself switches to the default choice
    panel->customEditor()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Q")), VelKeySequenceWidget::Validate);
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q"));
    QVERIFY(panel->defaultRadio()->isChecked());
    QVERIFY(panel->customEditor()->keySequence().isEmpty());

    // A custom value is set again first, so that the click on the default choice has something to
    // replace.
    panel->customEditor()->setKeySequence(QKeySequence(QStringLiteral("F10")), VelKeySequenceWidget::Validate);
    panel->defaultRadio()->click();
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q"));
    // The shortcut went through several values and ended where it started. That counts as
    // unmodified, since the present state is compared with the one before the first edit.
    QVERIFY(!m_editor->isModified());
    QVERIFY(m_asked.isEmpty());
}

void tst_VelShortcutsEditor::acceptedReassignmentClearsTheOtherActionUntilUndone()
{
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    Q_EMIT tree->clicked(tree->indexFromItem(rowOf(*m_editor, m_quit), LocalAlternate));
    ShortcutEditWidget *panel = delegate->editor();
    QVERIFY(panel);
    // Done before the spy is created, so that switching to the empty custom choice cannot add to
    // the count checked below.
    panel->customRadio()->click();
    QSignalSpy keyChange(m_editor.get(), &VelShortcutsEditor::keyChange);

    // Paste's alternate is taken away
    panel->customEditor()->setKeySequence(QKeySequence(QStringLiteral("Shift+Ins")), VelKeySequenceWidget::Validate);
    // One question for the taken shortcut. The hook from init() answers it with Continue, which is
    // the consent to reassign.
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_paste->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+V")));
    // Paste loses the alternate that was taken and keeps Ctrl+V, because the clash concerns that
    // one sequence and not the action as a whole.
    QVERIFY(m_paste->shortcuts().value(1).isEmpty());
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q; Shift+Ins"));
    QCOMPARE(keyChange.count(), 1); // the steal itself is no key change
    QVERIFY(rowOf(*m_editor, m_paste)->isModified());

    // The row of Paste recorded its old state when the shortcut was taken from it, so a single
    // undo() restores both actions and no shortcut is left unassigned.
    m_editor->undo();
    QCOMPARE(m_paste->shortcuts(), keys("Ctrl+V; Shift+Ins"));
    QCOMPARE(m_quit->shortcuts(), keys("Ctrl+Q"));
}

void tst_VelShortcutsEditor::searchFindsActionsByNameOrShortcut()
{
    auto *search = m_editor->findChild<VelTreeWidgetSearchLineWidget *>(QStringLiteral("searchFilter"));
    QVERIFY(search);
    QCOMPARE(search->searchLine()->treeWidget(), treeOf(*m_editor));
    m_editor->show();
    // A widget can have the keyboard focus only in an active window, so being exposed is not
    // enough for the check below.
    m_editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    QCOMPARE(QApplication::focusWidget(), search->searchLine());
    // Collects action rows alone, since component and category rows stay visible above a match. It
    // looks at the hidden flag of the row itself and does not notice a collapsed parent.
    const auto visible = [this] {
        QStringList rows;
        for (QTreeWidgetItemIterator it(treeOf(*m_editor)); *it; ++it) {
            if (!(*it)->isHidden() && (*it)->type() == ActionItem) {
                rows << (*it)->text(Name);
            }
        }
        return rows;
    };
    // Typed in lower case although the shortcut is Shift+Ins, so the search must ignore case. No
    // action has this text in its name, which shows that shortcuts are searched as well.
    search->searchLine()->setText(QStringLiteral("shift+ins"));
    QCOMPARE(visible(), QStringList{QStringLiteral("Paste")});
    search->searchLine()->setText(QStringLiteral("qui"));
    QCOMPARE(visible(), QStringList{QStringLiteral("Quit")});
}

void tst_VelShortcutsEditor::showConflictsListsClashingRowsMarkedAndEditableInPlace()
{
    // shortcuts clash only where they work: both collections in one window
    QWidget window;
    m_collection->addAssociatedWidget(&window);
    VelActionCollection other(nullptr, QStringLiteral("other"));
    other.addAssociatedWidget(&window);
    // Ctrl+Q is also the shortcut of Quit, so the two clash directly. F3 belongs to no other
    // action and stays out of it.
    QAction *find = add(&other, QStringLiteral("other_find"), QStringLiteral("Find"), keys("Ctrl+Q; F3"));
    // A chord of two steps. Its first step is the whole shortcut of Paste, so the two get in each
    // other's way although the sequences are not equal.
    QAction *chord = add(&other, QStringLiteral("other_chord"), QStringLiteral("Chord"), keys("Ctrl+V, X"));
    m_editor->addCollection(&other, QStringLiteral("Other"));
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QTreeWidget *tree = treeOf(*m_editor);
    const auto visible = [tree] {
        QStringList rows;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (!(*it)->isHidden() && (*it)->type() == ActionItem) {
                rows << (*it)->text(Name);
            }
        }
        // Sorted because the tree groups rows by component, which would put Chord and Find after
        // Paste and Quit.
        rows.sort();
        return rows;
    };
    // Looks the row up on every call and returns the text of its clash mark, which is empty for a
    // row without one.
    const auto clash = [this](QAction *action) {
        return rowOf(*m_editor, action)->data(Name, ClashRole).toString();
    };
    auto *conflictsOnly = m_editor->findChild<QCheckBox *>(QStringLiteral("showConflicts"));
    QVERIFY(conflictsOnly);
    QVERIFY(clash(m_quit).isEmpty()); // no marks while the filter is off

    conflictsOnly->click();
    // Copy is the one action without a clash: Ctrl+C is used nowhere else, neither whole nor as
    // the start of a chord.
    QCOMPARE(visible(),
             (QStringList{QStringLiteral("Chord"), QStringLiteral("Find"), QStringLiteral("Paste"),
                          QStringLiteral("Quit")}));
    QVERIFY2(clash(m_quit).contains(QStringLiteral("Find")), qPrintable(clash(m_quit)));
    QVERIFY(clash(find).contains(QStringLiteral("Quit")));
    QVERIFY(clash(chord).contains(QStringLiteral("Paste"))); // Ctrl+V cuts Ctrl+V, X off
    QCOMPARE(rowOf(*m_editor, m_quit)->data(LocalPrimary, Qt::ToolTipRole).toString(), clash(m_quit));
    QVERIFY(!rowOf(*m_editor, m_quit)->data(Name, Qt::DecorationRole).value<QIcon>().isNull());
    // the words typed narrow the clashing rows further
    auto *search = m_editor->findChild<VelTreeWidgetSearchLineWidget *>(QStringLiteral("searchFilter"));
    // Both filters apply together: "qui" is searched among the clashing rows and leaves Quit. The
    // text is cleared again so that it does not hide rows in the steps below.
    search->searchLine()->setText(QStringLiteral("qui"));
    QCOMPARE(visible(), QStringList{QStringLiteral("Quit")});
    search->searchLine()->clear();

    // fixed in the usual panel: the marks go at once, the rows stay for now
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    Q_EMIT tree->clicked(tree->indexFromItem(rowOf(*m_editor, m_quit), LocalPrimary));
    QPointer<ShortcutEditWidget> panel = delegate->editor();
    QVERIFY(panel);
    panel->customRadio()->click();
    panel->customEditor()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+Q")), VelKeySequenceWidget::Validate);
    // Ctrl+Alt+Q frees Ctrl+Q, so the marks of both partners go, though only Quit was edited.
    // Chord and Paste still clash and keep theirs.
    QVERIFY(clash(m_quit).isEmpty());
    QVERIFY(clash(find).isEmpty());
    QVERIFY(!clash(chord).isEmpty());
    // The filter is not applied again after the edit. Otherwise the row of Quit would vanish while
    // its panel is open, and the panel would close during the work on it.
    QVERIFY(panel);
    QVERIFY(!rowOf(*m_editor, m_quit)->isHidden());

    conflictsOnly->click();
    // All five actions with a row are back: Copy, Paste and Quit from one collection, Find and
    // Chord from the other.
    QCOMPARE(visible().size(), 5);
    QVERIFY(clash(chord).isEmpty());
    // Switching the filter on again works out the clashes anew, and now Quit and Find are left
    // out.
    conflictsOnly->click();
    QCOMPARE(visible(), (QStringList{QStringLiteral("Chord"), QStringLiteral("Paste")}));
    // every default back in one go: the marks follow once it is done
    m_editor->allDefault();
    QVERIFY(clash(m_quit).contains(QStringLiteral("Find")));
    QVERIFY(clash(find).contains(QStringLiteral("Quit")));
    // the editor goes before the collection whose actions it lists
    m_editor.reset();
}

void tst_VelShortcutsEditor::printedListHasEachComponentOnce()
{
    VelActionCollection other(nullptr, QStringLiteral("other"));
    add(&other, QStringLiteral("other_find"), QStringLiteral("Find"), keys("Ctrl+F; F3"));
    m_editor->addCollection(&other, QStringLiteral("Other"));
    QTextDocument document;
    // Takes the tree and not the collections, so the printed list follows the rows and their
    // order.
    fillShortcutsDocument(&document, treeOf(*m_editor));
    const QString text = document.toPlainText();

    QVERIFY(text.startsWith(QStringLiteral("Shortcuts for ")));
    // The heading of a table, counted once for each of the two components.
    QCOMPARE(text.count(QStringLiteral("Action Name")), 2);
    QCOMPARE(text.count(QStringLiteral("Paste")), 1);
    QCOMPARE(text.count(QStringLiteral("Find")), 1);
    // Each name must follow its component: Editor, Paste, Other, Find. Every position is that of
    // the first occurrence in the text.
    QVERIFY(text.indexOf(QStringLiteral("Editor")) < text.indexOf(QStringLiteral("Paste")));
    QVERIFY(text.indexOf(QStringLiteral("Paste")) < text.indexOf(QStringLiteral("Other")));
    QVERIFY(text.indexOf(QStringLiteral("Other")) < text.indexOf(QStringLiteral("Find")));
    QVERIFY(text.contains(QStringLiteral("Alternate:")));
    QVERIFY(text.contains(QStringLiteral("Shift+Ins")));
    // the description keeps its markup
    QVERIFY(document.toHtml().contains(QStringLiteral("selection")));
    // In the plain text the tags must be gone. If the description had been inserted as plain text,
    // "<b>" would show up here as characters.
    QVERIFY(!text.contains(QStringLiteral("<b>")));
}

QTEST_MAIN(tst_VelShortcutsEditor)
#include "tst_velshortcutseditor.moc"
