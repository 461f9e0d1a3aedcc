// The context menu of the entries of built menus: configuring an entry's
// shortcut and putting it on a toolbar, both kept for the next start.

#include "entrymenusupport.h"
#include "keyrecordingsupport.h"
#include "testconfigfiles.h"

#include <OrnelBuilder>
#include <OrnelFactory>
#include <OrnelWindow>
#include <VelActionCollection>
#include <VelConfigGroup>
#include <VelKeySequenceWidget>
#include <VelMessageBox>
#include <VelSharedConfig>
#include <VelShortcutWidget>
#include <VelToolBar>

#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

namespace
{
// Used as the component name and as a folder name in localDocumentPath(), so the two cannot drift
// apart.
const QString s_component = QStringLiteral("menueditor");

// The window the tests work on, with two actions and a GUI built from a document. Tests make a
// second one to stand for the next start of the program, so the constructor must give the same
// result each time apart from what was saved.
class Window : public OrnelWindow
{
public:
    // With an empty path setupGUI() gets no document name and the usual lookup applies. A path
    // given here is used as it is, without a copy of the user's.
    explicit Window(const QString &document = QString())
    {
        setComponentName(s_component, s_component);
        // Run starts without a shortcut, so whatever it has later was given by a test.
        run = actionCollection()->addAction(QStringLiteral("editor_run"));
        run->setText(QStringLiteral("&Run"));
        stop = actionCollection()->addAction(QStringLiteral("editor_stop"));
        stop->setText(QStringLiteral("&Stop"));
        // Ctrl+T is the shortcut the tests take away from this entry or expect back as its
        // default.
        VelActionCollection::setDefaultShortcut(stop, QKeySequence(Qt::CTRL | Qt::Key_T));
        // Comes last: the document is looked up for the component and names its actions, so the
        // name and both actions have to exist by now.
        setupGUI(OrnelWindow::Create | OrnelWindow::ToolBar, document);
    }

    // Gives null when the GUI has no such container, which init() rules out before a test runs.
    QMenu *fileMenu() { return qobject_cast<QMenu *>(guiFactory()->container(QStringLiteral("file"), this)); }

    // Both actions belong to the window's collection. Once m_window is replaced they have to be
    // read again from the new window.
    QAction *run = nullptr;
    QAction *stop = nullptr;
};

QString localDocumentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/ornel5/")
        + s_component + QLatin1String("/menueditorui.rc");
}

// A file where the user's folder should be: the local document cannot be written.
bool blockLocalDocument()
{
    // No folder can be made where a file of that name stands, whatever rights the user has, so
    // this also works for an administrator, where removed write permissions might not.
    QFile blocker(QFileInfo(localDocumentPath()).absolutePath());
    // Opening creates the empty file, which stays after the QFile is gone until cleanup() removes
    // it. The result is false when a folder already stands there or the parent folder is missing.
    return blocker.open(QIODevice::WriteOnly);
}

// The names of the Action elements of the local document's ToolBar element.
QStringList recordedToolBarActions(const QString &toolBarName)
{
    QFile file(localDocumentPath());
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing document counts as nothing recorded. Tests that need to know that no document
        // was written check for the file itself.
        return {};
    }
    QDomDocument document;
    document.setContent(&file);
    QStringList names;
    for (QDomElement bar = document.documentElement().firstChildElement(QStringLiteral("ToolBar")); !bar.isNull();
         bar = bar.nextSiblingElement(QStringLiteral("ToolBar"))) {
        if (bar.attribute(QStringLiteral("name")) != toolBarName) {
            continue;
        }
        for (QDomElement a = bar.firstChildElement(QStringLiteral("Action")); !a.isNull();
             a = a.nextSiblingElement(QStringLiteral("Action"))) {
            // Names are kept in document order and repeated names stay in the list, which lets
            // addingTwiceRecordsOneEntry() notice a double entry.
            names << a.attribute(QStringLiteral("name"));
        }
    }
    return names;
}

// Accepts the shortcut dialog with the given pair set in it.
std::function<void(QDialog *)> acceptWith(const QList<QKeySequence> &shortcuts)
{
    // The list is captured by value because the function returned here runs later, when the dialog
    // shows.
    return [shortcuts](QDialog *dialog) {
        auto *widget = dialog->findChild<VelShortcutWidget *>();
        QVERIFY(widget);
        // Sets the pair directly in the widget instead of recording it, so no question about other
        // actions is expected on this way.
        widget->setShortcut(shortcuts);
        dialog->accept();
    };
}
}

// The tests open the popup with EntryMenu::open(), which runs a callback while the popup is there
// and tells whether one opened. To reach the shortcut dialog they first leave an answer with
// whenDialogShows() and then trigger the popup's entry. What was saved is checked by building
// another window from the same files.
class tst_VelMenuMenuHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void popupOffersShortcutAndToolbars();
    void separatorAndEmptySpaceOpenNothing();
    void contextMenuKeyUsesTheHighlightedEntry();
    void clickBesideThePopupOnlyClosesIt();
    void dialogShowsTheEntrysShortcutsAndCancelChangesNothing();
    void configuredShortcutComesBackAtTheNextStart();
    void shortcutTakenFromAnotherEntryIsSavedForBoth();
    void shortcutThatCannotBeSavedIsToldOnce_data();
    void shortcutThatCannotBeSavedIsToldOnce();
    void entryAddedToAToolbarStaysThroughRebuildAndRestart();
    void addingTwiceRecordsOneEntry();
    void entryThatCannotBeRecordedIsToldOnce_data();
    void entryThatCannotBeRecordedIsToldOnce();
    void toolbarMissingInTheDocumentIsRecorded();
    void toolbarMarkedNotEditableIsNotRecorded();
    void entryWithoutCollectionIsNotAdded();
    void menuOfAPlainWidgetOffersOnlyTheShortcut();

private:
    // Replaced inside tests to play a restart. Pointers to actions, menus or toolbars of the
    // former window are invalid from then on.
    std::unique_ptr<Window> m_window;
};

void tst_VelMenuMenuHandler::initTestCase()
{
    // localDocumentPath() and the configuration both depend on the standard locations, so test
    // mode has to be on before the first window is built.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velmenumenuhandler"));
}

void tst_VelMenuMenuHandler::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_VelMenuMenuHandler::init()
{
    m_window = std::make_unique<Window>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->fileMenu());
}

void tst_VelMenuMenuHandler::cleanup()
{
    // The window goes before the files it was built from are deleted.
    m_window.reset();
    // Some tests install hooks that refer to their local lists, which no longer exist here, so the
    // hook is dropped.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    const QString localFolder = QFileInfo(localDocumentPath()).absolutePath();
    // Only one of the two removals has something to do: this one fails without effect on a folder,
    // and the next finds nothing when a plain file stood here.
    QFile::remove(localFolder); // a file that stood in the folder's place
    QDir(localFolder).removeRecursively();
    QVERIFY(removeTestConfigFiles());
    // The configuration object is shared within the process, so without reading it again the next
    // test could still see values from the deleted files.
    VelSharedConfig::openConfig()->reparseConfiguration();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelMenuMenuHandler::popupOffersShortcutAndToolbars()
{
    QStringList entries;
    QStringList toolbars;
    // The texts are copied inside the callback because the popup is only there while it runs.
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        entries = EntryMenu::texts(popup);
        QAction *add = EntryMenu::find(popup, QStringLiteral("Add to Toolbar"));
        QVERIFY(add && add->menu());
        toolbars = EntryMenu::texts(add->menu());
    }));
    QCOMPARE(entries, (QStringList{QStringLiteral("Configure Shortcut..."), QStringLiteral("Add to Toolbar")}));
    QCOMPARE(toolbars, (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Locked Toolbar")}));

    // a toolbar without a title is listed by its name; the list is made anew for each popup
    m_window->addToolBar(new VelToolBar(QStringLiteral("bareToolBar"), m_window.get()));
    // Without a title the name is the only thing left to show in the list.
    m_window->toolBar(QStringLiteral("bareToolBar"))->setWindowTitle(QString());
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        toolbars = EntryMenu::texts(EntryMenu::find(popup, QStringLiteral("Add to Toolbar"))->menu());
    }));
    QCOMPARE(toolbars.last(), QStringLiteral("bareToolBar"));
}

void tst_VelMenuMenuHandler::separatorAndEmptySpaceOpenNothing()
{
    QMenu *menu = m_window->fileMenu();
    QAction *separator = nullptr;
    for (QAction *action : menu->actions()) {
        // A hidden separator takes up no room in the menu and could not be clicked, so only a
        // visible one will do; the last one found is used.
        if (action->isSeparator() && action->isVisible()) {
            separator = action;
        }
    }
    QVERIFY(separator);
    QVERIFY(!EntryMenu::open(menu, separator));
    // room below the last entry
    menu->setMinimumHeight(menu->sizeHint().height() + 40);
    QVERIFY(!EntryMenu::open(menu, nullptr));
}

void tst_VelMenuMenuHandler::contextMenuKeyUsesTheHighlightedEntry()
{
    QMenu *menu = m_window->fileMenu();
    // For the menu key there is no mouse position to go by, so the entry has to come from the
    // highlight.
    QVERIFY(EntryMenu::open(menu, m_window->stop, {}, QContextMenuEvent::Keyboard));
    // nothing highlighted: nothing opens
    QVERIFY(!EntryMenu::open(menu, nullptr, {}, QContextMenuEvent::Keyboard));
}

void tst_VelMenuMenuHandler::clickBesideThePopupOnlyClosesIt()
{
    QMenu *menu = m_window->fileMenu();
    QSignalSpy triggered(m_window->stop, &QAction::triggered);
    bool closed = false;
    QVERIFY(EntryMenu::open(menu, m_window->run, [&](QMenu *popup) {
        // The point lies on Stop while the popup belongs to Run, so a click handled as usual would
        // trigger Stop.
        const QPoint onStop = menu->actionGeometry(m_window->stop).center();
        QMouseEvent press(QEvent::MouseButtonPress, onStop, menu->mapToGlobal(onStop), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent() handles the press before it returns, so the next line already sees whether
        // the popup has closed.
        QCoreApplication::sendEvent(menu, &press);
        closed = !popup->isVisible();
        // A menu triggers an entry on release, not on press. With the popup already gone by then,
        // this is the event that must not reach Stop.
        QMouseEvent release(QEvent::MouseButtonRelease, onStop, menu->mapToGlobal(onStop), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &release);
    }));
    QVERIFY(closed);
    QCOMPARE(triggered.count(), 0);
}

void tst_VelMenuMenuHandler::dialogShowsTheEntrysShortcutsAndCancelChangesNothing()
{
    QList<QKeySequence> shown;
    QString okText;
    bool answered = false;
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->stop, [&](QMenu *popup) {
        // The answer is prepared before the entry is triggered, because the dialog opens as a
        // result of the trigger and has to be dealt with while it shows.
        EntryMenu::whenDialogShows(
            [&](QDialog *dialog) {
                QCOMPARE(dialog->parentWidget(), m_window.get());
                auto *widget = dialog->findChild<VelShortcutWidget *>();
                QVERIFY(widget);
                shown = widget->shortcut();
                okText = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text();
                // Leaves a real change in the dialog before rejecting it, so an unchanged Ctrl+T
                // proves that the edit was thrown away and not merely absent.
                widget->setShortcut({QKeySequence(Qt::Key_F12), QKeySequence()});
                dialog->reject();
            },
            &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QVERIFY(answered);
    // The widget works with a pair: Stop has one default shortcut, so the alternate place is shown
    // as an empty sequence.
    QCOMPARE(shown, (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence()}));
    QCOMPARE(okText, QStringLiteral("&OK"));
    QCOMPARE(m_window->stop->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(!QFile::exists(localDocumentPath()));

    // OK on an unchanged pair leaves the defaults as they were
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->stop, [&](QMenu *popup) {
        EntryMenu::whenDialogShows(
            [](QDialog *dialog) {
                dialog->accept();
            },
            &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QVERIFY(answered);
    // The dialog hands back Ctrl+T and an empty sequence, while the default is a list with Ctrl+T
    // alone. The empty half must not end up in the action's list.
    QCOMPARE(m_window->stop->shortcuts(), VelActionCollection::defaultShortcuts(m_window->stop));
}

void tst_VelMenuMenuHandler::configuredShortcutComesBackAtTheNextStart()
{
    bool answered = false;
    // Both places are filled, to show that the alternate shortcut is saved along with the primary
    // one.
    const QList<QKeySequence> chosen{QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)};
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        EntryMenu::whenDialogShows(acceptWith(chosen), &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QVERIFY(answered);
    QCOMPARE(m_window->run->shortcuts(), chosen);
    QVERIFY(QFile::exists(localDocumentPath()));

    // The new window is built before the assignment destroys the old one. The shortcuts must
    // therefore be on disk as soon as the dialog is accepted; saving them when the old window
    // closes would be too late.
    m_window = std::make_unique<Window>();
    QCOMPARE(m_window->run->shortcuts(), chosen);
}

void tst_VelMenuMenuHandler::shortcutTakenFromAnotherEntryIsSavedForBoth()
{
    // Accepts the question whether Stop may lose its shortcut. With a declined one Run would not
    // get Ctrl+T.
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &) {
        return VelMessageBox::Continue;
    });
    bool answered = false;
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        EntryMenu::whenDialogShows(
            [](QDialog *dialog) {
                // recorded by the user, so that the editor checks it against the window's actions
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                auto *editor = dialog->findChild<VelKeySequenceWidget *>(QStringLiteral("priEditor"));
                QVERIFY(recordKeys(editor, QKeySequence(Qt::CTRL | Qt::Key_T)));
                dialog->accept();
            },
            &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QVERIFY(answered);
    QCOMPARE(m_window->run->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(m_window->stop->shortcuts().isEmpty());

    m_window = std::make_unique<Window>();
    // Exactly one sequence comes back, without an empty alternate.
    QCOMPARE(m_window->run->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_T)});
    // Stop has Ctrl+T as its default, so staying empty after the restart means that the loss
    // itself was saved. Otherwise both entries would now claim Ctrl+T.
    QVERIFY(m_window->stop->shortcut().isEmpty());
}

void tst_VelMenuMenuHandler::shortcutThatCannotBeSavedIsToldOnce_data()
{
    // Taking a shortcut changes two entries and a new one changes only one, so the rows cover one
    // and two failing writes.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("writable");
    QTest::newRow("new shortcut, saved") << false << true;
    QTest::newRow("new shortcut, copy unwritable") << false << false;
    QTest::newRow("taken from another entry, saved") << true << true;
    QTest::newRow("taken from another entry, copy unwritable") << true << false;
}

void tst_VelMenuMenuHandler::shortcutThatCannotBeSavedIsToldOnce()
{
    QFETCH(bool, taken);
    QFETCH(bool, writable);
    if (!writable) {
        QVERIFY(blockLocalDocument());
        // the entry that lost its shortcut and the one that got it are saved each
        for (int i = taken ? 2 : 1; i > 0; --i) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
        }
    }
    QList<VelMessageBox::Request> errors;
    VelMessageBox::setAnswerHook([&errors](const VelMessageBox::Request &request) {
        // The reassign question goes through the same hook when the shortcut is taken. It is
        // answered but not collected, so that only errors are counted.
        if (request.type == VelMessageBox::Error) {
            errors << request;
        }
        return VelMessageBox::Continue;
    });
    bool answered = false;
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        EntryMenu::whenDialogShows(
            [taken](QDialog *dialog) {
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                auto *editor = dialog->findChild<VelKeySequenceWidget *>(QStringLiteral("priEditor"));
                // Ctrl+T belongs to Stop, while Ctrl+R is free and brings no question.
                QVERIFY(recordKeys(editor, QKeySequence(taken ? Qt::CTRL | Qt::Key_T : Qt::CTRL | Qt::Key_R)));
                dialog->accept();
            },
            &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QVERIFY(answered);
    // The shortcut works in the running window whether or not it could be saved.
    QCOMPARE(m_window->run->shortcut(), QKeySequence(taken ? Qt::CTRL | Qt::Key_T : Qt::CTRL | Qt::Key_R));
    // With a taken shortcut two writes fail, yet the user is told once.
    QCOMPARE(errors.size(), writable ? 0 : 1);
    if (!writable) {
        QCOMPARE(errors.at(0).parent, static_cast<QWidget *>(m_window.get()));
        QVERIFY(errors.at(0).text.contains(QDir::toNativeSeparators(localDocumentPath())));
    }
}

void tst_VelMenuMenuHandler::entryAddedToAToolbarStaysThroughRebuildAndRestart()
{
    bool added = false;
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [&](QMenu *popup) {
        added = EntryMenu::addToToolBar(popup, QStringLiteral("Main Toolbar"));
    }));
    QVERIFY(added);
    QVERIFY(m_window->toolBar(QStringLiteral("mainToolBar"))->actions().contains(m_window->run));
    // The document already lists Stop on this toolbar, and the new entry is put behind it.
    QCOMPARE(recordedToolBarActions(QStringLiteral("mainToolBar")),
             (QStringList{QStringLiteral("editor_stop"), QStringLiteral("editor_run")}));

    // rebuilt from the documents the window holds
    m_window->guiFactory()->removeClient(m_window.get());
    m_window->guiFactory()->addClient(m_window.get());
    QVERIFY(m_window->toolBar(QStringLiteral("mainToolBar"))->actions().contains(m_window->run));
    // and created again from the files
    m_window->createGUI();
    QVERIFY(m_window->toolBar(QStringLiteral("mainToolBar"))->actions().contains(m_window->run));

    m_window = std::make_unique<Window>();
    const QList<QAction *> actions = m_window->toolBar(QStringLiteral("mainToolBar"))->actions();
    // Compares the whole list, so a doubled entry or a changed order after the restart would show.
    QCOMPARE(actions, (QList<QAction *>{m_window->stop, m_window->run}));
}

void tst_VelMenuMenuHandler::addingTwiceRecordsOneEntry()
{
    for (int i = 0; i < 2; ++i) {
        // Stop is on the main toolbar from the start, so even the first round adds an entry that
        // is already there.
        QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->stop, [](QMenu *popup) {
            QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("Main Toolbar")));
        }));
    }
    QCOMPARE(recordedToolBarActions(QStringLiteral("mainToolBar")), QStringList{QStringLiteral("editor_stop")});
    QCOMPARE(m_window->toolBar(QStringLiteral("mainToolBar"))->actions().count(m_window->stop), 1);
}

void tst_VelMenuMenuHandler::entryThatCannotBeRecordedIsToldOnce_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("document"); // given by path when not empty: no copy of the user's
    QTest::addColumn<QString>("told");
    QTest::newRow("recorded") << true << QString() << QString();
    QTest::newRow("copy unwritable") << false << QString() << localDocumentPath();
    // Qt resources are read-only, so for this row the write fails without any blocking file.
    const QString resource = QStringLiteral(":/ornel5/menueditor/menueditorui.rc");
    QTest::newRow("document without a copy") << false << resource << resource;
}

void tst_VelMenuMenuHandler::entryThatCannotBeRecordedIsToldOnce()
{
    QFETCH(bool, writable);
    QFETCH(QString, document);
    QFETCH(QString, told);
    if (!document.isEmpty()) {
        // Replaces the window from init() with one built from the given path, which has to happen
        // before the popup is opened.
        m_window = std::make_unique<Window>(document);
    }
    if (!writable) {
        // The folder is blocked only when no document was given, because || stops at the first
        // true part.
        QVERIFY(!document.isEmpty() || blockLocalDocument());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Could not write to")));
    }
    QList<VelMessageBox::Request> asked;
    VelMessageBox::setAnswerHook([&asked](const VelMessageBox::Request &request) {
        asked << request;
        return VelMessageBox::Ok;
    });
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [](QMenu *popup) {
        QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("Main Toolbar")));
    }));
    QCOMPARE(asked.size(), writable ? 0 : 1);
    // The local document is the one read here. In both failing rows it does not exist, the list is
    // empty and contains() gives false, which equals writable.
    QCOMPARE(recordedToolBarActions(QStringLiteral("mainToolBar")).contains(QStringLiteral("editor_run")), writable);
    if (!writable) {
        QCOMPARE(asked.at(0).type, VelMessageBox::Error);
        QCOMPARE(asked.at(0).parent, static_cast<QWidget *>(m_window.get()));
        // The message must name the document that could not be written: the local copy in one row,
        // the resource path in the other. The full text is printed on failure.
        QVERIFY2(asked.at(0).text.contains(QDir::toNativeSeparators(told)), qPrintable(asked.at(0).text));
    }
    // on the toolbar for the session either way, through a rebuild too
    m_window->guiFactory()->removeClient(m_window.get());
    m_window->guiFactory()->addClient(m_window.get());
    QVERIFY(m_window->toolBar(QStringLiteral("mainToolBar"))->actions().contains(m_window->run));
}

void tst_VelMenuMenuHandler::toolbarMissingInTheDocumentIsRecorded()
{
    // Made in code only, so the document has no ToolBar element of this name to put the entry
    // into.
    auto *bare = new VelToolBar(QStringLiteral("bareToolBar"), m_window.get());
    bare->setWindowTitle(QStringLiteral("Bare"));
    m_window->addToolBar(bare);
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [](QMenu *popup) {
        QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("Bare")));
    }));
    QVERIFY(bare->actions().contains(m_window->run));
    // The local document now has an element for this toolbar, with the added action as its only
    // entry.
    QCOMPARE(recordedToolBarActions(QStringLiteral("bareToolBar")), QStringList{QStringLiteral("editor_run")});
    // the rest of the document is still there
    QCOMPARE(recordedToolBarActions(QStringLiteral("mainToolBar")), QStringList{QStringLiteral("editor_stop")});

    m_window = std::make_unique<Window>();
    // The new window does not create this toolbar in code, so it can only come from the recorded
    // document.
    QVERIFY(m_window->toolBar(QStringLiteral("bareToolBar")));
    QVERIFY(m_window->toolBar(QStringLiteral("bareToolBar"))->actions().contains(m_window->run));
}

void tst_VelMenuMenuHandler::toolbarMarkedNotEditableIsNotRecorded()
{
    // Announced before the popup is used. The test also fails if this warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "The toolbar is not editable");
    QVERIFY(EntryMenu::open(m_window->fileMenu(), m_window->run, [](QMenu *popup) {
        QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("Locked Toolbar")));
    }));
    // shown until the toolbars are built again, never recorded
    QVERIFY(m_window->toolBar(QStringLiteral("lockedToolBar"))->actions().contains(m_window->run));
    QVERIFY(!QFile::exists(localDocumentPath()));
}

void tst_VelMenuMenuHandler::entryWithoutCollectionIsNotAdded()
{
    // The window is only the parent that deletes the action. It is in no action collection, so a
    // document could not refer to it by name.
    auto *stray = new QAction(QStringLiteral("Stray"), m_window.get());
    stray->setObjectName(QStringLiteral("stray"));
    m_window->fileMenu()->addAction(stray);
    QTest::ignoreMessage(QtWarningMsg, "Cannot find the action collection for action stray");
    QVERIFY(EntryMenu::open(m_window->fileMenu(), stray, [](QMenu *popup) {
        QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("Main Toolbar")));
    }));
    // Unlike an entry for the locked toolbar, this one is not even shown for the session.
    QVERIFY(!m_window->toolBar(QStringLiteral("mainToolBar"))->actions().contains(stray));
    QVERIFY(!QFile::exists(localDocumentPath()));
}

void tst_VelMenuMenuHandler::menuOfAPlainWidgetOffersOnlyTheShortcut()
{
    QWidget widget;
    // The builder works for a plain widget, so there is no window with toolbars to offer and no
    // document to save a shortcut in.
    OrnelBuilder builder(&widget);
    QDomDocument document;
    document.setContent(QStringLiteral("<gui><Menu name=\"plain\"><text>Plain</text></Menu></gui>"));
    QAction *containerAction = nullptr;
    // Declared after the widget and so destroyed before it, which keeps the menu from being
    // deleted twice should the widget be its parent.
    std::unique_ptr<QWidget> container(
        builder.createContainer(nullptr, -1, document.documentElement().firstChildElement(), containerAction));
    auto *menu = qobject_cast<QMenu *>(container.get());
    QVERIFY(menu);
    QAction *entry = menu->addAction(QStringLiteral("Entry"));

    QStringList entries;
    bool answered = false;
    QVERIFY(EntryMenu::open(menu, entry, [&](QMenu *popup) {
        entries = EntryMenu::texts(popup);
        EntryMenu::whenDialogShows(acceptWith({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence()}), &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    QCOMPARE(entries, QStringList{QStringLiteral("Configure Shortcut...")});
    QVERIFY(answered);
    // The shortcut is set on the action itself, without a collection or a document behind it.
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
}

// Q_OBJECT classes defined in a .cpp file need the generated moc file included in that same file,
// after the class.
QTEST_MAIN(tst_VelMenuMenuHandler)
#include "tst_velmenumenuhandler.moc"
