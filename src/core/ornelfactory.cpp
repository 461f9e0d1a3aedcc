#include "ornelfactory.h"

#include "ornel_debug_p.h"
#include "ornelactionproperties_p.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "ornelcontainer_p.h"
#include "orneldocument_p.h"
#include "ornelmergepass_p.h"
#include "ornelupcalls_p.h"
#include "velactioncollection.h"
#include "velauthorized_p.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QStack>
#include <QWidget>

#include <optional>

/*!
    \class OrnelFactory
    \brief Merges the GUI clients of one window into that window's widgets.

    Adding a client walks its document: containers that earlier clients built
    are reused, missing ones are made by the builder, and the client's actions
    go to the places that earlier documents reserved with merge points and
    groups. Removing the client takes out exactly what it put in; containers
    nobody uses any more go back to the builder. Child clients follow their
    parent in both directions.

    Before a client is built, the factory records each action's default
    shortcuts once ("_vel_DefaultShortcut") and applies the current shortcut
    scheme and the document's ActionProperties (the user's shortcuts, icons
    and icon texts). The other properties an action had before a document
    first set them are kept, and come back once the document no longer sets
    them.

    The factory owns its container tree, but neither the clients nor the
    widgets.
*/

/*!
    \fn void OrnelFactory::shortcutsSaved()

    Emitted when the user's shortcuts have been saved from the shortcuts
    dialog.
*/

/*!
    \fn void OrnelFactory::makingChanges(bool busy)

    Emitted with \a busy true before the factory starts adding or removing a
    client and with \a busy false when it is done; the changes of child clients
    fall within those of their parent. A main window does not record layout
    changes in between.
*/

/*!
    \fn void OrnelFactory::clientRemoved(OrnelClient *client)

    Emitted when \a client has been removed and its share of the widgets is
    gone.

    \sa removeClient()
*/

/*!
    \fn void OrnelFactory::clientAdded(OrnelClient *client)

    Emitted when \a client has been added and its containers are built.

    \sa addClient()
*/

static void forgetInToolBars(const Ornel::ContainerEntry &entry, OrnelClient *client)
{
    HalvoPrivate::unregisterToolBarClient(entry.container.data(), client);
    for (const Ornel::ContainerEntry *child : entry.children) {
        forgetInToolBars(*child, client);
    }
}

class OrnelFactoryPrivate
{
public:
    explicit OrnelFactoryPrivate(OrnelBuilder *builder)
    {
        state.builder = builder;
        if (builder) {
            state.builderContainerTags = builder->containerTags();
            state.builderCustomTags = builder->customTags();
        }
    }

    void pushState()
    {
        stateStack.push(state);
    }

    void popState()
    {
        state = stateStack.pop();
    }

    QWidget *builderWidget() const
    {
        return state.builder ? state.builder->widget() : nullptr;
    }

    // Toolbars keep the clients that fill them, to find their documents and
    // actions later; a client that may go without telling the factory (it is
    // unplugged, or already going) must not stay behind there.
    void forgetInToolBars(OrnelClient *client) const
    {
        ::forgetInToolBars(root, client);
        if (QWidget *widget = builderWidget()) {
            HalvoPrivate::unregisterToolBarClientEverywhere(widget, client);
        }
    }

    QString clientName(const QDomDocument &document) const
    {
        return document.documentElement().attribute(attrName);
    }

    Ornel::MergeState state;
    Ornel::ContainerEntry root;
    QString containerName;
    QList<OrnelClient *> clients;
    const QString attrName = QStringLiteral("name");
    QStack<Ornel::MergeState> stateStack;
};

/*!
    Creates a factory whose containers \a builder makes, with the QObject
    \a parent.
*/
OrnelFactory::OrnelFactory(OrnelBuilder *builder, QObject *parent)
    : QObject(parent)
    , d(new OrnelFactoryPrivate(builder))
{
    HalvoPrivate::ensureResourcesRegistered();
}

/*!
    Destroys the factory; its clients are told they are no longer plugged, and
    the widgets stay.
*/
OrnelFactory::~OrnelFactory()
{
    for (OrnelClient *client : std::as_const(d->clients)) {
        client->setFactory(nullptr);
    }
}

/*!
    Builds the GUI of \a client and of its child clients into the window. A
    client plugged into another factory is removed from that one first; one
    already plugged here is left alone.

    Before building, the factory records the actions' default shortcuts and
    applies the current shortcut scheme and the document's ActionProperties.
    A property that an earlier document set and this one leaves out goes back
    to the action's own value, as with refreshActionProperties(); so after
    the user's local copy is deleted, rebuilding shows the installed look.

    \sa removeClient(), clientAdded(), refreshActionProperties()
*/
void OrnelFactory::addClient(OrnelClient *client)
{
    if (OrnelFactory *current = client->factory()) {
        if (current == this) {
            return;
        }
        current->removeClient(client);
    }
    qCDebug(ORNEL_LOG) << "Merging the client" << client->componentName() << "(" << client->xmlFile()
                       << ") into the window";

    if (d->stateStack.isEmpty()) {
        Q_EMIT makingChanges(true);
    }

    // Every menu asks whether it is allowed; the files are looked at once.
    std::optional<HalvoPrivate::AuthorizationBatch> authorization(std::in_place);
    d->pushState();
    d->state.client = client;
    if (!d->clients.contains(client)) {
        d->clients.append(client);
    }

    client->beginXMLPlug(d->builderWidget());

    QDomDocument document = client->ornelBuildDocument();
    if (document.documentElement().isNull()) {
        document = client->domDocument();
    }
    const QDomElement root = document.documentElement();

    d->root.endIndex = -1;
    d->state.clientName = root.attribute(d->attrName);

    d->state.clientBuilder = client->clientBuilder();
    if (d->state.clientBuilder) {
        d->state.clientBuilderContainerTags = d->state.clientBuilder->containerTags();
        d->state.clientBuilderCustomTags = d->state.clientBuilder->customTags();
    } else {
        d->state.clientBuilderContainerTags.clear();
        d->state.clientBuilderCustomTags.clear();
    }

    const QList<QAction *> actions = client->actionCollection()->actions();
    const QList<QAction *> mayDiffer = HalvoPrivate::saveDefaultProperties(actions);
    if (!document.isNull()) {
        HalvoPrivate::refreshActionProperties(client, actions, mayDiffer, document);
    }

    {
        const HalvoPrivate::ToolBarSeparatorBatch separators;
        Ornel::LevelBuilder(d->state, &d->root).build(root);
    }

    client->setFactory(this);
    if (d->state.builder) {
        d->state.builder->finalizeGUI(client);
    }

    d->state.reset();
    client->endXMLPlug();
    d->popState();
    authorization.reset();

    Q_EMIT clientAdded(client);

    const QList<OrnelClient *> children = client->childClients();
    for (OrnelClient *child : children) {
        addClient(child);
    }

    if (d->stateStack.isEmpty()) {
        Q_EMIT makingChanges(false);
    }
}

/*!
    Takes out everything \a client and its child clients put into the window;
    containers that no other client uses go. Does nothing for a client that is
    not plugged here.

    \sa addClient(), clientRemoved()
*/
void OrnelFactory::removeClient(OrnelClient *client)
{
    if (!client || client->factory() != this) {
        return;
    }

    qCDebug(ORNEL_LOG) << "Taking the client" << client->componentName() << "out of the window";
    if (d->stateStack.isEmpty()) {
        Q_EMIT makingChanges(true);
    }

    d->clients.removeAll(client);

    const QList<OrnelClient *> children = client->childClients();
    for (OrnelClient *child : children) {
        removeClient(child);
    }

    d->pushState();
    d->state.client = client;
    d->state.clientName = d->clientName(client->domDocument());
    d->state.clientBuilder = client->clientBuilder();
    client->setFactory(nullptr);

    // Teardown writes container state (toolbar positions) into this copy, so
    // the next build of the client restores it.
    QDomDocument document = client->ornelBuildDocument();
    if (document.documentElement().isNull()) {
        document = client->domDocument().cloneNode(true).toDocument();
        client->setOrnelBuildDocument(document);
    }

    {
        const HalvoPrivate::ToolBarSeparatorBatch separators;
        d->root.destroy(document.documentElement(), d->state);
    }

    d->state.reset();
    client->prepareXMLUnplug(d->builderWidget());
    d->popState();

    if (d->stateStack.isEmpty()) {
        Q_EMIT makingChanges(false);
    }

    Q_EMIT clientRemoved(client);
}

/*!
    Returns the plugged clients in the order they were added, child clients
    after their parent.
*/
QList<OrnelClient *> OrnelFactory::clients() const
{
    return d->clients;
}

/*!
    Returns the container named \a containerName (or, with \a useTagName, the
    first one of that tag name) that \a client's document describes, or
    \nullptr.
*/
QWidget *OrnelFactory::container(const QString &containerName, OrnelClient *client, bool useTagName)
{
    d->pushState();
    d->containerName = containerName;
    Ornel::ContainerEntry *entry = d->root.findEntry(containerName, useTagName, client, true);
    d->containerName.clear();
    d->popState();
    return entry ? entry->container.data() : nullptr;
}

/*!
    Returns every container built from an element of the tag \a tagName.
*/
QList<QWidget *> OrnelFactory::containers(const QString &tagName)
{
    QList<QWidget *> result;
    d->root.collectContainers(tagName, result);
    return result;
}

/*!
    Unplugs every client and forgets the whole container tree. The widgets
    themselves are left as they are.
*/
void OrnelFactory::reset()
{
    // Only listed clients are known to be alive: one deleted while plugged
    // has left the list but may still be named in the tree.
    QList<OrnelClient *> referenced;
    d->root.collectClients(referenced);
    // The clients unplugged here leave the list as well: once unplugged, one
    // may be deleted without telling the factory, which would then call it
    // from the list (refreshing shortcuts, or in its own destructor).
    for (OrnelClient *client : std::as_const(referenced)) {
        if (d->clients.removeAll(client) > 0) {
            client->setFactory(nullptr);
            d->forgetInToolBars(client);
        }
    }
    qDeleteAll(d->root.children);
    d->root.children.clear();
}

/*!
    Forgets the container named \a containerName (or the first of that tag
    name, with \a useTagName) and everything inside it.
*/
void OrnelFactory::resetContainer(const QString &containerName, bool useTagName)
{
    if (containerName.isEmpty()) {
        return;
    }
    if (Ornel::ContainerEntry *entry = d->root.findEntry(containerName, useTagName, nullptr, false)) {
        entry->parent->removeChild(entry);
    }
}

/*!
    Puts \a actionList into the places where \a client's document names the
    action list \a name, with the user's shortcuts applied to its actions.

    \sa unplugActionList(), OrnelClient::plugActionList()
*/
void OrnelFactory::plugActionList(OrnelClient *client, const QString &name, const QList<QAction *> &actionList)
{
    d->pushState();
    d->state.client = client;
    d->state.actionListName = name;
    d->state.actionList = Ornel::ActionRun(actionList.cbegin(), actionList.cend());
    const QDomDocument document = client->domDocument();
    d->state.clientName = d->clientName(document);

    {
        const HalvoPrivate::ToolBarSeparatorBatch separators;
        d->root.plugActionList(d->state);
        const QList<QAction *> mayDiffer = HalvoPrivate::saveDefaultProperties(actionList);
        HalvoPrivate::refreshActionProperties(client, actionList, mayDiffer, document);
    }

    d->state.reset();
    d->popState();
}

/*!
    Takes the actions plugged for the action list \a name of \a client out
    again.
*/
void OrnelFactory::unplugActionList(OrnelClient *client, const QString &name)
{
    d->pushState();
    d->state.client = client;
    d->state.actionListName = name;
    d->state.clientName = d->clientName(client->domDocument());

    {
        const HalvoPrivate::ToolBarSeparatorBatch separators;
        d->root.unplugActionList(d->state);
    }

    d->state.reset();
    d->popState();
}

/*!
    Applies the current shortcut scheme and each client's ActionProperties to
    the actions of every plugged client again.

    An action whose entry no longer sets a property that an earlier document
    or scheme file set (an icon, icon text or priority from the toolbar
    editor, say) gets back the value it had before any document touched it;
    an icon text or tool tip that the action derived from its text follows
    the text again. Shortcuts are not kept this way: each refresh starts them
    from the scheme or the defaults.

    \sa addClient()
*/
void OrnelFactory::refreshActionProperties()
{
    const QList<OrnelClient *> clients = d->clients;
    for (OrnelClient *client : clients) {
        d->state.client = client;
        QDomDocument document = client->ornelBuildDocument();
        if (document.documentElement().isNull()) {
            client->reloadXML();
            document = client->domDocument();
        }
        const QList<QAction *> actions = client->actionCollection()->actions();
        HalvoPrivate::refreshActionProperties(client, actions, actions, document);
    }
    d->state.client = nullptr;
}

/*!
    Opens the dialog in which the user configures the shortcuts of the actions
    of all plugged clients.
*/
void OrnelFactory::showConfigureShortcutsDialog()
{
    HalvoPrivate::showShortcutsDialog(this);
}

/*!
    Makes \a scheme the current shortcut scheme, stored in the "Shortcut
    Schemes" group, and applies it to the actions of every plugged client.
*/
void OrnelFactory::changeShortcutScheme(const QString &scheme)
{
    qCDebug(ORNEL_LOG) << "Changing shortcut scheme to" << scheme;
    VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    group.writeEntry("Current Scheme", scheme, VelConfigGroup::Persistent);
    refreshActionProperties();
}

/*!
    Returns the text of the GUI description document \a filename; a relative
    name is looked for under \a componentName (the application's name when
    empty). Empty when the file cannot be read.
*/
QString OrnelFactory::readConfigFile(const QString &filename, const QString &componentName)
{
    return HalvoPrivate::readDocumentFile(filename, componentName);
}

/*!
    Writes \a doc to \a filename (relative names go to the user's data
    directory under \a componentName) and returns whether it was written. The
    file is replaced atomically: a failed write leaves the old one intact.
*/
bool OrnelFactory::saveConfigFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    return HalvoPrivate::saveDocumentFile(doc, filename, componentName);
}

/*!
    Returns the ActionProperties element of \a doc for the current shortcut
    scheme, creating it when it is missing.
*/
QDomElement OrnelFactory::actionPropertiesElement(QDomDocument &doc)
{
    return HalvoPrivate::actionPropertiesElement(doc, true);
}

/*!
    Returns the child of \a elem whose "name" attribute is \a actionName; when
    there is none and \a create is true, a new Action element of that name is
    appended and returned, else a null element.
*/
QDomElement OrnelFactory::findActionByName(QDomElement &elem, const QString &actionName, bool create)
{
    const QString attrName = QStringLiteral("name");
    for (QDomNode n = elem.firstChild(); !n.isNull(); n = n.nextSibling()) {
        QDomElement e = n.toElement();
        if (!e.isNull() && e.attribute(attrName) == actionName) {
            return e;
        }
    }
    if (create) {
        QDomElement act = elem.ownerDocument().createElement(QStringLiteral("Action"));
        act.setAttribute(attrName, actionName);
        elem.appendChild(act);
        return act;
    }
    return QDomElement();
}

void OrnelFactory::dropClient(OrnelClient *client)
{
    d->clients.removeAll(client);
    d->forgetInToolBars(client);
}
