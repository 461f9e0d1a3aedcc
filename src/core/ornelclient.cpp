#include "ornelclient.h"

#include "ornel_debug_p.h"
#include "ornelbuilder.h"
#include "orneldocument_p.h"
#include "ornelfactory.h"
#include "ornellocalmerge_p.h"
#include "velactioncollection.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPointer>

/*!
    \class OrnelClient
    \brief Contributes actions and a GUI description document to a window.

    A client owns its action collection, holds its document (loaded from a
    file, usually merged into the standard containers document), may have
    child clients that come and go with it, remembers the factory it is
    plugged into and keeps the named states of its document. The factory
    reads the document and the collection to build the GUI.
*/

/*!
    \class OrnelClient::StateActionLists
    \inmodule Ornel
    \brief The names of the actions a named state enables and disables.

    \sa OrnelClient::getActionsToChangeForState()
*/

/*!
    \variable OrnelClient::StateActionLists::disableList
    \brief the names of the actions the state disables.
*/

/*!
    \variable OrnelClient::StateActionLists::enableList
    \brief the names of the actions the state enables.
*/

/*!
    \enum OrnelClient::ReverseStateChange

    Tells stateChanged() which way to switch a state.

    \value ApplyState The state's actions to enable are enabled and those to
           disable are disabled.
    \value ReverseState The other way round: the state is left.
*/

class OrnelClientPrivate
{
public:
    QString componentName = QCoreApplication::applicationName();
    QDomDocument doc;
    VelActionCollection *actionCollection = nullptr;
    QDomDocument buildDocument;
    QPointer<OrnelFactory> factory;
    OrnelClient *parent = nullptr;
    QList<OrnelClient *> children;
    OrnelBuilder *builder = nullptr;
    QString xmlFile;
    QString localXMLFile;
    const QStringList captionTags = {QStringLiteral("text"), QStringLiteral("Text"), QStringLiteral("title")};
    QMap<QString, OrnelClient::StateActionLists> states;
};

/*!
    Creates a client without a document, a parent or a factory.
*/
OrnelClient::OrnelClient()
    : d(new OrnelClientPrivate)
{
    HalvoPrivate::ensureResourcesRegistered();
}

/*!
    Creates a client and makes it a child client of \a parent, if any: it is
    added to and removed from a factory with its parent.

    \sa insertChildClient()
*/
OrnelClient::OrnelClient(OrnelClient *parent)
    : d(new OrnelClientPrivate)
{
    HalvoPrivate::ensureResourcesRegistered();
    if (parent) {
        parent->insertChildClient(this);
    }
}

/*!
    Destroys the client, its action collection and its actions, and takes it
    out of its parent. A client should be removed from its factory first; one
    that is still plugged is dropped from the factory with a warning.
*/
OrnelClient::~OrnelClient()
{
    if (d->parent) {
        d->parent->removeChildClient(this);
    }

    if (d->factory) {
        qCWarning(ORNEL_LOG) << this
                             << "deleted without having been removed from the factory first. This will leak "
                                "standalone popupmenus and could lead to crashes.";
        d->factory->dropClient(this);
    }

    const QList<OrnelClient *> children = d->children;
    for (OrnelClient *child : children) {
        if (d->factory) {
            d->factory->dropClient(child);
        }
        child->d->parent = nullptr;
    }
    d->children.clear();

    delete d->actionCollection;
}

/*!
    Returns the action named \a name in the client's collection or in one of
    its child clients' collections, or \nullptr.
*/
QAction *OrnelClient::action(const QString &name) const
{
    if (QAction *own = actionCollection()->action(name)) {
        return own;
    }
    for (OrnelClient *child : std::as_const(d->children)) {
        if (QAction *found = child->actionCollection()->action(name)) {
            return found;
        }
    }
    return nullptr;
}

/*!
    \overload

    Returns the action the document \a element names in its "name"
    attribute, from the client's own collection. Clients that make actions in
    another way reimplement this.
*/
QAction *OrnelClient::action(const QDomElement &element) const
{
    return actionCollection()->action(element.attribute(QStringLiteral("name")));
}

/*!
    Returns the client's action collection, made on first use and owned by the
    client.
*/
VelActionCollection *OrnelClient::actionCollection() const
{
    if (!d->actionCollection) {
        d->actionCollection = new VelActionCollection(this);
        d->actionCollection->setObjectName(QStringLiteral("OrnelClient-VelActionCollection"));
    }
    return d->actionCollection;
}

/*!
    Returns the name of the component the client belongs to: the application
    name unless setComponentName() said otherwise. It selects where the
    client's documents are found and where the user's copies go.
*/
QString OrnelClient::componentName() const
{
    return d->componentName;
}

/*!
    Sets the client's component name to \a componentName and its collection's
    display name to \a componentDisplayName. Call it before setXMLFile(), which
    looks for the document under the component's name.
*/
void OrnelClient::setComponentName(const QString &componentName, const QString &componentDisplayName)
{
    d->componentName = componentName;
    actionCollection()->setComponentName(componentName);
    actionCollection()->setComponentDisplayName(componentDisplayName);
    if (d->builder) {
        d->builder->setBuilderClient(this);
    }
}

/*!
    Returns the client's GUI description document.

    \sa setXMLFile(), setDOMDocument()
*/
QDomDocument OrnelClient::domDocument() const
{
    return d->doc;
}

/*!
    Returns the file name the document was loaded from, as given to
    setXMLFile().
*/
QString OrnelClient::xmlFile() const
{
    return d->xmlFile;
}

/*!
    Returns the user's writable copy of the document: the file set with
    setLocalXMLFile(), else the copy under the component's name in the user's
    data directory. Empty for a document given by an absolute path.
*/
QString OrnelClient::localXMLFile() const
{
    if (!d->localXMLFile.isEmpty()) {
        return d->localXMLFile;
    }
    return HalvoPrivate::localDocumentPath(componentName(), d->xmlFile);
}

/*!
    Reads into \a document the document that a change of the user's goes
    into: the user's own copy (localXMLFile()) when there is one, otherwise
    the installed document. A user's copy that does not parse is kept aside
    and the installed document read instead. Returns false, and leaves
    \a document alone, when no document can be read: writing a copy made from
    nothing would hide the whole installed document.

    \sa localXMLFile(), OrnelFactory::saveConfigFile()
*/
bool OrnelClient::readDocumentForChange(QDomDocument *document) const
{
    const QString localFile = localXMLFile();
    QStringList candidates = HalvoPrivate::documentCandidates(componentName(), d->xmlFile);
    // An explicit local file is not among the installed candidates.
    if (!HalvoPrivate::isRelativeDocumentPath(localFile) && QFile::exists(localFile)) {
        candidates.prepend(localFile);
    }
    return HalvoPrivate::readDocumentForChange(candidates, localFile, document);
}

/*!
    \overload

    Reads into \a document the document \a file of the component
    \a componentName (the application when empty) for a change of the
    user's, for a document that no client holds: the user's copy under the
    component's name when there is one and it parses, otherwise the installed
    document. A copy of the user's that does not parse is kept aside first.
    Returns false, leaving \a document alone, when no document can be read.
*/
bool OrnelClient::readDocumentForChange(const QString &componentName, const QString &file, QDomDocument *document)
{
    return HalvoPrivate::readDocumentForChange(HalvoPrivate::documentCandidates(componentName, file),
                                               HalvoPrivate::localDocumentPath(componentName, file), document);
}

/*!
    Makes \a file the user's copy of the document, which setXMLFile() prefers
    when it is newer and which user changes are written to.
*/
void OrnelClient::setLocalXMLFile(const QString &file)
{
    d->localXMLFile = file;
}

/*!
    Stores \a doc, the factory's record of what it built from this client;
    setDOMDocument() clears it.
*/
void OrnelClient::setOrnelBuildDocument(const QDomDocument &doc)
{
    d->buildDocument = doc;
}

/*!
    Returns the factory's record of what it built from this client.
*/
QDomDocument OrnelClient::ornelBuildDocument() const
{
    return d->buildDocument;
}

/*!
    Remembers \a factory as the one the client is plugged into; the factory
    calls this when it adds or removes the client.
*/
void OrnelClient::setFactory(OrnelFactory *factory)
{
    d->factory = factory;
}

/*!
    Returns the factory the client is plugged into, or \nullptr.
*/
OrnelFactory *OrnelClient::factory() const
{
    return d->factory;
}

/*!
    Returns the client this one is a child of, or \nullptr.
*/
OrnelClient *OrnelClient::parentClient() const
{
    return d->parent;
}

/*!
    Makes \a child a child client of this one, taking it from its former
    parent. Child clients are added to a factory after their parent and
    removed with it.
*/
void OrnelClient::insertChildClient(OrnelClient *child)
{
    if (child->d->parent) {
        child->d->parent->removeChildClient(child);
    }
    d->children.append(child);
    child->d->parent = this;
}

/*!
    Makes \a child a client without a parent.
*/
void OrnelClient::removeChildClient(OrnelClient *child)
{
    d->children.removeAll(child);
    child->d->parent = nullptr;
}

/*!
    Returns the child clients in the order they were inserted.
*/
QList<OrnelClient *> OrnelClient::childClients()
{
    return d->children;
}

/*!
    Sets the builder that makes this client's containers to \a builder;
    without one, the factory's builder makes them.
*/
void OrnelClient::setClientBuilder(OrnelBuilder *builder)
{
    d->builder = builder;
}

/*!
    Returns the client's own builder, or \nullptr.
*/
OrnelBuilder *OrnelClient::clientBuilder() const
{
    return d->builder;
}

/*!
    Loads the document again from xmlFile(), for example after the user's
    copy changed.
*/
void OrnelClient::reloadXML()
{
    if (!xmlFile().isEmpty()) {
        setXMLFile(xmlFile(), false, true);
    }
}

/*!
    Sets the document file to \a file and, when \a setXMLDoc is true, loads
    it: a relative name is looked for under the component's name in the data
    directories and the application's resources (":/ornel5/<component>/"),
    and the most recent version among the installed copies and the user's
    copy is taken. With \a merge, the document is merged into the one the
    client already has (usually the standard containers document) instead of
    replacing it. A file that cannot be found gives an empty document and a
    warning that says where it was looked for.

    \sa setXML(), localXMLFile()
*/
void OrnelClient::setXMLFile(const QString &file, bool merge, bool setXMLDoc)
{
    if (!file.isNull()) {
        d->xmlFile = file;
    }
    if (!setXMLDoc) {
        return;
    }

    QStringList candidates = HalvoPrivate::documentCandidates(componentName(), file);

    if (candidates.isEmpty() && !file.isEmpty()) {
        // The usual cause is a resource prefix that does not match the
        // application name, so say where we looked and what it must be.
        const QString quote = QStringLiteral("\"");
        qCWarning(ORNEL_LOG).noquote().nospace()
            << "cannot find .rc file " << quote + file + quote << " for component " << quote + componentName() + quote
            << "; looked in " << HalvoPrivate::documentSearchPaths(componentName(), file).join(QLatin1String(", "))
            << ". Install it there, or compile it into the application's resources with the prefix "
            << quote + HalvoPrivate::documentResourcePrefix(componentName()) + quote
            << " (\"/ornel5/\" followed by the component name, by default the application name).";
    }

    const QString local = d->localXMLFile;
    if (!local.isEmpty() && !file.endsWith(QLatin1String("ui_standards.rc"))
        && (HalvoPrivate::isRelativeDocumentPath(local) || QFile::exists(local)) && !candidates.contains(local)) {
        candidates.prepend(local);
    }

    QString text;
    if (!candidates.isEmpty()) {
        const QString chosen = HalvoPrivate::findMostRecentXMLFile(candidates, text);
        qCDebug(ORNEL_LOG).noquote() << "Component" << componentName() << "loads" << file << "from" << chosen
                                     << (candidates.size() > 1 ? QLatin1String("(chosen among ")
                                                 + candidates.join(QLatin1String(", ")) + QLatin1Char(')')
                                                               : QString());
    }
    setXML(text, merge);
}

/*!
    Loads the document from the absolute path \a xmlfile, with \a localxmlfile
    as the user's copy; \a merge as for setXMLFile().
*/
void OrnelClient::replaceXMLFile(const QString &xmlfile, const QString &localxmlfile, bool merge)
{
    if (HalvoPrivate::isRelativeDocumentPath(xmlfile)) {
        qCWarning(ORNEL_LOG) << "xml file" << xmlfile << "is not an absolute path";
    }
    setLocalXMLFile(localxmlfile);
    setXMLFile(xmlfile, merge, true);
}

/*!
    Parses \a document and sets it as the client's document, merged into the
    current one with \a merge. A document that does not parse leaves the
    client with an empty document and logs the parse error.
*/
void OrnelClient::setXML(const QString &document, bool merge)
{
    QDomDocument doc;
    if (!document.isEmpty()) {
        QString message;
        int line = 0;
        int column = 0;
        if (!HalvoPrivate::parseDocument(document, &doc, &message, &line, &column)) {
            qCCritical(ORNEL_LOG) << "Error parsing XML document:" << message << "at line" << line << "column"
                                  << column;
            setDOMDocument(QDomDocument(), merge);
            return;
        }
    }
    HalvoPrivate::fillTranslationDomains(doc, d->captionTags);
    setDOMDocument(doc, merge);
}

/*!
    Sets \a document as the client's document; with \a merge and a current
    document, \a document is merged into it. A document nested too deeply is
    refused and gives an empty document.
*/
void OrnelClient::setDOMDocument(const QDomDocument &document, bool merge)
{
    if (HalvoPrivate::isNestedTooDeep(document)) {
        // Built in memory, it never went through the parser's check.
        qCCritical(ORNEL_LOG) << "Error parsing XML document: the document is nested deeper than"
                              << HalvoPrivate::maxDocumentDepth << "levels";
        setDOMDocument(QDomDocument(), merge);
        return;
    }
    if (merge && !d->doc.isNull()) {
        QDomElement base = d->doc.documentElement();
        QDomElement additive = document.documentElement();
        qCDebug(ORNEL_LOG) << "Merging the document" << additive.attribute(QStringLiteral("name")) << "into"
                           << base.attribute(QStringLiteral("name"));
        HalvoPrivate::mergeLocalXML(base, additive, actionCollection());
        if (d->doc.documentElement().isNull()) {
            d->doc = document;
        }
    } else {
        d->doc = document;
    }
    setOrnelBuildDocument(QDomDocument());
}

/*!
    Loads the standard containers document, the base the application's own
    document is merged into.
*/
void OrnelClient::loadStandardsXmlFile()
{
    setXML(OrnelFactory::readConfigFile(standardsXmlFileLocation()), false);
}

/*!
    Returns where the standard containers document is read from: a copy in
    the configuration directories if there is one, else the library's
    resource.
*/
QString OrnelClient::standardsXmlFileLocation()
{
    return HalvoPrivate::standardsXmlFileLocation();
}

/*!
    Returns the file among \a files whose document carries the highest
    version and puts its text in \a doc; the user's older copies are
    migrated or set aside on the way.
*/
QString OrnelClient::findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    return HalvoPrivate::findMostRecentXMLFile(files, doc);
}

/*!
    Returns the value of the "version" attribute of the root element of the
    document text \a xml, or an empty string.
*/
QString OrnelClient::findVersionNumber(const QString &xml)
{
    return HalvoPrivate::findVersionNumber(xml);
}

/*!
    Plugs \a actionList into the places the document marks with the action
    list \a name, through the client's factory; does nothing while the client
    is not plugged.

    \sa unplugActionList()
*/
void OrnelClient::plugActionList(const QString &name, const QList<QAction *> &actionList)
{
    if (d->factory) {
        d->factory->plugActionList(this, name, actionList);
    }
}

/*!
    Takes the actions plugged with plugActionList() for \a name out again.
*/
void OrnelClient::unplugActionList(const QString &name)
{
    if (d->factory) {
        d->factory->unplugActionList(this, name);
    }
}

/*!
    Records that the named \a state enables the action \a action.

    \sa stateChanged()
*/
void OrnelClient::addStateActionEnabled(const QString &state, const QString &action)
{
    d->states[state].enableList.append(action);
}

/*!
    Records that the named \a state disables the action \a action.

    \sa stateChanged()
*/
void OrnelClient::addStateActionDisabled(const QString &state, const QString &action)
{
    d->states[state].disableList.append(action);
}

/*!
    Returns the actions the named \a state enables and disables.
*/
OrnelClient::StateActionLists OrnelClient::getActionsToChangeForState(const QString &state)
{
    return d->states[state];
}

/*!
    Switches the actions of the named state \a newstate: with ApplyState its
    actions to enable are enabled and those to disable disabled; with
    ReverseState (\a reverse) the other way round.
*/
void OrnelClient::stateChanged(const QString &newstate, ReverseStateChange reverse)
{
    const StateActionLists lists = getActionsToChangeForState(newstate);
    const bool apply = reverse == ApplyState;
    for (const QString &name : lists.enableList) {
        if (QAction *a = actionCollection()->action(name)) {
            a->setEnabled(apply);
        }
    }
    for (const QString &name : lists.disableList) {
        if (QAction *a = actionCollection()->action(name)) {
            a->setEnabled(!apply);
        }
    }
}

/*!
    Called by the factory before the client's containers are built in the
    window \a widget: the client's and its children's actions are associated
    with it, so their shortcuts work there.
*/
void OrnelClient::beginXMLPlug(QWidget *widget)
{
    actionCollection()->addAssociatedWidget(widget);
    for (OrnelClient *child : std::as_const(d->children)) {
        child->beginXMLPlug(widget);
    }
}

/*!
    Called by the factory when the client's containers are built.
*/
void OrnelClient::endXMLPlug()
{
}

/*!
    Called by the factory before the client leaves the window \a widget: its
    and its children's actions are no longer associated with it.
*/
void OrnelClient::prepareXMLUnplug(QWidget *widget)
{
    actionCollection()->removeAssociatedWidget(widget);
    for (OrnelClient *child : std::as_const(d->children)) {
        child->prepareXMLUnplug(widget);
    }
}

/*!
    Reserved for extending the class without breaking binary compatibility;
    does nothing with \a id and \a data.
*/
void OrnelClient::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}
