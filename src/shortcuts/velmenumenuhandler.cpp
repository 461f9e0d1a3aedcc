#include "velmenumenuhandler_p.h"

#include "ornel_debug_p.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelupcalls_p.h"
#include "shortcutsaving_p.h"
#include "unsavedfiles_p.h"
#include "velactioncollection.h"
#include "vellocalizedstring.h"
#include "velmainwindow.h"
#include "velselectaction.h"
#include "velshortcutwidget.h"
#include "velstandardguiitem.h"
#include "veltoolbar.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace HalvoPrivate
{
QObject *createMenuMenuHandler(OrnelBuilder *builder)
{
    return new VelMenuMenuHandler(builder);
}

namespace
{
// The client of the builder's factory whose collection holds the action,
// with that collection; both null when the builder is no GUI client with a
// factory, or when no client holds the action.
struct Owner {
    OrnelClient *client = nullptr;
    VelActionCollection *collection = nullptr;
};

QList<OrnelClient *> factoryClients(OrnelBuilder *builder)
{
    auto *client = dynamic_cast<OrnelClient *>(builder);
    if (!client || !client->factory()) {
        return {};
    }
    return client->factory()->clients();
}

Owner ownerOf(OrnelBuilder *builder, QAction *action)
{
    const QList<OrnelClient *> clients = factoryClients(builder);
    for (OrnelClient *client : clients) {
        VelActionCollection *collection = client->actionCollection();
        if (collection && collection->actions().contains(action)) {
            return {client, collection};
        }
    }
    return {};
}

// Puts an Action element for actionName into the document's ToolBar element
// named toolBarName, adding that element when the document has none. False,
// and nothing changed, when the toolbar is marked as not editable.
bool recordToolBarAction(QDomDocument &document, const QString &toolBarName, const QString &actionName)
{
    const QString tagToolBar = QStringLiteral("ToolBar");
    const QString attrName = QStringLiteral("name");
    QDomElement root = document.documentElement();
    QDomElement toolBarElement;
    for (QDomElement e = root.firstChildElement(tagToolBar); !e.isNull(); e = e.nextSiblingElement(tagToolBar)) {
        if (e.attribute(attrName) == toolBarName) {
            toolBarElement = e;
            break;
        }
    }
    if (toolBarElement.attribute(QStringLiteral("noEdit")) == QLatin1String("true")) {
        return false;
    }
    if (toolBarElement.isNull()) {
        toolBarElement = document.createElement(tagToolBar);
        toolBarElement.setAttribute(attrName, toolBarName);
        root.appendChild(toolBarElement);
    }
    OrnelFactory::findActionByName(toolBarElement, actionName, true);
    return true;
}
}

VelMenuMenuHandler::VelMenuMenuHandler(OrnelBuilder *builder)
    : m_builder(builder)
    , m_toolbarAction(new VelSelectAction(veli18nd("ornel6", "Add to Toolbar").toString(), this))
{
    connect(m_toolbarAction, &VelSelectAction::indexTriggered, this, &VelMenuMenuHandler::slotAddToToolBar);
}

VelMenuMenuHandler::~VelMenuMenuHandler() = default;

VelMainWindow *VelMenuMenuHandler::mainWindow() const
{
    return qobject_cast<VelMainWindow *>(m_builder->widget());
}

bool VelMenuMenuHandler::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu) {
            break;
        }
        auto *contextEvent = static_cast<QContextMenuEvent *>(event);
        if (contextEvent->reason() == QContextMenuEvent::Mouse) {
            showActionPopupMenu(menu, contextEvent->pos());
        } else if (QAction *active = menu->activeAction()) {
            showActionPopupMenu(menu, menu->actionGeometry(active).center());
        }
        event->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
        // A click beside the popup closes it and must not reach the entry under it.
        if (m_popupMenu && m_popupMenu->isVisible()) {
            m_popupMenu->hide();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_popupMenu && m_popupMenu->isVisible()) {
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void VelMenuMenuHandler::showActionPopupMenu(QMenu *menu, const QPoint &pos)
{
    QAction *action = menu->actionAt(pos);
    if (!action || action->isSeparator()) {
        return;
    }
    m_contextMenu = menu;
    m_popupAction = action;
    m_popupMenu = new QMenu;
    m_popupMenu->addAction(veli18ndc("ornel6", "@action:inmenu", "Configure Shortcut...").toString(), this,
                           &VelMenuMenuHandler::slotSetShortcut);
    if (mainWindow()) {
        m_popupMenu->addAction(m_toolbarAction);
        buildToolbarAction();
    }

    // The popup may outlive the menu: a slot run from it can rebuild the GUI.
    QPointer<QMenu> popup = m_popupMenu;
    popup->exec(menu->mapToGlobal(pos));
    delete popup;
    m_popupMenu = nullptr;
    m_contextMenu = nullptr;
    m_popupAction = nullptr;
}

void VelMenuMenuHandler::buildToolbarAction()
{
    VelMainWindow *window = mainWindow();
    if (!window) {
        return;
    }
    QStringList toolbarList;
    const QList<VelToolBar *> toolBars = window->toolBars();
    for (const VelToolBar *toolBar : toolBars) {
        const QString title = toolBar->windowTitle();
        toolbarList << (title.isEmpty() ? toolBar->objectName() : title);
    }
    m_toolbarAction->setItems(toolbarList);
}

void VelMenuMenuHandler::slotSetShortcut()
{
    if (!m_contextMenu || !m_popupAction) {
        return;
    }
    // The popup's fields are reset when it closes, which may be while the dialog runs.
    QPointer<QAction> action = m_popupAction;

    // On the heap: the window, its parent, may go while the dialog runs.
    QPointer<QDialog> dialog = new QDialog(m_builder->widget());
    const auto deleteDialog = qScopeGuard([&dialog] {
        delete dialog;
    });
    auto *layout = new QVBoxLayout(dialog);
    auto *shortcutWidget = new VelShortcutWidget(dialog);
    shortcutWidget->setShortcut(action->shortcuts());
    layout->addWidget(shortcutWidget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::Ok), VelStandardGuiItem::Ok);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), VelStandardGuiItem::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    QList<VelActionCollection *> checkCollections;
    const QList<OrnelClient *> clients = factoryClients(m_builder);
    for (const OrnelClient *client : clients) {
        checkCollections << client->actionCollection();
    }
    shortcutWidget->setCheckActionCollections(checkCollections);

    if (dialog->exec() != QDialog::Accepted || !dialog || !action) {
        return;
    }
    // An empty alternate is no shortcut: kept, it would make an unchanged
    // pair differ from the defaults and be saved as the user's own.
    QList<QKeySequence> shortcuts = shortcutWidget->shortcut();
    while (!shortcuts.isEmpty() && shortcuts.constLast().isEmpty()) {
        shortcuts.removeLast();
    }
    action->setShortcuts(shortcuts);
    // The entries that gave up the shortcut and the entry itself are saved
    // apart, often into the same file: one box tells of both.
    const HalvoPrivate::ShortcutSaveReport report(m_builder->widget());
    shortcutWidget->applyStealShortcut();
    if (const Owner owner = ownerOf(m_builder, action); owner.collection) {
        HalvoPrivate::writeShortcuts({owner.collection});
    }
}

void VelMenuMenuHandler::slotAddToToolBar(int index)
{
    VelMainWindow *window = mainWindow();
    if (!window || !m_contextMenu || !m_popupAction) {
        return;
    }
    const QString actionName = m_popupAction->objectName();
    const Owner owner = ownerOf(m_builder, m_popupAction);
    if (!owner.collection) {
        qCWarning(ORNEL_LOG).noquote() << QLatin1String("Cannot find the action collection for action ") + actionName;
        return;
    }
    const QList<VelToolBar *> toolBars = window->toolBars();
    if (index < 0 || index >= toolBars.size()) {
        return;
    }
    VelToolBar *toolBar = toolBars.at(index);
    toolBar->addAction(m_popupAction);

    // Read as the collection reads when it writes shortcuts: the user's copy
    // holds their earlier changes, which saving the installed file would drop.
    const QString xmlFile = owner.client->xmlFile();
    const QString localFile = owner.client->localXMLFile();
    QDomDocument document;
    if (!owner.client->readDocumentForChange(&document)) {
        // A copy holding only this toolbar would hide the application's whole document.
        qCWarning(ORNEL_LOG) << "Cannot record the toolbar entry" << actionName << "as" << xmlFile << "cannot be read";
        return;
    }
    if (!recordToolBarAction(document, toolBar->objectName(), actionName)) {
        qCWarning(ORNEL_LOG) << "The toolbar is not editable";
        return;
    }
    const bool saved = OrnelFactory::saveConfigFile(document, localFile, QString());
    if (!saved) {
        // A document given by path has no copy of the user's: it is the one named.
        HalvoPrivate::tellUnsavedFiles(window,
                                       veli18ndc("ornel6", "@info",
                                                 "The toolbar entry could not be saved to %1. "
                                                 "It stays on the toolbar until the application quits."),
                                       {localFile.isEmpty() ? xmlFile : localFile});
    }

    // The client's own document takes the entry too, so that a rebuild of
    // the window without reading the files again keeps it.
    QDomDocument held = owner.client->domDocument();
    if (!held.documentElement().isNull()) {
        recordToolBarAction(held, toolBar->objectName(), actionName);
    }
    owner.client->setOrnelBuildDocument(QDomDocument());
    // The refresh reads the files again: an entry they lack would go at the next rebuild.
    if (OrnelFactory *factory = owner.client->factory(); factory && saved) {
        factory->refreshActionProperties();
    }
}
}
