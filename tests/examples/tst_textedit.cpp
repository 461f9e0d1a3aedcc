/*
 * Drives a text editor's main window as a user would, through its actions, menus, dialogs and key
 * presses, and checks what then shows. Helpers flatten menus, toolbars and docks into lists of
 * strings, so that a test can compare the whole state before and after a step. Tests of what
 * survives a restart close the window, wait until the guarded pointer to it turns null and open
 * another, which reads back what the first one left on disk. Those settings and documents are
 * shared between tests, so whatever one test leaves there reaches the next unless it is undone.
 */
#include "shortcuteditwidget_p.h"
#include "statisticsclient.h"
#include "texteditabout.h"
#include "texteditwindow.h"
#include "velshortcutschemes_p.h"
#include "velshortcutschemeseditor_p.h"
#include "velshortcutseditordelegate_p.h"
#include "velshortcutseditoritem_p.h"

#include <OrnelFactory>
#include <VelAboutApplicationDialog>
#include <VelAcceleratorManager>
#include <VelActionCollection>
#include <VelCheatSheet>
#include <VelCommandBar>
#include <VelConfig>
#include <VelKeySequenceWidget>
#include <VelLocalizedString>
#include <VelMessageBox>
#include <VelShortcutConflicts>
#include <VelShortcutsDialog>
#include <VelStandardAction>
#include <VelToolBar>

#include "entrymenusupport.h"
#include "modaltestsupport.h"
#include "testconfigfiles.h"
#include "toolbarlistwidget_p.h"
#include "veledittoolbar.h"
#include "veledittoolbarwidget_p.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <QWindow>

namespace
{
// Everything a user sees of the window's menus, toolbars and docks, in
// order; each menu is described as it shows when opened.
QStringList describe(QMenu *menu, const QString &indent)
{
    // Some menus are filled only as they open, such as the recent files, so the signal has to go
    // out before the actions are read. Without it the list would show the content of the last
    // opening, or none.
    Q_EMIT menu->aboutToShow();
    QStringList out;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isVisible()) {
            continue;
        }
        out << indent + (action->isSeparator() ? QStringLiteral("---") : action->text());
        if (action->menu()) {
            // Two more blanks per level: an entry of File > Open Recent described from the menu
            // bar comes out as "    &1 recent.txt", with four blanks. Tests match these strings
            // exactly, so the indent is part of what they check.
            out << describe(action->menu(), indent + QStringLiteral("  "));
        }
    }
    return out;
}

// Lists the menu bar first, then the toolbars, then the docks. The toolbar test relies on this
// order when it cuts the menus off at the first toolbar line. Unlike the entries inside a menu,
// those of the menu bar are not filtered by visibility, and one without text gives an empty
// string.
QStringList describe(TextEditWindow &window)
{
    QStringList out;
    const QList<QAction *> menus = window.menuBar()->actions();
    for (QAction *action : menus) {
        out << action->text();
        if (action->menu()) {
            out << describe(action->menu(), QStringLiteral("  "));
        }
    }
    const QList<VelToolBar *> toolBars = window.toolBars();
    for (VelToolBar *toolBar : toolBars) {
        out << QStringLiteral("toolbar ") + toolBar->objectName();
        for (QAction *action : toolBar->actions()) {
            out << QStringLiteral("  ") + (action->isSeparator() ? QStringLiteral("---") : action->text());
        }
    }
    // Hidden docks are found too, as nothing here asks for visibility. A before and after
    // comparison therefore passes only when the component's dock is gone, not when it is merely
    // hidden.
    const QList<QDockWidget *> docks = window.findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks) {
        out << QStringLiteral("dock ") + dock->objectName();
    }
    return out;
}

// Looks the action up in the given window. Actions die with their window, so after a restart the
// tests have to ask again instead of keeping the old pointer.
QAction *action(TextEditWindow &window, const QString &name)
{
    return window.actionCollection()->action(name);
}

// The main toolbar as the user sees it: each button's action name and text,
// "(no text)" for a button that hides its text beside the icon.
QStringList mainToolBar(TextEditWindow &window)
{
    QStringList out;
    const QList<QAction *> actions = window.toolBar(QStringLiteral("mainToolBar"))->actions();
    for (QAction *entry : actions) {
        if (entry->isSeparator()) {
            out << QStringLiteral("|");
        } else if (!entry->objectName().isEmpty()) {
            // A priority below normal is how an action says that its text is to be left out beside
            // the icon. A Save button with hidden text is listed as its action name followed by "
            // Save (no text)". Entries that are no separator and have no object name are skipped,
            // as they could not be told apart by name.
            out << entry->objectName() + u' ' + entry->iconText()
                    + (entry->priority() < QAction::NormalPriority ? QStringLiteral(" (no text)") : QString());
        }
    }
    return out;
}

// Keeps what stands before the first blank of each entry from mainToolBar(), which is the action's
// name. A separator's "|" has no blank and passes through unchanged, so positions still line up
// between two lists.
QStringList actionNames(const QStringList &buttons)
{
    QStringList names;
    for (const QString &button : buttons) {
        names << button.section(u' ', 0, 0);
    }
    return names;
}

// Closes the window and opens the application's window again, as a restart does.
bool restart(QPointer<TextEditWindow> &window)
{
    window->close();
    // The window is deleted as a result of closing, which the QPointer shows by turning null.
    // Waiting for that keeps the old window's saving ahead of the new window's loading. If the
    // window stays, the answer is false and no second one is opened. Pointers to the old window's
    // actions and widgets are invalid from here on.
    if (!QTest::qWaitFor([&] {
            return window.isNull();
        })) {
        return false;
    }
    window = new TextEditWindow;
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// What openToolBarEditor() found. Neither pointer is owned, and both die with the dialog. A null
// widget means that the editor did not open, which is why callers check that member before using
// the other.
struct Editor {
    VelEditToolBar *dialog;
    HalvoPrivate::VelEditToolBarWidget *widget;
};

// Opens Settings > Configure Toolbars on the main toolbar.
Editor openToolBarEditor(TextEditWindow &window)
{
    action(window, VelStandardAction::name(VelStandardAction::ConfigureToolbars))->trigger();
    VelEditToolBar *dialog = nullptr;
    // The trigger returns while the dialog stays open, so its appearance is polled for. The lambda
    // leaves the last result in the outer variable, which may be null or a dialog not yet visible
    // when the time runs out; the widget is then left null.
    const bool opened = QTest::qWaitFor([&] {
        dialog = window.findChild<VelEditToolBar *>();
        return dialog && dialog->isVisible();
    });
    Editor editor{dialog, opened ? dialog->findChild<HalvoPrivate::VelEditToolBarWidget *>() : nullptr};
    if (editor.widget) {
        QComboBox *combo = editor.widget->toolBarCombo();
        const int main = combo->findText(QStringLiteral("Main Toolbar"), Qt::MatchStartsWith);
        combo->setCurrentIndex(main);
        // QComboBox sends activated() only for a choice made by the user, not for
        // setCurrentIndex(), so it is emitted by hand to make the editor load the chosen toolbar.
        // The entry is searched by how it starts, because its text may go on after the name.
        Q_EMIT combo->activated(main);
    }
    return editor;
}

// The editor's insert, move and text buttons work on the current entries of its lists, so a test
// has to call this before it clicks one of them.
void selectEntry(HalvoPrivate::ToolBarListWidget *list, const QString &name)
{
    list->setCurrentItem(list->findItemByName(name));
}

// Answers the icon text dialog that the editor's Change Text button opens.
bool changeText(HalvoPrivate::VelEditToolBarWidget *widget, const QString &text, bool hidden)
{
    // The answer is arranged before the click, because the click does not return until the modal
    // dialog is closed. The flag behind the returned pointer is read only after that. An empty
    // text leaves the line edit as it is, so that only the check box changes the button.
    const auto answered = ModalTest::whenModal<QDialog>([&](QDialog *dialog) {
        if (!text.isEmpty()) {
            dialog->findChild<QLineEdit *>()->setText(text);
        }
        dialog->findChild<QCheckBox *>()->setChecked(hidden);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    widget->changeTextButton()->click();
    return *answered;
}

QPushButton *dialogButton(VelEditToolBar *dialog, QDialogButtonBox::StandardButton which)
{
    // Only direct children are searched: a button box deeper inside the editor's widgets must not
    // be taken for the dialog's own.
    return dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)->button(which);
}

// Records a new shortcut for the action in the shortcuts dialog, as a user
// does: a click on its shortcut opens the panel under the row, where
// "Custom" takes the recorded keys.
void recordShortcut(QWidget *dialog, QAction *target, const QKeySequence &seq)
{
    // A failing QVERIFY here leaves this helper only, not the test that called it. The failure is
    // still recorded, but the caller's next lines run.
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
    QVERIFY(tree);
    QTreeWidgetItem *row = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !row; ++it) {
        // Rows are matched by the action object they stand for, not by their text, so markers or
        // translations in the text do not matter. The search stops at the first match.
        if ((*it)->data(HalvoPrivate::Name, HalvoPrivate::ObjectRole).value<QObject *>() == target) {
            row = *it;
        }
    }
    QVERIFY(row);
    auto *delegate = qobject_cast<HalvoPrivate::VelShortcutsEditorDelegate *>(tree->itemDelegate());
    // The delegate opens its panel in answer to the tree's clicked() signal. Emitting the signal
    // spares finding the cell on screen, and it has to come before editor() is asked for the
    // panel.
    Q_EMIT tree->clicked(tree->indexFromItem(row, HalvoPrivate::LocalPrimary));
    HalvoPrivate::ShortcutEditWidget *panel = delegate->editor();
    QVERIFY(panel);
    panel->customRadio()->click();
    panel->customEditor()->setKeySequence(seq, VelKeySequenceWidget::Validate);
}

// What the shortcuts dialog and its schemes leave besides the documents:
// the scheme files and the dialog's size among the settings all
// applications share.
void removeShortcutFiles()
{
    // Both paths come from QStandardPaths and the application's name, and what is found there is
    // deleted. Test mode and the application name therefore have to be set before the first call,
    // or this would reach into the real user's data. Files that do not exist are passed over
    // without an error.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir(data + QLatin1Char('/') + QCoreApplication::applicationName()).removeRecursively();
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                  + VelConfig::globalsConfigName());
}
}

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each test and around each row of a "_data" table. A new test is declared here among the
// slots, and its place decides what has run before it.
class tst_TextEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void statisticsComponentMergesAndLeavesTheWindowAsItWas();
    void closingThePanelSwitchesTheComponentOff_data();
    void closingThePanelSwitchesTheComponentOff();
    void cutAndCopyFollowTheSelection();
    void recentFilesAppearOnceInTheFileMenu();
    void statusBarShowsTheCursorPosition();
    void menuEntriesShowTheirStatusTipInTheStatusBar();
    void shownTitleHasNoDoubleBlank();
    void everyToolBarButtonHasAnIconWithoutAnIconTheme();
    void commandBarSwitchesTheComponentOnByAFewLetters();
    void commandBarFindsLettersInOrderAndPutsWhatRanFirst();
    void noTwoActionsWantOneKeyWithOrWithoutTheComponent();
    void cheatSheetListsTheMenusOfTheMergedWindow();
    void shortcutsDialogShowsTheConflictsOfTheWindow();
    void aboutDialogNamesTheEditorsPeopleAndComponent();
    void layoutAndComponentComeBackAtTheNextStart();
    void toolbarButtonsShowTheirShortcutsInTooltips();
    void undoAndRedoGoThroughTheWindowsHistory_data();
    void undoAndRedoGoThroughTheWindowsHistory();
    void newTextStartsANewHistory();
    void everyMenuGetsUniqueAccelerators();
    void shortcutAndToolbarEntryFromAMenuEntryComeBackAtTheNextStart();
    void toolbarEditsComeBackAtTheNextStartAndDefaultsRestoreThem();
    void changedShortcutIsKeptAndSchemesSwitchBackToDefault();

private:
    // Guarded instead of owning: it turns null when the closed window is deleted, which the
    // restart tests wait for. They then store the next window here, so that cleanup() closes
    // whichever one is open last.
    QPointer<TextEditWindow> m_window;
};

void tst_TextEdit::initTestCase()
{
    // This comes first because the following lines delete files under the standard locations,
    // which test mode turns away from the user's own. The application name is set next, as part of
    // the path that removeShortcutFiles() clears.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_textedit"));
    // Removes what an interrupted earlier run may have left, since remembered layouts or shortcuts
    // would change what the first windows show.
    QVERIFY(removeTestConfigFiles());
    removeShortcutFiles();
}

void tst_TextEdit::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
    // the user's copies of the documents, which the toolbar editor writes
    QDir local(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ornel5"));
    // A directory that was never written is no failure; only one that exists and cannot be removed
    // is.
    QVERIFY(!local.exists() || local.removeRecursively());
    removeShortcutFiles();
}

void tst_TextEdit::init()
{
    // a modified document asks before closing: discard
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &) {
        return VelMessageBox::SecondaryAction;
    });
    m_window = new TextEditWindow;
    m_window->show();
    m_window->activateWindow();
    // Key presses, focus and menu opening need an active window, so no test starts before the
    // window system has made it one.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_TextEdit::cleanup()
{
    // The pointer is null when a test failed between closing one window and opening the next.
    if (m_window) {
        // A window remembers on closing whether the component was shown and brings it back at the
        // next start. Switching it off first lets the next test begin without it.
        m_window->setStatisticsShown(false);
        m_window->close();
    }
    // Deletion happens some time after close(), so this waits for it. A dialog or popup that a
    // test left open also fails here, in the test that caused it and not in a later one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // The hook goes last, because closing the window above may still ask about a modified
    // document, and a real message box would block the run.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
}

void tst_TextEdit::statisticsComponentMergesAndLeavesTheWindowAsItWas()
{
    TextEditWindow &window = *m_window;
    const QStringList before = describe(window);
    // Makes sure that the component starts switched off; otherwise the comparison with this list
    // would prove nothing.
    QVERIFY(!before.contains(QStringLiteral("&Tools")));

    // The second round shows that switching off left nothing behind that would get in the way of
    // merging again, such as a menu that then appears twice.
    for (int round = 0; round < 2; ++round) {
        action(window, QStringLiteral("options_show_statistics"))->trigger();
        QVERIFY(window.isStatisticsShown());
        const QStringList on = describe(window);
        QVERIFY(on.contains(QStringLiteral("&Tools")));
        QVERIFY(on.contains(QStringLiteral("  &Recount")));
        QVERIFY(on.contains(QStringLiteral("toolbar statisticsToolBar")));
        QVERIFY(on.contains(QStringLiteral("dock statisticsDock")));
        // Settings lists the component's toolbar beside the window's own
        const int settings = on.indexOf(QStringLiteral("&Settings"));
        // The four lines after "&Settings" are its first submenu, indented by two blanks, and the
        // three toolbars in it, indented by four. The component's toolbar has to come last.
        QCOMPARE(on.mid(settings + 1, 4),
                 (QStringList{QStringLiteral("  Toolbars Shown"), QStringLiteral("    Main Toolbar"),
                              QStringLiteral("    View Toolbar"), QStringLiteral("    Statistics Toolbar")}));
        // the component's menu sits before Settings and Help
        QVERIFY(on.indexOf(QStringLiteral("&Tools")) < on.indexOf(QStringLiteral("&Settings")));
        QVERIFY(window.statistics()->dock()->isVisible());

        action(window, QStringLiteral("options_show_statistics"))->trigger();
        QVERIFY(!window.isStatisticsShown());
        const QStringList after = describe(window);
        // The lists are compared with their order, so a menu or toolbar that comes back in another
        // place fails as well as one that is missing or left over.
        QCOMPARE(after, before);
    }
}

void tst_TextEdit::closingThePanelSwitchesTheComponentOff_data()
{
    QTest::addColumn<bool>("byToggleView");
    QTest::newRow("close button") << false;
    QTest::newRow("dock's toggle-view action") << true;
}

void tst_TextEdit::closingThePanelSwitchesTheComponentOff()
{
    QFETCH(bool, byToggleView);
    TextEditWindow &window = *m_window;
    const QStringList before = describe(window);
    window.setStatisticsShown(true);
    QDockWidget *dock = window.statistics()->dock();
    if (byToggleView) {
        dock->toggleViewAction()->trigger();
    } else {
        // close() returns false when the close event is refused. The dock is not to close by
        // itself, because the component as a whole is switched off in answer.
        QVERIFY(!dock->close());
    }

    // The component does not have to be gone by the time the click returns, so the test waits for
    // it. The menu entry and the whole window are compared only afterwards.
    QTRY_VERIFY(!window.isStatisticsShown());
    QVERIFY(!action(window, QStringLiteral("options_show_statistics"))->isChecked());
    QCOMPARE(describe(window), before);
}

void tst_TextEdit::cutAndCopyFollowTheSelection()
{
    TextEditWindow &window = *m_window;
    window.setText(QStringLiteral("some text"));
    QAction *cut = action(window, VelStandardAction::name(VelStandardAction::Cut));
    QAction *copy = action(window, VelStandardAction::name(VelStandardAction::Copy));
    // Freshly set text has no selection, so both actions have to start disabled. The two checks
    // further down cover the change in each direction.
    QVERIFY(!cut->isEnabled());
    QVERIFY(!copy->isEnabled());

    action(window, VelStandardAction::name(VelStandardAction::SelectAll))->trigger();
    QVERIFY(cut->isEnabled());
    QVERIFY(copy->isEnabled());

    QTextCursor cursor = window.editor()->textCursor();
    cursor.clearSelection();
    // textCursor() hands out a copy. Clearing the selection there does nothing in the editor until
    // the cursor is set back.
    window.editor()->setTextCursor(cursor);
    QVERIFY(!cut->isEnabled());
    QVERIFY(!copy->isEnabled());
}

void tst_TextEdit::recentFilesAppearOnceInTheFileMenu()
{
    TextEditWindow &window = *m_window;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of each turn, when the QFile goes out of scope, so the
        // content is on disk before the window opens it.
        file.write("hello\n");
    }
    QVERIFY(window.openFile(first));
    QVERIFY(window.openFile(second));

    auto *file = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), &window));
    QVERIFY(file);
    // Under Open Recent, newest first, and nowhere else.
    const QStringList entries = describe(file, QString());
    const QString openRecent = action(window, VelStandardAction::name(VelStandardAction::OpenRecent))->text();
    // indexOf() gives -1 when the submenu is missing. This is checked first, because mid(-1 + 1,
    // 2) would otherwise compare the first two entries of the menu.
    const int submenu = entries.indexOf(openRecent);
    QVERIFY2(submenu >= 0, qPrintable(entries.join(u'|')));
    QCOMPARE(entries.mid(submenu + 1, 2),
             QStringList({QStringLiteral("  &1 second.txt"), QStringLiteral("  &2 first.txt")}));
    // Counts by part of the text, so that "  &1 second.txt" is found under whatever number or
    // indent. A count of 1 means that the entry in Open Recent is the only one in the whole File
    // menu.
    const auto mentions = [&entries](const QString &name) {
        return std::count_if(entries.cbegin(), entries.cend(), [&name](const QString &entry) {
            return entry.contains(name);
        });
    };
    QCOMPARE(mentions(QStringLiteral("second.txt")), 1);
    QCOMPARE(mentions(QStringLiteral("first.txt")), 1);

    // and they run
    QMenu *recent = action(window, VelStandardAction::name(VelStandardAction::OpenRecent))->menu();
    QVERIFY(recent);
    // Index 1 is the older file, first.txt. Opening it again has to move it to the front of the
    // list, which shows both that the entry ran and that it opened the right file.
    recent->actions().at(1)->trigger();
    QCOMPARE(window.recentFiles().first(), QFileInfo(first).absoluteFilePath());
}

void tst_TextEdit::menuEntriesShowTheirStatusTipInTheStatusBar()
{
    TextEditWindow &window = *m_window;
    auto *file = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), &window));
    QVERIFY(file);
    // Opened from the menu bar, as the user opens it.
    window.menuBar()->setActiveAction(file->menuAction());
    QTRY_VERIFY(file->isVisible());
    const QStringList names = {VelStandardAction::name(VelStandardAction::New),
                               VelStandardAction::name(VelStandardAction::Open),
                               VelStandardAction::name(VelStandardAction::Quit)};
    for (const QString &name : names) {
        QAction *entry = action(window, name);
        QVERIFY2(!entry->statusTip().isEmpty(), qPrintable(name));
        // Making an entry the active one is what hovering does: the menu sends the status tip to
        // the window, and the status bar shows it at once.
        file->setActiveAction(entry);
        QCOMPARE(window.statusBar()->currentMessage(), entry->statusTip());
    }
    file->hide();
    // The demo's own entries have theirs too.
    QVERIFY(!action(window, QStringLiteral("options_show_statistics"))->statusTip().isEmpty());
}

void tst_TextEdit::shownTitleHasNoDoubleBlank()
{
    TextEditWindow &window = *m_window;
    // The title is read from the platform window, where Qt has already replaced placeholders such
    // as "[*]" and added the application's name where it does so. windowTitle() would give the
    // text before that. The handle exists because init() has shown the window.
    const QString shown = window.windowHandle()->title();
    QVERIFY2(!shown.isEmpty() && shown == shown.trimmed() && !shown.contains(QLatin1String("  ")), qPrintable(shown));
}

void tst_TextEdit::everyToolBarButtonHasAnIconWithoutAnIconTheme()
{
    // The desktop names no theme that exists: the library's own icons show.
    QIcon::setThemeName(QStringLiteral("nosuchtheme"));
    // The theme name holds for the whole process. The guard puts it back also when a check below
    // fails and returns early.
    auto restore = qScopeGuard([] {
        QIcon::setThemeName(QString());
    });
    TextEditWindow &window = *m_window;
    window.setStatisticsShown(true);
    const QList<VelToolBar *> toolBars = window.toolBars();
    for (VelToolBar *toolBar : toolBars) {
        const QList<QAction *> actions = toolBar->actions();
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible()) {
                continue;
            }
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
            // An icon can be non-null and still have nothing to draw, for instance when its file
            // cannot be loaded, so a pixmap is asked for as well.
            QVERIFY2(!action->icon().pixmap(22).isNull(), qPrintable(action->objectName()));
        }
    }
}

void tst_TextEdit::statusBarShowsTheCursorPosition()
{
    TextEditWindow &window = *m_window;
    window.setText(QStringLiteral("ab\ncdef"));
    QTextCursor cursor = window.editor()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    window.editor()->setTextCursor(cursor);

    const QList<QLabel *> labels = window.statusBar()->findChildren<QLabel *>();
    // The label is recognised by its text alone, so it may stand anywhere in the status bar.
    const bool shown = std::any_of(labels.cbegin(), labels.cend(), [](QLabel *label) {
        return label->text() == QStringLiteral("Line 2, Column 3");
    });
    QVERIFY(shown);
}

void tst_TextEdit::commandBarSwitchesTheComponentOnByAFewLetters()
{
    TextEditWindow &window = *m_window;
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    auto *bar = window.findChild<VelCommandBar *>();
    QVERIFY(bar);
    auto *line = bar->findChild<QLineEdit *>();
    QVERIFY(line);
    QTest::keyClicks(line, QStringLiteral("stat pan"));
    // Return runs the row that is current without any arrow key, so the two word beginnings have
    // to bring the statistics entry to the top by themselves.
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(window.isStatisticsShown());
}

void tst_TextEdit::commandBarFindsLettersInOrderAndPutsWhatRanFirst()
{
    TextEditWindow &window = *m_window;
    // Each opening makes a new bar, so the line edit is looked up again every time. The result is
    // null when the bar or its line does not appear.
    const auto open = [&window] {
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
        auto *bar = window.findChild<VelCommandBar *>();
        return bar ? bar->findChild<QLineEdit *>(QStringLiteral("searchLine")) : nullptr;
    };
    const auto rows = [&window] {
        QStringList texts;
        // Reads the model from the list view, so the texts come in the order and selection that
        // the user sees. The bar has to be open when this is called, as it is not checked here.
        const QAbstractItemModel *model =
            window.findChild<VelCommandBar *>()->findChild<QTreeView *>(QStringLiteral("actionList"))->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, 0).data().toString();
        }
        return texts;
    };

    QLineEdit *line = open();
    QVERIFY(line);
    // the bar does not offer itself
    QVERIFY(!rows().contains(QStringLiteral("Help > Find Action…")));
    QTest::keyClicks(line, QStringLiteral("slct"));
    // The letters s, l, c and t occur in this order in "Select All", though not side by side.
    // value(0) gives an empty string for an empty list, so finding nothing fails the comparison
    // instead of reading past the end.
    QCOMPARE(rows().value(0), QStringLiteral("Edit > Select All"));
    QTest::keyClick(line, Qt::Key_Return);
    // Waits until the old bar is deleted; otherwise the next open() could find it instead of the
    // new one.
    QTRY_VERIFY(!window.findChild<VelCommandBar *>());

    line = open();
    QVERIFY(line);
    // Nothing has been typed yet, so the first row is decided only by what was run last.
    QCOMPARE(rows().value(0), QStringLiteral("Edit > Select All"));
    QTest::keyClick(line, Qt::Key_Escape);
    QTRY_VERIFY(!window.findChild<VelCommandBar *>());
}

void tst_TextEdit::noTwoActionsWantOneKeyWithOrWithoutTheComponent()
{
    TextEditWindow &window = *m_window;
    for (const bool statistics : {false, true}) {
        window.setStatisticsShown(statistics);
        const QList<VelShortcutConflict> conflicts =
            VelShortcutConflicts::find(window.guiFactory(), VelShortcutConflicts::IncludeStandardShortcuts);
        QStringList clashes;
        for (const VelShortcutConflict &conflict : conflicts) {
            // The same key on two actions that cannot be active together is allowed. A clash with
            // a standard shortcut counts in either case; AccelNone means that no standard shortcut
            // is involved.
            if (conflict.canBeActiveTogether() || conflict.standardShortcut() != VelStandardShortcut::AccelNone) {
                clashes << conflict.keySequence().toString();
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u' ')));
    }
}

void tst_TextEdit::cheatSheetListsTheMenusOfTheMergedWindow()
{
    TextEditWindow &window = *m_window;
    window.setStatisticsShown(true);
    const QString html = VelCheatSheet::toHtml(window.guiFactory());
    // the window's menus in menu bar order, the component's Tools among them
    const int file = html.indexOf(QStringLiteral("<h2>File</h2>"));
    const int edit = html.indexOf(QStringLiteral("<h2>Edit</h2>"));
    const int tools = html.indexOf(QStringLiteral("<h2>Tools</h2>"));
    // A heading that is missing has index -1. Since each index has to be larger than the one
    // before and the first at least 0, this line checks both that the three are there and that
    // they are in order.
    QVERIFY(file >= 0 && edit > file && tools > edit);
    const int saveAs = html.indexOf(QStringLiteral("<tr><td>Save As…</td>"));
    // Lying between the File and Edit headings means that the row belongs to the File section. The
    // count that follows rules out a second copy elsewhere.
    QVERIFY(saveAs > file && saveAs < edit);
    QCOMPARE(html.count(QStringLiteral("<tr><td>Save As…</td>")), 1);
    QVERIFY(html.indexOf(QStringLiteral("<tr><td>Recount</td>")) > tools);

    QTemporaryDir dir;
    QVERIFY(VelCheatSheet::writePdf(window.guiFactory(), dir.filePath(QStringLiteral("textedit.pdf"))));
    // A rough lower bound: it tells a written page from an empty file and says nothing about the
    // content.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("textedit.pdf"))).size() > 1000);
}

void tst_TextEdit::shortcutsDialogShowsTheConflictsOfTheWindow()
{
    QAction *toggle = action(*m_window, QStringLiteral("options_show_statistics"));
    QAction *quit = action(*m_window, VelStandardAction::name(VelStandardAction::Quit));
    const QList<QKeySequence> toggleShortcuts = toggle->shortcuts();
    // The test gives the toggle action the Quit key. The guard takes it back on every way out,
    // while the window and its actions still exist.
    const auto restore = qScopeGuard([toggle, toggleShortcuts] {
        toggle->setShortcuts(toggleShortcuts);
    });
    QStringList clean;
    QStringList clashing;
    const auto shownRows = [](VelShortcutsDialog *dialog) {
        QStringList rows;
        for (QTreeWidgetItemIterator it(dialog->findChild<QTreeWidget *>(QStringLiteral("list"))); *it; ++it) {
            // The conflict filter hides rows instead of removing them, so hidden ones are skipped
            // here. Group headings have another type and are left out too.
            if (!(*it)->isHidden() && (*it)->type() == 1) { // an action's row
                rows << (*it)->text(0);
            }
        }
        rows.sort();
        return rows;
    };
    // The same steps run twice, and only the shortcuts differ: the first pass sees the window as
    // it is, then the toggle action gets Quit's keys at the end of the loop, and the second pass
    // has to find the clash.
    for (QStringList *rows : {&clean, &clashing}) {
        const auto answered = ModalTest::whenModal<VelShortcutsDialog>([&](VelShortcutsDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("showConflicts"))->click();
            *rows = shownRows(dialog);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        // This returns only after the dialog is closed, so its handler had to be set up before.
        // The rows are copied out within the handler, while the dialog still exists.
        action(*m_window, VelStandardAction::name(VelStandardAction::KeyBindings))->trigger();
        QVERIFY(*answered);
        // a plug-in taking the window's Quit key
        toggle->setShortcuts(quit->shortcuts());
    }
    QCOMPARE(clean, QStringList());
    // The dialog shows names without their "&" markers, so the markers are taken off the expected
    // texts as well. The rows were sorted, so the expected pair has to be in sorted order too,
    // with Quit's text first.
    QCOMPARE(clashing,
             (QStringList{VelLocalizedString::removeAcceleratorMarker(quit->text()),
                          VelLocalizedString::removeAcceleratorMarker(toggle->text())}));
}

void tst_TextEdit::layoutAndComponentComeBackAtTheNextStart()
{
    m_window->setStatisticsShown(true);
    VelToolBar *viewBar = m_window->toolBar(QStringLiteral("viewToolBar"));
    QVERIFY(viewBar);
    viewBar->hide();
    m_window->resize(700, 450);
    m_window->close();
    // The layout has to be saved and the old window gone before the next one is created and reads
    // it.
    QTRY_VERIFY(!m_window);

    m_window = new TextEditWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_window->isStatisticsShown());
    // isHidden() tells that the toolbar itself was hidden. Asking isVisible() would also depend on
    // whether the window around it is shown.
    QVERIFY(m_window->toolBar(QStringLiteral("viewToolBar"))->isHidden());
    QCOMPARE(m_window->size(), QSize(700, 450));
    // and the Settings menu's entry for it is unchecked
    QAction *list = m_window->toolBarMenuAction();
    QVERIFY(list && list->menu());
    const QList<QAction *> entries = list->menu()->actions();
    const auto viewEntry = std::find_if(entries.cbegin(), entries.cend(), [](QAction *entry) {
        return entry->text() == QStringLiteral("View Toolbar");
    });
    QVERIFY(viewEntry != entries.cend());
    QVERIFY(!(*viewEntry)->isChecked());
}

void tst_TextEdit::toolbarButtonsShowTheirShortcutsInTooltips()
{
    TextEditWindow &window = *m_window;
    int withShortcut = 0;
    const QList<QToolButton *> buttons = window.toolBar(QStringLiteral("mainToolBar"))->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        QAction *command = button->defaultAction();
        // A toolbar also contains buttons without an action, such as the one that opens the
        // overflow. Buttons that did not fit are invisible and would show no tooltip.
        if (!command || command->shortcut().isEmpty() || !button->isVisible()) {
            continue;
        }
        ++withShortcut;
        const QPoint centre = button->rect().center();
        QHelpEvent request(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        // The tooltip request is sent directly, which spares the pointer movement and the delay
        // before a tooltip appears.
        QApplication::sendEvent(button, &request);
        QVERIFY(QToolTip::isVisible());
        // with the Shift hint where the action has a What's This text
        const QString expected =
            QStringLiteral("%1 (%2)").arg(command->toolTip(), command->shortcut().toString(QKeySequence::NativeText));
        // A tool tip "Save" with the key Ctrl+S has to read "Save (Ctrl+S)". With the added hint
        // the text becomes rich text, so the same words then follow a "<qt>" tag. Only the start
        // is compared, which leaves room for the hint.
        QVERIFY2(QToolTip::text().startsWith(expected) || QToolTip::text().startsWith(QLatin1String("<qt>") + expected),
                 qPrintable(QToolTip::text()));
    }
    // The loop skips buttons without a shortcut, so without this count it would also pass when it
    // had checked none.
    QVERIFY(withShortcut >= 3);
    // The tooltip is a top-level widget of its own, and cleanup() waits until there are none left.
    QToolTip::hideText();
}

void tst_TextEdit::undoAndRedoGoThroughTheWindowsHistory_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("actions") << false;
    QTest::newRow("keyboard") << true;
}

void tst_TextEdit::undoAndRedoGoThroughTheWindowsHistory()
{
    QFETCH(bool, byKeyboard);
    TextEditWindow &window = *m_window;
    QPlainTextEdit *editor = window.editor();
    QAction *undo = action(window, VelStandardAction::name(VelStandardAction::Undo));
    QAction *redo = action(window, VelStandardAction::name(VelStandardAction::Redo));
    QVERIFY(undo && redo);
    QCOMPARE(undo->parent(), window.actionCollection());
    QVERIFY(!undo->isEnabled());

    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("hello"));
    // a second step: typing elsewhere is not merged into the first
    QTextCursor start(editor->document());
    // A new cursor on the document stands at position 0, so the words go in front of "hello". The
    // five letters before it were typed in a row and form one step, which makes two steps in all.
    start.insertText(QStringLiteral("say: "));
    QCOMPARE(editor->toPlainText(), QStringLiteral("say: hello"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo Typing"));
    QCOMPARE(window.undoStack()->count(), 2);
    // The window's stack and the document's own history have to agree on the number of steps; if
    // they drifted apart, one undo would no longer take back one change.
    QCOMPARE(editor->document()->availableUndoSteps(), 2);

    // In the keyboard row the keys go to the editor, which in Qt has undo handling of its own. The
    // checks on the stack's index below show that the window's history moves along in that case
    // too.
    const auto press = [&](QAction *command) {
        if (byKeyboard) {
            QTest::keySequence(editor, command->shortcut());
        } else {
            command->trigger();
        }
    };
    press(undo);
    QCOMPARE(editor->toPlainText(), QStringLiteral("hello"));
    // The index counts the steps that are in effect. It goes from 2 to 1 and 0 with the two undos
    // and back to 2 with the two redos.
    QCOMPARE(window.undoStack()->index(), 1);
    QVERIFY(redo->isEnabled());
    press(undo);
    QCOMPARE(editor->toPlainText(), QString());
    QVERIFY(!undo->isEnabled());
    press(redo);
    QCOMPARE(editor->toPlainText(), QStringLiteral("hello"));
    press(redo);
    QCOMPARE(editor->toPlainText(), QStringLiteral("say: hello"));
    QVERIFY(!redo->isEnabled());
    QCOMPARE(window.undoStack()->index(), 2);
}

void tst_TextEdit::newTextStartsANewHistory()
{
    TextEditWindow &window = *m_window;
    window.editor()->textCursor().insertText(QStringLiteral("draft"));
    QAction *undo = action(window, VelStandardAction::name(VelStandardAction::Undo));
    QVERIFY(undo->isEnabled());
    window.setText(QStringLiteral("other text"));
    QVERIFY(!undo->isEnabled());
    // An empty stack, not just a disabled action: replacing the text drops the earlier steps
    // instead of adding one that could be undone.
    QCOMPARE(window.undoStack()->count(), 0);
}

namespace
{
// The entries of a menu (or the menu bar) that share an Alt key, by Qt's reading.
QStringList sharedLetters(const QList<QAction *> &actions)
{
    QHash<QKeySequence, QString> seen;
    QStringList shared;
    for (QAction *entry : actions) {
        if (!entry->isVisible() || entry->isSeparator() || entry->text().isEmpty()) {
            continue;
        }
        // Gives Alt+S for "&Save" and an empty sequence for a text without a marker, which
        // therefore never counts as shared.
        const QKeySequence key = QKeySequence::mnemonic(entry->text());
        if (key.isEmpty()) {
            continue;
        }
        if (seen.contains(key)) {
            shared << seen.value(key) + QStringLiteral(" / ") + entry->text();
        }
        // The later entry replaces the earlier one under the same key. With "&Save", "&Search" and
        // "&Send" the result is "&Save / &Search" and then "&Search / &Send", so each clash names
        // its nearest neighbour.
        seen.insert(key, entry->text());
    }
    return shared;
}

// Checks each menu by itself, because the same letter may be used again in another menu. Clashes
// from all levels are gathered in the one list the caller passes in.
void checkMenus(const QList<QAction *> &actions, QStringList &shared)
{
    shared << sharedLetters(actions);
    for (QAction *entry : actions) {
        if (entry->menu() && entry->isVisible()) {
            // The signal fills the menu and lets its accelerators be assigned, so it has to be
            // sent before the actions are read for the next level.
            Q_EMIT entry->menu()->aboutToShow();
            checkMenus(entry->menu()->actions(), shared);
        }
    }
}
}

void tst_TextEdit::everyMenuGetsUniqueAccelerators()
{
    TextEditWindow &window = *m_window;
    window.setStatisticsShown(true);
    VelAcceleratorManager::manage(&window);

    // menus filled as they open are managed as they open
    QStringList shared;
    checkMenus(window.menuBar()->actions(), shared);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'|')));

    // A second pass over the same window must find nothing left to do. Letters that changed with
    // each pass would move under the user's fingers.
    VelAcceleratorManager::manage(&window);
    QString added;
    QString changed;
    QString removed;
    VelAcceleratorManager::last_manage(added, changed, removed);
    QVERIFY2(added.isEmpty() && changed.isEmpty() && removed.isEmpty(), qPrintable(added + changed + removed));
}

void tst_TextEdit::shortcutAndToolbarEntryFromAMenuEntryComeBackAtTheNextStart()
{
    const QString localDocuments =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/ornel5/ornel-textedit");
    // The changes are written to local copies of the documents. They have to go on every way out,
    // since the toolbar test below requires that no such copy exists when it begins.
    const auto removeLocalDocuments = qScopeGuard([localDocuments] {
        QDir(localDocuments).removeRecursively();
    });
    const QString selectAllName = VelStandardAction::name(VelStandardAction::SelectAll);
    auto *edit = qobject_cast<QMenu *>(m_window->guiFactory()->container(QStringLiteral("edit"), m_window));
    QVERIFY(edit);
    QAction *selectAll = action(*m_window, selectAllName);

    // a right click on Edit > Select All, Configure Shortcut..., and Alt+Shift+A typed in the dialog
    bool answered = false;
    QVERIFY(EntryMenu::open(edit, selectAll, [&](QMenu *popup) {
        // The handler for the dialog is arranged first and the popup entry triggered last, because
        // the trigger is what opens the dialog.
        EntryMenu::whenDialogShows(
            [](QDialog *dialog) {
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                auto *editor = dialog->findChild<VelKeySequenceWidget *>(QStringLiteral("priEditor"));
                QVERIFY(editor);
                QTest::mouseClick(editor->findChild<QPushButton *>(), Qt::LeftButton);
                // The click above has started the recording. The key is sent to the dialog's
                // window, from where Qt passes it on as it would a real one.
                QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
                // The widget does not take over the keys at once, so the test waits up to five
                // seconds before it accepts the dialog. Accepting earlier could save the old
                // shortcut.
                const bool recorded = QTest::qWaitFor(
                    [editor] {
                        return editor->keySequence() == QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_A);
                    },
                    5000);
                QVERIFY(recorded);
                dialog->accept();
            },
            &answered);
        EntryMenu::find(popup, QStringLiteral("Configure Shortcut..."))->trigger();
    }));
    // A QVERIFY inside the lambdas leaves just the lambda, so the test needs this flag to stop
    // when the dialog was not answered.
    QVERIFY(answered);
    const QKeySequence chosen(Qt::ALT | Qt::SHIFT | Qt::Key_A);
    QCOMPARE(selectAll->shortcut(), chosen);

    // and Add to Toolbar > View Toolbar
    QVERIFY(EntryMenu::open(edit, selectAll, [](QMenu *popup) {
        QVERIFY(EntryMenu::addToToolBar(popup, QStringLiteral("View Toolbar")));
    }));
    QVERIFY(m_window->toolBar(QStringLiteral("viewToolBar"))->actions().contains(selectAll));

    m_window->close();
    QTRY_VERIFY(!m_window);
    m_window = new TextEditWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The earlier pointer belonged to the window that is gone, so the action is looked up in the
    // new one before it is used again.
    selectAll = action(*m_window, selectAllName);
    QCOMPARE(selectAll->shortcut(), chosen);
    QVERIFY(m_window->toolBar(QStringLiteral("viewToolBar"))->actions().contains(selectAll));
}

void tst_TextEdit::toolbarEditsComeBackAtTheNextStartAndDefaultsRestoreThem()
{
    m_window->setStatisticsShown(true); // the editor rebuilds the component's parts too
    QTemporaryDir dir; // and the recent files in the File menu stay
    QVERIFY(dir.isValid());
    const QString recent = dir.filePath(QStringLiteral("recent.txt"));
    {
        // The inner block closes the empty file before the window opens it.
        QFile file(recent);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(m_window->openFile(recent));
    // Taken after the file is opened, so that its entry under Open Recent is part of the state
    // that has to survive the edit.
    const QStringList menusAtStart = describe(*m_window);
    const QStringList installed = mainToolBar(*m_window);
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ornel5/ornel-textedit/ornel-texteditui.rc");
    // The later checks that this file appears and disappears mean something only when it is absent
    // at the start.
    QVERIFY(!QFile::exists(local));

    Editor editor = openToolBarEditor(*m_window);
    QVERIFY(editor.widget);
    HalvoPrivate::ToolBarListWidget *available = editor.widget->availableList();
    HalvoPrivate::ToolBarListWidget *current = editor.widget->currentList();
    const QString fullScreen = VelStandardAction::name(VelStandardAction::FullScreen);
    const QString newFile = VelStandardAction::name(VelStandardAction::New);
    const QString save = VelStandardAction::name(VelStandardAction::Save);
    QVERIFY(available->findItemByName(fullScreen));
    QCOMPARE(current->itemAt(0)->elementName(), newFile);

    // add Full Screen after New, move New down, rename Full Screen and hide Save's text
    selectEntry(current, newFile);
    selectEntry(available, fullScreen);
    editor.widget->insertButton()->click();
    selectEntry(current, newFile);
    editor.widget->downButton()->click();
    // Full Screen was inserted after New, giving New, Full Screen, X. Two moves down give Full
    // Screen, X, New, so the checks below expect Full Screen at index 0 and New at index 2.
    editor.widget->downButton()->click();
    selectEntry(current, fullScreen);
    QVERIFY(changeText(editor.widget, QStringLiteral("Whole Screen"), false));
    selectEntry(current, save);
    // The empty text keeps Save's own wording and only hides it.
    QVERIFY(changeText(editor.widget, QString(), true));
    dialogButton(editor.dialog, QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(!m_window->findChild<VelEditToolBar *>());

    // the menus and the component's toolbar keep their places; the menu
    // bar may gain an (undrawn) separator from the merged copy
    QStringList menusAfter = describe(*m_window);
    QStringList menusBefore = menusAtStart;
    // Separators in the menu bar have no text and come out as empty strings. They are dropped from
    // both lists, so that a gained one does not count as a difference.
    menusAfter.removeAll(QString());
    menusBefore.removeAll(QString());
    const auto menusOnly = [](const QStringList &all) {
        // Cuts the list where describe() goes over from the menus to the toolbars, since the main
        // toolbar is meant to differ after the edit.
        return all.mid(0, all.indexOf(QStringLiteral("toolbar mainToolBar")));
    };
    QCOMPARE(menusOnly(menusAfter), menusOnly(menusBefore));
    QVERIFY(menusAfter.contains(QStringLiteral("    &1 recent.txt")));
    QVERIFY(menusAfter.indexOf(QStringLiteral("toolbar statisticsToolBar"))
            > menusAfter.indexOf(QStringLiteral("toolbar viewToolBar")));
    const QStringList edited = mainToolBar(*m_window);
    QVERIFY2(edited != installed, qPrintable(edited.join(u',')));
    QCOMPARE(edited.at(0), fullScreen + QStringLiteral(" Whole Screen"));
    QVERIFY2(edited.at(2).startsWith(newFile), qPrintable(edited.join(u',')));
    QVERIFY(edited.contains(save + QStringLiteral(" Save (no text)")));
    QVERIFY(QFile::exists(local));

    QVERIFY(restart(m_window));
    QCOMPARE(mainToolBar(*m_window), edited);

    // Restore Defaults, confirmed
    VelMessageBox::setAnswerHook([](const VelMessageBox::Request &request) {
        // Only the question of the Continue and Cancel kind is confirmed. Others still get the
        // answer from init(), because the restart below closes the window and may ask about the
        // document.
        return request.type == VelMessageBox::WarningContinueCancel ? VelMessageBox::Continue
                                                                    : VelMessageBox::SecondaryAction;
    });
    editor = openToolBarEditor(*m_window);
    QVERIFY(editor.widget);
    dialogButton(editor.dialog, QDialogButtonBox::RestoreDefaults)->click();
    // The local copy goes as soon as Restore Defaults is confirmed, before OK is clicked.
    QVERIFY(!QFile::exists(local));
    // the buttons are back; their texts follow at the next start
    QCOMPARE(actionNames(mainToolBar(*m_window)), actionNames(installed));
    dialogButton(editor.dialog, QDialogButtonBox::Ok)->click();

    QVERIFY(restart(m_window));
    // Here the texts are compared too, which shows that neither the renamed button nor the hidden
    // text came back, and that OK after the restore wrote no edits again.
    QCOMPARE(mainToolBar(*m_window), installed);
}

void tst_TextEdit::changedShortcutIsKeptAndSchemesSwitchBackToDefault()
{
    const QKeySequence f9(Qt::Key_F9);
    const QKeySequence ctrlF9(Qt::CTRL | Qt::Key_F9);
    // Clears the changed documents and scheme files even when a check fails, as a later window
    // would otherwise start with Ctrl+F9 or the extra scheme.
    const auto removeDocuments = qScopeGuard([] {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ornel5"))
            .removeRecursively();
        removeShortcutFiles();
    });
    QAction *toggle = action(*m_window, QStringLiteral("options_show_statistics"));
    // F9 is the starting point for the rest: the test needs to know that Ctrl+F9 is a change.
    QCOMPARE(toggle->shortcuts(), QList<QKeySequence>{f9});
    // Settings > Configure Keyboard Shortcuts
    QAction *keys = action(*m_window, VelStandardAction::name(VelStandardAction::KeyBindings));
    auto *settings = qobject_cast<QMenu *>(m_window->guiFactory()->container(QStringLiteral("settings"), m_window));
    QVERIFY(settings && settings->actions().contains(keys));

    auto answered = ModalTest::whenModal<VelShortcutsDialog>([&](VelShortcutsDialog *dialog) {
        recordShortcut(dialog, toggle, ctrlF9);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    keys->trigger();
    QVERIFY(*answered);
    QCOMPARE(toggle->shortcuts(), QList<QKeySequence>{ctrlF9});

    // the next start keeps it
    QVERIFY(restart(m_window));
    toggle = action(*m_window, QStringLiteral("options_show_statistics"));
    QCOMPARE(toggle->shortcuts(), QList<QKeySequence>{ctrlF9});
    keys = action(*m_window, VelStandardAction::name(VelStandardAction::KeyBindings));
    QAction *quit = action(*m_window, VelStandardAction::name(VelStandardAction::Quit));
    const QList<QKeySequence> quitDefaults = quit->shortcuts();
    // If Quit had no shortcut to begin with, finding none in the new scheme would show nothing.
    QVERIFY(!quitDefaults.isEmpty());

    // a new scheme starts empty; Default brings the user's shortcuts back
    QList<QKeySequence> inNewScheme{f9};
    // Both lists start out filled, so the later checks for emptiness fail if the handler never got
    // as far as reading the shortcuts.
    QList<QKeySequence> quitInNewScheme = quitDefaults;
    bool named = false;
    answered = ModalTest::whenModal<VelShortcutsDialog>([&](VelShortcutsDialog *dialog) {
        auto *schemes = dialog->findChild<HalvoPrivate::VelShortcutSchemesEditor *>();
        QVERIFY(schemes);
        // A second modal dialog opens on top of the first: the New button asks for a name. Its
        // answer is arranged inside the outer handler, before the button is clicked, and is read
        // when the click has returned.
        const auto typed = ModalTest::whenModal<QInputDialog>([](QInputDialog *input) {
            input->setTextValue(QStringLiteral("Bare"));
            input->accept();
        });
        const QList<QPushButton *> buttons = schemes->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == QStringLiteral("New...")) {
                button->click();
            }
        }
        named = *typed;
        // Read while the new scheme is in effect and the dialog is still open. Afterwards Default
        // is chosen again and the values would be lost.
        inNewScheme = toggle->shortcuts();
        quitInNewScheme = quit->shortcuts();
        // Emitted by hand, because a combo box sends this signal only for a choice by the user.
        Q_EMIT schemes->schemesList()->textActivated(QStringLiteral("Default"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    keys->trigger();
    QVERIFY(*answered);
    QVERIFY(named);
    QVERIFY(!VelShortcutSchemes::applicationShortcutSchemeFileName(QStringLiteral("Bare")).isEmpty());
    QVERIFY(inNewScheme.isEmpty());
    QVERIFY(quitInNewScheme.isEmpty());
    QCOMPARE(VelShortcutSchemes::currentShortcutSchemeName(), QStringLiteral("Default"));
    // Default has to bring back the user's own Ctrl+F9, not the F9 that the action was created
    // with.
    QCOMPARE(toggle->shortcuts(), QList<QKeySequence>{ctrlF9});
    QCOMPARE(quit->shortcuts(), quitDefaults);
}

// Creates main() with a QApplication. The moc output is included because the class with Q_OBJECT
// is declared in a source file, and the test below can follow it since its slot is already
// declared in the class.
QTEST_MAIN(tst_TextEdit)
#include "tst_textedit.moc"

void tst_TextEdit::aboutDialogNamesTheEditorsPeopleAndComponent()
{
    // The dialog is only built, never shown, since its tabs and title are there after
    // construction.
    VelAboutApplicationDialog dialog(textEditAboutData());
    auto *tabs = dialog.findChild<QTabWidget *>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) {
        titles << tabs->tabText(i);
    }
    // Compares names, number and order of the tabs at once. A tab more, such as one for a license,
    // fails just like a missing one.
    QCOMPARE(titles,
             (QStringList{QStringLiteral("About"), QStringLiteral("Components"), QStringLiteral("Authors"),
                          QStringLiteral("Thanks To")}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Ornel Text Editor"));
    const VelAboutData about = textEditAboutData();
    QCOMPARE(about.components().size(), 1);
    QCOMPARE(about.licenses().constFirst().key(), VelAboutLicense::LGPL_V2_1);
    for (const VelAboutPerson &author : about.authors()) {
        QVERIFY(!author.emailAddress().isEmpty());
    }
}
