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

/*!
    \enum VelStandardShortcut::StandardShortcut

    The commands that have a standard shortcut, each described by its label.
    The numbers are stored by applications and never change.

    \value AccelNone No standard shortcut.
    \value Open Open
    \value New New
    \value Close Close
    \value Save Save
    \value Print Print
    \value Quit Quit
    \value Undo Undo
    \value Redo Redo
    \value Cut Cut
    \value Copy Copy
    \value Paste Paste
    \value PasteSelection Paste Selection
    \value SelectAll Select All
    \value Deselect Deselect
    \value DeleteWordBack Delete Word Backwards
    \value DeleteWordForward Delete Word Forward
    \value Find Find
    \value FindNext Find Next
    \value FindPrev Find Prev
    \value Replace Replace
    \value Home Home
    \value Begin Begin
    \value End End
    \value Prior Prior
    \value Next Next
    \value Up Up
    \value Back Back
    \value Forward Forward
    \value Reload Reload
    \value BeginningOfLine Beginning of Line
    \value EndOfLine End of Line
    \value GotoLine Go to Line
    \value BackwardWord Backward Word
    \value ForwardWord Forward Word
    \value AddBookmark Add Bookmark
    \value ZoomIn Zoom In
    \value ZoomOut Zoom Out
    \value FullScreen Full Screen Mode
    \value ShowMenubar Show Menu Bar
    \value TabNext Activate Next Tab
    \value TabPrev Activate Previous Tab
    \value Help Help
    \value WhatsThis What's This
    \value TextCompletion Text Completion
    \value PrevCompletion Previous Completion Match
    \value NextCompletion Next Completion Match
    \value SubstringCompletion Substring Completion
    \value RotateUp Previous Item in List
    \value RotateDown Next Item in List
    \value OpenRecent Open Recent
    \value SaveAs Save As
    \value Revert Revert
    \value PrintPreview Print Preview
    \value Mail Mail
    \value Clear Clear
    \value ActualSize Zoom to Actual Size
    \value FitToPage Fit To Page
    \value FitToWidth Fit To Width
    \value FitToHeight Fit To Height
    \value Zoom Zoom
    \value Goto Goto
    \value GotoPage Goto Page
    \value DocumentBack Document Back
    \value DocumentForward Document Forward
    \value EditBookmarks Edit Bookmarks
    \value Spelling Spelling
    \value ShowToolbar Show Toolbar
    \value ShowStatusbar Show Statusbar
    \value KeyBindings Key Bindings
    \value Preferences Configure Application
    \value ConfigureToolbars Configure Toolbars
    \value ConfigureNotifications Configure Notifications
    \value ReportBug Report Bug
    \value SwitchApplicationLanguage Configure Language...
    \value AboutApp About Application
    \value AboutHalvo About Halvo
    \value DeleteFile Delete
    \value RenameFile Rename
    \value MoveToTrash Move to Trash
    \value Donate Donate
    \value ShowHideHiddenFiles Show/Hide Hidden Files
    \value CreateFolder Create Folder
    \value OpenMainMenu Open Main Menu
    \value OpenContextMenu Open Context Menu
    \value StandardShortcutCount The number of ids; not an id itself.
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
/*!
    Returns the shortcuts of \a id, primary first; empty for AccelNone and
    ids out of range.
*/
const QList<QKeySequence> &shortcut(StandardShortcut id)
{
    // The table holds the platform defaults; there is no per-user override.
    return hardcodedDefaultShortcut(id);
}

/*!
    Returns the built-in default shortcuts of \a id, primary first.
*/
const QList<QKeySequence> &hardcodedDefaultShortcut(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? e->defaults : emptyList();
}

/*!
    Returns the id one of whose shortcuts is \a keySeq, or AccelNone.
*/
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

/*!
    Returns the id whose name() is \a keyName, or AccelNone.
*/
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

/*!
    Returns the untranslated, stable name of \a id, such as "Open", under
    which configurations refer to it.
*/
QString name(StandardShortcut id)
{
    const Entry *e = entry(id);
    return e ? QString::fromLatin1(e->name) : QString();
}

/*!
    Returns the translated label of \a id for user interfaces.
*/
QString label(StandardShortcut id)
{
    return labelText(id).toString();
}

/*!
    Returns the What's This text of \a id; empty, as no standard shortcut
    carries one yet.
*/
QString whatsThis(StandardShortcut id)
{
    Q_UNUSED(id)
    // No standard shortcut carries an explanation of its own yet.
    return QString();
}

/*!
    Returns every id but AccelNone, in table order.
*/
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

/*! Returns the shortcuts of Open, as shortcut() does. */
const QList<QKeySequence> &open() { return shortcut(Open); }
/*! Returns the shortcuts of New, as shortcut() does. */
const QList<QKeySequence> &openNew() { return shortcut(New); }
/*! Returns the shortcuts of Close, as shortcut() does. */
const QList<QKeySequence> &close() { return shortcut(Close); }
/*! Returns the shortcuts of Save, as shortcut() does. */
const QList<QKeySequence> &save() { return shortcut(Save); }
/*! Returns the shortcuts of Print, as shortcut() does. */
const QList<QKeySequence> &print() { return shortcut(Print); }
/*! Returns the shortcuts of Quit, as shortcut() does. */
const QList<QKeySequence> &quit() { return shortcut(Quit); }
/*! Returns the shortcuts of Undo, as shortcut() does. */
const QList<QKeySequence> &undo() { return shortcut(Undo); }
/*! Returns the shortcuts of Redo, as shortcut() does. */
const QList<QKeySequence> &redo() { return shortcut(Redo); }
/*! Returns the shortcuts of Cut, as shortcut() does. */
const QList<QKeySequence> &cut() { return shortcut(Cut); }
/*! Returns the shortcuts of Copy, as shortcut() does. */
const QList<QKeySequence> &copy() { return shortcut(Copy); }
/*! Returns the shortcuts of Paste, as shortcut() does. */
const QList<QKeySequence> &paste() { return shortcut(Paste); }
/*! Returns the shortcuts of PasteSelection, as shortcut() does. */
const QList<QKeySequence> &pasteSelection() { return shortcut(PasteSelection); }
/*! Returns the shortcuts of SelectAll, as shortcut() does. */
const QList<QKeySequence> &selectAll() { return shortcut(SelectAll); }
/*! Returns the shortcuts of Deselect, as shortcut() does. */
const QList<QKeySequence> &deselect() { return shortcut(Deselect); }
/*! Returns the shortcuts of DeleteWordBack, as shortcut() does. */
const QList<QKeySequence> &deleteWordBack() { return shortcut(DeleteWordBack); }
/*! Returns the shortcuts of DeleteWordForward, as shortcut() does. */
const QList<QKeySequence> &deleteWordForward() { return shortcut(DeleteWordForward); }
/*! Returns the shortcuts of Find, as shortcut() does. */
const QList<QKeySequence> &find() { return shortcut(Find); }
/*! Returns the shortcuts of FindNext, as shortcut() does. */
const QList<QKeySequence> &findNext() { return shortcut(FindNext); }
/*! Returns the shortcuts of FindPrev, as shortcut() does. */
const QList<QKeySequence> &findPrev() { return shortcut(FindPrev); }
/*! Returns the shortcuts of Replace, as shortcut() does. */
const QList<QKeySequence> &replace() { return shortcut(Replace); }
/*! Returns the shortcuts of Home, as shortcut() does. */
const QList<QKeySequence> &home() { return shortcut(Home); }
/*! Returns the shortcuts of Begin, as shortcut() does. */
const QList<QKeySequence> &begin() { return shortcut(Begin); }
/*! Returns the shortcuts of End, as shortcut() does. */
const QList<QKeySequence> &end() { return shortcut(End); }
/*! Returns the shortcuts of BeginningOfLine, as shortcut() does. */
const QList<QKeySequence> &beginningOfLine() { return shortcut(BeginningOfLine); }
/*! Returns the shortcuts of EndOfLine, as shortcut() does. */
const QList<QKeySequence> &endOfLine() { return shortcut(EndOfLine); }
/*! Returns the shortcuts of Prior, as shortcut() does. */
const QList<QKeySequence> &prior() { return shortcut(Prior); }
/*! Returns the shortcuts of Next, as shortcut() does. */
const QList<QKeySequence> &next() { return shortcut(Next); }
/*! Returns the shortcuts of BackwardWord, as shortcut() does. */
const QList<QKeySequence> &backwardWord() { return shortcut(BackwardWord); }
/*! Returns the shortcuts of ForwardWord, as shortcut() does. */
const QList<QKeySequence> &forwardWord() { return shortcut(ForwardWord); }
/*! Returns the shortcuts of GotoLine, as shortcut() does. */
const QList<QKeySequence> &gotoLine() { return shortcut(GotoLine); }
/*! Returns the shortcuts of AddBookmark, as shortcut() does. */
const QList<QKeySequence> &addBookmark() { return shortcut(AddBookmark); }
/*! Returns the shortcuts of TabNext, as shortcut() does. */
const QList<QKeySequence> &tabNext() { return shortcut(TabNext); }
/*! Returns the shortcuts of TabPrev, as shortcut() does. */
const QList<QKeySequence> &tabPrev() { return shortcut(TabPrev); }
/*! Returns the shortcuts of FullScreen, as shortcut() does. */
const QList<QKeySequence> &fullScreen() { return shortcut(FullScreen); }
/*! Returns the shortcuts of ZoomIn, as shortcut() does. */
const QList<QKeySequence> &zoomIn() { return shortcut(ZoomIn); }
/*! Returns the shortcuts of ZoomOut, as shortcut() does. */
const QList<QKeySequence> &zoomOut() { return shortcut(ZoomOut); }
/*! Returns the shortcuts of Help, as shortcut() does. */
const QList<QKeySequence> &help() { return shortcut(Help); }
/*! Returns the shortcuts of TextCompletion, as shortcut() does. */
const QList<QKeySequence> &completion() { return shortcut(TextCompletion); }
/*! Returns the shortcuts of PrevCompletion, as shortcut() does. */
const QList<QKeySequence> &prevCompletion() { return shortcut(PrevCompletion); }
/*! Returns the shortcuts of NextCompletion, as shortcut() does. */
const QList<QKeySequence> &nextCompletion() { return shortcut(NextCompletion); }
/*! Returns the shortcuts of SubstringCompletion, as shortcut() does. */
const QList<QKeySequence> &substringCompletion() { return shortcut(SubstringCompletion); }
/*! Returns the shortcuts of RotateUp, as shortcut() does. */
const QList<QKeySequence> &rotateUp() { return shortcut(RotateUp); }
/*! Returns the shortcuts of RotateDown, as shortcut() does. */
const QList<QKeySequence> &rotateDown() { return shortcut(RotateDown); }
/*! Returns the shortcuts of WhatsThis, as shortcut() does. */
const QList<QKeySequence> &whatsThis() { return shortcut(WhatsThis); }
/*! Returns the shortcuts of Reload, as shortcut() does. */
const QList<QKeySequence> &reload() { return shortcut(Reload); }
/*! Returns the shortcuts of Up, as shortcut() does. */
const QList<QKeySequence> &up() { return shortcut(Up); }
/*! Returns the shortcuts of Back, as shortcut() does. */
const QList<QKeySequence> &back() { return shortcut(Back); }
/*! Returns the shortcuts of Forward, as shortcut() does. */
const QList<QKeySequence> &forward() { return shortcut(Forward); }
/*! Returns the shortcuts of ShowMenubar, as shortcut() does. */
const QList<QKeySequence> &showMenubar() { return shortcut(ShowMenubar); }
/*! Returns the shortcuts of DeleteFile, as shortcut() does. */
const QList<QKeySequence> &deleteFile() { return shortcut(DeleteFile); }
/*! Returns the shortcuts of RenameFile, as shortcut() does. */
const QList<QKeySequence> &renameFile() { return shortcut(RenameFile); }
/*! Returns the shortcuts of MoveToTrash, as shortcut() does. */
const QList<QKeySequence> &moveToTrash() { return shortcut(MoveToTrash); }
/*! Returns the shortcuts of Preferences, as shortcut() does. */
const QList<QKeySequence> &preferences() { return shortcut(Preferences); }
/*! Returns the shortcuts of ShowHideHiddenFiles, as shortcut() does. */
const QList<QKeySequence> &showHideHiddenFiles() { return shortcut(ShowHideHiddenFiles); }
/*! Returns the shortcuts of OpenMainMenu, as shortcut() does. */
const QList<QKeySequence> &openMainMenu() { return shortcut(OpenMainMenu); }
/*! Returns the shortcuts of OpenContextMenu, as shortcut() does. */
const QList<QKeySequence> &openContextMenu() { return shortcut(OpenContextMenu); }
}
