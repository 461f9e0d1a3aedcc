/*
 * Drives a plain text editor window: one document, its path, its undo history, a list of recent
 * files and a statistics panel that can be switched on and off. User actions come from the action
 * collection filled in setupActions(), which has to run before setupGUI(). The New, Open and
 * recent file actions ask queryClose() first; then setText() or openFile() loads the text, empties
 * the undo stack and refreshes the caption. Steps the document adds to its own history are
 * mirrored in m_undoStack, so the two must stay in step. Recent files and the panel's state live
 * in the shared configuration.
 */
#include "texteditwindow.h"
#include "statisticsclient.h"
#include "blankimage.h"

#include "texteditl10n.h"

#include <OrnelFactory>
#include <VelActionCollection>
#include <VelConfigGroup>
#include <VelMessageBox>
#include <VelSharedConfig>
#include <VelStandardAction>
#include <VelStandardGuiItem>
#include <VelUndoActions>

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

namespace
{
const int maxRecentFiles = 5;

// Holds "RecentFiles" and "StatisticsShown"; the constructor reads them back under the same keys
// that addRecentFile() and setStatisticsShown() write.
VelConfigGroup settingsGroup()
{
    return VelSharedConfig::openConfig()->group(QStringLiteral("TextEdit"));
}

// One step of the document's own undo history, kept in the window's undo
// stack so that the window's Undo and Redo actions follow it.
class TextChangeCommand : public QUndoCommand
{
public:
    explicit TextChangeCommand(QTextDocument *document)
        : QUndoCommand(QCoreApplication::translate("TextEditWindow", "Typing"))
        , m_document(document)
    {
    }

    void undo() override { m_document->undo(); }

    void redo() override
    {
        // pushed once the document has made the change
        if (m_pushed) {
            // QUndoStack::push() calls redo() at once, when the typed text is already in the
            // document. That first call only clears the flag; a later redo(), after an undo(),
            // reaches the document.
            m_pushed = false;
            return;
        }
        m_document->redo();
    }

private:
    // Belongs to the editor, not to the command.
    QTextDocument *m_document;
    bool m_pushed = true;
};
}

TextEditWindow::TextEditWindow(QWidget *parent)
    : OrnelWindow(parent)
{
    // The window deletes itself when closed, so it has to be created with new, not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    // the documents are found under this name, whatever the program is called
    setComponentName(QStringLiteral("ornel-textedit"), i18n("Ornel Text Editor"));

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    setCentralWidget(m_editor);

    m_position = new QLabel(this);
    statusBar()->addPermanentWidget(m_position);

    m_recentFiles = settingsGroup().readEntry("RecentFiles", QStringList());

    // Needs m_editor, whose signals it connects, and comes before setupGUI() so that the actions
    // exist when the rc document is laid out.
    setupActions();
    // Menus, toolbars, the Settings entries and the remembered layout.
    setupGUI(QSize(900, 600), Default, QStringLiteral("ornel-texteditui.rc"));

    plugRecentFiles();
    // The signals connected in setupActions() fire only on a change, so the first state is set by
    // hand.
    updateSelectionState();
    updateCursorPosition();
    updateCaption();

    if (settingsGroup().readEntry("StatisticsShown", false)) {
        setStatisticsShown(true);
    }
}

// Does not go through setStatisticsShown(false), which would write "StatisticsShown" as false: a
// panel still open at the end comes back at the next start.
TextEditWindow::~TextEditWindow()
{
    // the component leaves before the window's widgets go
    if (m_statistics) {
        guiFactory()->removeClient(m_statistics);
        delete m_statistics;
    }
}

void TextEditWindow::setupActions()
{
    VelActionCollection *ac = actionCollection();

    connect(ac->addAction(VelStandardAction::New), &QAction::triggered, this, &TextEditWindow::newDocument);
    connect(ac->addAction(VelStandardAction::Open), &QAction::triggered, this, &TextEditWindow::openDocument);
    QAction *recent = ac->addAction(VelStandardAction::OpenRecent);
    m_recentMenu = new QMenu(this);
    recent->setMenu(m_recentMenu);
    connect(ac->addAction(VelStandardAction::Save), &QAction::triggered, this, &TextEditWindow::save);
    connect(ac->addAction(VelStandardAction::SaveAs), &QAction::triggered, this, &TextEditWindow::saveAs);
    connect(ac->addAction(VelStandardAction::Print), &QAction::triggered, this, &TextEditWindow::print);
    connect(ac->addAction(VelStandardAction::Quit), &QAction::triggered, this, &QWidget::close);

    // Undo and redo go through the window's stack, also from the keyboard
    // and the editor's context menu.
    m_undoStack = new QUndoStack(this);
    VelUndoActions::createUndoAction(m_undoStack, ac);
    VelUndoActions::createRedoAction(m_undoStack, ac);
    // The document has already made the change when this signal arrives. Pushing also drops the
    // undone steps from the stack, just as a new edit drops them from the document.
    connect(m_editor->document(), &QTextDocument::undoCommandAdded, this, [this] {
        m_undoStack->push(new TextChangeCommand(m_editor->document()));
    });
    m_editor->installEventFilter(this);
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, &TextEditWindow::showEditorMenu);

    connect(ac->addAction(VelStandardAction::Cut), &QAction::triggered, m_editor, &QPlainTextEdit::cut);
    connect(ac->addAction(VelStandardAction::Copy), &QAction::triggered, m_editor, &QPlainTextEdit::copy);
    connect(ac->addAction(VelStandardAction::Paste), &QAction::triggered, m_editor, &QPlainTextEdit::paste);
    connect(ac->addAction(VelStandardAction::SelectAll), &QAction::triggered, m_editor,
            &QPlainTextEdit::selectAll);
    connect(ac->addAction(VelStandardAction::Find), &QAction::triggered, this, &TextEditWindow::find);

    connect(ac->addAction(VelStandardAction::ZoomIn), &QAction::triggered, m_editor, [this] {
        m_editor->zoomIn(1);
    });
    connect(ac->addAction(VelStandardAction::ZoomOut), &QAction::triggered, m_editor, [this] {
        m_editor->zoomOut(1);
    });
    QAction *fullScreen = ac->addAction(VelStandardAction::FullScreen);
    fullScreen->setCheckable(true);
    connect(fullScreen, &QAction::toggled, this, &TextEditWindow::setFullScreen);

    m_statisticsToggle = ac->addAction(QStringLiteral("options_show_statistics"));
    m_statisticsToggle->setText(i18n("Show &Statistics Panel"));
    m_statisticsToggle->setStatusTip(i18n("Show or hide the counts of the document beside it"));
    m_statisticsToggle->setIcon(QIcon::fromTheme(QStringLiteral("view-statistics")));
    m_statisticsToggle->setCheckable(true);
    VelActionCollection::setDefaultShortcut(m_statisticsToggle, QKeySequence(Qt::Key_F9));
    connect(m_statisticsToggle, &QAction::toggled, this, &TextEditWindow::setStatisticsShown);

    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &TextEditWindow::updateCaption);
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, &TextEditWindow::updateCursorPosition);
    connect(m_editor, &QPlainTextEdit::selectionChanged, this, &TextEditWindow::updateSelectionState);
}

QPlainTextEdit *TextEditWindow::editor() const
{
    return m_editor;
}

QStringList TextEditWindow::recentFiles() const
{
    return m_recentFiles;
}

StatisticsClient *TextEditWindow::statistics() const
{
    return m_statistics;
}

bool TextEditWindow::isStatisticsShown() const
{
    // The QPointer turns null when the component is deleted, so it serves as the on/off state
    // itself.
    return m_statistics;
}

void TextEditWindow::setStatisticsShown(bool shown)
{
    // Also ends the recursion through the toggle action: setChecked(true) below emits toggled,
    // which calls this method again with true, and by then m_statistics is set. Switching off
    // works alike, since the delete has cleared the pointer. A second deferred request to switch
    // off ends here too.
    if (shown == isStatisticsShown()) {
        return;
    }
    if (shown) {
        m_statistics = new StatisticsClient(m_editor, this);
        QDockWidget *dock = m_statistics->dock();
        // where the user last left it, else on the right
        if (!restoreDockWidget(dock)) {
            addDockWidget(Qt::RightDockWidgetArea, dock);
        }
        dock->show();
        // Closing the panel, by its own button or from a menu of docks,
        // switches the whole component off: deferred, as the dock goes with it.
        dock->installEventFilter(this);
        // Uses triggered, which only a user's choice sends; toggled would also fire when code
        // shows or hides the dock.
        connect(dock->toggleViewAction(), &QAction::triggered, this, [this](bool on) {
            if (!on) {
                QTimer::singleShot(0, this, [this] {
                    setStatisticsShown(false);
                });
            }
        });
        guiFactory()->addClient(m_statistics);
    } else {
        // Leaves the factory while the client still exists; the delete then clears m_statistics by
        // itself.
        guiFactory()->removeClient(m_statistics);
        delete m_statistics;
    }
    m_statisticsToggle->setChecked(shown);
    VelConfigGroup group = settingsGroup();
    group.writeEntry("StatisticsShown", shown);
}

// Watches the editor for the whole life of the window, and the dock while the component exists.
bool TextEditWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The editor would undo by itself, past the window's stack.
    if (watched == m_editor && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // QPlainTextEdit would accept the override and then handle the key press itself.
            // Stopped here with the event not accepted, the key goes on to the shortcuts of the
            // window's actions.
            return true;
        }
    }
    if (m_statistics && watched == m_statistics->dock() && event->type() == QEvent::Close) {
        // Keeps the dock from closing on its own; it stays until the deferred call removes it
        // together with the component.
        event->ignore();
        QTimer::singleShot(0, this, [this] {
            setStatisticsShown(false);
        });
        return true;
    }
    return OrnelWindow::eventFilter(watched, event);
}

// Built from the collection's actions in place of the editor's standard menu, whose Undo and Redo
// would act on the document directly. ActionNone in the list stands for a separator.
void TextEditWindow::showEditorMenu(const QPoint &pos)
{
    auto *menu = new QMenu(m_editor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (auto id : {VelStandardAction::Undo, VelStandardAction::Redo, VelStandardAction::ActionNone,
                    VelStandardAction::Cut, VelStandardAction::Copy, VelStandardAction::Paste,
                    VelStandardAction::ActionNone, VelStandardAction::SelectAll}) {
        if (id == VelStandardAction::ActionNone) {
            menu->addSeparator();
        } else {
            menu->addAction(actionCollection()->action(VelStandardAction::name(id)));
        }
    }
    // popup() returns at once, so the menu is left to delete itself on closing. The position comes
    // in viewport coordinates, as for other scroll areas.
    menu->popup(m_editor->viewport()->mapToGlobal(pos));
}

QUndoStack *TextEditWindow::undoStack() const
{
    return m_undoStack;
}

void TextEditWindow::setText(const QString &text)
{
    // a new text starts a new history
    m_editor->setPlainText(text);
    // setPlainText() has dropped the document's own steps, so commands left in the stack would
    // have nothing to undo.
    m_undoStack->clear();
    m_path.clear();
    updateCaption();
}

// Replaces the text without asking about unsaved changes; callers that need the question ask
// queryClose() before. If the file can't be opened, the text, path and recent files stay as they
// were.
bool TextEditWindow::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VelMessageBox::error(this, i18n("Could not open %1:\n%2").arg(path, file.errorString()));
        return false;
    }
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    m_undoStack->clear();
    // Made absolute so that the same file reached by a relative path matches its entry in the
    // recent files.
    m_path = QFileInfo(path).absoluteFilePath();
    updateCaption();
    addRecentFile(m_path);
    return true;
}

void TextEditWindow::newDocument()
{
    if (!queryClose()) {
        return;
    }
    setText(QString());
}

void TextEditWindow::openDocument()
{
    if (!queryClose()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, i18n("Open Document"));
    // An empty path means the dialog was cancelled; the text then stays, even if the user chose to
    // discard it.
    if (!path.isEmpty()) {
        openFile(path);
    }
}

bool TextEditWindow::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool TextEditWindow::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, i18n("Save Document As"), m_path);
    // A cancelled dialog counts as not saved, and queryClose() then stops whatever was about to
    // replace the text.
    return !path.isEmpty() && saveTo(path);
}

bool TextEditWindow::saveTo(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // at any of the three steps leaves the old file as it was. The path and the modified flag
    // change only after success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_editor->toPlainText().toUtf8()) < 0 || !file.commit()) {
        VelMessageBox::error(this, i18n("Could not save %1:\n%2").arg(path, file.errorString()));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_editor->document()->setModified(false);
    // setModified(false) signals only if the flag changes. Saving an unmodified document under a
    // new name changes just the path, so the caption is refreshed here as well.
    updateCaption();
    addRecentFile(m_path);
    return true;
}

void TextEditWindow::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_editor->document()->print(&printer);
    }
}

void TextEditWindow::find()
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, i18n("Find"), i18n("Find text:"), QLineEdit::Normal, m_lastSearch, &ok);
    if (!ok || text.isEmpty()) {
        return;
    }
    m_lastSearch = text;
    // Searches forward from the cursor and selects the match, so a repeated search goes on to the
    // next one. With "ab ab" and the cursor at the end, this fails and the second search, from the
    // start, selects the first "ab".
    if (!m_editor->find(text)) {
        // wrap around once
        QTextCursor start = m_editor->textCursor();
        start.movePosition(QTextCursor::Start);
        m_editor->setTextCursor(start);
        if (!m_editor->find(text)) {
            statusBar()->showMessage(i18n("\"%1\" not found").arg(text), 3000);
        }
    }
}

void TextEditWindow::setFullScreen(bool on)
{
    // Changes only the full screen bit, so a maximized window is still maximized after leaving
    // full screen.
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

// Returns true if the text may be given up: unmodified, saved or discarded. New, Open and the
// recent files use it as well as closing.
bool TextEditWindow::queryClose()
{
    if (!m_editor->document()->isModified()) {
        return true;
    }
    const VelMessageBox::ButtonCode answer = VelMessageBox::warningTwoActionsCancel(
        this, i18n("The document has been modified. Do you want to save your changes?"), i18n("Save Changes"),
        VelStandardGuiItem::save(), VelStandardGuiItem::discard());
    switch (answer) {
    case VelMessageBox::PrimaryAction:
        // A failed save or a cancelled Save As gives false, so the changes are not lost.
        return save();
    case VelMessageBox::SecondaryAction:
        return true;
    default:
        return false;
    }
}

void TextEditWindow::updateCaption()
{
    const QString name = m_path.isEmpty() ? i18n("Untitled") : QFileInfo(m_path).fileName();
    setCaption(name, m_editor->document()->isModified());
}

void TextEditWindow::updateCursorPosition()
{
    const QTextCursor cursor = m_editor->textCursor();
    m_position->setText(i18n("Line %1, Column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

// Cut and copy are enabled only while text is selected.
void TextEditWindow::updateSelectionState()
{
    slotStateChanged(QStringLiteral("has_selection"), !m_editor->textCursor().hasSelection());
}

// Moves the path to the front without duplicates: from a, b, c, d, e, opening c gives c, a, b, d,
// e, and then opening f gives f, c, a, b, d.
void TextEditWindow::addRecentFile(const QString &path)
{
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    // A loop, as the list read from the configuration may be longer than the limit: 7 stored
    // entries and a new one make 8, and three are removed.
    while (m_recentFiles.size() > maxRecentFiles) {
        m_recentFiles.removeLast();
    }
    VelConfigGroup group = settingsGroup();
    group.writeEntry("RecentFiles", m_recentFiles);
    plugRecentFiles();
}

// The recent files fill the Open Recent submenu of the File menu.
void TextEditWindow::plugRecentFiles()
{
    m_recentMenu->clear();
    // The actions are owned by the window, so clearing the menu only takes them out of it.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();

    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles.at(i);
        // The number is the keyboard mnemonic: the first entry, for notes.txt, reads "&1
        // notes.txt". The full path is in the tool tip.
        auto *action = new QAction(i18n("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (queryClose()) {
                openFile(path);
            }
        });
        m_recentActions.append(action);
        m_recentMenu->addAction(action);
    }
    m_recentMenu->menuAction()->setEnabled(!m_recentActions.isEmpty());
}

bool TextEditWindow::saveScreenshot(const QString &path, const QString &menuName)
{
    // Runs the event loop for 600 ms so that the window and menus get shown and painted before the
    // picture is taken.
    const auto settle = [] {
        QEventLoop wait;
        QTimer::singleShot(600, &wait, &QEventLoop::quit);
        wait.exec();
    };
    QList<QMenu *> open;
    if (auto *menu = qobject_cast<QMenu *>(guiFactory()->container(menuName, this))) {
        menuBar()->setActiveAction(menu->menuAction());
        settle();
        open.append(menu);
        // in the Settings menu, show the list of toolbars as well
        QAction *toolBars = toolBarMenuAction();
        if (toolBars && toolBars->menu() && menu->actions().contains(toolBars)) {
            menu->setActiveAction(toolBars);
            settle();
            open.append(toolBars->menu());
        }
    } else {
        settle();
    }

    // A menu may reach past the window's frame: a 900x600 window at 0,0 with a 200x700 menu at
    // 10,50 gives an area of 900x750.
    QRect area = frameGeometry();
    for (QMenu *menu : std::as_const(open)) {
        if (menu->isVisible()) {
            area = area.united(menu->geometry());
        }
    }
    QPixmap shot;
    if (QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen()) {
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (isBlankImage(shot.toImage())) {
        // no screen to read back from: paint the window and the menus ourselves
        shot = grab();
        QPainter painter(&shot);
        for (QMenu *menu : std::as_const(open)) {
            if (menu->isVisible()) {
                // A menu is a window of its own with a global position, hence the mapping. The
                // submenu comes after its parent in the list and so is painted over it.
                painter.drawPixmap(mapFromGlobal(menu->pos()), menu->grab());
            }
        }
    }
    // Closes the submenu before the menu it hangs from.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        (*it)->hide();
    }
    return shot.save(path, "PNG");
}
