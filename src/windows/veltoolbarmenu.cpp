// The toolbar's context menu: text position, icon size, orientation, the
// text of one button, locking, and the window's toolbar actions.

#include "veltoolbar.h"
#include "veltoolbar_p.h"

#include "ornel_debug_p.h"
#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "unsavedfiles_p.h"
#include "velactioncollection.h"
#include "veledittoolbar.h"
#include "velicontheme.h"
#include "vellocalizedstring.h"
#include "velmainwindow.h"
#include "velstandardaction.h"
#include "veltoggleaction.h"
#include "veltoolbarpopupaction.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomDocument>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace
{
// Each usual step of icon sizes has a name of its own, so no two entries of
// the Icon Size menu read alike.
struct IconSizeName {
    // Inclusive upper bound in pixels for this name.
    int upTo;
    // A function rather than a finished string, so the text is made when a menu entry is built and
    // not during static initialisation.
    VelLocalizedString (*text)();
};
// Must stay sorted by upTo, since iconSizeText() takes the first row that fits. The INT_MAX row
// makes sure that some row does.
const IconSizeName iconSizeNames[] = {
    {18,
     [] {
         return veli18nd("ornel6", "Small (%1x%2)");
     }},
    {24,
     [] {
         return veli18nd("ornel6", "Medium (%1x%2)");
     }},
    {34,
     [] {
         return veli18nd("ornel6", "Large (%1x%2)");
     }},
    {48,
     [] {
         return veli18nd("ornel6", "Extra Large (%1x%2)");
     }},
    {64,
     [] {
         return veli18nd("ornel6", "Huge (%1x%2)");
     }},
    {96,
     [] {
         return veli18nd("ornel6", "Very Huge (%1x%2)");
     }},
    {128,
     [] {
         return veli18nd("ornel6", "Enormous (%1x%2)");
     }},
    {192,
     [] {
         return veli18nd("ornel6", "Gigantic (%1x%2)");
     }},
    {INT_MAX,
     [] {
         return veli18nd("ornel6", "Colossal (%1x%2)");
     }},
};

// Size 22 exceeds 18 but not 24, so it gives "Medium (22x22)" before translation; 256 falls
// through to "Colossal (256x256)". The size is substituted twice, once for each placeholder.
QString iconSizeText(int size)
{
    const auto name = std::find_if(std::cbegin(iconSizeNames), std::cend(iconSizeNames), [size](const IconSizeName &n) {
        return size <= n.upTo;
    });
    return name->text().subs(size).subs(size).toString();
}

// A submenu of exclusive, checkable choices.
QMenu *choiceMenu(const QString &title, QMenu *parent, const QStringList &texts, QAction **actions)
{
    auto *submenu = new QMenu(title, parent);
    auto *group = new QActionGroup(submenu);
    for (int i = 0; i < texts.size(); ++i) {
        QAction *action = submenu->addAction(texts.at(i));
        action->setCheckable(true);
        group->addAction(action);
        // The caller's array needs room for as many pointers as there are texts. The menu owns the
        // actions; the array merely refers to them.
        actions[i] = action;
    }
    return submenu;
}

// With many sizes only one per usual step is offered.
QList<int> offeredIconSizes(QList<int> sizes)
{
    // The binary search below needs ascending order.
    std::sort(sizes.begin(), sizes.end());
    if (sizes.size() < 10) {
        return sizes;
    }
    QList<int> offered;
    // Each step takes the smallest available size that is not below it. From 8, 16, 20, 22, 24,
    // 32, 36, 64, 72 and 128, the steps up to 32 find exact matches, 48 and 64 both lead to 64, 96
    // and 128 both lead to 128, and the last two find nothing. The menu then offers 16, 22, 32, 64
    // and 128.
    for (int threshold : {16, 22, 32, 48, 64, 96, 128, 192, 256}) {
        const auto it = std::lower_bound(sizes.cbegin(), sizes.cend(), threshold);
        // Several steps can lead to the same size; it is offered once.
        if (it != sizes.cend() && !offered.contains(*it)) {
            offered.append(*it);
        }
    }
    return offered;
}

// Counts the widgets that hold the action, such as menus and toolbars, whether or not they are
// visible at the moment.
int shownWidgetCount(const QAction *action)
{
    const QList<QObject *> objects = action->associatedObjects();
    return int(std::count_if(objects.cbegin(), objects.cend(), [](QObject *object) {
        return qobject_cast<QWidget *>(object) != nullptr;
    }));
}

// The order must match the texts given to choiceMenu() for the orientation menu, because the index
// links entry and area.
constexpr Qt::ToolBarArea orientationAreas[4] = {Qt::TopToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea,
                                                 Qt::BottomToolBarArea};
// The order must match the Text Position texts, and prepareContextMenu() relies on these positions
// through literal indices.
constexpr Qt::ToolButtonStyle textPositionStyles[4] = {Qt::ToolButtonIconOnly, Qt::ToolButtonTextOnly,
                                                       Qt::ToolButtonTextBesideIcon, Qt::ToolButtonTextUnderIcon};
}

// Creates the lasting part of the menu once. Entries that depend on the moment of opening are
// added by prepareContextMenu() and taken out again by cleanUpContextMenu().
void VelToolBarPrivate::buildContextMenu()
{
    menu = new QMenu(q);
    menu->setIcon(QIcon::fromTheme(QStringLiteral("configure-toolbars")));
    menu->setTitle(veli18ndc("ornel6", "@title:menu", "Toolbar Settings").toString());

    showTextSection = menu->addSection(veli18ndc("ornel6", "@title:menu", "Show Text").toString());
    showTextAction = menu->addAction(QString());
    // A checkable action flips its state before it emits triggered, so showTextOfButton() reads
    // the new choice. Using q as the context ends the connection with the toolbar.
    QObject::connect(showTextAction, &QAction::triggered, q, [this] {
        showTextOfButton();
    });
    menu->addSection(veli18ndc("ornel6", "@title:menu", "Toolbar Settings").toString());

    orientationMenu = choiceMenu(veli18ndc("ornel6", "Toolbar orientation", "Orientation").toString(), menu,
                                 {veli18ndc("ornel6", "toolbar position string", "Top").toString(),
                                  veli18ndc("ornel6", "toolbar position string", "Left").toString(),
                                  veli18ndc("ornel6", "toolbar position string", "Right").toString(),
                                  veli18ndc("ornel6", "toolbar position string", "Bottom").toString()},
                                 orientationActions);
    for (int i = 0; i < 4; ++i) {
        const Qt::ToolBarArea area = orientationAreas[i];
        QObject::connect(orientationActions[i], &QAction::triggered, q, [this, area] {
            moveToArea(area);
        });
    }
    orientationActions[0]->setChecked(true);

    textPositionMenu = choiceMenu(veli18ndc("ornel6", "@title:menu", "Text Position").toString(), menu,
                                  {veli18ndc("ornel6", "@item:inmenu", "Icons Only").toString(),
                                   veli18ndc("ornel6", "@item:inmenu", "Text Only").toString(),
                                   veli18ndc("ornel6", "@item:inmenu", "Text Alongside Icons").toString(),
                                   veli18ndc("ornel6", "@item:inmenu", "Text Under Icons").toString()},
                                  textPositionActions);
    for (int i = 0; i < 4; ++i) {
        const Qt::ToolButtonStyle style = textPositionStyles[i];
        QObject::connect(textPositionActions[i], &QAction::triggered, q, [this, style] {
            setUserStyle(style);
        });
    }

    iconSizeMenu = new QMenu(veli18ndc("ornel6", "@title:menu", "Icon Size").toString(), menu);
    auto *sizeGroup = new QActionGroup(iconSizeMenu);
    // Remembers every entry with its size, so that prepareContextMenu() can find the one to tick.
    auto addSizeEntry = [&](const QString &text, int size) {
        QAction *action = iconSizeMenu->addAction(text);
        action->setCheckable(true);
        sizeGroup->addAction(action);
        iconSizeActions.append({action, size});
        QObject::connect(action, &QAction::triggered, q, [this, size] {
            q->setIconDimensions(size);
        });
    };
    // Default goes in first. When the theme also offers that size, the search in
    // prepareContextMenu() meets Default first and ticks it rather than the named size.
    addSizeEntry(veli18ndc("ornel6", "@item:inmenu Icon size", "Default").toString(), referenceIconSize());
    const VelIconTheme theme;
    const QList<int> sizes = offeredIconSizes(theme.querySizes(isMain ? VelIconLoader::MainToolbar : VelIconLoader::Toolbar));
    for (int size : sizes) {
        addSizeEntry(iconSizeText(size), size);
    }

    // With locking off, a toolbar that cannot be moved is fixed by its own setting, which is
    // recorded here. With locking on, the two causes could not be told apart.
    if (!s_toolBarsLocked && !q->isMovable()) {
        movableWhenUnlocked = false;
    }
    // The lock action belongs to the toolbar, not to the menu, so building the menu anew would
    // otherwise leave the former action behind. On the first build this deletes null, which does
    // nothing.
    delete lockAction;
    lockAction = new VelToggleAction(QIcon::fromTheme(QStringLiteral("system-lock-screen")),
                                     veli18nd("ornel6", "Lock Toolbar Positions").toString(), q);
    // Set before the connection is made, so that showing the present state does not call
    // setToolBarsLocked().
    lockAction->setChecked(s_toolBarsLocked);
    QObject::connect(lockAction, &QAction::toggled, q, &VelToolBar::setToolBarsLocked);

    menu->addMenu(textPositionMenu);
    menu->addMenu(iconSizeMenu);
    menu->addMenu(orientationMenu);
    menu->addSeparator();
    // This also fires when the menu opens as a submenu of a button's own menu, so both ways of
    // showing it get the same preparation. If the user never opens that submenu, the preparation
    // does not run.
    QObject::connect(menu, &QMenu::aboutToShow, q, [this] {
        prepareContextMenu();
    });
}

// Returns either the lasting menu or, over a button with a popup menu, a temporary one that
// contains it. The caller must dispose of the temporary menu but keep the lasting one.
QMenu *VelToolBarPrivate::contextMenu(const QPoint &globalPos)
{
    if (!menu) {
        buildContextMenu();
    }

    // Null over empty space. It is held in a QPointer because the action may be deleted while the
    // menu is open.
    actionUnderMenu = q->actionAt(q->mapFromGlobal(globalPos));
    if (actionUnderMenu) {
        showTextAction->setText(actionUnderMenu->text());
        showTextAction->setIcon(actionUnderMenu->icon());
        showTextAction->setCheckable(true);
    }
    // Decided on each opening, since the lock is shared and another toolbar may have changed it.
    orientationMenu->menuAction()->setVisible(!s_toolBarsLocked);

    if (!actionUnderMenu) {
        return menu;
    }
    auto *button = qobject_cast<QToolButton *>(q->widgetForAction(actionUnderMenu));
    // A button with InstantPopup already opens its menu on a plain click, so that menu is not
    // repeated here. Widgets other than tool buttons get the plain menu too.
    if (!button || (button->popupMode() != QToolButton::DelayedPopup && button->popupMode() != QToolButton::MenuButtonPopup)) {
        return menu;
    }
    QMenu *actionMenu = actionUnderMenu->menu();
    if (!actionMenu) {
        if (auto *popupAction = qobject_cast<VelToolBarPopupAction *>(actionUnderMenu)) {
            actionMenu = popupAction->popupMenu();
        }
    }
    if (!actionMenu) {
        return menu;
    }
    // Menus filled on demand fill themselves now.
    Q_EMIT actionMenu->aboutToShow();
    // Checked after the signal, because a menu filled on demand may be empty until then.
    if (actionMenu->actions().isEmpty()) {
        return menu;
    }
    // The temporary menu borrows the actions and the submenu: neither addActions() nor addMenu()
    // takes ownership, so deleting it leaves them intact.
    auto *combined = new QMenu(q);
    combined->setAttribute(Qt::WA_DeleteOnClose);
    combined->addActions(actionMenu->actions());
    combined->addSeparator();
    combined->addMenu(menu);
    return combined;
}

// Asks the registered clients first and the main window last, and returns null if none holds the
// action. The clients are in a QSet, so which of several holders wins is not defined.
QAction *VelToolBarPrivate::configureToolBarsAction() const
{
    const QString name = VelStandardAction::name(VelStandardAction::ConfigureToolbars);
    for (OrnelClient *client : guiClients) {
        if (VelActionCollection *collection = client->actionCollection()) {
            if (QAction *action = collection->action(name)) {
                return action;
            }
        }
    }
    // GUI main windows are clients themselves and may hold it in their own collection.
    if (auto *windowClient = dynamic_cast<OrnelClient *>(q->mainWindow())) {
        if (VelActionCollection *collection = windowClient->actionCollection()) {
            return collection->action(name);
        }
    }
    return nullptr;
}

// Returns null when there is no window or it is not an OrnelWindow; the caller then leaves the
// entry out.
QAction *VelToolBarPrivate::windowToolBarMenuAction() const
{
    auto *window = qobject_cast<OrnelWindow *>(q->mainWindow());
    if (!window) {
        return nullptr;
    }
    window->setupToolbarMenuActions();
    return window->toolBarMenuAction();
}

// Runs each time the menu is about to show. It appends the borrowed actions and sets the check
// marks from the toolbar's actual state, so changes made elsewhere show up as well.
void VelToolBarPrivate::prepareContextMenu()
{
    if (QAction *configure = configureToolBarsAction()) {
        menu->addAction(configure);
        addedConfigureAction = configure;
    }
    menu->addAction(lockAction);
    // If the lock was changed through another toolbar, this emits toggled and passes
    // setToolBarsLocked() the value that is already in force.
    lockAction->setChecked(s_toolBarsLocked);

    QAction *toolBarMenuAction = windowToolBarMenuAction();
    // The list is offered only if some widget already holds its action. The count is taken before
    // the action joins this menu, which would raise it by one.
    if (toolBarMenuAction && !s_toolBarsLocked && shownWidgetCount(toolBarMenuAction) > 0) {
        menu->addAction(toolBarMenuAction);
        addedToolBarMenuAction = toolBarMenuAction;
    }
    VelEditToolBar::setGlobalDefaultToolBar(q->objectName());

    // setChecked() does not emit triggered, so ticking the current style does not run
    // setUserStyle() and store it as the user's choice. The same holds for the size and
    // orientation entries below.
    switch (q->toolButtonStyle()) {
    case Qt::ToolButtonTextOnly:
        textPositionActions[1]->setChecked(true);
        break;
    case Qt::ToolButtonTextBesideIcon:
        textPositionActions[2]->setChecked(true);
        break;
    case Qt::ToolButtonTextUnderIcon:
        textPositionActions[3]->setChecked(true);
        break;
    default:
        textPositionActions[0]->setChecked(true);
        break;
    }

    const int width = q->iconSize().width();
    for (const auto &entry : std::as_const(iconSizeActions)) {
        if (entry.second == width) {
            entry.first->setChecked(true);
            break;
        }
    }

    const VelMainWindow *window = q->mainWindow();
    // Without a main window the orientation shown is Top.
    const Qt::ToolBarArea area = window ? window->toolBarArea(q) : Qt::TopToolBarArea;
    int areaIndex = 0;
    for (int i = 0; i < 4; ++i) {
        if (orientationAreas[i] == area) {
            areaIndex = i;
        }
    }
    orientationActions[areaIndex]->setChecked(true);

    // A button's priority affects its text only when text stands beside icons, so the entry is
    // hidden in other styles. The style must have been ticked above before it is tested here.
    const bool showText = actionUnderMenu && !showTextAction->text().isEmpty() && textPositionActions[2]->isChecked();
    showTextSection->setVisible(showText);
    showTextAction->setVisible(showText);
    if (showText) {
        // Low priority hides the text beside the icon; normal and high priority both count as
        // showing it.
        showTextAction->setChecked(actionUnderMenu->priority() >= QAction::NormalPriority);
    }
}

// Undoes prepareContextMenu() after the menu has closed. It also works if the preparation never
// ran: the pointers are then null, and removing an action that is not in the menu does nothing.
void VelToolBarPrivate::cleanUpContextMenu()
{
    if (!menu) {
        return;
    }
    // This menu counts as one holder. With a menu bar as well the count is 2 and the action is
    // removed; at 1 this menu is the last holder, and the action stays so that the next opening
    // still finds a count above 0.
    if (addedToolBarMenuAction && shownWidgetCount(addedToolBarMenuAction) > 1) {
        menu->removeAction(addedToolBarMenuAction);
    }
    addedToolBarMenuAction = nullptr;
    if (addedConfigureAction) {
        menu->removeAction(addedConfigureAction);
    }
    addedConfigureAction = nullptr;
    // Taken out so that the next opening can put it after the configure entry again.
    if (lockAction) {
        menu->removeAction(lockAction);
    }
}

void VelToolBarPrivate::showTextOfButton()
{
    if (!actionUnderMenu) {
        return;
    }
    actionUnderMenu->setPriority(showTextAction->isChecked() ? QAction::NormalPriority : QAction::LowPriority);
    recordButtonPriority(actionUnderMenu);
}

// Writes the action's priority into the GUI description of the client that holds the action. If no
// client does, the application's own names are used: for an application called "demo" the file is
// "demoui.rc".
void VelToolBarPrivate::recordButtonPriority(QAction *action)
{
    const QString actionName = action->objectName();
    QString componentName = QCoreApplication::applicationName();
    QString fileName = componentName + QLatin1String("ui.rc");
    const OrnelClient *owner = nullptr;
    for (OrnelClient *client : std::as_const(guiClients)) {
        VelActionCollection *collection = client->actionCollection();
        if (collection && collection->action(actionName)) {
            owner = client;
            componentName = client->componentName();
            fileName = client->xmlFile();
            break;
        }
    }

    QDomDocument document;
    const bool read = owner ? owner->readDocumentForChange(&document)
                            : OrnelClient::readDocumentForChange(componentName, fileName, &document);
    if (!read) {
        // A copy holding only this entry would hide the application's real document.
        qCDebug(ORNEL_LOG) << "No GUI description" << fileName << "to record the text setting of" << actionName;
        return;
    }
    QDomElement properties = OrnelFactory::actionPropertiesElement(document);
    QDomElement element = OrnelFactory::findActionByName(properties, actionName, true);
    // Stored as the number behind the enum, so low is 0 and normal is 128.
    element.setAttribute(QStringLiteral("priority"), int(action->priority()));
    // Into the copy the client reads at the next start, which need not be
    // the one under the document's own name.
    if (owner && !owner->localXMLFile().isEmpty()) {
        fileName = owner->localXMLFile();
    }
    // A failed save does not revert the button: the priority was set before this method was
    // called, and the user is told about the file.
    if (!OrnelFactory::saveConfigFile(document, fileName, componentName)) {
        HalvoPrivate::tellUnsavedFiles(q->mainWindow(),
                                       veli18ndc("ornel6", "@info",
                                                 "The text setting of the button could not be saved to %1. "
                                                 "It stays in effect until the application quits."),
                                       {fileName});
    }
}

/*!
    \reimp

    Opens the toolbar's context menu (\a event): icon size, text position,
    lock, the window's toolbar list and the toolbar editor; over a button with
    a popup menu, that menu's entries come first.
*/
void VelToolBar::contextMenuEvent(QContextMenuEvent *event)
{
    if (!mainWindow()) {
        QToolBar::contextMenuEvent(event);
        return;
    }
    QMenu *shown = d->contextMenu(event->globalPos());
    // exec() runs an event loop in which the toolbar and its menus can be deleted, so both are
    // watched.
    QPointer<VelToolBar> guard(this);
    QPointer<QMenu> shownGuard(shown);
    shown->exec(event->globalPos());
    // Once the toolbar is gone, d is gone too and must not be touched; menus parented to the
    // toolbar went with it.
    if (!guard) {
        return;
    }
    d->cleanUpContextMenu();
    // Applies to the temporary menu alone. It also deletes itself on close, in which case the
    // guard may already be null.
    if (shownGuard && shownGuard != d->menu) {
        shownGuard->deleteLater();
    }
}

void VelToolBarPrivate::moveToArea(Qt::ToolBarArea area)
{
    // Adding a toolbar that the window already holds moves it to the new area.
    if (VelMainWindow *window = q->mainWindow()) {
        window->addToolBar(area, q);
    }
}

void VelToolBarPrivate::setUserStyle(Qt::ToolButtonStyle style)
{
    q->setToolButtonStyle(style);
    // Reads the style back from the toolbar, so the user level records what is in effect rather
    // than what was asked for.
    setStyleAtLevel(q->toolButtonStyle(), UserLevel);
}

void VelToolBar::slotContextRight()
{
    d->moveToArea(Qt::RightToolBarArea);
}

void VelToolBar::slotContextTextRight()
{
    d->setUserStyle(Qt::ToolButtonTextBesideIcon);
}
