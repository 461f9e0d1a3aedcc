#include "ornelwindow.h"
#include "ornelwindow_p.h"

#include "ornel_debug_p.h"
#include "ornelfactory.h"
#include "toolbarhandler_p.h"
#include "velaboutdata.h"
#include "velactioncollection.h"
#include "velcommandbar.h"
#include "velcommunityaddresses_p.h"
#include "velconfiggroup.h"
#include "veledittoolbar.h"
#include "velhelpmenu.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velsharedconfig.h"
#include "velstandardaction.h"
#include "veltoolbar.h"

#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>

/*!
    \class OrnelWindow
    \brief The main window an application normally uses: its menus,
    toolbars and status bar are built from GUI description documents.

    The window is at once a VelMainWindow, the container builder that makes
    its menus and toolbars, and the GUI client holding the application's
    own actions and document. It owns the OrnelFactory that merges its
    document and those of any further clients (components, plug-ins).

    One call gives an application its standard set-up:

    \code
    setupGUI(Default, QStringLiteral("editorui.rc"));
    \endcode

    adds the configure-shortcuts, configure-toolbars and show-status-bar
    actions and the list of toolbars in the Settings menu, builds the GUI,
    sizes the window and switches auto-save of its layout on.

    The window also carries "Find Action…" (Ctrl+Alt+I), a search popup
    over every action of the merged clients, and a check that reports two
    enabled actions sharing a shortcut.
*/

/*!
    \property OrnelWindow::standardToolBarMenuEnabled
    \brief whether the Settings menu lists the window's toolbars, each with an
    entry that shows and hides it.

    \sa toolBarMenuAction()
*/

/*!
    \typedef OrnelWindow::StandardWindowOptions

    A combination of StandardWindowOption values.
*/

/*!
    \enum OrnelWindow::StandardWindowOption

    What setupGUI() sets up.

    \value ToolBar The list of toolbars in the Settings menu and the
           configure-toolbars action, which opens the toolbar editor.
    \value Keys The configure-shortcuts action.
    \value StatusBar A status bar and the action that shows and hides it.
    \value Save Auto-save of the window's settings in the group "MainWindow"
           (or the group already set).
    \value Create createGUI() with the document given.
    \value Default All of the above.
*/

namespace
{
const QString &commandBarActionName()
{
    static const QString name = QStringLiteral("open_velcommand_bar");
    return name;
}

QKeySequence commandBarShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I);
}

void collectCollections(OrnelClient *client, QList<VelActionCollection *> &out, QSet<OrnelClient *> &seen)
{
    if (seen.contains(client)) {
        return;
    }
    seen.insert(client);
    VelActionCollection *collection = client->actionCollection();
    if (collection && !collection->isEmpty() && !out.contains(collection)) {
        out.append(collection);
    }
    const QList<OrnelClient *> children = client->childClients();
    for (OrnelClient *child : children) {
        collectCollections(child, out, seen);
    }
}
}

void OrnelWindowPrivate::openCommandBar()
{
    OrnelWindow *window = q_func();
    if (!commandBarOn || !window->actionCollection()) {
        return;
    }

    // The factory lists child clients beside their parents; each
    // collection is taken once, at its first place.
    QList<VelActionCollection *> collections;
    QSet<OrnelClient *> seen;
    const QList<OrnelClient *> clients = window->guiFactory()->clients();
    for (OrnelClient *client : clients) {
        collectCollections(client, collections, seen);
    }

    QList<VelCommandBar::ActionGroup> groups;
    for (VelActionCollection *collection : std::as_const(collections)) {
        VelCommandBar::ActionGroup own{collection->componentDisplayName(), {}};
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            QMenu *menu = action->menu();
            if (menu && !menu->actions().isEmpty()) {
                VelCommandBar::ActionGroup sub{VelLocalizedString::removeAcceleratorMarker(action->text()), {}};
                const QList<QAction *> inMenu = menu->actions();
                for (QAction *entry : inMenu) {
                    if (entry) {
                        sub.actions.append(entry);
                    }
                }
                groups.append(sub);
            } else if (!action->text().isEmpty() && action->objectName() != commandBarActionName()) {
                // the bar's own action would only open the bar again
                own.actions.append(action);
            }
        }
        groups.append(own);
    }

    auto *bar = new VelCommandBar(window);
    bar->setActions(groups);
    bar->show();
}

/*!
    Creates the window with the \a parent and window \a flags of QMainWindow,
    and its "Find Action…" action ("open_velcommand_bar").
*/
OrnelWindow::OrnelWindow(QWidget *parent, Qt::WindowFlags flags)
    : OrnelClient()
    , VelMainWindow(*new OrnelWindowPrivate, parent, flags)
    , OrnelBuilder(this)
{
    VelActionCollection *collection = actionCollection();
    auto *findAction = new QAction(collection);
    collection->addAction(commandBarActionName(), findAction);
    findAction->setIcon(QIcon::fromTheme(QStringLiteral("search")));
    findAction->setText(veli18ndc("ornel6", "@action:inmenu", "Find Action…").toString());
    VelActionCollection::setDefaultShortcut(findAction, commandBarShortcut());
    connect(findAction, &QAction::triggered, this, [this] {
        d_func()->openCommandBar();
    });
}

/*!
    Destroys the window, its factory and the client that lists its toolbars.
*/
OrnelWindow::~OrnelWindow()
{
    Q_D(OrnelWindow);
    // The toolbar list and the factory go before the widgets they refer to.
    if (d->toolBarListClient) {
        if (OrnelFactory *factory = d->toolBarListClient->factory()) {
            factory->removeClient(d->toolBarListClient);
        }
        delete d->toolBarListClient;
        d->toolBarListClient = nullptr;
    }
    delete d->ownFactory;
    d->ownFactory = nullptr;
}

/*!
    Returns the factory that merges the window's clients, made on first use
    and owned by the window.
*/
OrnelFactory *OrnelWindow::guiFactory()
{
    Q_D(OrnelWindow);
    if (!d->ownFactory) {
        d->ownFactory = new OrnelFactory(this, this);
        connect(d->ownFactory, &OrnelFactory::makingChanges, this, [this](bool busy) {
            d_func()->dirtyTrackingOn = !busy;
        });
    }
    return d->ownFactory;
}

/*!
    Sets up the window with the \a options given, building the GUI from
    \a documentFile (by default the component name followed by "ui.rc").

    \sa createGUI()
*/
void OrnelWindow::setupGUI(StandardWindowOptions options, const QString &documentFile)
{
    setupGUI(QSize(-1, -1), options, documentFile);
}

/*!
    \overload

    Sets up the window as above and resizes it to \a initialSize when that is
    valid; otherwise a hidden window takes its preferred size. Stored settings
    applied by the Save option take precedence.
*/
void OrnelWindow::setupGUI(const QSize &initialSize, StandardWindowOptions options, const QString &documentFile)
{
    Q_D(OrnelWindow);

    if (options & Keys) {
        QAction *keys = actionCollection()->addAction(VelStandardAction::KeyBindings);
        connect(keys, &QAction::triggered, guiFactory(), &OrnelFactory::showConfigureShortcutsDialog);
    }

    if (options & StatusBar) {
        statusBar();
        createStandardStatusBarAction();
    }

    if (options & ToolBar) {
        setStandardToolBarMenuEnabled(true);
        QAction *configure = actionCollection()->addAction(VelStandardAction::ConfigureToolbars);
        // queued: the editor must not open inside the menu that triggered it
        connect(configure, &QAction::triggered, this, &OrnelWindow::configureToolbars, Qt::QueuedConnection);
    }

    d->initialSize = initialSize;

    if (options & Create) {
        createGUI(documentFile);
    }

    if (d->initialSize.width() >= 0 && d->initialSize.height() >= 0) {
        resize(d->initialSize);
    } else if (isHidden()) {
        adjustSize();
    }

    if (options & Save) {
        const VelConfigGroup group = autoSaveConfigGroup();
        if (group.isValid()) {
            setAutoSaveSettings(group, true);
        } else {
            setAutoSaveSettings(QStringLiteral("MainWindow"), true);
        }
    }
}

/*!
    Builds the window's menus and toolbars again: the Help menu actions are
    made, the standard containers document is loaded with \a documentFile
    (the component name followed by "ui.rc" when empty) merged into it, and
    the factory adds the window as its first client. Ambiguous shortcuts are
    reported afterwards.
*/
void OrnelWindow::createGUI(const QString &documentFile)
{
    OrnelFactory *factory = guiFactory();
    factory->removeClient(this);

    menuBar()->clear();
    qDeleteAll(toolBars());

    Q_D(OrnelWindow);
    if (d->helpMenuOn) {
        delete d->windowHelpMenu;
        d->windowHelpMenu = new VelHelpMenu(this, VelAboutData::applicationData(), true);
        // published by name: the standard containers document places them
        for (VelHelpMenu::MenuId id :
             {VelHelpMenu::menuHelpContents, VelHelpMenu::menuWhatsThis, VelHelpMenu::menuReportBug,
              VelHelpMenu::menuSwitchLanguage, VelHelpMenu::menuAboutApplication, VelHelpMenu::menuAboutHalvo,
              VelHelpMenu::menuDonate}) {
            if (QAction *action = d->windowHelpMenu->action(id)) {
                actionCollection()->addAction(action->objectName(), action);
            }
        }
    }

    const QString file = documentFile.isEmpty() ? componentName() + QStringLiteral("ui.rc") : documentFile;

    const QString earlier = xmlFile();
    // xmlFile() may hold the resolved path of the same file
    const bool sameFile = earlier == file || QFileInfo(earlier).fileName() == file;
    if (!earlier.isEmpty() && !sameFile) {
        qCWarning(ORNEL_LOG).noquote() << "You called setXMLFile(" << earlier << ") and then createGUI or setupGUI,"
                                       << "which also calls setXMLFile and will overwrite the file you have "
                                          "previously set.\n"
                                       << "You should call createGUI(" << earlier << ") or setupGUI(<options>,"
                                       << earlier << ") instead.";
    }

    loadStandardsXmlFile();
    setXMLFile(file, true, true);
    setOrnelBuildDocument(QDomDocument());

    factory->reset();
    factory->addClient(this);

    checkAmbiguousShortcuts();
}

/*!
    Creates the checkable show-status-bar action, which follows and controls
    the status bar's visibility; called again, it takes the texts of the
    current language.
*/
void OrnelWindow::createStandardStatusBarAction()
{
    Q_D(OrnelWindow);
    if (!d->statusBarToggle) {
        QAction *toggle = actionCollection()->addAction(VelStandardAction::ShowStatusbar);
        toggle->setCheckable(true);
        d->statusBarToggle = toggle;
        connect(toggle, &QAction::triggered, this, &VelMainWindow::setSettingsDirty);
        // the status bar is looked up each time: it may be replaced later
        connect(toggle, &QAction::toggled, this, [this](bool on) {
            statusBar()->setVisible(on);
        });
        toggle->setChecked(!statusBar()->isHidden());
        return;
    }
    // the language may have changed since the action was made
    std::unique_ptr<QAction> fresh(
        VelStandardAction::create(VelStandardAction::ShowStatusbar, nullptr, nullptr, nullptr));
    d->statusBarToggle->setText(fresh->text());
    d->statusBarToggle->setWhatsThis(fresh->whatsThis());
}

/*!
    Shows (\a enable true) or takes away the list of toolbars in the Settings
    menu.
*/
void OrnelWindow::setStandardToolBarMenuEnabled(bool enable)
{
    Q_D(OrnelWindow);
    if (enable) {
        if (d->toolBarListClient) {
            return;
        }
        d->toolBarListClient = new HalvoPrivate::ToolBarHandler(this);
        if (OrnelFactory *plugged = factory()) {
            plugged->addClient(d->toolBarListClient);
        }
        return;
    }
    if (!d->toolBarListClient) {
        return;
    }
    if (OrnelFactory *plugged = d->toolBarListClient->factory()) {
        plugged->removeClient(d->toolBarListClient);
    }
    delete d->toolBarListClient;
    d->toolBarListClient = nullptr;
}

bool OrnelWindow::isStandardToolBarMenuEnabled() const
{
    return d_func()->toolBarListClient;
}

/*!
    Builds the list of toolbars in the Settings menu again, after toolbars
    were added or removed.
*/
void OrnelWindow::setupToolbarMenuActions()
{
    if (HalvoPrivate::ToolBarHandler *handler = d_func()->toolBarListClient) {
        handler->setupActions();
    }
}

/*!
    Returns the action that stands for the list of toolbars (a submenu when
    there are several toolbars), or \nullptr while the list is off.
*/
QAction *OrnelWindow::toolBarMenuAction()
{
    HalvoPrivate::ToolBarHandler *handler = d_func()->toolBarListClient;
    return handler ? handler->toolBarMenuAction() : nullptr;
}

/*!
    Sets whether createGUI() makes the standard Help menu's actions to
    \a enabled; on by default.
*/
void OrnelWindow::setHelpMenuEnabled(bool enabled)
{
    d_func()->helpMenuOn = enabled;
}

/*!
    Returns whether createGUI() makes the standard Help menu's actions.
*/
bool OrnelWindow::isHelpMenuEnabled() const
{
    return d_func()->helpMenuOn;
}

/*!
    Sets whether "Find Action…" opens its search popup and keeps its
    shortcut to \a enable; on by default.
*/
void OrnelWindow::setCommandBarEnabled(bool enable)
{
    if (QAction *findAction = actionCollection()->action(commandBarActionName())) {
        VelActionCollection::setDefaultShortcut(findAction, enable ? commandBarShortcut() : QKeySequence());
    }
    d_func()->commandBarOn = enable;
}

/*!
    Returns whether "Find Action…" is enabled.
*/
bool OrnelWindow::isCommandBarEnabled() const
{
    return d_func()->commandBarOn;
}

/*!
    Applies the stored window settings again after the GUI was rebuilt, when
    the window saves them by itself; \a forced is not used.
*/
void OrnelWindow::finalizeGUI(bool forced)
{
    Q_UNUSED(forced)
    if (autoSaveSettings() && autoSaveConfigGroup().isValid()) {
        applyMainWindowSettings(autoSaveConfigGroup());
    }
}

/*!
    Reports two enabled actions of the window's collection that share a
    shortcut, once per pair and shortcut unless the user asks not to be told
    again. Cut and "Delete File" commonly both claim Shift+Delete: when that
    is not cut's first shortcut, cut quietly gives it up.
*/
void OrnelWindow::checkAmbiguousShortcuts()
{
    VelActionCollection *collection = actionCollection();
    QAction *cut = collection->action(QStringLiteral("edit_cut"));
    QAction *deleteFile = collection->action(QStringLiteral("deletefile"));

    QHash<QString, QAction *> owners;
    const QList<QAction *> actions = collection->actions();
    for (QAction *action : actions) {
        if (!action->isEnabled()) {
            continue;
        }
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            if (shortcut.isEmpty()) {
                continue;
            }
            const QString portable = shortcut.toString(QKeySequence::PortableText);
            QAction *owner = owners.value(portable);
            if (!owner) {
                owners.insert(portable, action);
                continue;
            }
            if (owner == action) {
                continue; // listed twice on one action: no clash with anyone
            }
            const bool cutAndDelete =
                cut && deleteFile && ((owner == cut && action == deleteFile) || (owner == deleteFile && action == cut));
            if (cutAndDelete && cut->shortcuts().indexOf(shortcut) > 0) {
                QList<QKeySequence> kept = cut->shortcuts();
                kept.removeAll(shortcut);
                cut->setShortcuts(kept);
                continue;
            }

            const QString address = HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugTracker);
            // rich text because of the link: a "<" in a name or key must stay text
            const QString text =
                veli18ndc("ornel6", "@info",
                          "There are two actions (%1, %2) that want to use the same shortcut (%3). This is most "
                          "probably a bug. Please report it in ")
                    .subs(VelLocalizedString::removeAcceleratorMarker(owner->text()).toHtmlEscaped())
                    .subs(VelLocalizedString::removeAcceleratorMarker(action->text()).toHtmlEscaped())
                    .subs(shortcut.toString(QKeySequence::NativeText).toHtmlEscaped())
                    .toString()
                + QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped());
            QString dontShowAgainName = owner->text() + action->text() + portable;
            dontShowAgainName.remove(u'\\');
            VelMessageBox::information(this, text,
                                       veli18ndc("ornel6", "@title:window", "Ambiguous Shortcuts").toString(),
                                       dontShowAgainName, VelMessageBox::Notify | VelMessageBox::AllowLink);
        }
    }
}

/*!
    \reimp

    Applies the settings in \a cg and sets the show-status-bar action to match
    the status bar.
*/
void OrnelWindow::applyMainWindowSettings(const VelConfigGroup &cg)
{
    VelMainWindow::applyMainWindowSettings(cg);
    QAction *toggle = d_func()->statusBarToggle;
    if (!toggle) {
        return;
    }
    if (QStatusBar *bar = findChild<QStatusBar *>()) {
        toggle->setChecked(!bar->isHidden());
    }
}

/*!
    Opens the toolbar editor for the window's clients, saving the window's
    settings first so that the rebuild after the editor's changes restores
    them.

    \sa saveNewToolbarConfig()
*/
void OrnelWindow::configureToolbars()
{
    Q_D(OrnelWindow);
    // the rebuild after the editor's changes applies this group again
    VelConfigGroup cg = VelSharedConfig::openConfig()->group(QString());
    saveMainWindowSettings(cg);
    if (!d->openToolBarEditor) {
        auto *editor = new VelEditToolBar(guiFactory(), this);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor, &VelEditToolBar::newToolBarConfig, this, &OrnelWindow::saveNewToolbarConfig);
        d->openToolBarEditor = editor;
    }
    d->openToolBarEditor->show();
}

/*!
    Rebuilds the window's GUI from the documents the toolbar editor saved and
    applies the window's settings again.
*/
void OrnelWindow::saveNewToolbarConfig()
{
    // Every client leaves and comes back in its order: the window's client
    // alone, added again after its components, would put its own menus and
    // toolbars behind theirs.
    OrnelFactory *factory = guiFactory();
    const QList<OrnelClient *> clients = factory->clients();
    for (auto it = clients.crbegin(); it != clients.crend(); ++it) {
        factory->removeClient(*it);
    }
    for (OrnelClient *client : clients) {
        factory->addClient(client);
    }
    applyMainWindowSettings(VelSharedConfig::openConfig()->group(QString()));
}

/*!
    Applies the named state \a newstate of the window's document.

    \sa OrnelClient::stateChanged()
*/
void OrnelWindow::slotStateChanged(const QString &newstate)
{
    stateChanged(newstate, ApplyState);
}

/*!
    \overload

    Applies the named state \a newstate, or leaves it when \a reverse is true.
*/
void OrnelWindow::slotStateChanged(const QString &newstate, bool reverse)
{
    stateChanged(newstate, reverse ? ReverseState : ApplyState);
}

/*!
    \reimp

    Handles \a event as VelMainWindow does.
*/
bool OrnelWindow::event(QEvent *event)
{
    return VelMainWindow::event(event);
}
