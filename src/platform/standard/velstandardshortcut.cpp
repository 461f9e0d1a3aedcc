#include "velstandardshortcut.h"

#include "vellocalizedstring.h"

#include <QHash>

/*!
    \namespace VelStandardShortcut
    \brief The standard shortcut table shared by applications.

    Each id carries a stable name, a translated label and its default key
    sequences, primary first. The defaults follow the usual conventions of
    desktop applications on this platform.
*/

namespace
{
using namespace VelStandardShortcut;

struct Entry {
    StandardShortcut id;
    const char *name;
    QList<QKeySequence> defaults;
};

QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

QList<Entry> buildTable()
{
    constexpr auto Ctrl = Qt::ControlModifier;
    constexpr auto Shift = Qt::ShiftModifier;
    constexpr auto Alt = Qt::AltModifier;
    const auto none = QList<QKeySequence>();
    return {
        {AccelNone, "", none},
        {Open, "Open", {key(Ctrl | Qt::Key_O)}},
        {New, "New", {key(Ctrl | Qt::Key_N)}},
        {Close, "Close", {key(Ctrl | Qt::Key_W)}},
        {Save, "Save", {key(Ctrl | Qt::Key_S)}},
        {Print, "Print", {key(Ctrl | Qt::Key_P)}},
        {Quit, "Quit", {key(Ctrl | Qt::Key_Q)}},
        {Undo, "Undo", {key(Ctrl | Qt::Key_Z)}},
        {Redo, "Redo", {key(Ctrl | Shift | Qt::Key_Z)}},
        {Cut, "Cut", {key(Ctrl | Qt::Key_X), key(Shift | Qt::Key_Delete)}},
        {Copy, "Copy", {key(Ctrl | Qt::Key_C), key(Ctrl | Qt::Key_Insert)}},
        {Paste, "Paste", {key(Ctrl | Qt::Key_V), key(Shift | Qt::Key_Insert)}},
        {PasteSelection, "Paste Selection", {key(Ctrl | Shift | Qt::Key_Insert)}},
        {SelectAll, "SelectAll", {key(Ctrl | Qt::Key_A)}},
        {Deselect, "Deselect", {key(Ctrl | Shift | Qt::Key_A)}},
        {DeleteWordBack, "DeleteWordBack", {key(Ctrl | Qt::Key_Backspace)}},
        {DeleteWordForward, "DeleteWordForward", {key(Ctrl | Qt::Key_Delete)}},
        {Find, "Find", {key(Ctrl | Qt::Key_F)}},
        {FindNext, "FindNext", {key(Qt::NoModifier | Qt::Key_F3)}},
        {FindPrev, "FindPrev", {key(Shift | Qt::Key_F3)}},
        {Replace, "Replace", {key(Ctrl | Qt::Key_R)}},
        {Home, "Home", {key(Alt | Qt::Key_Home), key(Qt::NoModifier | Qt::Key_HomePage)}},
        {Begin, "Begin", {key(Ctrl | Qt::Key_Home)}},
        {End, "End", {key(Ctrl | Qt::Key_End)}},
        {Prior, "Prior", {key(Qt::NoModifier | Qt::Key_PageUp)}},
        {Next, "Next", {key(Qt::NoModifier | Qt::Key_PageDown)}},
        {Up, "Up", {key(Alt | Qt::Key_Up)}},
        {Back, "Back", {key(Alt | Qt::Key_Left), key(Qt::NoModifier | Qt::Key_Back)}},
        {Forward, "Forward", {key(Alt | Qt::Key_Right), key(Qt::NoModifier | Qt::Key_Forward)}},
        {Reload, "Reload", {key(Qt::NoModifier | Qt::Key_F5), key(Qt::NoModifier | Qt::Key_Refresh)}},
        {BeginningOfLine, "BeginningOfLine", {key(Qt::NoModifier | Qt::Key_Home)}},
        {EndOfLine, "EndOfLine", {key(Qt::NoModifier | Qt::Key_End)}},
        {GotoLine, "GotoLine", {key(Ctrl | Qt::Key_G)}},
        {BackwardWord, "BackwardWord", {key(Ctrl | Qt::Key_Left)}},
        {ForwardWord, "ForwardWord", {key(Ctrl | Qt::Key_Right)}},
        {AddBookmark, "AddBookmark", {key(Ctrl | Qt::Key_B)}},
        {ZoomIn, "ZoomIn", {key(Ctrl | Qt::Key_Plus), key(Ctrl | Qt::Key_Equal)}},
        {ZoomOut, "ZoomOut", {key(Ctrl | Qt::Key_Minus), key(Ctrl | Qt::Key_Underscore)}},
        {FullScreen, "FullScreen", {key(Ctrl | Shift | Qt::Key_F)}},
        {ShowMenubar, "ShowMenubar", {key(Ctrl | Qt::Key_M)}},
        {TabNext, "Activate Next Tab", {key(Ctrl | Qt::Key_PageDown), key(Ctrl | Qt::Key_Period)}},
        {TabPrev, "Activate Previous Tab", {key(Ctrl | Qt::Key_PageUp), key(Ctrl | Qt::Key_Comma)}},
        {Help, "Help", {key(Qt::NoModifier | Qt::Key_F1)}},
        {WhatsThis, "WhatsThis", {key(Shift | Qt::Key_F1)}},
        {TextCompletion, "TextCompletion", {key(Ctrl | Qt::Key_E)}},
        {PrevCompletion, "PrevCompletion", {key(Ctrl | Qt::Key_Up)}},
        {NextCompletion, "NextCompletion", {key(Ctrl | Qt::Key_Down)}},
        {SubstringCompletion, "SubstringCompletion", {key(Ctrl | Qt::Key_T)}},
        {RotateUp, "RotateUp", {key(Qt::NoModifier | Qt::Key_Up)}},
        {RotateDown, "RotateDown", {key(Qt::NoModifier | Qt::Key_Down)}},
        {OpenRecent, "OpenRecent", none},
        {SaveAs, "SaveAs", {key(Ctrl | Shift | Qt::Key_S)}},
        {Revert, "Revert", none},
        {PrintPreview, "PrintPreview", none},
        {Mail, "Mail", none},
        {Clear, "Clear", none},
        {ActualSize, "ActualSize", {key(Ctrl | Qt::Key_0)}},
        {FitToPage, "FitToPage", none},
        {FitToWidth, "FitToWidth", none},
        {FitToHeight, "FitToHeight", none},
        {Zoom, "Zoom", none},
        {Goto, "Goto", none},
        {GotoPage, "GotoPage", none},
        {DocumentBack, "DocumentBack", {key(Alt | Shift | Qt::Key_Left)}},
        {DocumentForward, "DocumentForward", {key(Alt | Shift | Qt::Key_Right)}},
        {EditBookmarks, "EditBookmarks", none},
        {Spelling, "Spelling", none},
        {ShowToolbar, "ShowToolbar", none},
        {ShowStatusbar, "ShowStatusbar", none},
        {KeyBindings, "KeyBindings", {key(Ctrl | Alt | Qt::Key_Comma)}},
        {Preferences, "Preferences", {key(Ctrl | Shift | Qt::Key_Comma)}},
        {ConfigureToolbars, "ConfigureToolbars", none},
        {ConfigureNotifications, "ConfigureNotifications", none},
        {ReportBug, "ReportBug", none},
        {SwitchApplicationLanguage, "SwitchApplicationLanguage", none},
        {AboutApp, "AboutApp", none},
        {AboutHalvo, "AboutHalvo", none},
        // Shift+Delete is also cut's alternate; main windows resolve that clash
        // in favour of deleting.
        {DeleteFile, "DeleteFile", {key(Shift | Qt::Key_Delete)}},
        {RenameFile, "RenameFile", {key(Qt::NoModifier | Qt::Key_F2)}},
        {MoveToTrash, "MoveToTrash", {key(Qt::NoModifier | Qt::Key_Delete)}},
        {Donate, "Donate", none},
        {ShowHideHiddenFiles, "ShowHideHiddenFiles", {key(Ctrl | Qt::Key_H), key(Alt | Qt::Key_Period)}},
        {CreateFolder, "CreateFolder", none},
        {OpenMainMenu, "OpenMainMenu", {key(Qt::NoModifier | Qt::Key_F10)}},
        {OpenContextMenu, "OpenContextMenu", {key(Qt::NoModifier | Qt::Key_Menu), key(Shift | Qt::Key_F10)}},
    };
}

const QList<Entry> &table()
{
    static const QList<Entry> entries = buildTable();
    return entries;
}

const Entry *entry(StandardShortcut id)
{
    const QList<Entry> &entries = table();
    if (id < 0 || id >= entries.size()) {
        return nullptr;
    }
    return &entries.at(id);
}

VelLocalizedString labelText(StandardShortcut id)
{
    switch (id) {
    case AccelNone: return VelLocalizedString();
    case Open: return veli18ndc("ornel6", "@action", "Open");
    case New: return veli18ndc("ornel6", "@action", "New");
    case Close: return veli18ndc("ornel6", "@action", "Close");
    case Save: return veli18ndc("ornel6", "@action", "Save");
    case Print: return veli18ndc("ornel6", "@action", "Print");
    case Quit: return veli18ndc("ornel6", "@action", "Quit");
    case Undo: return veli18ndc("ornel6", "@action", "Undo");
    case Redo: return veli18ndc("ornel6", "@action", "Redo");
    case Cut: return veli18ndc("ornel6", "@action", "Cut");
    case Copy: return veli18ndc("ornel6", "@action", "Copy");
    case Paste: return veli18ndc("ornel6", "@action", "Paste");
    case PasteSelection: return veli18ndc("ornel6", "@action", "Paste Selection");
    case SelectAll: return veli18ndc("ornel6", "@action", "Select All");
    case Deselect: return veli18ndc("ornel6", "@action", "Deselect");
    case DeleteWordBack: return veli18ndc("ornel6", "@action", "Delete Word Backwards");
    case DeleteWordForward: return veli18ndc("ornel6", "@action", "Delete Word Forward");
    case Find: return veli18ndc("ornel6", "@action", "Find");
    case FindNext: return veli18ndc("ornel6", "@action", "Find Next");
    case FindPrev: return veli18ndc("ornel6", "@action", "Find Prev");
    case Replace: return veli18ndc("ornel6", "@action", "Replace");
    case Home: return veli18ndc("ornel6", "@action Go to main page", "Home");
    case Begin: return veli18ndc("ornel6", "@action Beginning of document", "Begin");
    case End: return veli18ndc("ornel6", "@action End of document", "End");
    case Prior: return veli18ndc("ornel6", "@action", "Prior");
    case Next: return veli18ndc("ornel6", "@action Opposite to Prior", "Next");
    case Up: return veli18ndc("ornel6", "@action", "Up");
    case Back: return veli18ndc("ornel6", "@action", "Back");
    case Forward: return veli18ndc("ornel6", "@action", "Forward");
    case Reload: return veli18ndc("ornel6", "@action", "Reload");
    case BeginningOfLine: return veli18ndc("ornel6", "@action", "Beginning of Line");
    case EndOfLine: return veli18ndc("ornel6", "@action", "End of Line");
    case GotoLine: return veli18ndc("ornel6", "@action", "Go to Line");
    case BackwardWord: return veli18ndc("ornel6", "@action", "Backward Word");
    case ForwardWord: return veli18ndc("ornel6", "@action", "Forward Word");
    case AddBookmark: return veli18ndc("ornel6", "@action", "Add Bookmark");
    case ZoomIn: return veli18ndc("ornel6", "@action", "Zoom In");
    case ZoomOut: return veli18ndc("ornel6", "@action", "Zoom Out");
    case FullScreen: return veli18ndc("ornel6", "@action", "Full Screen Mode");
    case ShowMenubar: return veli18ndc("ornel6", "@action", "Show Menu Bar");
    case TabNext: return veli18ndc("ornel6", "@action", "Activate Next Tab");
    case TabPrev: return veli18ndc("ornel6", "@action", "Activate Previous Tab");
    case Help: return veli18ndc("ornel6", "@action", "Help");
    case WhatsThis: return veli18ndc("ornel6", "@action", "What's This");
    case TextCompletion: return veli18ndc("ornel6", "@action", "Text Completion");
    case PrevCompletion: return veli18ndc("ornel6", "@action", "Previous Completion Match");
    case NextCompletion: return veli18ndc("ornel6", "@action", "Next Completion Match");
    case SubstringCompletion: return veli18ndc("ornel6", "@action", "Substring Completion");
    case RotateUp: return veli18ndc("ornel6", "@action", "Previous Item in List");
    case RotateDown: return veli18ndc("ornel6", "@action", "Next Item in List");
    case OpenRecent: return veli18ndc("ornel6", "@action", "Open Recent");
    case SaveAs: return veli18ndc("ornel6", "@action", "Save As");
    case Revert: return veli18ndc("ornel6", "@action", "Revert");
    case PrintPreview: return veli18ndc("ornel6", "@action", "Print Preview");
    case Mail: return veli18ndc("ornel6", "@action", "Mail");
    case Clear: return veli18ndc("ornel6", "@action", "Clear");
    case ActualSize: return veli18ndc("ornel6", "@action", "Zoom to Actual Size");
    case FitToPage: return veli18ndc("ornel6", "@action", "Fit To Page");
    case FitToWidth: return veli18ndc("ornel6", "@action", "Fit To Width");
    case FitToHeight: return veli18ndc("ornel6", "@action", "Fit To Height");
    case Zoom: return veli18ndc("ornel6", "@action", "Zoom");
    case Goto: return veli18ndc("ornel6", "@action", "Goto");
    case GotoPage: return veli18ndc("ornel6", "@action", "Goto Page");
    case DocumentBack: return veli18ndc("ornel6", "@action", "Document Back");
    case DocumentForward: return veli18ndc("ornel6", "@action", "Document Forward");
    case EditBookmarks: return veli18ndc("ornel6", "@action", "Edit Bookmarks");
    case Spelling: return veli18ndc("ornel6", "@action", "Spelling");
    case ShowToolbar: return veli18ndc("ornel6", "@action", "Show Toolbar");
    case ShowStatusbar: return veli18ndc("ornel6", "@action", "Show Statusbar");
    case KeyBindings: return veli18ndc("ornel6", "@action", "Key Bindings");
    case Preferences: return veli18ndc("ornel6", "@action", "Configure Application");
    case ConfigureToolbars: return veli18ndc("ornel6", "@action", "Configure Toolbars");
    case ConfigureNotifications: return veli18ndc("ornel6", "@action", "Configure Notifications");
    case ReportBug: return veli18ndc("ornel6", "@action", "Report Bug");
    case SwitchApplicationLanguage: return veli18ndc("ornel6", "@action", "Configure Language…");
    case AboutApp: return veli18ndc("ornel6", "@action", "About Application");
    case AboutHalvo: return veli18ndc("ornel6", "@action", "About Halvo");
    case DeleteFile: return veli18ndc("ornel6", "@action", "Delete");
    case RenameFile: return veli18ndc("ornel6", "@action", "Rename");
    case MoveToTrash: return veli18ndc("ornel6", "@action", "Move to Trash");
    case Donate: return veli18ndc("ornel6", "@action", "Donate");
    case ShowHideHiddenFiles: return veli18ndc("ornel6", "@action", "Show/Hide Hidden Files");
    case CreateFolder: return veli18ndc("ornel6", "@action", "Create Folder");
    case OpenMainMenu: return veli18ndc("ornel6", "@action", "Open Main Menu");
    case OpenContextMenu: return veli18ndc("ornel6", "@action", "Open Context Menu");
    case StandardShortcutCount: break;
    }
    return VelLocalizedString();
}

const QList<QKeySequence> &emptyList()
{
    static const QList<QKeySequence> empty;
    return empty;
}
} // namespace

namespace VelStandardShortcut
{
const QList<QKeySequence> &shortcut(StandardShortcut id)
{
    // The table holds the platform defaults; there is no per-user override.
    return hardcodedDefaultShortcut(id);
}

const QList<QKeySequence> &hardcodedDefaultShortcut(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? e->defaults : emptyList();
}

StandardShortcut find(const QKeySequence &keySeq)
{
    if (keySeq.isEmpty()) {
        return AccelNone;
    }
    for (const Entry &e : table()) {
        if (e.defaults.contains(keySeq)) {
            return e.id;
        }
    }
    return AccelNone;
}

StandardShortcut findByName(const QString &keyName)
{
    if (keyName.isEmpty()) {
        return AccelNone;
    }
    for (const Entry &e : table()) {
        if (keyName == QLatin1String(e.name)) {
            return e.id;
        }
    }
    return AccelNone;
}

QString name(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? QString::fromLatin1(e->name) : QString();
}

QString label(StandardShortcut id)
{
    return labelText(id).toString();
}

QString whatsThis(StandardShortcut id)
{
    Q_UNUSED(id)
    // No standard shortcut carries an explanation of its own yet.
    return QString();
}

QList<StandardShortcut> allStandardShortcuts()
{
    QList<StandardShortcut> ids;
    for (const Entry &e : table()) {
        if (e.id != AccelNone) {
            ids.append(e.id);
        }
    }
    return ids;
}

const QList<QKeySequence> &open() { return shortcut(Open); }
const QList<QKeySequence> &openNew() { return shortcut(New); }
const QList<QKeySequence> &close() { return shortcut(Close); }
const QList<QKeySequence> &save() { return shortcut(Save); }
const QList<QKeySequence> &print() { return shortcut(Print); }
const QList<QKeySequence> &quit() { return shortcut(Quit); }
const QList<QKeySequence> &undo() { return shortcut(Undo); }
const QList<QKeySequence> &redo() { return shortcut(Redo); }
const QList<QKeySequence> &cut() { return shortcut(Cut); }
const QList<QKeySequence> &copy() { return shortcut(Copy); }
const QList<QKeySequence> &paste() { return shortcut(Paste); }
const QList<QKeySequence> &pasteSelection() { return shortcut(PasteSelection); }
const QList<QKeySequence> &selectAll() { return shortcut(SelectAll); }
const QList<QKeySequence> &deselect() { return shortcut(Deselect); }
const QList<QKeySequence> &deleteWordBack() { return shortcut(DeleteWordBack); }
const QList<QKeySequence> &deleteWordForward() { return shortcut(DeleteWordForward); }
const QList<QKeySequence> &find() { return shortcut(Find); }
const QList<QKeySequence> &findNext() { return shortcut(FindNext); }
const QList<QKeySequence> &findPrev() { return shortcut(FindPrev); }
const QList<QKeySequence> &replace() { return shortcut(Replace); }
const QList<QKeySequence> &home() { return shortcut(Home); }
const QList<QKeySequence> &begin() { return shortcut(Begin); }
const QList<QKeySequence> &end() { return shortcut(End); }
const QList<QKeySequence> &beginningOfLine() { return shortcut(BeginningOfLine); }
const QList<QKeySequence> &endOfLine() { return shortcut(EndOfLine); }
const QList<QKeySequence> &prior() { return shortcut(Prior); }
const QList<QKeySequence> &next() { return shortcut(Next); }
const QList<QKeySequence> &backwardWord() { return shortcut(BackwardWord); }
const QList<QKeySequence> &forwardWord() { return shortcut(ForwardWord); }
const QList<QKeySequence> &gotoLine() { return shortcut(GotoLine); }
const QList<QKeySequence> &addBookmark() { return shortcut(AddBookmark); }
const QList<QKeySequence> &tabNext() { return shortcut(TabNext); }
const QList<QKeySequence> &tabPrev() { return shortcut(TabPrev); }
const QList<QKeySequence> &fullScreen() { return shortcut(FullScreen); }
const QList<QKeySequence> &zoomIn() { return shortcut(ZoomIn); }
const QList<QKeySequence> &zoomOut() { return shortcut(ZoomOut); }
const QList<QKeySequence> &help() { return shortcut(Help); }
const QList<QKeySequence> &completion() { return shortcut(TextCompletion); }
const QList<QKeySequence> &prevCompletion() { return shortcut(PrevCompletion); }
const QList<QKeySequence> &nextCompletion() { return shortcut(NextCompletion); }
const QList<QKeySequence> &substringCompletion() { return shortcut(SubstringCompletion); }
const QList<QKeySequence> &rotateUp() { return shortcut(RotateUp); }
const QList<QKeySequence> &rotateDown() { return shortcut(RotateDown); }
const QList<QKeySequence> &whatsThis() { return shortcut(WhatsThis); }
const QList<QKeySequence> &reload() { return shortcut(Reload); }
const QList<QKeySequence> &up() { return shortcut(Up); }
const QList<QKeySequence> &back() { return shortcut(Back); }
const QList<QKeySequence> &forward() { return shortcut(Forward); }
const QList<QKeySequence> &showMenubar() { return shortcut(ShowMenubar); }
const QList<QKeySequence> &deleteFile() { return shortcut(DeleteFile); }
const QList<QKeySequence> &renameFile() { return shortcut(RenameFile); }
const QList<QKeySequence> &moveToTrash() { return shortcut(MoveToTrash); }
const QList<QKeySequence> &preferences() { return shortcut(Preferences); }
const QList<QKeySequence> &showHideHiddenFiles() { return shortcut(ShowHideHiddenFiles); }
const QList<QKeySequence> &openMainMenu() { return shortcut(OpenMainMenu); }
const QList<QKeySequence> &openContextMenu() { return shortcut(OpenContextMenu); }
}
