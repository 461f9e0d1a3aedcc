#include "velstandardaction.h"

#include "velactioncollection.h"
#include "vellocalizedstring.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

/*!
    \namespace VelStandardAction
    \brief Creates the actions of the common commands.

    Each kind has a standard name, under which GUI description documents
    place it (the standard containers document uses these names), a
    translated text with an accelerator marker, an icon theme name and the
    default shortcuts of its standard shortcut.
*/

/*!
    \enum VelStandardAction::StandardAction

    The kinds of standard action, each described by its menu text.

    \value ActionNone No standard action.
    \value New Create new document
    \value Open Open an existing document
    \value OpenRecent Open Recent
    \value Save Save document
    \value SaveAs Save As...
    \value Revert Revert
    \value Close Close
    \value Print Print...
    \value PrintPreview Print Preview
    \value Mail Mail...
    \value Quit Quit application
    \value Undo Undo last action
    \value Redo Redo last undone action
    \value Cut Cut
    \value Copy Copy
    \value Paste Paste
    \value SelectAll Select All
    \value Deselect Deselect
    \value Find Find...
    \value FindNext Find Next
    \value FindPrev Find Previous
    \value Replace Replace...
    \value ActualSize Zoom to Actual Size
    \value FitToPage Fit to Page
    \value FitToWidth Fit to Page Width
    \value FitToHeight Fit to Page Height
    \value ZoomIn Zoom In
    \value ZoomOut Zoom Out
    \value Zoom Zoom...
    \value Redisplay Refresh
    \value Up Up
    \value Back Back
    \value Forward Forward
    \value Home Home
    \value Prior Previous Page
    \value Next Next Page
    \value Goto Go To...
    \value GotoPage Go to Page...
    \value GotoLine Go to Line...
    \value FirstPage First Page
    \value LastPage Last Page
    \value DocumentBack Back
    \value DocumentForward Forward
    \value AddBookmark Add Bookmark
    \value EditBookmarks Edit Bookmarks...
    \value Spelling Spelling...
    \value ShowMenubar Show Menubar
    \value ShowToolbar Show Toolbar
    \value ShowStatusbar Show Statusbar
    \value KeyBindings Configure Keyboard Shortcuts...
    \value Preferences Preferences
    \value ConfigureToolbars Configure Toolbars...
    \value HelpContents HelpContents
    \value WhatsThis What's This?
    \value ReportBug Report Bug...
    \value AboutApp AboutApp
    \value AboutHalvo About Halvo
    \value Help Help
    \value SaveOptions Save Settings
    \value ConfigureNotifications Configure Notifications...
    \value SwitchApplicationLanguage Configure Language...
    \value Clear Clear
    \value SaveAll Save All
    \value CloseAll Close All
    \value Donate Donate
    \value RevertAll Revert All
    \value FullScreen Full Screen Mode
    \value DeleteFile Delete
    \value RenameFile Rename...
    \value MoveToTrash Move to Trash
    \value GameNew New
    \value GameLoad Load...
    \value GameLoadRecent Load Recent
    \value GameRestart Restart Game
    \value GameSave Save
    \value GameSaveAs Save As...
    \value GameEnd End Game
    \value GamePause Pause
    \value GameHighscores Show High Scores
    \value GameClearHighscores Clear High Scores
    \value GameStatistics Show Statistics
    \value GameClearStatistics Clear Statistics
    \value GamePrint Print...
    \value GamePrintPreview Print Preview
    \value GameQuit Quit
    \value MoveRepeat Repeat
    \value MoveUndo Undo
    \value MoveRedo Redo
    \value MoveRoll Roll Dice
    \value MoveEndTurn End Turn
    \value MoveHint Hint
    \value MoveDemo Demo
    \value MoveSolve Solve
    \value GameDifficulty Difficulty
    \value ConfigureCardDecks Configure Carddecks...
    \value ConfigureHighscores Configure High Scores...
*/

namespace
{
using namespace VelStandardAction;
using SC = VelStandardShortcut::StandardShortcut;

struct ActionInfo {
    StandardAction id;
    const char *name;
    SC shortcut;
    const char *icon;
    bool checkable;
    // For kinds without a standard shortcut of their own (games).
    QList<QKeySequence> ownShortcuts;
};

QKeySequence key(QKeyCombination combination)
{
    return QKeySequence(combination);
}

QList<ActionInfo> buildActionTable()
{
    const QList<QKeySequence> none;
    return {
        {New, "file_new", SC::New, "document-new", false, none},
        {Open, "file_open", SC::Open, "document-open", false, none},
        {OpenRecent, "file_open_recent", SC::OpenRecent, "document-open-recent", false, none},
        {Save, "file_save", SC::Save, "document-save", false, none},
        {SaveAs, "file_save_as", SC::SaveAs, "document-save-as", false, none},
        {Revert, "file_revert", SC::Revert, "document-revert", false, none},
        {Close, "file_close", SC::Close, "document-close", false, none},
        {Print, "file_print", SC::Print, "document-print", false, none},
        {PrintPreview, "file_print_preview", SC::PrintPreview, "document-print-preview", false, none},
        {Mail, "file_mail", SC::Mail, "mail-send", false, none},
        {Quit, "file_quit", SC::Quit, "application-exit", false, none},
        {Undo, "edit_undo", SC::Undo, "edit-undo", false, none},
        {Redo, "edit_redo", SC::Redo, "edit-redo", false, none},
        {Cut, "edit_cut", SC::Cut, "edit-cut", false, none},
        {Copy, "edit_copy", SC::Copy, "edit-copy", false, none},
        {Paste, "edit_paste", SC::Paste, "edit-paste", false, none},
        {SelectAll, "edit_select_all", SC::SelectAll, "edit-select-all", false, none},
        {Deselect, "edit_deselect", SC::Deselect, "edit-select-none", false, none},
        {Find, "edit_find", SC::Find, "edit-find", false, none},
        {FindNext, "edit_find_next", SC::FindNext, "go-down-search", false, none},
        {FindPrev, "edit_find_prev", SC::FindPrev, "go-up-search", false, none},
        {Replace, "edit_replace", SC::Replace, "edit-find-replace", false, none},
        {ActualSize, "view_actual_size", SC::ActualSize, "zoom-original", false, none},
        {FitToPage, "view_fit_to_page", SC::FitToPage, "zoom-fit-page", false, none},
        {FitToWidth, "view_fit_to_width", SC::FitToWidth, "zoom-fit-width", false, none},
        {FitToHeight, "view_fit_to_height", SC::FitToHeight, "zoom-fit-height", false, none},
        {ZoomIn, "view_zoom_in", SC::ZoomIn, "zoom-in", false, none},
        {ZoomOut, "view_zoom_out", SC::ZoomOut, "zoom-out", false, none},
        {Zoom, "view_zoom", SC::Zoom, "zoom-select", false, none},
        {Redisplay, "view_redisplay", SC::Reload, "view-refresh", false, none},
        {Up, "go_up", SC::Up, "go-up", false, none},
        {Back, "go_back", SC::Back, "go-previous", false, none},
        {Forward, "go_forward", SC::Forward, "go-next", false, none},
        {Home, "go_home", SC::Home, "go-home", false, none},
        {Prior, "go_previous", SC::Prior, "go-previous-view-page", false, none},
        {Next, "go_next", SC::Next, "go-next-view-page", false, none},
        {Goto, "go_goto", SC::Goto, "go-jump", false, none},
        {GotoPage, "go_goto_page", SC::GotoPage, "go-jump", false, none},
        {GotoLine, "go_goto_line", SC::GotoLine, "go-jump", false, none},
        {FirstPage, "go_first", SC::Begin, "go-first-view-page", false, none},
        {LastPage, "go_last", SC::End, "go-last-view-page", false, none},
        {DocumentBack, "go_document_back", SC::DocumentBack, "go-previous", false, none},
        {DocumentForward, "go_document_forward", SC::DocumentForward, "go-next", false, none},
        {AddBookmark, "bookmark_add", SC::AddBookmark, "bookmark-new", false, none},
        {EditBookmarks, "bookmark_edit", SC::EditBookmarks, "bookmarks-organize", false, none},
        {Spelling, "tools_spelling", SC::Spelling, "tools-check-spelling", false, none},
        {ShowMenubar, "options_show_menubar", SC::ShowMenubar, "show-menu", true, none},
        {ShowToolbar, "options_show_toolbar", SC::ShowToolbar, "", true, none},
        {ShowStatusbar, "options_show_statusbar", SC::ShowStatusbar, "", true, none},
        {KeyBindings, "options_configure_keybinding", SC::KeyBindings, "configure-shortcuts", false, none},
        {Preferences, "options_configure", SC::Preferences, "configure", false, none},
        {ConfigureToolbars, "options_configure_toolbars", SC::ConfigureToolbars, "configure-toolbars", false, none},
        {HelpContents, "help_contents", SC::Help, "help-contents", false, none},
        {WhatsThis, "help_whats_this", SC::WhatsThis, "help-contextual", false, none},
        {ReportBug, "help_report_bug", SC::ReportBug, "tools-report-bug", false, none},
        {AboutApp, "help_about_app", SC::AboutApp, "help-about", false, none},
        {AboutHalvo, "help_about_halvo", SC::AboutHalvo, "help-about", false, none},
        {Help, "help", SC::AccelNone, "help-contents", false, none},
        {SaveOptions, "options_save_options", SC::AccelNone, "", false, none},
        {ConfigureNotifications, "options_configure_notifications", SC::ConfigureNotifications,
         "preferences-desktop-notification", false, none},
        {SwitchApplicationLanguage, "switch_application_language", SC::SwitchApplicationLanguage,
         "preferences-desktop-locale", false, none},
        {Clear, "edit_clear", SC::Clear, "edit-clear", false, none},
        {SaveAll, "file_save_all", SC::AccelNone, "document-save-all", false, none},
        {CloseAll, "file_close_all", SC::AccelNone, "document-close", false, none},
        {Donate, "help_donate", SC::Donate, "help-donate", false, none},
        {RevertAll, "file_revert_all", SC::AccelNone, "document-revert", false, none},
        {FullScreen, "fullscreen", SC::FullScreen, "view-fullscreen", true, none},
        {DeleteFile, "deletefile", SC::DeleteFile, "edit-delete", false, none},
        {RenameFile, "renamefile", SC::RenameFile, "edit-rename", false, none},
        {MoveToTrash, "movetotrash", SC::MoveToTrash, "user-trash", false, none},
        {GameNew, "game_new", SC::New, "document-new", false, none},
        {GameLoad, "game_load", SC::Open, "document-open", false, none},
        {GameLoadRecent, "game_load_recent", SC::AccelNone, "document-open-recent", false, none},
        {GameRestart, "game_restart", SC::AccelNone, "view-refresh", false, {key(Qt::NoModifier | Qt::Key_F5)}},
        {GameSave, "game_save", SC::Save, "document-save", false, none},
        {GameSaveAs, "game_save_as", SC::SaveAs, "document-save-as", false, none},
        {GameEnd, "game_end", SC::AccelNone, "window-close", false, {key(Qt::ControlModifier | Qt::Key_End)}},
        {GamePause, "game_pause", SC::AccelNone, "media-playback-pause", true, {key(Qt::NoModifier | Qt::Key_P)}},
        {GameHighscores, "game_highscores", SC::AccelNone, "games-highscores", false,
         {key(Qt::ControlModifier | Qt::Key_H)}},
        {GameClearHighscores, "game_clear_highscores", SC::AccelNone, "clear_highscore", false, none},
        {GameStatistics, "game_statistics", SC::AccelNone, "view-statistics", false, none},
        {GameClearStatistics, "game_clear_statistics", SC::AccelNone, "flag", false, none},
        {GamePrint, "game_print", SC::Print, "document-print", false, none},
        {GamePrintPreview, "game_print_preview", SC::PrintPreview, "document-print-preview", false, none},
        {GameQuit, "game_quit", SC::Quit, "application-exit", false, none},
        {MoveRepeat, "move_repeat", SC::AccelNone, "", false, none},
        {MoveUndo, "move_undo", SC::Undo, "edit-undo", false, none},
        {MoveRedo, "move_redo", SC::Redo, "edit-redo", false, none},
        {MoveRoll, "move_roll", SC::AccelNone, "roll", false, {key(Qt::ControlModifier | Qt::Key_R)}},
        {MoveEndTurn, "move_end_turn", SC::AccelNone, "games-endturn", false, {key(Qt::ControlModifier | Qt::Key_E)}},
        {MoveHint, "move_hint", SC::AccelNone, "games-hint", false, {key(Qt::NoModifier | Qt::Key_H)}},
        {MoveDemo, "move_demo", SC::AccelNone, "media-playback-start", false, {key(Qt::NoModifier | Qt::Key_D)}},
        {MoveSolve, "move_solve", SC::AccelNone, "games-solve", false, none},
        {GameDifficulty, "options_game_difficulty", SC::AccelNone, "games-difficult", false, none},
        {ConfigureCardDecks, "options_configure_carddecks", SC::AccelNone, "games-config-theme", false, none},
        {ConfigureHighscores, "options_configure_highscores", SC::AccelNone, "games-config-highscores", false,
         none},
    };
}

const QList<ActionInfo> &actionTable()
{
    static const QList<ActionInfo> table = buildActionTable();
    return table;
}

const ActionInfo *info(StandardAction id)
{
    for (const ActionInfo &entry : actionTable()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

QString applicationDisplayName()
{
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QCoreApplication::applicationName() : display;
}

VelLocalizedString actionText(StandardAction id)
{
    // A table, one action a line.
    // clang-format off
    switch (id) {
    case New: return veli18ndc("ornel6", "@action:inmenu", "&New");
    case Open: return veli18ndc("ornel6", "@action:inmenu", "&Open…");
    case OpenRecent: return veli18ndc("ornel6", "@action:inmenu", "Open &Recent");
    case Save: return veli18ndc("ornel6", "@action:inmenu", "&Save");
    case SaveAs: return veli18ndc("ornel6", "@action:inmenu", "Save &As…");
    case Revert: return veli18ndc("ornel6", "@action:inmenu", "Re&vert");
    case Close: return veli18ndc("ornel6", "@action:inmenu", "&Close");
    case Print: return veli18ndc("ornel6", "@action:inmenu", "&Print…");
    case PrintPreview: return veli18ndc("ornel6", "@action:inmenu", "Print Previe&w");
    case Mail: return veli18ndc("ornel6", "@action:inmenu", "&Mail…");
    case Quit: return veli18ndc("ornel6", "@action:inmenu", "&Quit");
    case Undo: return veli18ndc("ornel6", "@action:inmenu", "&Undo");
    case Redo: return veli18ndc("ornel6", "@action:inmenu", "Re&do");
    case Cut: return veli18ndc("ornel6", "@action:inmenu", "Cu&t");
    case Copy: return veli18ndc("ornel6", "@action:inmenu", "&Copy");
    case Paste: return veli18ndc("ornel6", "@action:inmenu", "&Paste");
    case SelectAll: return veli18ndc("ornel6", "@action:inmenu", "Select &All");
    case Deselect: return veli18ndc("ornel6", "@action:inmenu", "Dese&lect");
    case Find: return veli18ndc("ornel6", "@action:inmenu", "&Find…");
    case FindNext: return veli18ndc("ornel6", "@action:inmenu", "Find &Next");
    case FindPrev: return veli18ndc("ornel6", "@action:inmenu", "Find Pre&vious");
    case Replace: return veli18ndc("ornel6", "@action:inmenu", "&Replace…");
    case ActualSize: return veli18ndc("ornel6", "@action:inmenu View", "Zoom to &Actual Size");
    case FitToPage: return veli18ndc("ornel6", "@action:inmenu View", "&Fit to Page");
    case FitToWidth: return veli18ndc("ornel6", "@action:inmenu View", "Fit to Page &Width");
    case FitToHeight: return veli18ndc("ornel6", "@action:inmenu View", "Fit to Page &Height");
    case ZoomIn: return veli18ndc("ornel6", "@action:inmenu View", "Zoom &In");
    case ZoomOut: return veli18ndc("ornel6", "@action:inmenu View", "Zoom &Out");
    case Zoom: return veli18ndc("ornel6", "@action:inmenu View", "&Zoom…");
    case Redisplay: return veli18ndc("ornel6", "@action:inmenu View", "&Refresh");
    case Up: return veli18ndc("ornel6", "@action:inmenu Go", "&Up");
    case Back: return veli18ndc("ornel6", "@action:inmenu Go", "&Back");
    case Forward: return veli18ndc("ornel6", "@action:inmenu Go", "&Forward");
    case Home: return veli18ndc("ornel6", "@action:inmenu Go", "&Home");
    case Prior: return veli18ndc("ornel6", "@action:inmenu Go", "&Previous Page");
    case Next: return veli18ndc("ornel6", "@action:inmenu Go", "&Next Page");
    case Goto: return veli18ndc("ornel6", "@action:inmenu Go", "&Go To…");
    case GotoPage: return veli18ndc("ornel6", "@action:inmenu Go", "&Go to Page…");
    case GotoLine: return veli18ndc("ornel6", "@action:inmenu Go", "&Go to Line…");
    case FirstPage: return veli18ndc("ornel6", "@action:inmenu Go", "&First Page");
    case LastPage: return veli18ndc("ornel6", "@action:inmenu Go", "&Last Page");
    case DocumentBack: return veli18ndc("ornel6", "@action:inmenu Go back in document", "&Back");
    case DocumentForward: return veli18ndc("ornel6", "@action:inmenu Go forward in document", "&Forward");
    case AddBookmark: return veli18ndc("ornel6", "@action:inmenu", "&Add Bookmark");
    case EditBookmarks: return veli18ndc("ornel6", "@action:inmenu", "&Edit Bookmarks…");
    case Spelling: return veli18ndc("ornel6", "@action:inmenu", "&Spelling…");
    case ShowMenubar: return veli18ndc("ornel6", "@action:inmenu", "Show &Menubar");
    case ShowToolbar: return veli18ndc("ornel6", "@action:inmenu", "Show &Toolbar");
    case ShowStatusbar: return veli18ndc("ornel6", "@action:inmenu", "Show St&atusbar");
    case KeyBindings: return veli18ndc("ornel6", "@action:inmenu", "Configure Keyboard S&hortcuts…");
    case Preferences: return veli18ndc("ornel6", "@action:inmenu", "&Configure %1…").subs(applicationDisplayName());
    case ConfigureToolbars: return veli18ndc("ornel6", "@action:inmenu", "Configure Tool&bars…");
    case HelpContents: return veli18ndc("ornel6", "@action:inmenu", "%1 &Handbook").subs(applicationDisplayName());
    case WhatsThis: return veli18ndc("ornel6", "@action:inmenu", "What's &This?");
    case ReportBug: return veli18ndc("ornel6", "@action:inmenu", "&Report Bug…");
    case AboutApp: return veli18ndc("ornel6", "@action:inmenu", "&About %1").subs(applicationDisplayName());
    case AboutHalvo: return veli18ndc("ornel6", "@action:inmenu", "About Hal&vo");
    case Help: return veli18ndc("ornel6", "@action:inmenu", "&Help");
    case SaveOptions: return veli18ndc("ornel6", "@action:inmenu", "&Save Settings");
    case ConfigureNotifications: return veli18ndc("ornel6", "@action:inmenu", "Configure &Notifications…");
    case SwitchApplicationLanguage: return veli18ndc("ornel6", "@action:inmenu", "Configure &Language…");
    case Clear: return veli18ndc("ornel6", "@action:inmenu", "C&lear");
    case SaveAll: return veli18ndc("ornel6", "@action:inmenu", "Save A&ll");
    case CloseAll: return veli18ndc("ornel6", "@action:inmenu", "Cl&ose All");
    case Donate: return veli18ndc("ornel6", "@action:inmenu", "&Donate");
    case RevertAll: return veli18ndc("ornel6", "@action:inmenu", "Reve&rt All");
    case FullScreen: return veli18ndc("ornel6", "@action:inmenu", "F&ull Screen Mode");
    case DeleteFile: return veli18ndc("ornel6", "@action:inmenu", "&Delete");
    case RenameFile: return veli18ndc("ornel6", "@action:inmenu", "&Rename…");
    case MoveToTrash: return veli18ndc("ornel6", "@action:inmenu", "&Move to Trash");
    case GameNew: return veli18ndc("ornel6", "@action:inmenu Game", "&New");
    case GameLoad: return veli18ndc("ornel6", "@action:inmenu Game", "&Load…");
    case GameLoadRecent: return veli18ndc("ornel6", "@action:inmenu Game", "Load &Recent");
    case GameRestart: return veli18ndc("ornel6", "@action:inmenu Game", "Restart &Game");
    case GameSave: return veli18ndc("ornel6", "@action:inmenu Game", "&Save");
    case GameSaveAs: return veli18ndc("ornel6", "@action:inmenu Game", "Save &As…");
    case GameEnd: return veli18ndc("ornel6", "@action:inmenu Game", "&End Game");
    case GamePause: return veli18ndc("ornel6", "@action:inmenu Game", "Pa&use");
    case GameHighscores: return veli18ndc("ornel6", "@action:inmenu Game", "Show &High Scores");
    case GameClearHighscores: return veli18ndc("ornel6", "@action:inmenu Game", "&Clear High Scores");
    case GameStatistics: return veli18ndc("ornel6", "@action:inmenu Game", "Show &Statistics");
    case GameClearStatistics: return veli18ndc("ornel6", "@action:inmenu Game", "Clea&r Statistics");
    case GamePrint: return veli18ndc("ornel6", "@action:inmenu Game", "&Print…");
    case GamePrintPreview: return veli18ndc("ornel6", "@action:inmenu Game", "Print Previe&w");
    case GameQuit: return veli18ndc("ornel6", "@action:inmenu Game", "&Quit");
    case MoveRepeat: return veli18ndc("ornel6", "@action:inmenu Game move", "Rep&eat");
    case MoveUndo: return veli18ndc("ornel6", "@action:inmenu Game move", "Und&o");
    case MoveRedo: return veli18ndc("ornel6", "@action:inmenu Game move", "Re&do");
    case MoveRoll: return veli18ndc("ornel6", "@action:inmenu Game move", "&Roll Dice");
    case MoveEndTurn: return veli18ndc("ornel6", "@action:inmenu Game move", "&End Turn");
    case MoveHint: return veli18ndc("ornel6", "@action:inmenu Game move", "&Hint");
    case MoveDemo: return veli18ndc("ornel6", "@action:inmenu Game move", "&Demo");
    case MoveSolve: return veli18ndc("ornel6", "@action:inmenu Game move", "&Solve");
    case GameDifficulty: return veli18ndc("ornel6", "@action:inmenu Game", "&Difficulty");
    case ConfigureCardDecks: return veli18ndc("ornel6", "@action:inmenu Game", "Configure &Carddecks…");
    case ConfigureHighscores: return veli18ndc("ornel6", "@action:inmenu Game", "Configure &High Scores…");
    case ActionNone: break;
    }
    // clang-format on
    return VelLocalizedString();
}

VelLocalizedString actionWhatsThis(StandardAction id)
{
    switch (id) {
    case New: return veli18ndc("ornel6", "@info:whatsthis", "Create new document");
    case Open: return veli18ndc("ornel6", "@info:whatsthis", "Open an existing document");
    case Save: return veli18ndc("ornel6", "@info:whatsthis", "Save document");
    case Quit: return veli18ndc("ornel6", "@info:whatsthis", "Quit application");
    case Undo: return veli18ndc("ornel6", "@info:whatsthis", "Undo last action");
    case Redo: return veli18ndc("ornel6", "@info:whatsthis", "Redo last undone action");
    case ShowMenubar:
        return veli18ndc("ornel6", "@info:whatsthis",
                         "Show Menubar<p>Shows the menubar again after it has been hidden</p>");
    case ShowToolbar:
        return veli18ndc("ornel6", "@info:whatsthis",
                         "Show Toolbar<p>Shows the toolbar again after it has been hidden</p>");
    case ShowStatusbar:
        return veli18ndc("ornel6", "@info:whatsthis",
                         "Show Statusbar<p>Shows the statusbar, which is the bar at the bottom of the window "
                         "used for status information.</p>");
    case KeyBindings:
        return veli18ndc("ornel6", "@info:whatsthis", "Configure the keyboard shortcuts of the application.");
    case ConfigureToolbars:
        return veli18ndc("ornel6", "@info:whatsthis", "Configure the items on the toolbars.");
    default: break;
    }
    return VelLocalizedString();
}

VelLocalizedString actionStatusTip(StandardAction id)
{
    switch (id) {
    case New:
        return veli18ndc("ornel6", "@info:status", "Create a new document");
    case Open:
        return veli18ndc("ornel6", "@info:status", "Open an existing document");
    case OpenRecent:
        return veli18ndc("ornel6", "@info:status", "Open a document that was opened recently");
    case Save:
        return veli18ndc("ornel6", "@info:status", "Save the document");
    case SaveAs:
        return veli18ndc("ornel6", "@info:status", "Save the document under a new name");
    case SaveAll:
        return veli18ndc("ornel6", "@info:status", "Save all documents");
    case Revert:
        return veli18ndc("ornel6", "@info:status", "Discard the changes since the document was last saved");
    case RevertAll:
        return veli18ndc("ornel6", "@info:status", "Discard the changes of all documents");
    case Close:
        return veli18ndc("ornel6", "@info:status", "Close the document");
    case CloseAll:
        return veli18ndc("ornel6", "@info:status", "Close all documents");
    case Print:
        return veli18ndc("ornel6", "@info:status", "Print the document");
    case PrintPreview:
        return veli18ndc("ornel6", "@info:status", "Show how the document will look when printed");
    case Mail:
        return veli18ndc("ornel6", "@info:status", "Send the document by email");
    case Quit:
        return veli18ndc("ornel6", "@info:status", "Quit the application");
    case Undo:
        return veli18ndc("ornel6", "@info:status", "Undo the last action");
    case Redo:
        return veli18ndc("ornel6", "@info:status", "Redo the last undone action");
    case Cut:
        return veli18ndc("ornel6", "@info:status", "Move the selection to the clipboard");
    case Copy:
        return veli18ndc("ornel6", "@info:status", "Copy the selection to the clipboard");
    case Paste:
        return veli18ndc("ornel6", "@info:status", "Insert the contents of the clipboard");
    case Clear:
        return veli18ndc("ornel6", "@info:status", "Remove the contents");
    case SelectAll:
        return veli18ndc("ornel6", "@info:status", "Select everything");
    case Deselect:
        return veli18ndc("ornel6", "@info:status", "Clear the selection");
    case Find:
        return veli18ndc("ornel6", "@info:status", "Search for text");
    case FindNext:
        return veli18ndc("ornel6", "@info:status", "Find the next occurrence");
    case FindPrev:
        return veli18ndc("ornel6", "@info:status", "Find the previous occurrence");
    case Replace:
        return veli18ndc("ornel6", "@info:status", "Replace text with other text");
    case ActualSize:
        return veli18ndc("ornel6", "@info:status", "Show the document at its actual size");
    case ZoomIn:
        return veli18ndc("ornel6", "@info:status", "Make the view larger");
    case ZoomOut:
        return veli18ndc("ornel6", "@info:status", "Make the view smaller");
    case Zoom:
        return veli18ndc("ornel6", "@info:status", "Choose how large the view is shown");
    case Redisplay:
        return veli18ndc("ornel6", "@info:status", "Show the view again with its current contents");
    case FullScreen:
        return veli18ndc("ornel6", "@info:status", "Use the whole screen for the window");
    case ShowMenubar:
        return veli18ndc("ornel6", "@info:status", "Show or hide the menubar");
    case ShowToolbar:
        return veli18ndc("ornel6", "@info:status", "Show or hide the toolbar");
    case ShowStatusbar:
        return veli18ndc("ornel6", "@info:status", "Show or hide the statusbar");
    case KeyBindings:
        return veli18ndc("ornel6", "@info:status", "Configure the keyboard shortcuts of the application");
    case Preferences:
        return veli18ndc("ornel6", "@info:status", "Configure the application");
    case ConfigureToolbars:
        return veli18ndc("ornel6", "@info:status", "Configure the items on the toolbars");
    case ConfigureNotifications:
        return veli18ndc("ornel6", "@info:status", "Configure the notifications of the application");
    case SwitchApplicationLanguage:
        return veli18ndc("ornel6", "@info:status", "Choose the language of the application");
    case HelpContents:
        return veli18ndc("ornel6", "@info:status", "Open the handbook of the application");
    case WhatsThis:
        return veli18ndc("ornel6", "@info:status", "Click on a part of the window to learn what it does");
    case ReportBug:
        return veli18ndc("ornel6", "@info:status", "Report a problem with the application");
    case Donate:
        return veli18ndc("ornel6", "@info:status", "Support the developers of the application");
    case AboutApp:
        return veli18ndc("ornel6", "@info:status", "Show the version, authors and licence of the application");
    case AboutHalvo:
        return veli18ndc("ornel6", "@info:status", "Show information about the Halvo community");
    default:
        break;
    }
    return VelLocalizedString();
}

QAction::MenuRole menuRole(StandardAction id)
{
    switch (id) {
    case Quit:
    case GameQuit: return QAction::QuitRole;
    case Preferences: return QAction::PreferencesRole;
    case AboutApp: return QAction::AboutRole;
    default: return QAction::NoRole;
    }
}
} // namespace

namespace VelStandardAction
{
/*!
    Creates the standard action of kind \a id with the QObject \a parent and
    returns it; \nullptr for an unknown kind. The action gets its standard
    name, text, icon, status tip, What's This text and menu role, and the
    shortcuts of its standard shortcut as default shortcuts. Its \c
    triggered(bool) signal goes to \a member of \a receiver when both are
    given. When \a parent is a VelActionCollection, the action is added to it
    under its standard name.
*/
QAction *create(StandardAction id, const QObject *receiver, const char *member, QObject *parent)
{
    const ActionInfo *entry = info(id);
    if (!entry) {
        return nullptr;
    }

    QAction *action = new QAction(parent);
    action->setObjectName(QLatin1String(entry->name));
    action->setText(actionText(id).toString());
    // Shown in the status bar while the entry is highlighted in a menu.
    const VelLocalizedString statusTip = actionStatusTip(id);
    if (!statusTip.isEmpty()) {
        action->setStatusTip(statusTip.toString());
    }
    const VelLocalizedString whatsThis = actionWhatsThis(id);
    if (!whatsThis.isEmpty()) {
        action->setWhatsThis(whatsThis.toString());
    }
    if (entry->icon[0]) {
        action->setIcon(QIcon::fromTheme(QLatin1String(entry->icon)));
    }
    action->setCheckable(entry->checkable);
    action->setMenuRole(menuRole(id));

    const QList<QKeySequence> &shortcuts = entry->shortcut != SC::AccelNone
        ? VelStandardShortcut::shortcut(entry->shortcut)
        : entry->ownShortcuts;
    if (!shortcuts.isEmpty()) {
        // As defaults, so that the user's changes can be told apart later.
        VelActionCollection::setDefaultShortcuts(action, shortcuts);
    }

    if (receiver && member) {
        QObject::connect(action, SIGNAL(triggered(bool)), receiver, member);
    }

    if (auto *collection = qobject_cast<VelActionCollection *>(parent)) {
        collection->addAction(action->objectName(), action);
    }
    return action;
}

/*!
    Returns the standard name of \a id, such as "file_new", under which
    documents place the action; empty for an unknown kind.
*/
QString name(StandardAction id)
{
    const ActionInfo *entry = info(id);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

/*!
    Returns the kind whose standard name is \a actionName, or ActionNone.
*/
StandardAction fromName(const QString &actionName)
{
    for (const ActionInfo &entry : actionTable()) {
        if (actionName == QLatin1String(entry.name)) {
            return entry.id;
        }
    }
    return ActionNone;
}

/*!
    Returns every kind of standard action.
*/
QList<StandardAction> actionIds()
{
    QList<StandardAction> ids;
    ids.reserve(actionTable().size());
    for (const ActionInfo &entry : actionTable()) {
        ids.append(entry.id);
    }
    return ids;
}

/*!
    Returns the standard shortcut whose key sequences the action of kind
    \a id takes, or VelStandardShortcut::AccelNone.
*/
VelStandardShortcut::StandardShortcut shortcutForActionId(StandardAction id)
{
    const ActionInfo *entry = info(id);
    return entry ? entry->shortcut : SC::AccelNone;
}

/*!
    \fn template<typename Receiver, typename Func, std::enable_if_t<!std::is_convertible_v<Func, const char *>, int> = 0> QAction *VelStandardAction::create(StandardAction id, const Receiver *receiver, Func slot, QObject *parent)

    \overload

    Creates the standard action of kind \a id with \a parent, its
    triggered() signal connected to \a slot of \a receiver (a member
    function or a functor).
*/

#define ORNEL_STANDARD_ACTION(function, kind) \
    QAction *function(const QObject *receiver, const char *member, QObject *parent) \
    { \
        return create(kind, receiver, member, parent); \
    }

/*!
    \fn QAction *VelStandardAction::openNew(const QObject *receiver, const char *member, QObject *parent)
    Returns create(New, \a receiver, \a member, \a parent): the "Create new document" action.
*/
ORNEL_STANDARD_ACTION(openNew, New)
/*!
    \fn QAction *VelStandardAction::open(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Open, \a receiver, \a member, \a parent): the "Open an existing document" action.
*/
ORNEL_STANDARD_ACTION(open, Open)
/*!
    \fn QAction *VelStandardAction::openRecent(const QObject *receiver, const char *member, QObject *parent)
    Returns create(OpenRecent, \a receiver, \a member, \a parent): the "Open Recent" action.
*/
ORNEL_STANDARD_ACTION(openRecent, OpenRecent)
/*!
    \fn QAction *VelStandardAction::save(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Save, \a receiver, \a member, \a parent): the "Save document" action.
*/
ORNEL_STANDARD_ACTION(save, Save)
/*!
    \fn QAction *VelStandardAction::saveAs(const QObject *receiver, const char *member, QObject *parent)
    Returns create(SaveAs, \a receiver, \a member, \a parent): the "Save As..." action.
*/
ORNEL_STANDARD_ACTION(saveAs, SaveAs)
/*!
    \fn QAction *VelStandardAction::revert(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Revert, \a receiver, \a member, \a parent): the "Revert" action.
*/
ORNEL_STANDARD_ACTION(revert, Revert)
/*!
    \fn QAction *VelStandardAction::close(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Close, \a receiver, \a member, \a parent): the "Close" action.
*/
ORNEL_STANDARD_ACTION(close, Close)
/*!
    \fn QAction *VelStandardAction::print(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Print, \a receiver, \a member, \a parent): the "Print..." action.
*/
ORNEL_STANDARD_ACTION(print, Print)
/*!
    \fn QAction *VelStandardAction::printPreview(const QObject *receiver, const char *member, QObject *parent)
    Returns create(PrintPreview, \a receiver, \a member, \a parent): the "Print Preview" action.
*/
ORNEL_STANDARD_ACTION(printPreview, PrintPreview)
/*!
    \fn QAction *VelStandardAction::mail(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Mail, \a receiver, \a member, \a parent): the "Mail..." action.
*/
ORNEL_STANDARD_ACTION(mail, Mail)
/*!
    \fn QAction *VelStandardAction::quit(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Quit, \a receiver, \a member, \a parent): the "Quit application" action.
*/
ORNEL_STANDARD_ACTION(quit, Quit)
/*!
    \fn QAction *VelStandardAction::undo(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Undo, \a receiver, \a member, \a parent): the "Undo last action" action.
*/
ORNEL_STANDARD_ACTION(undo, Undo)
/*!
    \fn QAction *VelStandardAction::redo(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Redo, \a receiver, \a member, \a parent): the "Redo last undone action" action.
*/
ORNEL_STANDARD_ACTION(redo, Redo)
/*!
    \fn QAction *VelStandardAction::cut(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Cut, \a receiver, \a member, \a parent): the "Cut" action.
*/
ORNEL_STANDARD_ACTION(cut, Cut)
/*!
    \fn QAction *VelStandardAction::copy(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Copy, \a receiver, \a member, \a parent): the "Copy" action.
*/
ORNEL_STANDARD_ACTION(copy, Copy)
/*!
    \fn QAction *VelStandardAction::paste(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Paste, \a receiver, \a member, \a parent): the "Paste" action.
*/
ORNEL_STANDARD_ACTION(paste, Paste)
/*!
    \fn QAction *VelStandardAction::clear(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Clear, \a receiver, \a member, \a parent): the "Clear" action.
*/
ORNEL_STANDARD_ACTION(clear, Clear)
/*!
    \fn QAction *VelStandardAction::selectAll(const QObject *receiver, const char *member, QObject *parent)
    Returns create(SelectAll, \a receiver, \a member, \a parent): the "Select All" action.
*/
ORNEL_STANDARD_ACTION(selectAll, SelectAll)
/*!
    \fn QAction *VelStandardAction::deselect(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Deselect, \a receiver, \a member, \a parent): the "Deselect" action.
*/
ORNEL_STANDARD_ACTION(deselect, Deselect)
/*!
    \fn QAction *VelStandardAction::find(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Find, \a receiver, \a member, \a parent): the "Find..." action.
*/
ORNEL_STANDARD_ACTION(find, Find)
/*!
    \fn QAction *VelStandardAction::findNext(const QObject *receiver, const char *member, QObject *parent)
    Returns create(FindNext, \a receiver, \a member, \a parent): the "Find Next" action.
*/
ORNEL_STANDARD_ACTION(findNext, FindNext)
/*!
    \fn QAction *VelStandardAction::findPrev(const QObject *receiver, const char *member, QObject *parent)
    Returns create(FindPrev, \a receiver, \a member, \a parent): the "Find Previous" action.
*/
ORNEL_STANDARD_ACTION(findPrev, FindPrev)
/*!
    \fn QAction *VelStandardAction::replace(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Replace, \a receiver, \a member, \a parent): the "Replace..." action.
*/
ORNEL_STANDARD_ACTION(replace, Replace)
/*!
    \fn QAction *VelStandardAction::zoomIn(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ZoomIn, \a receiver, \a member, \a parent): the "Zoom In" action.
*/
ORNEL_STANDARD_ACTION(zoomIn, ZoomIn)
/*!
    \fn QAction *VelStandardAction::zoomOut(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ZoomOut, \a receiver, \a member, \a parent): the "Zoom Out" action.
*/
ORNEL_STANDARD_ACTION(zoomOut, ZoomOut)
/*!
    \fn QAction *VelStandardAction::home(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Home, \a receiver, \a member, \a parent): the "Home" action.
*/
ORNEL_STANDARD_ACTION(home, Home)
/*!
    \fn QAction *VelStandardAction::back(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Back, \a receiver, \a member, \a parent): the "Back" action.
*/
ORNEL_STANDARD_ACTION(back, Back)
/*!
    \fn QAction *VelStandardAction::forward(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Forward, \a receiver, \a member, \a parent): the "Forward" action.
*/
ORNEL_STANDARD_ACTION(forward, Forward)
/*!
    \fn QAction *VelStandardAction::fullScreen(const QObject *receiver, const char *member, QObject *parent)
    Returns create(FullScreen, \a receiver, \a member, \a parent): the "Full Screen Mode" action.
*/
ORNEL_STANDARD_ACTION(fullScreen, FullScreen)
/*!
    \fn QAction *VelStandardAction::showMenubar(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ShowMenubar, \a receiver, \a member, \a parent): the "Show Menubar" action.
*/
ORNEL_STANDARD_ACTION(showMenubar, ShowMenubar)
/*!
    \fn QAction *VelStandardAction::showToolbar(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ShowToolbar, \a receiver, \a member, \a parent): the "Show Toolbar" action.
*/
ORNEL_STANDARD_ACTION(showToolbar, ShowToolbar)
/*!
    \fn QAction *VelStandardAction::showStatusbar(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ShowStatusbar, \a receiver, \a member, \a parent): the "Show Statusbar" action.
*/
ORNEL_STANDARD_ACTION(showStatusbar, ShowStatusbar)
/*!
    \fn QAction *VelStandardAction::keyBindings(const QObject *receiver, const char *member, QObject *parent)
    Returns create(KeyBindings, \a receiver, \a member, \a parent): the "Configure Keyboard Shortcuts..." action.
*/
ORNEL_STANDARD_ACTION(keyBindings, KeyBindings)
/*!
    \fn QAction *VelStandardAction::preferences(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Preferences, \a receiver, \a member, \a parent): the "Preferences" action.
*/
ORNEL_STANDARD_ACTION(preferences, Preferences)
/*!
    \fn QAction *VelStandardAction::configureToolbars(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ConfigureToolbars, \a receiver, \a member, \a parent): the "Configure Toolbars..." action.
*/
ORNEL_STANDARD_ACTION(configureToolbars, ConfigureToolbars)
/*!
    \fn QAction *VelStandardAction::configureNotifications(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ConfigureNotifications, \a receiver, \a member, \a parent): the "Configure Notifications..." action.
*/
ORNEL_STANDARD_ACTION(configureNotifications, ConfigureNotifications)
/*!
    \fn QAction *VelStandardAction::switchApplicationLanguage(const QObject *receiver, const char *member, QObject *parent)
    Returns create(SwitchApplicationLanguage, \a receiver, \a member, \a parent): the "Configure Language..." action.
*/
ORNEL_STANDARD_ACTION(switchApplicationLanguage, SwitchApplicationLanguage)
/*!
    \fn QAction *VelStandardAction::helpContents(const QObject *receiver, const char *member, QObject *parent)
    Returns create(HelpContents, \a receiver, \a member, \a parent): the "HelpContents" action.
*/
ORNEL_STANDARD_ACTION(helpContents, HelpContents)
/*!
    \fn QAction *VelStandardAction::whatsThis(const QObject *receiver, const char *member, QObject *parent)
    Returns create(WhatsThis, \a receiver, \a member, \a parent): the "What's This?" action.
*/
ORNEL_STANDARD_ACTION(whatsThis, WhatsThis)
/*!
    \fn QAction *VelStandardAction::reportBug(const QObject *receiver, const char *member, QObject *parent)
    Returns create(ReportBug, \a receiver, \a member, \a parent): the "Report Bug..." action.
*/
ORNEL_STANDARD_ACTION(reportBug, ReportBug)
/*!
    \fn QAction *VelStandardAction::aboutApp(const QObject *receiver, const char *member, QObject *parent)
    Returns create(AboutApp, \a receiver, \a member, \a parent): the "AboutApp" action.
*/
ORNEL_STANDARD_ACTION(aboutApp, AboutApp)
/*!
    \fn QAction *VelStandardAction::aboutHalvo(const QObject *receiver, const char *member, QObject *parent)
    Returns create(AboutHalvo, \a receiver, \a member, \a parent): the "About Halvo" action.
*/
ORNEL_STANDARD_ACTION(aboutHalvo, AboutHalvo)
/*!
    \fn QAction *VelStandardAction::donate(const QObject *receiver, const char *member, QObject *parent)
    Returns create(Donate, \a receiver, \a member, \a parent): the "Donate" action.
*/
ORNEL_STANDARD_ACTION(donate, Donate)
/*!
    \fn QAction *VelStandardAction::deleteFile(const QObject *receiver, const char *member, QObject *parent)
    Returns create(DeleteFile, \a receiver, \a member, \a parent): the "Delete" action.
*/
ORNEL_STANDARD_ACTION(deleteFile, DeleteFile)
/*!
    \fn QAction *VelStandardAction::renameFile(const QObject *receiver, const char *member, QObject *parent)
    Returns create(RenameFile, \a receiver, \a member, \a parent): the "Rename..." action.
*/
ORNEL_STANDARD_ACTION(renameFile, RenameFile)
/*!
    \fn QAction *VelStandardAction::moveToTrash(const QObject *receiver, const char *member, QObject *parent)
    Returns create(MoveToTrash, \a receiver, \a member, \a parent): the "Move to Trash" action.
*/
ORNEL_STANDARD_ACTION(moveToTrash, MoveToTrash)

#undef ORNEL_STANDARD_ACTION
}
