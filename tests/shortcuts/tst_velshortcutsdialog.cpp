// The shortcuts dialog: accepting and cancelling, its size, the factory's
// way into it, shortcut schemes and shortcut files.

#include "filesizelimit.h"
#include "modaltestsupport.h"
#include "testconfigfiles.h"
#include "unwritablecopysupport.h"
#include "velshortcutschemes_p.h"
#include "velshortcutschemeseditor_p.h"
#include "velshortcutseditordelegate_p.h"
#include "velshortcutseditoritem_p.h"

#include <OrnelClient>
#include <OrnelFactory>
#include <OrnelWindow>
#include <VelActionCollection>
#include <VelConfig>
#include <VelConfigGroup>
#include <VelMessageBox>
#include <VelSharedConfig>
#include <VelShortcutsDialog>
#include <VelShortcutsEditor>
#include <VelStandardAction>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using namespace HalvoPrivate;
using Shortcuts = QList<QKeySequence>;

namespace
{
// Splits a portable-text list at its semicolons, so "Ctrl+Alt+O; F3" gives two sequences: index 0
// is the primary shortcut and index 1 the alternate. The portable format keeps the comparison free
// of translated key names.
Shortcuts keys(const char *text)
{
    return QKeySequence::listFromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

// Follows the test mode of QStandardPaths, so it must not be called before initTestCase() has
// switched that mode on. cleanup() deletes folders below this path, and without test mode those
// would be the user's own.
QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The type is tested before the cast because the tree also holds component and category rows,
// which are no VelShortcutsEditorItem with an action. Returns null when the action has no row.
// Look the row up anew after a scheme change, since the tree may have been filled again.
VelShortcutsEditorItem *rowOf(QWidget *dialog, const QAction *action)
{
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == ActionItem && static_cast<VelShortcutsEditorItem *>(*it)->action() == action) {
            return static_cast<VelShortcutsEditorItem *>(*it);
        }
    }
    return nullptr;
}

// Changes a shortcut the way the edit panel does.
void edit(QWidget *dialog, QAction *action, const QKeySequence &seq)
{
    // The delegate's signal is emitted directly, so no edit panel has to be open. The index names
    // the LocalPrimary column, so this helper changes the primary shortcut and leaves any
    // alternate alone.
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
    auto *delegate = qobject_cast<VelShortcutsEditorDelegate *>(tree->itemDelegate());
    QTreeWidgetItem *row = rowOf(dialog, action);
    // A failing QVERIFY leaves this helper but not the test that called it. The test is marked as
    // failed and still runs on with the action unedited.
    QVERIFY(row);
    Q_EMIT delegate->shortcutChanged(QVariant::fromValue(seq), tree->indexFromItem(row, LocalPrimary));
}

QDialogButtonBox *buttonsOf(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>();
}

// A window with two clients: the window itself ("dlgapp") and a plug-in.
struct Application {
    // The window joins the factory before the plug-in. The tests depend on that order:
    // collections() repeats it, and the dialog opened by the factory is expected to list its
    // collections in the same order.
    Application()
    {
        window.setComponentName(QStringLiteral("dlgapp"), QStringLiteral("Dialog App"));
        open = window.actionCollection()->addAction(QStringLiteral("app_open"));
        open->setText(QStringLiteral("&Open"));
        VelActionCollection::setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));
        save = window.actionCollection()->addAction(QStringLiteral("app_save"));
        save->setText(QStringLiteral("&Save"));
        VelActionCollection::setDefaultShortcut(save, QKeySequence(QStringLiteral("Ctrl+S")));
        window.setupGUI(OrnelWindow::Keys);
        window.setXML(QStringLiteral("<gui name=\"dlgapp\"><MenuBar><Menu name=\"file\"><Action name=\"app_open\"/>"
                                     "<Action name=\"app_save\"/></Menu></MenuBar></gui>"));
        window.guiFactory()->addClient(&window);

        plugin.setComponentName(QStringLiteral("dlgplugin"), QStringLiteral("Dialog Plugin"));
        run = plugin.actionCollection()->addAction(QStringLiteral("plugin_run"));
        run->setText(QStringLiteral("&Run"));
        VelActionCollection::setDefaultShortcut(run, QKeySequence(QStringLiteral("F5")));
        plugin.setXML(
            QStringLiteral("<gui name=\"dlgplugin\"><MenuBar><Menu name=\"file\"><Action name=\"plugin_run\"/>"
                           "</Menu></MenuBar></gui>"));
        window.guiFactory()->addClient(&plugin);
    }

    // Runs before the members are destroyed, so the plug-in leaves the factory while both the
    // window and the plug-in still exist.
    ~Application() { window.guiFactory()->removeClient(&plugin); }

    // The order must stay window first, plug-in second, because it is compared as a list with what
    // the dialog reports.
    QList<VelActionCollection *> collections() { return {window.actionCollection(), plugin.actionCollection()}; }

    // Members are destroyed in reverse order, so the plug-in goes before the window whose factory
    // it was added to.
    OrnelWindow window;
    OrnelClient plugin;
    // These three point to actions created through the collections of the window and the plug-in.
    // They are borrowed and not deleted here, and they must not be used once the Application is
    // gone.
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *run = nullptr;
};
}

// Each test gets a fresh Application from init(). Message boxes do not wait for a user: a hook
// records every request in m_asked and returns m_answer. Modal dialogs are driven by a callback
// that has to be set up before the call that opens them, since that call does not return until the
// dialog closes.
class tst_VelShortcutsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void acceptingSavesAndCancellingUndoes_data();
    void acceptingSavesAndCancellingUndoes();
    void failedSaveIsToldOnceAndTheDialogStillCloses_data();
    void failedSaveIsToldOnceAndTheDialogStillCloses();
    void dialogReopensAtItsLastSize();
    void keyBindingsActionOpensTheDialogForEveryClient();
    void detailsButtonShowsTheSchemesPanel();
    void withoutSchemeFilesOnlyDefaultIsListed();
    void newSchemeStartsEmptyAndDefaultComesBack();
    void newSchemeRefusesUnsafeAndTakenNames_data();
    void newSchemeRefusesUnsafeAndTakenNames();
    void savedSchemeIsAppliedWhenChosenAgain();
    void deletingASchemeRemovesItsFiles();
    void switchingWithEditsAsksAndDiscardReverts();
    void switchingStopsWhenTheEditsCannotBeSaved();
    void schemeFileThatDoesNotParseChangesNothing();
    void exportedShortcutsComeBackOnImport();
    void importOfAFileWithoutShortcutsChangesNothing_data();
    void importOfAFileWithoutShortcutsChangesNothing();
    void failedExportKeepsTheOldFile();

private:
    HalvoPrivate::VelShortcutSchemesEditor *schemesOf(VelShortcutsDialog &dialog) const;
    void newScheme(VelShortcutsDialog &dialog, const QString &name);
    QStringList allFiles() const;

    // Replaced before each test and destroyed after it, so shortcuts changed in one test do not
    // reach the next.
    std::unique_ptr<Application> m_app;
    QList<VelMessageBox::Request> m_asked;
    // Read at the moment a box is requested, so a test can change it between two steps, for
    // instance to refuse a deletion first and confirm it afterwards.
    VelMessageBox::ButtonCode m_answer = VelMessageBox::PrimaryAction;
    // Shared by all tests of the class. A test that writes here removes its file again, because
    // failedExportKeepsTheOldFile() expects to find its own file alone in the folder.
    QTemporaryDir m_temp;
};

void tst_VelShortcutsDialog::initTestCase()
{
    // Has to come before anything that asks for a settings or data path, otherwise that path would
    // lie in the real user folders.
    QStandardPaths::setTestModeEnabled(true);
    // The same name as the window's component in Application, so files and settings kept by
    // application name or by component name both fall under "dlgapp".
    QCoreApplication::setApplicationName(QStringLiteral("dlgapp"));
    QVERIFY(m_temp.isValid());
}

void tst_VelShortcutsDialog::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
    // the dialog size is kept in the settings shared by all applications
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/")
                  + VelConfig::globalsConfigName());
}

void tst_VelShortcutsDialog::init()
{
    m_asked.clear();
    m_answer = VelMessageBox::PrimaryAction;
    // The hook captures this object, so cleanup() puts an empty hook back. It is in place before
    // the Application is built, so that a box requested during that construction would be recorded
    // as well.
    VelMessageBox::setAnswerHook([this](const VelMessageBox::Request &request) {
        m_asked << request;
        return m_answer;
    });
    m_app = std::make_unique<Application>();
}

void tst_VelShortcutsDialog::cleanup()
{
    // The window has to be gone before the check for top-level widgets below. That check keeps the
    // event loop running while it waits, which gives dialogs that delete themselves later the time
    // to do so; a widget left behind fails the test.
    m_app.reset();
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // Scheme files of both components are removed, because later tests count the entries in the
    // scheme list and expect "Default" alone when they have created no other.
    for (const QString &component : {QStringLiteral("dlgapp"), QStringLiteral("dlgplugin")}) {
        QDir(dataDir() + QLatin1Char('/') + component).removeRecursively();
    }
    // Saved entries would mislead the next test or data row. The row "accepted, saving" leaves
    // plugin_run=Ctrl+F5, while the row "cancelled" expects no such entry. sync() writes the
    // deletions out as well.
    VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
    config->deleteGroup(QStringLiteral("Shortcuts"));
    config->deleteGroup(QStringLiteral("Shortcut Schemes"));
    config->sync();
}

HalvoPrivate::VelShortcutSchemesEditor *tst_VelShortcutsDialog::schemesOf(VelShortcutsDialog &dialog) const
{
    return dialog.findChild<HalvoPrivate::VelShortcutSchemesEditor *>();
}

QStringList tst_VelShortcutsDialog::allFiles() const
{
    QStringList files;
    // Starts one level above the data folder, so that a scheme name such as "../x" cannot put a
    // file beside that folder unnoticed. Hidden files are included for the same reason.
    QDir home(dataDir());
    home.cdUp();
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    // QDirIterator promises no order. Without sorting, two listings of the same files could differ
    // and the comparison in the refusal test would fail for no reason.
    files.sort();
    return files;
}

void tst_VelShortcutsDialog::newScheme(VelShortcutsDialog &dialog, const QString &name)
{
    // Set up before the click further down, because the click opens a modal input dialog and
    // returns after that dialog has closed. The callback fills in the name and accepts from inside
    // that nested event loop.
    const auto answered = ModalTest::whenModal<QInputDialog>([name](QInputDialog *input) {
        QCOMPARE(input->textValue(), QStringLiteral("New Scheme"));
        input->setTextValue(name);
        input->accept();
    });
    // Kept in a named list because the iterator found below points into it. A temporary list would
    // be gone before the button is clicked.
    const QList<QPushButton *> buttons = schemesOf(dialog)->findChildren<QPushButton *>();
    const auto button = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton *b) {
        return b->text() == QStringLiteral("New...");
    });
    QVERIFY(button != buttons.cend());
    (*button)->click();
    // Proves that the callback ran. If the button opened no input dialog, nothing else in this
    // helper would notice, and the caller would go on as if the scheme had been requested.
    QVERIFY(*answered);
}

void tst_VelShortcutsDialog::acceptingSavesAndCancellingUndoes_data()
{
    QTest::addColumn<bool>("saveSettings");
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted, saving") << true << true;
    QTest::newRow("accepted, not saving") << false << true;
    QTest::newRow("cancelled") << true << false;
}

// Two results are kept apart here. Accepting decides whether the new shortcut stays on the action,
// and saving decides whether it also reaches the settings. In the row "accepted, not saving" the
// action has Ctrl+F5, yet saved() is not emitted and the group holds no plugin_run entry.
void tst_VelShortcutsDialog::acceptingSavesAndCancellingUndoes()
{
    QFETCH(bool, saveSettings);
    QFETCH(bool, accept);
    VelShortcutsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Keyboard Shortcuts"));
    QVERIFY(dialog.isModal());
    dialog.addCollection(m_app->plugin.actionCollection());
    QCOMPARE(dialog.actionCollections(), QList<VelActionCollection *>{m_app->plugin.actionCollection()});
    QSignalSpy saved(&dialog, &VelShortcutsDialog::saved);

    // configure() blocks until the dialog closes, so the edit and the click on a button have to be
    // prepared beforehand. The cancelled row makes the same edit, which gives the dialog something
    // to undo.
    const auto ran = ModalTest::whenModal<VelShortcutsDialog>([this, accept](VelShortcutsDialog *modal) {
        edit(modal, m_app->run, QKeySequence(QStringLiteral("Ctrl+F5")));
        QDialogButtonBox *buttons = buttonsOf(modal);
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    // The return value tells whether the dialog was accepted, not whether anything was written: it
    // is true for the row that does not save.
    QCOMPARE(dialog.configure(saveSettings), accept);
    QVERIFY(*ran);
    QCOMPARE(saved.count(), accept && saveSettings ? 1 : 0);
    QCOMPARE(m_app->run->shortcuts(), accept ? keys("Ctrl+F5") : keys("F5"));
    const VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    QCOMPARE(group.readEntry("plugin_run", QString()), accept && saveSettings ? QStringLiteral("Ctrl+F5") : QString());
}

void tst_VelShortcutsDialog::failedSaveIsToldOnceAndTheDialogStillCloses_data()
{
    addUnwritableCopyRows();
}

void tst_VelShortcutsDialog::failedSaveIsToldOnceAndTheDialogStillCloses()
{
    // Zero stands for a pair that can be written, for which saved() is expected once. With any
    // other value at least one write fails and saved() must stay silent.
    QFETCH(int, unwritable);
    UnwritableCopyPair pair(QStringLiteral("dlg"), unwritable);
    QVERIFY(pair.isValid());
    QAction *one = pair.first.addAction(QStringLiteral("first_act"), QKeySequence(Qt::Key_F7));
    QAction *two = pair.second.addAction(QStringLiteral("second_act"), QKeySequence(Qt::Key_F8));
    VelShortcutsDialog dialog;
    dialog.addCollection(pair.first.actionCollection());
    dialog.addCollection(pair.second.actionCollection());
    QSignalSpy saved(&dialog, &VelShortcutsDialog::saved);

    const auto ran = ModalTest::whenModal<VelShortcutsDialog>([one, two](VelShortcutsDialog *modal) {
        edit(modal, one, QKeySequence(QStringLiteral("Ctrl+F7")));
        edit(modal, two, QKeySequence(QStringLiteral("Ctrl+F8")));
        buttonsOf(modal)->button(QDialogButtonBox::Ok)->click();
    });
    // Announced before configure(), during which the writes are attempted.
    pair.expectFailedWrites();
    // A failed save does not keep the dialog open, and the result is still true because the user
    // accepted. Both edits remain on their actions, so a caller has to look at saved() to learn
    // whether they were stored.
    QVERIFY(dialog.configure(true));
    QVERIFY(*ran);
    QCOMPARE(saved.count(), unwritable ? 0 : 1);
    QCOMPARE(one->shortcuts(), keys("Ctrl+F7"));
    QCOMPARE(two->shortcuts(), keys("Ctrl+F8"));
    pair.verifyToldOnce(m_asked, &dialog);
}

void tst_VelShortcutsDialog::dialogReopensAtItsLastSize()
{
    {
        // The inner scope destroys the first dialog before the second one is constructed, so its
        // size has been handed over by then. 640 by 500 differs from the hint of 600 by 480; a
        // dialog that fell back on the hint would therefore fail the last check.
        VelShortcutsDialog dialog;
        QCOMPARE(dialog.sizeHint(), QSize(600, 480));
        dialog.resize(640, 500);
    }
    VelShortcutsDialog again;
    QCOMPARE(again.size(), QSize(640, 500));
}

void tst_VelShortcutsDialog::keyBindingsActionOpensTheDialogForEveryClient()
{
    QAction *keyBindings =
        m_app->window.actionCollection()->action(VelStandardAction::name(VelStandardAction::KeyBindings));
    QVERIFY(keyBindings);
    QSignalSpy shortcutsSaved(m_app->window.guiFactory(), &OrnelFactory::shortcutsSaved);
    // The dialog deletes itself after closing. A QPointer turns null when that happens, which the
    // final check waits for; a plain pointer would dangle.
    QPointer<VelShortcutsDialog> shown;
    QStringList titles;
    // Capturing by reference works because trigger() returns after the dialog has closed, while
    // these locals are still alive. The titles are copied inside the callback, since the tree
    // cannot be relied on once the dialog has closed.
    const auto ran = ModalTest::whenModal<VelShortcutsDialog>([&](VelShortcutsDialog *modal) {
        shown = modal;
        QCOMPARE(shown->parentWidget(), &m_app->window);
        QCOMPARE(shown->actionCollections(), m_app->collections());
        auto *tree = modal->findChild<QTreeWidget *>(QStringLiteral("list"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            titles << tree->topLevelItem(i)->text(0);
        }
        edit(modal, m_app->open, QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        buttonsOf(modal)->button(QDialogButtonBox::Ok)->click();
    });
    keyBindings->trigger();
    QVERIFY(*ran);
    QCOMPARE(titles, (QStringList{QStringLiteral("dlgapp"), QStringLiteral("dlgplugin")}));
    // One signal for the whole dialog, although it lists the collections of two clients.
    QCOMPARE(shortcutsSaved.count(), 1);
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+Shift+O"));
    QTRY_VERIFY(!shown); // it deletes itself
}

void tst_VelShortcutsDialog::detailsButtonShowsTheSchemesPanel()
{
    VelShortcutsDialog dialog;
    dialog.show();
    // isVisible() is false for every child of a window that is not shown. Without showing the
    // dialog first, the check for the hidden panel would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!schemesOf(dialog)->isVisible());
    const QList<QPushButton *> buttons = buttonsOf(&dialog)->findChildren<QPushButton *>();
    // Matched by the start of the text because the end changes with the state of the panel: ">>"
    // while it is closed and "<<" while it is open.
    const auto details = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton *b) {
        return b->text().startsWith(QStringLiteral("Manage &Schemes"));
    });
    QVERIFY(details != buttons.cend());
    QCOMPARE((*details)->text(), QStringLiteral("Manage &Schemes >>"));
    (*details)->click();
    QVERIFY(schemesOf(dialog)->isVisible());
    QCOMPARE((*details)->text(), QStringLiteral("Manage &Schemes <<"));
    (*details)->click();
    QVERIFY(!schemesOf(dialog)->isVisible());
}

void tst_VelShortcutsDialog::withoutSchemeFilesOnlyDefaultIsListed()
{
    VelShortcutsDialog dialog;
    QComboBox *schemes = schemesOf(dialog)->schemesList();
    // No scheme file exists at this point, since cleanup() removes the folders of both components,
    // so the single entry is "Default" and does not come from a file.
    QCOMPARE(schemes->count(), 1);
    QCOMPARE(schemes->currentText(), QStringLiteral("Default"));
    QVERIFY(schemesOf(dialog)->deleteButton()->isEnabled());
}

void tst_VelShortcutsDialog::newSchemeStartsEmptyAndDefaultComesBack()
{
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    // The blanks around the name are dropped: the file, the list entry and the current scheme are
    // all checked under "Vi".
    newScheme(dialog, QStringLiteral(" Vi "));
    QVERIFY(m_asked.isEmpty());

    const QString file = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(QStringLiteral("Vi"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("<gui>\n    <ActionProperties/>\n</gui>\n"));
    QCOMPARE(schemesOf(dialog)->schemesList()->currentText(), QStringLiteral("Vi"));
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Vi"));
    // an empty scheme leaves every action without a shortcut
    QVERIFY(m_app->open->shortcuts().isEmpty());
    QVERIFY(m_app->run->shortcuts().isEmpty());
    // and the tree shows the actions anew
    QVERIFY(rowOf(&dialog, m_app->run));

    // setCurrentText() or setCurrentIndex() would not emit textActivated(), which QComboBox
    // reserves for a choice made by the user. Emitting it by hand stands for such a choice.
    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Default"));
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+O"));
    QCOMPARE(m_app->run->shortcuts(), keys("F5"));
}

void tst_VelShortcutsDialog::newSchemeRefusesUnsafeAndTakenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << QStringLiteral("../x");
    QTest::newRow("sub folder") << QStringLiteral("a/b");
    // This path lies outside the tree that allFiles() searches, so the test looks for the file
    // separately.
    QTest::newRow("absolute path") << QDir::tempPath() + QStringLiteral("/ornel-dialog-scheme");
    // Three blanks leave nothing once the name is trimmed, so this row covers the empty name too.
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("taken") << QStringLiteral("Default");
}

void tst_VelShortcutsDialog::newSchemeRefusesUnsafeAndTakenNames()
{
    QFETCH(QString, name);
    VelShortcutsDialog dialog;
    dialog.addCollection(m_app->window.actionCollection());
    // Taken after the dialog has been constructed, so that files created by opening it do not
    // count as a difference. An equal list afterwards shows that the refused name left no file in
    // either component's folder or beside them.
    const QStringList before = allFiles();
    newScheme(dialog, name);
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().type, VelMessageBox::Error);
    QVERIFY(!m_asked.first().text.isEmpty());
    QCOMPARE(allFiles(), before);
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/ornel-dialog-scheme")));
    QCOMPARE(schemesOf(dialog)->schemesList()->count(), 1);
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+O"));
}

void tst_VelShortcutsDialog::savedSchemeIsAppliedWhenChosenAgain()
{
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    // Creating the scheme also switches to it and empties the shortcuts, so the two edits below
    // start from actions without any.
    newScheme(dialog, QStringLiteral("Mine"));
    edit(&dialog, m_app->open, QKeySequence(QStringLiteral("Alt+O")));
    edit(&dialog, m_app->run, QKeySequence(QStringLiteral("Alt+R")));
    const QList<QAction *> more = schemesOf(dialog)->moreActionsMenu()->actions();
    // The entry is picked by position, so a new entry in this menu may move the one that saves.
    // The count makes such a change show up here.
    QCOMPARE(more.size(), 3);
    more.at(0)->trigger(); // "Save shortcuts to scheme"
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.last().type, VelMessageBox::Information);
    QVERIFY(QFileInfo::exists(
        VelShortcutSchemes::writableShortcutSchemeFileName(QStringLiteral("dlgplugin"), QStringLiteral("Mine"))));

    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Default"));
    QCOMPARE(m_app->run->shortcuts(), keys("F5"));
    // Should switching ask about edits, this answer discards them. Alt+O and Alt+R can then come
    // from nowhere but the scheme files saved above.
    m_answer = VelMessageBox::SecondaryAction;
    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Mine"));
    QCOMPARE(m_app->open->shortcuts(), keys("Alt+O"));
    QCOMPARE(m_app->run->shortcuts(), keys("Alt+R"));
    // Applying a scheme replaces the default shortcuts too: the default of this action is now
    // Alt+R and no longer F5. Restoring defaults while a scheme is in use therefore goes back to
    // the scheme.
    QCOMPARE(VelActionCollection::defaultShortcuts(m_app->run), keys("Alt+R"));
}

void tst_VelShortcutsDialog::deletingASchemeRemovesItsFiles()
{
    QStringList files;
    for (const QString &component : {QStringLiteral("dlgapp"), QStringLiteral("dlgplugin")}) {
        const QString path = VelShortcutSchemes::writableShortcutSchemeFileName(component, QStringLiteral("Old"));
        // Opening a file for writing does not create its folder, and cleanup() has removed the
        // folders, so they are made first. The files must exist before the dialog is constructed,
        // or "Old" would be absent from its list.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<gui><ActionProperties/></gui>");
        files << path;
    }
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    QComboBox *schemes = schemesOf(dialog)->schemesList();
    QCOMPARE(schemes->count(), 2);
    // Selects the entry without emitting textActivated(), so the scheme is chosen for deletion but
    // not applied.
    schemes->setCurrentIndex(schemes->findText(QStringLiteral("Old")));

    // First the refusal: the question names the scheme, and the file stays. The second click,
    // answered with the primary action, removes the files of both components and not just that of
    // the application.
    m_answer = VelMessageBox::SecondaryAction;
    schemesOf(dialog)->deleteButton()->click();
    QVERIFY(QFileInfo::exists(files.at(0)));
    QVERIFY(m_asked.last().text.contains(QStringLiteral("Old")));

    m_answer = VelMessageBox::PrimaryAction;
    schemesOf(dialog)->deleteButton()->click();
    QVERIFY(!QFileInfo::exists(files.at(0)));
    QVERIFY(!QFileInfo::exists(files.at(1)));
    QCOMPARE(schemes->count(), 1);
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
}

void tst_VelShortcutsDialog::switchingWithEditsAsksAndDiscardReverts()
{
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    edit(&dialog, m_app->save, QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    m_answer = VelMessageBox::SecondaryAction; // discard
    // "Default" is the current scheme already. Activating it again is still enough to raise the
    // question about unsaved edits.
    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Default"));
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().type, VelMessageBox::QuestionTwoActions);
    QCOMPARE(m_app->save->shortcuts(), keys("Ctrl+S"));
    const VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    // Discarding must leave no trace in the settings either, not just put Ctrl+S back on the
    // action.
    QVERIFY(!group.hasKey("app_save"));

    edit(&dialog, m_app->save, QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    m_answer = VelMessageBox::PrimaryAction; // save
    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Default"));
    QCOMPARE(group.readEntry("app_save", QString()), QStringLiteral("Ctrl+Alt+S"));
}

void tst_VelShortcutsDialog::switchingStopsWhenTheEditsCannotBeSaved()
{
    UnwritableCopyClient client(QStringLiteral("dlgunsaved"));
    QVERIFY(client.isValid());
    QAction *action = client.addAction(QStringLiteral("unsaved_act"), QKeySequence(Qt::Key_F7));
    m_app->window.guiFactory()->addClient(&client);
    {
        // The dialog refers to the actions of the client, so this scope destroys it before the
        // client is taken out of the factory and destroyed itself.
        VelShortcutsDialog dialog;
        dialog.addCollection(m_app->window.actionCollection());
        dialog.addCollection(client.actionCollection());
        edit(&dialog, action, QKeySequence(QStringLiteral("Ctrl+F7")));
        m_answer = VelMessageBox::PrimaryAction; // save
        // Has to be announced before the signal below, which starts the save. An expected message
        // that does not arrive fails the test.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Other"));
        // The first request is the question, answered with save; the second is the error that
        // follows the failed write and names the file concerned.
        QCOMPARE(m_asked.size(), 2);
        QCOMPARE(m_asked.at(1).type, VelMessageBox::Error);
        QVERIFY(m_asked.at(1).text.contains(QDir::toNativeSeparators(client.localCopy())));
        // switching would read the shortcuts back from the copy that lacks the edit
        QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
        QCOMPARE(schemesOf(dialog)->schemesList()->currentText(), QStringLiteral("Default"));
        QCOMPARE(action->shortcuts(), keys("Ctrl+F7"));
    }
    m_app->window.guiFactory()->removeClient(&client);
}

void tst_VelShortcutsDialog::schemeFileThatDoesNotParseChangesNothing()
{
    const QString path = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(QStringLiteral("Torn"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The Action element is left open and the closing tag is cut short, so the parser has to fail.
    // The file mentions F2 for app_open; if any part of it were applied, the shortcut would no
    // longer be Ctrl+O below.
    file.write("<gui><ActionProperties><Action name=\"app_open\" shortcut=\"F2\"></gui");
    // Closing writes the buffered text out before the dialog reads the file.
    file.close();
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no XML document")));
    Q_EMIT schemesOf(dialog)->schemesList()->textActivated(QStringLiteral("Torn"));
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked.first().type, VelMessageBox::Error);
    QVERIFY(m_asked.first().text.contains(path));
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    QCOMPARE(schemesOf(dialog)->schemesList()->currentText(), QStringLiteral("Default"));
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+O"));
    QCOMPARE(m_app->run->shortcuts(), keys("F5"));
}

void tst_VelShortcutsDialog::exportedShortcutsComeBackOnImport()
{
    VelShortcutsDialog dialog;
    for (VelActionCollection *collection : m_app->collections()) {
        dialog.addCollection(collection);
    }
    // Two sequences are used so that the alternate has to survive the round trip as well.
    m_app->open->setShortcuts(keys("Ctrl+Alt+O; F3"));
    const QString path = m_temp.filePath(QStringLiteral("mine.shortcuts"));
    QVERIFY(dialog.exportConfiguration(path));
    QVERIFY(QFileInfo::exists(path));

    // Both actions are moved away from their exported state: Open loses its shortcuts and Run gets
    // F9. Run had its default F5 when it was exported, and the import still has to bring that
    // back.
    m_app->open->setShortcuts({});
    m_app->run->setShortcuts(keys("F9"));
    QVERIFY(dialog.importConfiguration(path));
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+Alt+O; F3"));
    QCOMPARE(m_app->run->shortcuts(), keys("F5"));
    QFile::remove(path);
}

void tst_VelShortcutsDialog::importOfAFileWithoutShortcutsChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    static const char binary[] = "\x7f\x45\x4c\x46\x00\x00 [Shortcuts]\napp_open=F2\n";
    // The length is passed because the data contains zero bytes. A QByteArray built from the
    // pointer alone would end at the first of them and lose the [Shortcuts] part. One is
    // subtracted for the terminating zero of the literal.
    QTest::newRow("binary") << QByteArray(binary, sizeof(binary) - 1);
    // The two bytes before F2 are not valid UTF-8. The blank after them ends the hexadecimal
    // escape, which would otherwise take in the F and the 2.
    QTest::newRow("not text") << QByteArray("[Shortcuts]\napp_open=\xff\xfe F2\n");
    QTest::newRow("no shortcuts group") << QByteArray("[General]\napp_open=F2\n");
    // Empty contents mean that the test writes no file. Each row removes its file at the end, so
    // nothing is left over from the rows before.
    QTest::newRow("missing") << QByteArray();
}

void tst_VelShortcutsDialog::importOfAFileWithoutShortcutsChangesNothing()
{
    QFETCH(QByteArray, contents);
    const QString path = m_temp.filePath(QStringLiteral("bad.shortcuts"));
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    VelShortcutsDialog dialog;
    dialog.addCollection(m_app->window.actionCollection());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not importing")));
    QVERIFY(!dialog.importConfiguration(path));
    QCOMPARE(m_app->open->shortcuts(), keys("Ctrl+O"));
    QFile::remove(path);
}

void tst_VelShortcutsDialog::failedExportKeepsTheOldFile()
{
    VelShortcutsDialog dialog;
    // Makes the export too large for the limit below. The 300 names alone come to 2890 characters,
    // from "filler_0" to "filler_299", against a limit of 512.
    for (int i = 0; i < 300; ++i) {
        QAction *action = m_app->plugin.actionCollection()->addAction(QStringLiteral("filler_%1").arg(i));
        action->setText(QStringLiteral("Filler"));
    }
    dialog.addCollection(m_app->plugin.actionCollection());
    const QString path = m_temp.filePath(QStringLiteral("kept.shortcuts"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[Shortcuts]\nplugin_run=F7\n");
    old.close();

    // Starts as true, so the check below can succeed only if exportConfiguration() itself returned
    // false.
    bool exported = true;
    {
        // The limit has a scope of its own, so that it no longer applies when the file is read
        // back and the folder is examined.
        const FileSizeLimit limit(512);
        QVERIFY(limit.isActive());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write configuration file")));
        exported = dialog.exportConfiguration(path);
    }
    QVERIFY(!exported);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("[Shortcuts]\nplugin_run=F7\n"));
    old.close();
    // The old file must be the single entry: a failed export may not leave a partly written
    // temporary file beside it.
    QCOMPARE(QDir(m_temp.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.shortcuts")});
    QFile::remove(path);
}

QTEST_MAIN(tst_VelShortcutsDialog)
#include "tst_velshortcutsdialog.moc"
