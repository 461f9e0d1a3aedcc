/*
 * Maps command ids to default key sequences, stable names and translated labels, and maps
 * sequences or names back to ids. Sequences and names come from one table, built on first use and
 * constant afterwards, in which an id's number is its row. Lookups by id index that table
 * directly, while the two reverse lookups scan it from the top and return the first match. The
 * argument-less functions are shorthands that pass a fixed id to shortcut().
 */
#ifndef VELSTANDARDSHORTCUT_H
#define VELSTANDARDSHORTCUT_H

#include "ornel_export.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// The platform's table of standard shortcuts: the key sequences that
// applications share for common commands, with a translated label for each.
namespace VelStandardShortcut
{
// The numbers are part of the interface; never renumber.
enum StandardShortcut {
    // Doubles as the "nothing found" result of find() and findByName(), which also return it for
    // empty input. It occupies row 0 of the table, so Open sits at row 1.
    AccelNone = 0,
    Open = 1,
    New = 2,
    Close = 3,
    Save = 4,
    Print = 5,
    Quit = 6,
    Undo = 7,
    Redo = 8,
    Cut = 9,
    Copy = 10,
    Paste = 11,
    // The stored name is "Paste Selection", with a space, so findByName("PasteSelection") yields
    // AccelNone.
    PasteSelection = 12,
    SelectAll = 13,
    Deselect = 14,
    DeleteWordBack = 15,
    DeleteWordForward = 16,
    Find = 17,
    FindNext = 18,
    FindPrev = 19,
    Replace = 20,
    Home = 21,
    Begin = 22,
    End = 23,
    Prior = 24,
    Next = 25,
    Up = 26,
    Back = 27,
    Forward = 28,
    Reload = 29,
    BeginningOfLine = 30,
    EndOfLine = 31,
    GotoLine = 32,
    BackwardWord = 33,
    ForwardWord = 34,
    AddBookmark = 35,
    ZoomIn = 36,
    ZoomOut = 37,
    FullScreen = 38,
    ShowMenubar = 39,
    // TabNext and TabPrev are stored under the names "Activate Next Tab" and "Activate Previous
    // Tab"; findByName() does not match the enumerator spelling.
    TabNext = 40,
    TabPrev = 41,
    Help = 42,
    WhatsThis = 43,
    TextCompletion = 44,
    PrevCompletion = 45,
    NextCompletion = 46,
    SubstringCompletion = 47,
    RotateUp = 48,
    RotateDown = 49,
    // Has no default keys: shortcut() gives an empty list and find() can never return this id,
    // though name() and label() still work.
    OpenRecent = 50,
    SaveAs = 51,
    Revert = 52,
    PrintPreview = 53,
    Mail = 54,
    Clear = 55,
    ActualSize = 56,
    FitToPage = 57,
    FitToWidth = 58,
    FitToHeight = 59,
    Zoom = 60,
    Goto = 61,
    GotoPage = 62,
    DocumentBack = 63,
    DocumentForward = 64,
    EditBookmarks = 65,
    Spelling = 66,
    ShowToolbar = 67,
    ShowStatusbar = 68,
    KeyBindings = 69,
    Preferences = 70,
    ConfigureToolbars = 71,
    ConfigureNotifications = 72,
    ReportBug = 73,
    SwitchApplicationLanguage = 74,
    AboutApp = 75,
    AboutHalvo = 76,
    // Shares Shift+Delete with Cut. Since find() scans in id order, it reports Cut (9) for that
    // sequence, not DeleteFile (77).
    DeleteFile = 77,
    RenameFile = 78,
    MoveToTrash = 79,
    Donate = 80,
    ShowHideHiddenFiles = 81,
    CreateFolder = 82,
    OpenMainMenu = 83,
    OpenContextMenu = 84,
    // Evaluates to 85, one past OpenContextMenu. A new id goes just before it and needs a table
    // row at the matching position, because rows are fetched by number, plus its own case in the
    // label switch.
    StandardShortcutCount // keep last
};

// The shortcuts of a standard id; empty for AccelNone and out-of-range ids.
ORNEL_EXPORT const QList<QKeySequence> &shortcut(StandardShortcut id);
// shortcut() forwards here, so both return the same list. The reference points into static
// storage, either the table row or a shared empty list, and so stays valid after the call.
ORNEL_EXPORT const QList<QKeySequence> &hardcodedDefaultShortcut(StandardShortcut id);

// The standard id one of whose shortcuts is keySeq; AccelNone when none is.
ORNEL_EXPORT StandardShortcut find(const QKeySequence &keySeq);
// The id whose configuration name (see name()) is keyName.
ORNEL_EXPORT StandardShortcut findByName(const QString &keyName);

// Untranslated, stable name of the id, e.g. "Open".
ORNEL_EXPORT QString name(StandardShortcut id);
// Translated label for user interfaces, e.g. "Open".
ORNEL_EXPORT QString label(StandardShortcut id);
// Currently returns an empty string whatever the id. The overload without arguments is unrelated:
// it returns the key sequences of WhatsThis.
ORNEL_EXPORT QString whatsThis(StandardShortcut id);

// Builds a new list on each call, holding ids 1 to 84 in ascending order; ids without default keys
// are included.
ORNEL_EXPORT QList<StandardShortcut> allStandardShortcuts();

ORNEL_EXPORT const QList<QKeySequence> &open();
// Returns the keys of New; the plain lowercase form would be a C++ keyword.
ORNEL_EXPORT const QList<QKeySequence> &openNew();
ORNEL_EXPORT const QList<QKeySequence> &close();
ORNEL_EXPORT const QList<QKeySequence> &save();
ORNEL_EXPORT const QList<QKeySequence> &print();
ORNEL_EXPORT const QList<QKeySequence> &quit();
ORNEL_EXPORT const QList<QKeySequence> &undo();
ORNEL_EXPORT const QList<QKeySequence> &redo();
ORNEL_EXPORT const QList<QKeySequence> &cut();
ORNEL_EXPORT const QList<QKeySequence> &copy();
ORNEL_EXPORT const QList<QKeySequence> &paste();
ORNEL_EXPORT const QList<QKeySequence> &pasteSelection();
ORNEL_EXPORT const QList<QKeySequence> &selectAll();
ORNEL_EXPORT const QList<QKeySequence> &deselect();
ORNEL_EXPORT const QList<QKeySequence> &deleteWordBack();
ORNEL_EXPORT const QList<QKeySequence> &deleteWordForward();
// Ctrl+F, the keys of the Find command; the overload taking a key sequence does the reverse
// lookup.
ORNEL_EXPORT const QList<QKeySequence> &find();
ORNEL_EXPORT const QList<QKeySequence> &findNext();
ORNEL_EXPORT const QList<QKeySequence> &findPrev();
ORNEL_EXPORT const QList<QKeySequence> &replace();
// Alt+Home first, then the HomePage key. The plain Home key belongs to beginningOfLine(), and
// Ctrl+Home to begin().
ORNEL_EXPORT const QList<QKeySequence> &home();
ORNEL_EXPORT const QList<QKeySequence> &begin();
ORNEL_EXPORT const QList<QKeySequence> &end();
ORNEL_EXPORT const QList<QKeySequence> &beginningOfLine();
ORNEL_EXPORT const QList<QKeySequence> &endOfLine();
ORNEL_EXPORT const QList<QKeySequence> &prior();
ORNEL_EXPORT const QList<QKeySequence> &next();
ORNEL_EXPORT const QList<QKeySequence> &backwardWord();
ORNEL_EXPORT const QList<QKeySequence> &forwardWord();
ORNEL_EXPORT const QList<QKeySequence> &gotoLine();
ORNEL_EXPORT const QList<QKeySequence> &addBookmark();
ORNEL_EXPORT const QList<QKeySequence> &tabNext();
ORNEL_EXPORT const QList<QKeySequence> &tabPrev();
ORNEL_EXPORT const QList<QKeySequence> &fullScreen();
ORNEL_EXPORT const QList<QKeySequence> &zoomIn();
ORNEL_EXPORT const QList<QKeySequence> &zoomOut();
ORNEL_EXPORT const QList<QKeySequence> &help();
// Maps to TextCompletion, the one id here whose accessor drops part of its name.
ORNEL_EXPORT const QList<QKeySequence> &completion();
ORNEL_EXPORT const QList<QKeySequence> &prevCompletion();
ORNEL_EXPORT const QList<QKeySequence> &nextCompletion();
ORNEL_EXPORT const QList<QKeySequence> &substringCompletion();
ORNEL_EXPORT const QList<QKeySequence> &rotateUp();
ORNEL_EXPORT const QList<QKeySequence> &rotateDown();
ORNEL_EXPORT const QList<QKeySequence> &whatsThis();
ORNEL_EXPORT const QList<QKeySequence> &reload();
ORNEL_EXPORT const QList<QKeySequence> &up();
ORNEL_EXPORT const QList<QKeySequence> &back();
ORNEL_EXPORT const QList<QKeySequence> &forward();
ORNEL_EXPORT const QList<QKeySequence> &showMenubar();
ORNEL_EXPORT const QList<QKeySequence> &deleteFile();
ORNEL_EXPORT const QList<QKeySequence> &renameFile();
ORNEL_EXPORT const QList<QKeySequence> &moveToTrash();
ORNEL_EXPORT const QList<QKeySequence> &preferences();
ORNEL_EXPORT const QList<QKeySequence> &showHideHiddenFiles();
ORNEL_EXPORT const QList<QKeySequence> &openMainMenu();
ORNEL_EXPORT const QList<QKeySequence> &openContextMenu();
}

#endif
