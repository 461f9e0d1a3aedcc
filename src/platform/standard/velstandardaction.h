/*
 * Numbers the standard commands and declares functions that turn a number into a QAction, a name
 * or a default shortcut. Building goes through create(): the overload taking a member string makes
 * and registers the action, while the template overload calls it without a receiver and then makes
 * the typed connection itself. name() and fromName() translate between kind and text. The
 * functions at the end take the same receiver, member and parent as create() but carry the kind in
 * their own name, and they cover only part of the enum.
 */
#ifndef VELSTANDARDACTION_H
#define VELSTANDARDACTION_H

#include "ornel_export.h"
#include "velstandardshortcut.h"

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

#include <type_traits>

// The platform's standard-action factory: actions for the common commands,
// each with its standard name (the name GUI description documents use),
// text, icon and default shortcuts.
namespace VelStandardAction
{
// The numbers are part of the interface; never renumber.
enum StandardAction {
    // Zero, and the enum is unscoped, so a fromName() result can be tested directly: "no match"
    // converts to false and every other kind to true.
    ActionNone = 0,
    // The enumerators are visible directly in the namespace and differ from the functions below
    // only in case, as Open and open() do. Keep both qualified, since words such as Copy or Close
    // easily clash.
    New = 1,
    Open = 2,
    OpenRecent = 3,
    Save = 4,
    SaveAs = 5,
    Revert = 6,
    Close = 7,
    Print = 8,
    PrintPreview = 9,
    Mail = 10,
    Quit = 11,
    Undo = 12,
    Redo = 13,
    Cut = 14,
    Copy = 15,
    Paste = 16,
    SelectAll = 17,
    Deselect = 18,
    Find = 19,
    FindNext = 20,
    FindPrev = 21,
    Replace = 22,
    ActualSize = 23,
    FitToPage = 24,
    FitToWidth = 25,
    FitToHeight = 26,
    ZoomIn = 27,
    ZoomOut = 28,
    Zoom = 29,
    Redisplay = 30,
    Up = 31,
    Back = 32,
    Forward = 33,
    Home = 34,
    Prior = 35,
    Next = 36,
    Goto = 37,
    GotoPage = 38,
    GotoLine = 39,
    FirstPage = 40,
    LastPage = 41,
    DocumentBack = 42,
    DocumentForward = 43,
    AddBookmark = 44,
    EditBookmarks = 45,
    Spelling = 46,
    ShowMenubar = 47,
    ShowToolbar = 48,
    ShowStatusbar = 49,
    KeyBindings = 50,
    Preferences = 51,
    ConfigureToolbars = 52,
    HelpContents = 53,
    WhatsThis = 54,
    ReportBug = 55,
    AboutApp = 56,
    AboutHalvo = 57,
    Help = 58,
    SaveOptions = 59,
    ConfigureNotifications = 60,
    SwitchApplicationLanguage = 61,
    // The number says nothing about grouping: Clear is 62, while Cut, Copy and Paste are 14 to 16.
    // Don't test for a group of commands by a range of values.
    Clear = 62,
    SaveAll = 63,
    CloseAll = 64,
    Donate = 65,
    RevertAll = 66,
    FullScreen = 67,
    DeleteFile = 68,
    RenameFile = 69,
    // The numbers 71 to 99 are free, so a further general kind fits here without touching the
    // games range.
    MoveToTrash = 70,
    // Games
    GameNew = 100,
    GameLoad = 101,
    GameLoadRecent = 102,
    GameRestart = 103,
    GameSave = 104,
    GameSaveAs = 105,
    GameEnd = 106,
    GamePause = 107,
    GameHighscores = 108,
    GameClearHighscores = 109,
    GameStatistics = 110,
    GameClearStatistics = 111,
    GamePrint = 112,
    GamePrintPreview = 113,
    GameQuit = 114,
    MoveRepeat = 115,
    // A kind separate from Undo (12), so code that looks up or handles one does not reach the
    // other. The same holds for pairs such as GameNew (100) and New (1).
    MoveUndo = 116,
    MoveRedo = 117,
    MoveRoll = 118,
    MoveEndTurn = 119,
    MoveHint = 120,
    MoveDemo = 121,
    MoveSolve = 122,
    GameDifficulty = 123,
    ConfigureCardDecks = 124,
    // The highest value. Without a fixed underlying type the enum can hold 0 to 127, the smallest
    // range of bits that fits 125, so check an integer such as 200 before casting it to
    // StandardAction.
    ConfigureHighscores = 125,
};

// A new action of kind id with parent as its QObject parent. When receiver
// and member are both given, triggered(bool) is connected to member. When
// parent is a VelActionCollection the action is registered there under
// name(id). Returns null for an unknown kind.
ORNEL_EXPORT QAction *create(StandardAction id, const QObject *receiver, const char *member, QObject *parent);

// The same, connected to a functor or member function pointer.
template<typename Receiver, typename Func,
         std::enable_if_t<!std::is_convertible_v<Func, const char *>, int> = 0>
inline QAction *create(StandardAction id, const Receiver *receiver, Func slot, QObject *parent)
{
    // The nulls select the string overload, as no Receiver can be deduced from nullptr, so this
    // doesn't call itself. They also keep that overload from connecting anything. A SLOT() string
    // converts to const char *, so enable_if sends such calls straight there.
    QAction *action = create(id, nullptr, nullptr, parent);
    // A null receiver isn't an error: the action is still built and returned, just unconnected.
    if (action && receiver) {
        // receiver is also the context of the connection: Qt drops it when receiver is destroyed,
        // so a functor capturing receiver isn't called afterwards. The slot may ignore the bool
        // that triggered() passes.
        QObject::connect(action, &QAction::triggered, receiver, slot);
    }
    // May be null, so check it before use. Otherwise parent deletes the action; with a null parent
    // that falls to the caller.
    return action;
}

// The standard action name, e.g. "file_new"; empty for an unknown kind.
ORNEL_EXPORT QString name(StandardAction id);
// The kind whose standard name is actionName, ActionNone when none.
ORNEL_EXPORT StandardAction fromName(const QString &actionName);
// Walk this list instead of counting through the enum, whose numbers have a gap between 70 and
// 100.
ORNEL_EXPORT QList<StandardAction> actionIds();
// The standard shortcut the kind takes its defaults from (AccelNone when it
// has its own or none).
ORNEL_EXPORT VelStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id);

// Stands for New; the plain lower-case form would be the C++ keyword new.
ORNEL_EXPORT QAction *openNew(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *open(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *openRecent(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *save(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *saveAs(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *revert(const QObject *receiver, const char *member, QObject *parent);
// Inside a QWidget subclass an unqualified close() finds the widget's own method first, so write
// VelStandardAction::close().
ORNEL_EXPORT QAction *close(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *print(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *printPreview(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *mail(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *quit(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *undo(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *redo(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *cut(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *copy(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *paste(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *clear(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *selectAll(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *deselect(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *find(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *findNext(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *findPrev(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *replace(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *zoomIn(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *zoomOut(const QObject *receiver, const char *member, QObject *parent);
// Neighbours such as Up, Prior, Next and Goto have no function here; make them with create(), for
// example create(VelStandardAction::Up, receiver, member, parent).
ORNEL_EXPORT QAction *home(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *back(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *forward(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *fullScreen(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *showMenubar(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *showToolbar(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *showStatusbar(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *keyBindings(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *preferences(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *configureToolbars(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *configureNotifications(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *switchApplicationLanguage(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *helpContents(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *whatsThis(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *reportBug(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *aboutApp(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *aboutHalvo(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *donate(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *deleteFile(const QObject *receiver, const char *member, QObject *parent);
ORNEL_EXPORT QAction *renameFile(const QObject *receiver, const char *member, QObject *parent);
// Like the others in this series it accepts only a member string; to connect a lambda or member
// function pointer, call create() with the kind, here MoveToTrash. The kinds from 100 up are also
// reached only through create().
ORNEL_EXPORT QAction *moveToTrash(const QObject *receiver, const char *member, QObject *parent);
}

#endif
