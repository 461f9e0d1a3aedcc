/*
 * Drives the toolbar editor dialog through its real buttons and checks three things after each
 * step: the document on disk, the toolbars of the live window and the dialog's own state and
 * signal. Most tests build a window, open a dialog on its factory, add the print action and then
 * press Apply, OK, Cancel or Restore Defaults. Message boxes are answered by a hook, which records
 * each request in m_requests and returns m_answer, so a test sets the answer before it clicks.
 * Local documents, the hook and the editable flag outlive a single test, so init() and cleanup()
 * put them back around each one.
 */
#include "editortestsupport.h"
#include "icontexteditdialog_p.h"
#include "modaltestsupport.h"
#include "testconfigfiles.h"
#include "toolbartestsupport.h"
#include "veledittoolbar.h"
#include "veledittoolbarwidget_p.h"
#include "velicondialog.h"
#include "velmessagebox.h"
#include "velstandardaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace HalvoPrivate;
using EditorTest::shownActions;

class tst_VelEditToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void okWithoutChangesSavesNothing();
    void applyThenOkSavesOnceAndEmitsOnce();
    void cancelLeavesTheFilesUntouched();
    void failedSaveIsReportedAndKeepsTheChanges();
    void editsSurviveARestart();
    void restoreDefaultsBringsBackTheInstalledDocument_data();
    void restoreDefaultsBringsBackTheInstalledDocument();
    void restoreDefaultsGivesTheActionsTheirOwnIconAndText();
    void toolBarsAreEditableWhileTheDialogIsShown();
    void configureToolbarsOpensOneEditorOnTheClickedToolBar();
    void fileModeSavesAndResetsTheNamedDocument();

private:
    static VelEditToolBarWidget *editorWidget(VelEditToolBar *dialog);
    static QPushButton *button(VelEditToolBar *dialog, QDialogButtonBox::StandardButton which);
    // Adds the print action to the toolbar the editor shows.
    static void addPrint(VelEditToolBar *dialog);

    // Filled by the hook in the order the boxes come up; init() empties it, so the sizes checked
    // in a test count from that test's start.
    QList<VelMessageBox::Request> m_requests;
    // Read when a box comes up, not when the hook is set, so a test can change it between two
    // clicks.
    VelMessageBox::ButtonCode m_answer = VelMessageBox::Continue;
};

// Looked up afresh on each call because Restore Defaults replaces the widget; a pointer from
// before the reset must not be used after it.
VelEditToolBarWidget *tst_VelEditToolBar::editorWidget(VelEditToolBar *dialog)
{
    return dialog->findChild<VelEditToolBarWidget *>();
}

QPushButton *tst_VelEditToolBar::button(VelEditToolBar *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Goes through the insert button like a user. A freshly opened editor has no current entry, so
// print lands at the end of the toolbar, which is why the tests look at last(). It works only
// while print is not in the toolbar yet: otherwise the available list lacks it and the row is -1.
void tst_VelEditToolBar::addPrint(VelEditToolBar *dialog)
{
    VelEditToolBarWidget *widget = editorWidget(dialog);
    ToolBarListWidget *available = widget->availableList();
    available->setCurrentRow(EditorTest::listNames(available).indexOf(QStringLiteral("print")));
    widget->insertButton()->click();
}

void tst_VelEditToolBar::initTestCase()
{
    // Has to come before the first init(), which deletes the local documents folder wherever
    // QStandardPaths points.
    QStandardPaths::setTestModeEnabled(true);
    // The theme comes from the fixture folder, so the icon picked by name below does not depend on
    // the desktop's theme.
    QIcon::setThemeSearchPaths({QStringLiteral(ICON_FIXTURE_DIR)});
    QIcon::setThemeName(QStringLiteral("pickable"));
}

void tst_VelEditToolBar::init()
{
    // Cleaned here as well as in cleanup(), since a copy left by an aborted run would be loaded in
    // place of the installed document.
    QVERIFY(EditorTest::removeLocalDocuments());
    m_requests.clear();
    m_answer = VelMessageBox::Continue;
    // editors open on the window's own toolbar rather than on the standard main toolbar
    VelEditToolBar::setGlobalDefaultToolBar(QStringLiteral("tasksToolBar"));
    // Answers at once without showing a box, so a click that leads to a question or an error
    // returns to the test instead of waiting for a user.
    VelMessageBox::setAnswerHook([this](const VelMessageBox::Request &request) {
        m_requests.append(request);
        return m_answer;
    });
}

void tst_VelEditToolBar::cleanup()
{
    // The hook captures this and is shared by the whole process, so it is taken out again after
    // each test.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    // A static flag too: a value left behind by one test would make the next start with editable
    // toolbars.
    VelToolBar::setToolBarsEditable(false);
    QVERIFY(EditorTest::removeLocalDocuments());
    QVERIFY(removeTestConfigFiles());
    // Widgets may be deleted through the event loop, so this waits for them. A window leaked by
    // one test fails that test rather than disturbing a later one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelEditToolBar::okWithoutChangesSavesNothing()
{
    EditorTest::Window window;
    VelEditToolBar dialog(window.guiFactory());
    QSignalSpy newConfig(&dialog, &VelEditToolBar::newToolBarConfig);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Toolbars"));
    QVERIFY(!dialog.isModal());
    QVERIFY(!button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    button(&dialog, QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isHidden());
    // With nothing to save OK ends as Rejected; after a successful Apply it ends as Accepted, as
    // the next test shows.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(newConfig.count(), 0);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));
}

void tst_VelEditToolBar::applyThenOkSavesOnceAndEmitsOnce()
{
    EditorTest::Window window;
    VelEditToolBar dialog(window.guiFactory());
    QSignalSpy newConfig(&dialog, &VelEditToolBar::newToolBarConfig);
    dialog.show();
    addPrint(&dialog);
    QVERIFY(button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    button(&dialog, QDialogButtonBox::Apply)->click();
    QCOMPARE(newConfig.count(), 1);
    QVERIFY(!button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    // A missing file has no valid modification time, so the check below also proves that the
    // document was written.
    const QDateTime written = QFileInfo(EditorTest::localDocument()).lastModified();
    QVERIFY(written.isValid());
    // The live window is rebuilt by Apply itself, while the dialog is still open.
    QCOMPARE(shownActions(window.toolBar(QStringLiteral("tasksToolBar"))).last(), QStringLiteral("print"));
    QVERIFY(m_requests.isEmpty());

    QFile::remove(EditorTest::localDocument()); // a second save would write it again
    button(&dialog, QDialogButtonBox::Ok)->click();
    // Accepted although this click had nothing left to save: the earlier Apply counts.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(newConfig.count(), 1);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));
}

void tst_VelEditToolBar::cancelLeavesTheFilesUntouched()
{
    EditorTest::Window window;
    // Taken before the dialog exists, to compare with the toolbar after Cancel.
    const QStringList before = shownActions(window.toolBar(QStringLiteral("tasksToolBar")));
    VelEditToolBar dialog(window.guiFactory());
    QSignalSpy newConfig(&dialog, &VelEditToolBar::newToolBarConfig);
    dialog.show();
    addPrint(&dialog);
    button(&dialog, QDialogButtonBox::Cancel)->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(newConfig.count(), 0);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));
    QCOMPARE(shownActions(window.toolBar(QStringLiteral("tasksToolBar"))), before);
}

void tst_VelEditToolBar::failedSaveIsReportedAndKeepsTheChanges()
{
    EditorTest::Window window;
    // a folder where the document should go: it cannot be written
    QVERIFY(QDir().mkpath(EditorTest::localDocument()));
    VelEditToolBar dialog(window.guiFactory());
    dialog.show();
    addPrint(&dialog);
    // The write fails here, and the single request expected below is the error box, parented to
    // the dialog and naming the path.
    button(&dialog, QDialogButtonBox::Apply)->click();
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests.at(0).type, VelMessageBox::Error);
    QCOMPARE(m_requests.at(0).parent, static_cast<QWidget *>(&dialog));
    QVERIFY(m_requests.at(0).text.contains(EditorTest::localDocument()));
    // rebuilt from the files, which the user is told
    QVERIFY(m_requests.at(0).text.contains(QStringLiteral("The toolbars stay as they were.")));
    QVERIFY(!shownActions(window.toolBar(QStringLiteral("tasksToolBar"))).contains(QStringLiteral("print")));
    // The edit is still pending after the failure, so it can be applied again without redoing it.
    QVERIFY(button(&dialog, QDialogButtonBox::Apply)->isEnabled());

    // The folder is still in the way: OK fails like Apply, adds a second message and must leave
    // the dialog open, or the edit would be lost.
    button(&dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(dialog.isVisible());

    // With the obstacle gone the same pending edit saves. The request count stays at 2, as success
    // brings up no box.
    QVERIFY(QDir(EditorTest::localDocument()).removeRecursively());
    button(&dialog, QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(m_requests.size(), 2);
    QCOMPARE(shownActions(window.toolBar(QStringLiteral("tasksToolBar"))).last(), QStringLiteral("print"));
}

void tst_VelEditToolBar::editsSurviveARestart()
{
    // Declared outside the block, since the window and the dialog are destroyed at its end. The
    // second window can then get the edit only from disk.
    QStringList edited;
    {
        EditorTest::Window window;
        VelEditToolBar dialog(window.guiFactory());
        dialog.show();
        addPrint(&dialog);
        button(&dialog, QDialogButtonBox::Ok)->click();
        edited = shownActions(window.toolBar(QStringLiteral("tasksToolBar")));
    }
    QCOMPARE(edited.last(), QStringLiteral("print"));
    EditorTest::Window restarted;
    QCOMPARE(shownActions(restarted.toolBar(QStringLiteral("tasksToolBar"))), edited);
}

void tst_VelEditToolBar::restoreDefaultsBringsBackTheInstalledDocument_data()
{
    // Both rows apply an edit first and differ only in the answer to the question, so the
    // cancelled row shows that asking alone changes nothing.
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_VelEditToolBar::restoreDefaultsBringsBackTheInstalledDocument()
{
    QFETCH(bool, confirm);
    EditorTest::Window window;
    const QStringList installed = shownActions(window.toolBar(QStringLiteral("tasksToolBar")));
    VelEditToolBar dialog(window.guiFactory());
    QSignalSpy newConfig(&dialog, &VelEditToolBar::newToolBarConfig);
    dialog.show();
    addPrint(&dialog);
    // Puts a local copy on disk for the reset to remove and accounts for the first of the
    // newToolBarConfig signals counted below.
    button(&dialog, QDialogButtonBox::Apply)->click();
    QFile local(EditorTest::localDocument());
    QVERIFY(local.open(QIODevice::ReadOnly));
    // Kept as bytes so that the cancelled row can show the file was not even rewritten with equal
    // content.
    const QByteArray saved = local.readAll();
    local.close();

    m_answer = confirm ? VelMessageBox::Continue : VelMessageBox::Cancel;
    // Kept for its address only: once the reset has gone through, the widget behind it has been
    // replaced.
    VelEditToolBarWidget *old = editorWidget(&dialog);
    button(&dialog, QDialogButtonBox::RestoreDefaults)->click();

    // Apply asked nothing, so the one request is the question about the reset.
    QCOMPARE(m_requests.size(), 1);
    const VelMessageBox::Request &asked = m_requests.constFirst();
    QCOMPARE(asked.type, VelMessageBox::WarningContinueCancel);
    QCOMPARE(asked.title, QStringLiteral("Reset Toolbars"));
    QCOMPARE(asked.primaryText, QStringLiteral("Reset"));
    QVERIFY(asked.text.startsWith(QStringLiteral("Do you really want to reset all toolbars")));
    QVERIFY(asked.options & VelMessageBox::Notify);
    if (!confirm) {
        // Still the one signal from Apply, and the same editor widget is kept.
        QCOMPARE(newConfig.count(), 1);
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(local.readAll(), saved);
        QCOMPARE(editorWidget(&dialog), old);
        return;
    }
    // One signal from Apply and one from the reset. The OK further down adds none, so the count is
    // still 2 at the end.
    QCOMPARE(newConfig.count(), 2);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));
    QCOMPARE(shownActions(window.toolBar(QStringLiteral("tasksToolBar"))), installed);
    // a fresh editor shows the installed toolbar, and OK has nothing to save
    VelEditToolBarWidget *fresh = editorWidget(&dialog);
    QVERIFY(fresh && fresh != old);
    QVERIFY(!EditorTest::listNames(fresh->currentList()).contains(QStringLiteral("print")));
    QVERIFY(!button(&dialog, QDialogButtonBox::Apply)->isEnabled());
    button(&dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(newConfig.count(), 2);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));

    // A window built now has no local copy to read, so it shows whether the reset holds beyond the
    // running window.
    EditorTest::Window restarted;
    QCOMPARE(shownActions(restarted.toolBar(QStringLiteral("tasksToolBar"))), installed);
}

void tst_VelEditToolBar::restoreDefaultsGivesTheActionsTheirOwnIconAndText()
{
    EditorTest::Window window;
    QAction *open = window.actionCollection()->action(QStringLiteral("file_open"));
    // Finds the toolbar and its button on each call, because Apply and the reset rebuild the
    // window and a kept button pointer could dangle. It gives an empty string when the action has
    // no button.
    const auto shownText = [&window, open] {
        const auto *button =
            qobject_cast<QToolButton *>(window.toolBar(QStringLiteral("tasksToolBar"))->widgetForAction(open));
        return button ? button->text() : QString();
    };
    QCOMPARE(shownText(), QStringLiteral("Open"));

    VelEditToolBar dialog(window.guiFactory());
    dialog.show();
    VelEditToolBarWidget *widget = editorWidget(&dialog);
    // The change buttons work on the current entry, so one has to be selected first; row 0 is
    // file_open, as the next check confirms.
    widget->currentList()->setCurrentRow(0);
    QCOMPARE(widget->currentList()->itemAt(0)->elementName(), QStringLiteral("file_open"));
    // Armed before the click, because the click opens a modal dialog and does not return until
    // that dialog is closed. The flag behind the returned pointer tells afterwards whether the
    // dialog came up.
    const auto textAnswered = ModalTest::whenModal<IconTextEditDialog>([](IconTextEditDialog *textDialog) {
        textDialog->findChild<QLineEdit *>()->setText(QStringLiteral("Load"));
        textDialog->findChild<QCheckBox *>()->setChecked(true);
        textDialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    widget->changeTextButton()->click();
    QVERIFY(*textAnswered);
    const auto iconAnswered = ModalTest::whenModal<VelIconDialog>([](VelIconDialog *iconDialog) {
        auto *list = iconDialog->findChild<QListWidget *>();
        // The value(0) call gives a null item when the theme has no such icon, rather than reading
        // past the end of an empty result.
        list->setCurrentItem(list->findItems(QStringLiteral("document-save"), Qt::MatchExactly).value(0));
        iconDialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    widget->changeIconButton()->click();
    QVERIFY(*iconAnswered);
    button(&dialog, QDialogButtonBox::Apply)->click();
    // The ticked box for hiding the text arrives as low priority on the action, while the typed
    // text becomes its icon text; the two are independent.
    QCOMPARE(open->iconText(), QStringLiteral("Load"));
    QCOMPARE(open->priority(), QAction::LowPriority);
    QVERIFY(!open->icon().isNull());
    QCOMPARE(shownText(), QStringLiteral("Load"));

    m_answer = VelMessageBox::Continue;
    button(&dialog, QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(m_requests.size(), 1);
    QVERIFY(!QFile::exists(EditorTest::localDocument()));
    // The same QAction object lived through both rebuilds, so deleting the document is not enough:
    // the changed values have to be undone on the action itself. It started with no icon, hence
    // the null icon two lines on.
    QCOMPARE(open->iconText(), QStringLiteral("Open"));
    QCOMPARE(open->priority(), QAction::NormalPriority);
    QVERIFY(open->icon().isNull());
    QCOMPARE(shownText(), QStringLiteral("Open"));
    // the fresh editor shows the action's own text again
    QCOMPARE(editorWidget(&dialog)->currentList()->itemAt(0)->text(), QStringLiteral("Open"));
}

void tst_VelEditToolBar::toolBarsAreEditableWhileTheDialogIsShown()
{
    EditorTest::Window window;
    VelEditToolBar dialog(window.guiFactory());
    // Creating the dialog must not switch the mode on; showing and hiding it do.
    QVERIFY(!VelToolBar::toolBarsEditable());
    dialog.show();
    QVERIFY(VelToolBar::toolBarsEditable());
    dialog.hide();
    QVERIFY(!VelToolBar::toolBarsEditable());
}

void tst_VelEditToolBar::configureToolbarsOpensOneEditorOnTheClickedToolBar()
{
    // On the heap because of WA_DeleteOnClose: the close() at the end deletes it, which a window
    // on the stack could not survive.
    auto *window = new EditorTest::Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    VelToolBar *second = window->toolBar(QStringLiteral("secondToolBar"));
    QVERIFY(second);
    QAction *configure = nullptr;
    QVERIFY(ToolBarTest::withContextMenu(second, QPoint(2, 2), [&](QMenu *menu) {
        // The menu entry is found by its text. The standard action made for comparison has the
        // menu as its parent and goes away with it.
        configure = EntryMenu::find(
            menu, VelStandardAction::create(VelStandardAction::ConfigureToolbars, nullptr, nullptr, menu)->text());
    }));
    QVERIFY(configure);
    configure->trigger(); // queued
    QTRY_VERIFY(window->findChild<VelEditToolBar *>());
    auto *dialog = window->findChild<VelEditToolBar *>();
    QTRY_VERIFY(dialog->isVisible());
    // The combo box holds the main, tasks and second toolbars at 0, 1 and 2. Index 2 shows that
    // the clicked toolbar wins over the default set in init(), which would give 1.
    QCOMPARE(editorWidget(dialog)->toolBarCombo()->currentIndex(), 2);

    window->configureToolbars(); // shown again, not a second one
    QCOMPARE(window->findChildren<VelEditToolBar *>().size(), 1);

    // the editor's changes rebuild the window
    addPrint(dialog);
    button(dialog, QDialogButtonBox::Ok)->click();
    // The second toolbar held only zoom, and print is appended to it.
    QCOMPARE(shownActions(window->toolBar(QStringLiteral("secondToolBar"))),
             (QStringList{QStringLiteral("zoom"), QStringLiteral("print")}));
    // Deletion is deferred, so this waits, and it does so before the window, its parent, is
    // closed.
    QTRY_VERIFY(!window->findChild<VelEditToolBar *>()); // deleted on close
    window->close();
}

void tst_VelEditToolBar::fileModeSavesAndResetsTheNamedDocument()
{
    EditorTest::Window window;
    // Built on a bare action collection, the editor files its copy under the application's name
    // rather than the window's component name.
    const QString local = EditorTest::localDocument(QCoreApplication::applicationName(), QStringLiteral("fileui.rc"));
    {
        // The first dialog ends with this block, so the second one below has to load the saved
        // edit from disk.
        VelEditToolBar dialog(window.actionCollection());
        dialog.setResourceFile(QStringLiteral("fileui.rc"), false);
        dialog.show();
        addPrint(&dialog);
        button(&dialog, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(EditorTest::entryNames(
                 EditorTest::toolBarElement(EditorTest::readDocument(local), QStringLiteral("mainToolBar"))),
             (QStringList{QStringLiteral("Action:file_open"), QStringLiteral("Action:print")}));

    VelEditToolBar dialog(window.actionCollection());
    dialog.setResourceFile(QStringLiteral("fileui.rc"), false);
    dialog.show();
    // the user's copy is the one read
    QCOMPARE(EditorTest::listNames(editorWidget(&dialog)->currentList()).last(), QStringLiteral("print"));
    // The answer is still Continue from init(), so a question about the reset would be accepted.
    button(&dialog, QDialogButtonBox::RestoreDefaults)->click();
    QVERIFY(!QFile::exists(local));
    // Back to the single action of the installed file, in the same dialog and without reopening
    // it.
    QCOMPARE(EditorTest::listNames(editorWidget(&dialog)->currentList()), QStringList{QStringLiteral("file_open")});
}

QTEST_MAIN(tst_VelEditToolBar)
#include "tst_veledittoolbar.moc"
