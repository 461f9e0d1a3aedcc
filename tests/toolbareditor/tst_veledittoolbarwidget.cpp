/*
 * Exercises the editor widget without the dialog around it, checking that each edit in its two
 * lists also reaches the XML document it keeps. A test loads either a window's factory or a named
 * file, picks a row in the current or the available list, acts through buttons, slots, drops or
 * modal dialogs, and then compares the list with the toolbar element in documents(). The enableOk
 * signal is spied on to see whether an edit was reported. Nothing reaches the disk until save(),
 * after which the local copy and the rebuilt window are checked. Each test gets a new window and
 * widget, and the widget is destroyed first.
 */
#include "editortestsupport.h"
#include "icontexteditdialog_p.h"
#include "modaltestsupport.h"
#include "testconfigfiles.h"
#include "veledittoolbarwidget_p.h"
#include "velicondialog.h"
#include "vellistwidgetsearchline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace HalvoPrivate;
using EditorTest::entryNames;
using EditorTest::listNames;

// Most tests use the tasks toolbar, whose document holds eight entries. One of them,
// unknown_action, has no matching action, so the current list shows seven rows while the document
// keeps all eight.
class tst_VelEditToolBarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void editableToolBarsLeaveOutTheMenuBarAndNoEdit();
    void selectorNamesEachToolBarAndItsClient_data();
    void selectorNamesEachToolBarAndItsClient();
    void selectorHidesWithOneToolBarOrNone_data();
    void selectorHidesWithOneToolBarOrNone();
    void listsShowTheToolBarAndWhatCanBeAdded();
    void insertingAppendsWithoutACurrentEntryAndGoesAfterIt();
    void removingMergeTakesItsElementAndActionListsCannotComeBack();
    void arrowsMoveTheCurrentEntry();
    void buttonsFollowTheCurrentEntry();
    void iconTextChangesGoIntoTheActionProperties_data();
    void iconTextChangesGoIntoTheActionProperties();
    void pickedIconGoesIntoTheActionProperties();
    void payloadCarriesTheEntryAndItsList();
    void dropsBetweenTheListsEditTheToolBar_data();
    void dropsBetweenTheListsEditTheToolBar();
    void savingWritesTheLocalCopyAndRebuildsTheWindow();
    void fileModeEditsAndSavesTheNamedDocument();
    void fileModeKeepsADamagedCopyAsideAndEditsTheInstalledDocument();

private:
    // Declared before m_widget so that it is destroyed after it, the same order that cleanup()
    // follows by hand.
    std::unique_ptr<EditorTest::Window> m_window;
    std::unique_ptr<VelEditToolBarWidget> m_widget;
};

namespace
{
// Gives -1 for a missing name, and selecting row -1 leaves the list without a current entry. The
// merge entry has an empty name, so an empty string finds it.
int rowOf(const ToolBarListWidget *list, const QString &name)
{
    return listNames(list).indexOf(name);
}

// Filling the lists names separators and spacers by their places again.
QStringList renumbered(QStringList entries)
{
    // Separators and spacers are counted apart, each from 0. For example separator_2, separator_0,
    // spacer_0, separator_1 becomes separator_0, separator_1, spacer_0, separator_2.
    int separators = 0;
    int spacers = 0;
    // Changes the entries in place; the list was passed by value, so the caller's copy stays as it
    // was.
    for (QString &entry : entries) {
        if (entry.startsWith(QLatin1String("Separator:"))) {
            entry = QStringLiteral("Separator:separator_%1").arg(separators++);
        } else if (entry.startsWith(QLatin1String("Spacer:"))) {
            entry = QStringLiteral("Spacer:spacer_%1").arg(spacers++);
        }
    }
    return entries;
}

// Plays a drag by sending its events directly. No QDrag is running, so the events carry no source
// widget, and the receiving list can learn where the entry came from only through the payload.
void dropAt(ToolBarListWidget *target, const QMimeData *payload, int row, QWidget *source)
{
    // the upper half of a row drops before it, an empty part of the view at the end
    QPoint pos;
    // A row equal to the count means past the last entry; there is no item to aim at, so the else
    // branch aims at the bottom of the view.
    if (row < target->count()) {
        const QRect rect = target->visualItemRect(target->item(row));
        // One pixel below the top edge is still in the upper part of the row, so the drop goes
        // before it and not onto or after it.
        pos = QPoint(rect.center().x(), rect.top() + 1);
    } else {
        pos = QPoint(5, target->viewport()->height() - 2);
    }
    // Enter, move and drop come in the order of a real drag, at one position and all to the
    // viewport, whose coordinates visualItemRect() uses.
    QDragEnterEvent enter(pos, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target->viewport(), &move);
    QDropEvent event(pos, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    // The drop is marked as a move explicitly, matching the one action the lists support.
    event.setDropAction(Qt::MoveAction);
    Q_UNUSED(source)
    QCoreApplication::sendEvent(target->viewport(), &event);
}
}

void tst_VelEditToolBarWidget::initTestCase()
{
    // Needed before init() deletes the local documents, as that would otherwise hit the user's own
    // folder.
    QStandardPaths::setTestModeEnabled(true);
    // The fixture theme provides the icon that the icon test picks by name.
    QIcon::setThemeSearchPaths({QStringLiteral(ICON_FIXTURE_DIR)});
    QIcon::setThemeName(QStringLiteral("pickable"));
}

void tst_VelEditToolBarWidget::init()
{
    // Must come before the window is made, since its constructor reads the document and would pick
    // up a leftover copy.
    QVERIFY(EditorTest::removeLocalDocuments());
    m_window.reset(new EditorTest::Window);
    m_widget.reset(new VelEditToolBarWidget(nullptr));
}

void tst_VelEditToolBarWidget::cleanup()
{
    // The widget goes first because it was loaded with the window's factory or actions.
    m_widget.reset();
    m_window.reset();
    QVERIFY(EditorTest::removeLocalDocuments());
    QVERIFY(removeTestConfigFiles());
    // Waits for deletions that run through the event loop, and catches a window or dialog left
    // open.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelEditToolBarWidget::editableToolBarsLeaveOutTheMenuBarAndNoEdit()
{
    QDomDocument doc;
    QVERIFY(
        doc.setContent(QStringLiteral("<gui><MenuBar><ToolBar name='inMenuBar'/></MenuBar>"
                                      "<ToolBar name='a'/><Group><ToolBar name='nested'/></Group>"
                                      "<ToolBar name='locked' noEdit='true'/><ToolBar name='b' noEdit='1'/></gui>")));
    QStringList names;
    // Called on plain elements, so neither a window nor a loaded widget is needed here.
    const QList<QDomElement> toolBars = EditedDocument::collectToolBars(doc.documentElement());
    for (const QDomElement &toolBar : toolBars) {
        names << toolBar.attribute(QStringLiteral("name"));
    }
    // The toolbar inside the menu bar is skipped, the one inside a group is found, and document
    // order is kept. Only noEdit='true' locks a toolbar: 'locked' is left out, but 'b' with
    // noEdit='1' stays.
    QCOMPARE(names, (QStringList{QStringLiteral("a"), QStringLiteral("nested"), QStringLiteral("b")}));
}

void tst_VelEditToolBarWidget::selectorNamesEachToolBarAndItsClient_data()
{
    QTest::addColumn<QString>("preselect");
    QTest::addColumn<int>("selected");
    // An empty or unknown name falls back to the first toolbar, while a known one gives its index
    // in the combo box.
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("second") << QStringLiteral("secondToolBar") << 2;
    QTest::newRow("unknown") << QStringLiteral("noSuchToolBar") << 0;
}

void tst_VelEditToolBarWidget::selectorNamesEachToolBarAndItsClient()
{
    QFETCH(QString, preselect);
    QFETCH(int, selected);
    m_widget->load(m_window->guiFactory(), preselect);
    QComboBox *combo = m_widget->toolBarCombo();
    // the standard containers' main toolbar comes first, then the window's own in document order
    QCOMPARE(combo->count(), 3);
    // In a window each title is followed by its client in angle brackets, which tells apart
    // toolbars of the same title from different clients.
    QCOMPARE(combo->itemText(0), QStringLiteral("Main Toolbar <editortest>"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Tasks Toolbar <editortest>"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Second Toolbar <editortest>"));
    QCOMPARE(combo->currentIndex(), selected);
    // Of the three toolbars only the second contains zoom, so its presence proves that the list
    // follows the selection and not just the combo box.
    QCOMPARE(listNames(m_widget->currentList()).contains(QStringLiteral("zoom")), selected == 2);

    QCOMPARE(m_widget->documents().size(), 1); // the toolbar list has no document of its own
    QCOMPARE(m_widget->documents().at(0).kind, MainClient);
    // The path of the local copy is given even though init() removed that file: it is where save()
    // will write, not where the content was read from.
    QCOMPARE(m_widget->documents().at(0).fileName, EditorTest::localDocument());
}

void tst_VelEditToolBarWidget::selectorHidesWithOneToolBarOrNone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("toolBars");
    // The number does double duty: the one toolbar in fileui.rc also has exactly one entry, and a
    // document with no editable toolbar leaves the list empty, so it is compared with both counts.
    QTest::newRow("one") << QStringLiteral("fileui.rc") << 1;
    QTest::newRow("only a noEdit one") << QStringLiteral("noeditui.rc") << 0;
}

void tst_VelEditToolBarWidget::selectorHidesWithOneToolBarOrNone()
{
    QFETCH(QString, file);
    QFETCH(int, toolBars);
    // A widget of its own, since file mode is chosen by passing an action collection to the
    // constructor; m_widget is left unloaded here.
    VelEditToolBarWidget widget(m_window->actionCollection(), nullptr);
    widget.load(file, false);
    widget.show();
    QCOMPARE(widget.toolBarCombo()->count(), toolBars);
    // isHidden() tells that the box was hidden on purpose, which is why the widget is shown first.
    QVERIFY(widget.toolBarCombo()->isHidden());
    QCOMPARE(widget.currentList()->count(), toolBars);
}

void tst_VelEditToolBarWidget::listsShowTheToolBarAndWhatCanBeAdded()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    const ToolBarListWidget *current = m_widget->currentList();
    // Seven rows for eight entries: the unknown action is not listed. The sixth name is empty
    // because the merge entry has none.
    QCOMPARE(
        listNames(current),
        (QStringList{QStringLiteral("file_open"), QStringLiteral("separator_0"), QStringLiteral("edit_copy"),
                     QStringLiteral("spacer_0"), QStringLiteral("separator_1"), QString(), QStringLiteral("dynamic")}));
    QStringList texts;
    for (int row = 0; row < current->count(); ++row) {
        texts << current->item(row)->text();
    }
    // Labels in the current list are icon texts without the accelerator mark, so file_open reads
    // "Open" and not "Open File".
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Open"), QStringLiteral("--- separator ---"), QStringLiteral("Copy"),
                          QStringLiteral("--- expanding spacer ---"), QStringLiteral("--- separator ---"),
                          QStringLiteral("<Merge>"), QStringLiteral("ActionList: dynamic")}));
    QCOMPARE(current->itemAt(0)->helpText(), QStringLiteral("Opens a file"));
    // separators and spacers are named in the document too, so entries find their elements
    const QDomElement toolBar =
        EditorTest::toolBarElement(m_widget->documents().at(0).document, QStringLiteral("tasksToolBar"));
    // Skips the first entry and takes the next four, the part that holds the separators and the
    // spacer.
    QCOMPARE(entryNames(toolBar).mid(1, 4),
             (QStringList{QStringLiteral("Separator:separator_0"), QStringLiteral("Action:edit_copy"),
                          QStringLiteral("Spacer:spacer_0"), QStringLiteral("Separator:separator_1")}));

    const ToolBarListWidget *available = m_widget->availableList();
    const QStringList offered = listNames(available);
    // The offered ones carry the next free numbers: the toolbar uses separator_0, separator_1 and
    // spacer_0, so separator_2 and spacer_1 follow. Inserting one thus brings in no duplicate
    // name.
    QCOMPARE(offered.mid(0, 2), (QStringList{QStringLiteral("separator_2"), QStringLiteral("spacer_1")}));
    // An action that is already in the toolbar is not offered a second time.
    QVERIFY(!offered.contains(QStringLiteral("file_open")));
    QVERIFY(offered.contains(QStringLiteral("zoom")));
    // by text, not icon text, and sorted
    const int print = rowOf(available, QStringLiteral("print"));
    QCOMPARE(available->item(print)->text(), QStringLiteral("Print"));
    // Rows 0 and 1 are the fixed separator and spacer and take no part in the sorting. Starting at
    // 3 makes rows 2 and 3 the first pair compared.
    for (int row = 3; row < available->count(); ++row) {
        QVERIFY(available->item(row - 1)->text() <= available->item(row)->text());
    }

    // out of the toolbar, Open is offered by its text
    m_widget->currentList()->setCurrentRow(0);
    // Also checks that a removed action returns to the available list at once, without loading
    // again.
    m_widget->removeCurrent();
    const int open = rowOf(m_widget->availableList(), QStringLiteral("file_open"));
    QVERIFY(open >= 0);
    QCOMPARE(m_widget->availableList()->item(open)->text(), QStringLiteral("Open File"));
}

void tst_VelEditToolBarWidget::insertingAppendsWithoutACurrentEntryAndGoesAfterIt()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    QSignalSpy changed(m_widget.get(), &VelEditToolBarWidget::enableOk);
    ToolBarListWidget *available = m_widget->availableList();
    available->setCurrentRow(rowOf(available, QStringLiteral("print")));
    m_widget->insertCurrent();
    // One insertion gives one signal, although it changes both lists and the document.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(listNames(m_widget->currentList()).last(), QStringLiteral("print"));
    // The new entry becomes the current one, so a further insertion would follow it. That is why
    // row 0 is selected again before zoom is added.
    QCOMPARE(m_widget->currentList()->currentItem()->elementName(), QStringLiteral("print"));

    // after the current entry: here the one just inserted
    m_widget->currentList()->setCurrentRow(0);
    // With file_open current at row 0, zoom must come out at row 1 and not after print at the end.
    available->setCurrentRow(rowOf(available, QStringLiteral("zoom")));
    const QPoint zoom = available->visualItemRect(available->currentItem()).center();
    // The plain click comes first because an item view takes a double click on a row that was not
    // pressed before as a mere press, and nothing would be inserted.
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, zoom);
    QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, zoom);
    QCOMPARE(listNames(m_widget->currentList()).mid(0, 2),
             (QStringList{QStringLiteral("file_open"), QStringLiteral("zoom")}));
    const QDomElement toolBar =
        EditorTest::toolBarElement(m_widget->documents().at(0).document, QStringLiteral("tasksToolBar"));
    // The edited toolbar is marked so that later merging does not add entries to it again.
    QCOMPARE(toolBar.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
    QCOMPARE(entryNames(toolBar).at(1), QStringLiteral("Action:zoom"));
    // Appending means after the last element of the document, here behind the merge point and the
    // action list.
    QCOMPARE(entryNames(toolBar).last(), QStringLiteral("Action:print"));
    QVERIFY(m_widget->documents().at(0).modified);
}

void tst_VelEditToolBarWidget::removingMergeTakesItsElementAndActionListsCannotComeBack()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    ToolBarListWidget *current = m_widget->currentList();
    // The merge entry is found by its empty name.
    current->setCurrentRow(rowOf(current, QString()));
    m_widget->removeCurrent();
    current->setCurrentRow(rowOf(current, QStringLiteral("dynamic")));
    m_widget->removeCurrent();
    const QDomElement toolBar =
        EditorTest::toolBarElement(m_widget->documents().at(0).document, QStringLiteral("tasksToolBar"));
    QVERIFY(toolBar.firstChildElement(QStringLiteral("Merge")).isNull());
    QVERIFY(toolBar.firstChildElement(QStringLiteral("ActionList")).isNull());
    // The available list offers actions, separators and spacers. An action list is none of these,
    // so its removal can be undone only by a reset.
    QVERIFY(!listNames(m_widget->availableList()).contains(QStringLiteral("dynamic")));
    // the unknown action stays in the document
    QVERIFY(entryNames(toolBar).contains(QStringLiteral("Action:unknown_action")));
}

void tst_VelEditToolBarWidget::arrowsMoveTheCurrentEntry()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    ToolBarListWidget *current = m_widget->currentList();
    current->setCurrentRow(rowOf(current, QStringLiteral("edit_copy")));
    // From row 2 the entry moves to 1 and then to 0. It stays current after each move, so the
    // second click acts on the same entry.
    m_widget->upButton()->click();
    m_widget->upButton()->click();
    QCOMPARE(listNames(current).mid(0, 3),
             (QStringList{QStringLiteral("edit_copy"), QStringLiteral("file_open"), QStringLiteral("separator_0")}));
    // At row 0 there is nothing above, so the button is off.
    QVERIFY(!m_widget->upButton()->isEnabled());
    // Back to row 1. The document is checked only now, which covers both directions at once.
    m_widget->downButton()->click();
    const QDomElement toolBar =
        EditorTest::toolBarElement(m_widget->documents().at(0).document, QStringLiteral("tasksToolBar"));
    QCOMPARE(entryNames(toolBar).mid(0, 2),
             (QStringList{QStringLiteral("Action:file_open"), QStringLiteral("Action:edit_copy")}));
    current->setCurrentRow(current->count() - 1);
    QVERIFY(!m_widget->downButton()->isEnabled());
    // Called directly, since a click on the disabled button would do nothing and would not test
    // the slot's own check for the last row.
    m_widget->moveCurrentDown(); // nothing below the last
    QCOMPARE(listNames(current).last(), QStringLiteral("dynamic"));
}

void tst_VelEditToolBarWidget::buttonsFollowTheCurrentEntry()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    // After loading neither list has a selected entry, so there is nothing to insert or remove.
    QVERIFY(!m_widget->insertButton()->isEnabled());
    QVERIFY(!m_widget->removeButton()->isEnabled());
    ToolBarListWidget *current = m_widget->currentList();
    current->setCurrentRow(rowOf(current, QStringLiteral("separator_0")));
    QVERIFY(m_widget->removeButton()->isEnabled());
    // A separator has no icon to change, but it can be moved and removed like any entry.
    QVERIFY(!m_widget->changeIconButton()->isEnabled());
    QVERIFY(m_widget->upButton()->isEnabled() && m_widget->downButton()->isEnabled());
    current->setCurrentRow(0);
    QVERIFY(m_widget->changeTextButton()->isEnabled());
    QVERIFY(!m_widget->upButton()->isEnabled());
    QCOMPARE(m_widget->helpLabel()->text(), QStringLiteral("Opens a file"));
    // Clearing the selection leaves the current index where it is, so the buttons and the help
    // text must follow the selection and not just the current row.
    current->clearSelection();
    QVERIFY(!m_widget->removeButton()->isEnabled());
    QVERIFY(m_widget->helpLabel()->text().isEmpty());

    ToolBarListWidget *available = m_widget->availableList();
    // The help label serves both lists and now shows the tooltip of the entry picked in the
    // available one.
    available->setCurrentRow(rowOf(available, QStringLiteral("print")));
    QVERIFY(m_widget->insertButton()->isEnabled());
    QCOMPARE(m_widget->helpLabel()->text(), QStringLiteral("Prints the document"));
}

void tst_VelEditToolBarWidget::iconTextChangesGoIntoTheActionProperties_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("accept");
    // An empty iconText or priority stands for an attribute that must not be written at all.
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("priority");
    // Spaces around the typed text are trimmed: "  Load " is stored as "Load".
    QTest::newRow("text") << QStringLiteral("  Load ") << false << true << QStringLiteral("Load") << QString();
    // The text is the one already shown, so only the priority is written; "0" is the value of
    // QAction::LowPriority.
    QTest::newRow("hidden only") << QStringLiteral("Open") << true << true << QString() << QStringLiteral("0");
    QTest::newRow("both") << QStringLiteral("Load") << true << true << QStringLiteral("Load") << QStringLiteral("0");
    QTest::newRow("unchanged") << QStringLiteral("Open") << false << true << QString() << QString();
    // Both fields are changed in the dialog and then dropped by Cancel, so neither may reach the
    // document.
    QTest::newRow("cancelled") << QStringLiteral("Load") << true << false << QString() << QString();
}

void tst_VelEditToolBarWidget::iconTextChangesGoIntoTheActionProperties()
{
    QFETCH(QString, text);
    QFETCH(bool, hide);
    QFETCH(bool, accept);
    QFETCH(QString, iconText);
    QFETCH(QString, priority);
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    m_widget->currentList()->setCurrentRow(0);
    QSignalSpy changed(m_widget.get(), &VelEditToolBarWidget::enableOk);
    QString shownText;
    // Set up before the click that opens the dialog, as that click blocks until the dialog closes.
    // The captures by reference are valid because the handler runs inside the click.
    const auto answered = ModalTest::whenModal<IconTextEditDialog>([&](IconTextEditDialog *dialog) {
        auto *line = dialog->findChild<QLineEdit *>();
        shownText = line->text();
        line->setText(text);
        dialog->findChild<QCheckBox *>()->setChecked(hide);
        dialog->findChild<QDialogButtonBox *>()
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    });
    m_widget->changeTextButton()->click();
    QVERIFY(*answered);
    // The field starts with the text shown on the toolbar, not the menu text "Open File".
    QCOMPARE(shownText, QStringLiteral("Open"));

    QDomDocument doc = m_widget->documents().at(0).document;
    // Looking for a child of a null element gives another null element, so the chain also works
    // when no properties were ever written.
    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    const QDomElement action = properties.firstChildElement(QStringLiteral("Action"));
    // A row that expects neither attribute expects no signal and no modified mark either:
    // confirming unchanged values is not an edit.
    const bool expectChange = !iconText.isEmpty() || !priority.isEmpty();
    QCOMPARE(changed.count(), expectChange ? 1 : 0);
    QCOMPARE(m_widget->documents().at(0).modified, expectChange);
    if (!expectChange) {
        QVERIFY(action.isNull());
        return;
    }
    QCOMPARE(action.attribute(QStringLiteral("name")), QStringLiteral("file_open"));
    // Checked apart from the value, because attribute() returns an empty string both for an empty
    // attribute and for a missing one.
    QCOMPARE(action.hasAttribute(QStringLiteral("iconText")), !iconText.isEmpty());
    QCOMPARE(action.attribute(QStringLiteral("iconText")), iconText);
    QCOMPARE(action.attribute(QStringLiteral("priority")), priority);
    // The list entry is updated together with the document, so reopening the text dialog would
    // start from the new state.
    QCOMPARE(m_widget->currentList()->itemAt(0)->isTextHidden(), hide);
}

void tst_VelEditToolBarWidget::pickedIconGoesIntoTheActionProperties()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    m_widget->currentList()->setCurrentRow(0);
    QString title;
    // Prepared first because pickIcon() opens a modal dialog. The title is copied out here, while
    // the dialog still exists.
    const auto answered = ModalTest::whenModal<VelIconDialog>([&](VelIconDialog *dialog) {
        title = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>();
        // An icon missing from the fixture theme gives a null item here, and the attribute check
        // below then fails.
        list->setCurrentItem(list->findItems(QStringLiteral("document-save"), Qt::MatchExactly).value(0));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    m_widget->changeIconButton()->click();
    QVERIFY(*answered);
    QCOMPARE(title, QStringLiteral("Change Icon"));
    QDomDocument doc = m_widget->documents().at(0).document;
    const QDomElement action = doc.documentElement()
                                   .firstChildElement(QStringLiteral("ActionProperties"))
                                   .firstChildElement(QStringLiteral("Action"));
    // The icon is stored by its theme name, not by a file path.
    QCOMPARE(action.attribute(QStringLiteral("icon")), QStringLiteral("document-save"));
    QVERIFY(!m_widget->currentList()->itemAt(0)->icon().isNull());

    // cancelled: nothing more changes
    QSignalSpy changed(m_widget.get(), &VelEditToolBarWidget::enableOk);
    ModalTest::whenModal<VelIconDialog>([](VelIconDialog *dialog) {
        dialog->reject();
    });
    m_widget->pickIcon();
    QCOMPARE(changed.count(), 0);
}

void tst_VelEditToolBarWidget::payloadCarriesTheEntryAndItsList()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    ToolBarListWidget *current = m_widget->currentList();
    QCOMPARE(current->mimeTypes(), QStringList{QStringLiteral("application/x-halvo-action-list")});
    QCOMPARE(current->supportedDropActions(), Qt::DropActions(Qt::MoveAction));
    // With no items there is nothing to drag, and a null pointer is returned instead of an empty
    // payload.
    QVERIFY(!current->mimeData({}));

    // The items are passed in the order row 1, row 0. The separator read back from row 1 shows
    // that the first item passed is the one written, not the topmost row.
    std::unique_ptr<QMimeData> payload(current->mimeData({current->item(1), current->item(0)}));
    // This second format names the list of origin: "active" for the toolbar's entries, "inactive"
    // for the available ones. The drop code needs it to tell a move from an insertion.
    QCOMPARE(payload->data(QStringLiteral("application/x-halvo-source-treewidget")), QByteArray("active"));
    QDataStream stream(payload->data(QStringLiteral("application/x-halvo-action-list")));
    QString tag, name, help;
    // hidden starts as true, the opposite of the expected value, so the check fails if the stream
    // ends too early to set it.
    bool separator = false, spacer = false, hidden = true;
    // The stream has no field names, so this order must match the one in which the list writes an
    // entry.
    stream >> tag >> name >> help >> separator >> spacer >> hidden;
    QCOMPARE(tag, QStringLiteral("Separator"));
    QCOMPARE(name, QStringLiteral("separator_0"));
    QVERIFY(separator && !spacer && !hidden);

    std::unique_ptr<QMimeData> fromAvailable(m_widget->availableList()->mimeData({m_widget->availableList()->item(0)}));
    QCOMPARE(fromAvailable->data(QStringLiteral("application/x-halvo-source-treewidget")), QByteArray("inactive"));

    // A payload without the lists' own format is refused instead of being read as an entry.
    QMimeData empty;
    QVERIFY(!current->dropMimeData(0, &empty, Qt::MoveAction));
}

void tst_VelEditToolBarWidget::dropsBetweenTheListsEditTheToolBar_data()
{
    QTest::addColumn<bool>("fromCurrent");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("toCurrent");
    QTest::addColumn<int>("row");
    // The expected entries of the document keep the names from before the drop; renumbered() turns
    // them into the final ones when they are compared.
    QTest::addColumn<QStringList>("entries");
    // The document's view of the toolbar, including the unknown action that the lists leave out.
    const QStringList original{QStringLiteral("Action:file_open"),
                               QStringLiteral("Separator:separator_0"),
                               QStringLiteral("Action:edit_copy"),
                               QStringLiteral("Spacer:spacer_0"),
                               QStringLiteral("Separator:separator_1"),
                               QStringLiteral("Action:unknown_action"),
                               QStringLiteral("Merge:"),
                               QStringLiteral("ActionList:dynamic")};
    QStringList removed = original;
    removed.removeAt(2);
    QTest::newRow("current to available removes") << true << QStringLiteral("edit_copy") << false << 0 << removed;
    QStringList moved = original;
    moved.move(2, 0);
    QTest::newRow("within the current list moves") << true << QStringLiteral("edit_copy") << true << 0 << moved;
    QStringList last = original;
    // Row 7 equals the number of listed rows, so the drop aims at the empty part of the view. In
    // the document the entry goes behind the action list, the very last element.
    last.append(last.takeAt(0));
    QTest::newRow("moved to the end") << true << QStringLiteral("file_open") << true << 7 << last;
    QStringList separator = original;
    // Dropped before separator_0, so after the renumbering the new one is separator_0 and the two
    // old ones become 1 and 2.
    separator.insert(1, QStringLiteral("Separator:separator_2"));
    QTest::newRow("separator from available inserts one")
        << false << QStringLiteral("separator_2") << true << 1 << separator;
    QStringList first = original;
    // Row 0 has no entry before it to insert after, which makes it a case of its own.
    first.prepend(QStringLiteral("Action:print"));
    QTest::newRow("action dropped at row 0 comes first") << false << QStringLiteral("print") << true << 0 << first;
    // The available list has no order of its own to edit, so the toolbar must come out unchanged.
    QTest::newRow("within the available list changes nothing")
        << false << QStringLiteral("print") << false << 0 << original;
}

void tst_VelEditToolBarWidget::dropsBetweenTheListsEditTheToolBar()
{
    QFETCH(bool, fromCurrent);
    QFETCH(QString, entry);
    QFETCH(bool, toCurrent);
    QFETCH(int, row);
    QFETCH(QStringList, entries);
    // Large enough for all rows to be visible with free space below them; the drop positions are
    // taken from the view, and a hidden row or a full view would make them miss.
    m_widget->resize(600, 600);
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    m_widget->show();
    // The layout is settled only once the window is exposed, and the row rectangles depend on it.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    ToolBarListWidget *source = fromCurrent ? m_widget->currentList() : m_widget->availableList();
    ToolBarListWidget *target = toCurrent ? m_widget->currentList() : m_widget->availableList();
    QListWidgetItem *dragged = source->item(rowOf(source, entry));
    QVERIFY(dragged);
    source->setCurrentItem(dragged);
    // Taken from the selection, as a real drag would do, hence the setCurrentItem() call before
    // it.
    std::unique_ptr<QMimeData> payload(source->mimeData(source->selectedItems()));
    QSignalSpy changed(m_widget.get(), &VelEditToolBarWidget::enableOk);
    QSignalSpy dropped(target, &ToolBarListWidget::dropped);

    dropAt(target, payload.get(), row, source);

    QCOMPARE(dropped.count(), 1);
    // Argument 1 is the row the view worked out from the position and argument 3 tells whether the
    // entry came from the current list. A slip in dropAt() thus shows here, before the document is
    // compared.
    QCOMPARE(dropped.at(0).at(1).toInt(), row);
    QCOMPARE(dropped.at(0).at(3).toBool(), fromCurrent);
    // Expected for each data row, the one that leaves the toolbar as it was included.
    QVERIFY(!changed.isEmpty());
    QVERIFY(changed.last().at(0).toBool());
    const QDomElement toolBar =
        EditorTest::toolBarElement(m_widget->documents().at(0).document, QStringLiteral("tasksToolBar"));
    // The document is compared and not just the list, as it holds the unknown action as well and
    // is what save() writes.
    QCOMPARE(entryNames(toolBar), renumbered(entries));
    // the lists were filled again: the available list still starts with a separator
    QCOMPARE(m_widget->availableList()->itemAt(0)->elementTag(), QStringLiteral("Separator"));
    QCOMPARE(m_widget->currentList()->count(), entries.size() - 1); // the unknown action is not listed
}

void tst_VelEditToolBarWidget::savingWritesTheLocalCopyAndRebuildsTheWindow()
{
    m_widget->load(m_window->guiFactory(), QStringLiteral("tasksToolBar"));
    ToolBarListWidget *available = m_widget->availableList();
    available->setCurrentRow(rowOf(available, QStringLiteral("print")));
    m_widget->insertCurrent();
    // Inserting changes only the document in memory.
    QVERIFY(!QFile::exists(EditorTest::localDocument()));

    m_widget->save();
    const QDomDocument saved = EditorTest::readDocument(EditorTest::localDocument());
    QVERIFY(!saved.isNull());
    // Read back from disk, so the mark is shown to survive the writing and a later load will find
    // it.
    QCOMPARE(EditorTest::toolBarElement(saved, QStringLiteral("tasksToolBar")).attribute(QStringLiteral("noMerge")),
             QStringLiteral("1"));
    const QDomNodeList menus = saved.elementsByTagName(QStringLiteral("Menu"));
    // Without this check the loop would pass on a document with no menus at all.
    QVERIFY(menus.count() > 0);
    for (int i = 0; i < menus.count(); ++i) {
        // The menus are marked as well, though only a toolbar was edited.
        QCOMPARE(menus.item(i).toElement().attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
    }
    // Fetched after save(), because the rebuild may have replaced the toolbar object.
    VelToolBar *main = m_window->toolBar(QStringLiteral("tasksToolBar"));
    QVERIFY(main);
    QCOMPARE(EditorTest::shownActions(main).last(), QStringLiteral("print"));
}

void tst_VelEditToolBarWidget::fileModeEditsAndSavesTheNamedDocument()
{
    VelEditToolBarWidget widget(m_window->actionCollection(), nullptr);
    widget.load(QStringLiteral("fileui.rc"), true);
    // Loaded this way, file mode keeps two documents, the file itself and a merged one. The file
    // comes first and is the one edited.
    QCOMPARE(widget.documents().size(), 2);
    QCOMPARE(widget.documents().at(0).kind, FileDocument);
    QCOMPARE(widget.documents().at(1).kind, MergedDocument);
    // the merged document also holds the standard containers, but only the file is listed
    QCOMPARE(widget.toolBarCombo()->count(), 1);
    // No client in angle brackets here, unlike the titles listed for a window.
    QCOMPARE(widget.toolBarCombo()->itemText(0), QStringLiteral("Main Toolbar"));
    QCOMPARE(listNames(widget.currentList()), QStringList{QStringLiteral("file_open")});

    ToolBarListWidget *available = widget.availableList();
    available->setCurrentRow(rowOf(available, QStringLiteral("zoom")));
    widget.insertCurrent();
    widget.save();
    // Without a window the copy goes into a folder named after the application, not into
    // editortest.
    const QString local = EditorTest::localDocument(QCoreApplication::applicationName(), QStringLiteral("fileui.rc"));
    const QDomDocument saved = EditorTest::readDocument(local);
    QCOMPARE(entryNames(EditorTest::toolBarElement(saved, QStringLiteral("mainToolBar"))),
             (QStringList{QStringLiteral("Action:file_open"), QStringLiteral("Action:zoom")}));
    QVERIFY(saved.documentElement().firstChildElement(QStringLiteral("MenuBar")).isNull()); // not the merged one

    // Called on the widget directly, which removes the local copy without the question that the
    // dialog puts before it.
    widget.resetToDefaults();
    QVERIFY(!QFile::exists(local));
}

void tst_VelEditToolBarWidget::fileModeKeepsADamagedCopyAsideAndEditsTheInstalledDocument()
{
    // a copy cut short on disk: it parses as far as it goes, and saving that would write it back for good
    const QString local = EditorTest::localDocument(QCoreApplication::applicationName(), QStringLiteral("fileui.rc"));
    // Ends inside the text element, so neither that element nor the toolbar or the root is closed.
    const QByteArray damaged =
        "<!DOCTYPE gui><gui name=\"fileui\" version=\"1\"><ToolBar name=\"mainToolBar\"><text>Cut";
    // init() removed the whole folder, and opening a file for writing does not create its parents.
    QVERIFY(QDir().mkpath(QFileInfo(local).absolutePath()));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    // Closed before the widget loads it, so that all bytes have reached the file.
    file.close();

    VelEditToolBarWidget widget(m_window->actionCollection(), nullptr);
    // Has to be set before load(). It also makes the warning a requirement: the test fails if no
    // warning naming the file is printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fileui.rc")));
    widget.load(QStringLiteral("fileui.rc"), true);
    // The title and the entries are those of the installed document; the damaged copy would have
    // given the title "Cut" and no entries.
    QCOMPARE(widget.toolBarCombo()->itemText(0), QStringLiteral("Main Toolbar"));
    QCOMPARE(listNames(widget.currentList()), QStringList{QStringLiteral("file_open")});

    // The damaged copy is kept next to the original name with .corrupt added, byte for byte, so
    // the user's data can still be looked at.
    QFile aside(local + QStringLiteral(".corrupt"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    aside.close();

    ToolBarListWidget *available = widget.availableList();
    available->setCurrentRow(rowOf(available, QStringLiteral("zoom")));
    widget.insertCurrent();
    // Writes a complete document to the usual place, built from the installed one plus zoom, so
    // the next load finds a readable copy.
    widget.save();
    const QDomDocument saved = EditorTest::readDocument(local);
    QCOMPARE(entryNames(EditorTest::toolBarElement(saved, QStringLiteral("mainToolBar"))),
             (QStringList{QStringLiteral("Action:file_open"), QStringLiteral("Action:zoom")}));
}

QTEST_MAIN(tst_VelEditToolBarWidget)
#include "tst_veledittoolbarwidget.moc"
