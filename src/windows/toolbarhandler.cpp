#include "toolbarhandler_p.h"

#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "velactionmenu.h"
#include "velauthorized.h"
#include "vellocalizedstring.h"
#include "velstandardshortcut.h"
#include "veltoggletoolbaraction.h"
#include "veltoolbar.h"

#include <QMenu>

/*!
    \class HalvoPrivate::ToolBarHandler
    \internal
    \brief Lists a window's toolbars in its Settings menu.

    A child client of the window's own client, so it is merged whenever the
    window is. Its document holds nothing but an action list in the
    "settings" menu; into it goes a single show/hide entry when the window
    has one toolbar, or a "Toolbars Shown" submenu with one entry per
    toolbar when it has more.

    The list is checked again each time the client set changes and each
    time a menu showing the entries is about to open, so toolbars added or
    removed by components appear and disappear without further calls.
*/

namespace
{
const QString &actionListName()
{
    static const QString name = QStringLiteral("show_menu_and_toolbar_actionlist");
    return name;
}
}

namespace HalvoPrivate
{
ToolBarHandler::ToolBarHandler(OrnelWindow *window)
    : QObject(window)
    , OrnelClient(window)
    , m_window(window)
{
    connect(window->guiFactory(), &OrnelFactory::clientAdded, this, &ToolBarHandler::clientAdded);

    if (domDocument().documentElement().isNull()) {
        const QString document = QStringLiteral(
                                     "<!DOCTYPE gui><gui name=\"StandardToolBarMenuHandler\">"
                                     "<MenuBar>    <Menu name=\"settings\">        <ActionList name=\"%1\" />"
                                     "    </Menu></MenuBar></gui>")
                                     .arg(actionListName());
        setXML(document, false);
    }
}

ToolBarHandler::~ToolBarHandler()
{
    discardActions();
}

QAction *ToolBarHandler::toolBarMenuAction()
{
    return m_pluggedActions.isEmpty() ? nullptr : m_pluggedActions.first();
}

void ToolBarHandler::clientAdded(OrnelClient *)
{
    setupActions();
}

void ToolBarHandler::discardActions()
{
    m_pluggedActions.clear();
    const QList<QAction *> made = std::exchange(m_madeActions, {});
    for (QAction *action : made) {
        actionCollection()->takeAction(action);
    }
    qDeleteAll(made);
}

void ToolBarHandler::setupActions()
{
    if (!factory() || !m_window) {
        return;
    }

    QList<VelToolBar *> toolBars;
    const QList<VelToolBar *> found = m_window->findChildren<VelToolBar *>();
    for (VelToolBar *toolBar : found) {
        if (toolBar->mainWindow() == m_window) {
            toolBars.append(toolBar);
        }
    }

    bool changed = toolBars.size() != m_listedToolBars.size();
    for (int i = 0; !changed && i < toolBars.size(); ++i) {
        changed = !m_listedToolBars.contains(toolBars.at(i));
    }
    if (!changed) {
        return;
    }

    unplugActionList(actionListName());
    discardActions();

    VelActionCollection *collection = actionCollection();
    QList<QAction *> toggles;
    for (VelToolBar *toolBar : std::as_const(toolBars)) {
        auto *toggle = new VelToggleToolBarAction(toolBar, toolBar->windowTitle(), collection);
        collection->addAction(toolBar->objectName(), toggle);
        toggles.append(toggle);
        m_madeActions.append(toggle);
    }

    if (toggles.size() == 1) {
        QAction *only = toggles.first();
        only->setText(VelStandardShortcut::label(VelStandardShortcut::ShowToolbar));
        m_pluggedActions.append(only);
    } else if (toggles.size() > 1) {
        auto *menu = new VelActionMenu(veli18ndc("ornel6", "@action:inmenu", "Toolbars Shown").toString(),
                                       collection);
        collection->addAction(QStringLiteral("toolbars_submenu_action"), menu);
        for (QAction *toggle : std::as_const(toggles)) {
            menu->addAction(toggle);
        }
        m_madeActions.append(menu);
        m_pluggedActions.append(menu);
    }

    m_listedToolBars.clear();
    for (VelToolBar *toolBar : std::as_const(toolBars)) {
        m_listedToolBars.append(toolBar);
    }

    // user shortcuts of the entries
    collection->readSettings();

    if (!VelAuthorized::authorizeAction(QStringLiteral("options_show_toolbar"))) {
        return;
    }
    plugActionList(actionListName(), m_pluggedActions);

    for (QAction *action : std::as_const(m_pluggedActions)) {
        const QList<QObject *> shownIn = action->associatedObjects();
        for (QObject *object : shownIn) {
            if (auto *menu = qobject_cast<QMenu *>(object)) {
                connect(menu, &QMenu::aboutToShow, this, &ToolBarHandler::setupActions, Qt::UniqueConnection);
            }
        }
    }
}
}
