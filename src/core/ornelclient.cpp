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

OrnelClient::OrnelClient()
    : d(new OrnelClientPrivate)
{
    HalvoPrivate::ensureResourcesRegistered();
}

OrnelClient::OrnelClient(OrnelClient *parent)
    : d(new OrnelClientPrivate)
{
    HalvoPrivate::ensureResourcesRegistered();
    if (parent) {
        parent->insertChildClient(this);
    }
}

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

QAction *OrnelClient::action(const QDomElement &element) const
{
    return actionCollection()->action(element.attribute(QStringLiteral("name")));
}

VelActionCollection *OrnelClient::actionCollection() const
{
    if (!d->actionCollection) {
        d->actionCollection = new VelActionCollection(this);
        d->actionCollection->setObjectName(QStringLiteral("OrnelClient-VelActionCollection"));
    }
    return d->actionCollection;
}

QString OrnelClient::componentName() const
{
    return d->componentName;
}

void OrnelClient::setComponentName(const QString &componentName, const QString &componentDisplayName)
{
    d->componentName = componentName;
    actionCollection()->setComponentName(componentName);
    actionCollection()->setComponentDisplayName(componentDisplayName);
    if (d->builder) {
        d->builder->setBuilderClient(this);
    }
}

QDomDocument OrnelClient::domDocument() const
{
    return d->doc;
}

QString OrnelClient::xmlFile() const
{
    return d->xmlFile;
}

QString OrnelClient::localXMLFile() const
{
    if (!d->localXMLFile.isEmpty()) {
        return d->localXMLFile;
    }
    return HalvoPrivate::localDocumentPath(componentName(), d->xmlFile);
}

void OrnelClient::setLocalXMLFile(const QString &file)
{
    d->localXMLFile = file;
}

void OrnelClient::setOrnelBuildDocument(const QDomDocument &doc)
{
    d->buildDocument = doc;
}

QDomDocument OrnelClient::ornelBuildDocument() const
{
    return d->buildDocument;
}

void OrnelClient::setFactory(OrnelFactory *factory)
{
    d->factory = factory;
}

OrnelFactory *OrnelClient::factory() const
{
    return d->factory;
}

OrnelClient *OrnelClient::parentClient() const
{
    return d->parent;
}

void OrnelClient::insertChildClient(OrnelClient *child)
{
    if (child->d->parent) {
        child->d->parent->removeChildClient(child);
    }
    d->children.append(child);
    child->d->parent = this;
}

void OrnelClient::removeChildClient(OrnelClient *child)
{
    d->children.removeAll(child);
    child->d->parent = nullptr;
}

QList<OrnelClient *> OrnelClient::childClients()
{
    return d->children;
}

void OrnelClient::setClientBuilder(OrnelBuilder *builder)
{
    d->builder = builder;
}

OrnelBuilder *OrnelClient::clientBuilder() const
{
    return d->builder;
}

void OrnelClient::reloadXML()
{
    if (!xmlFile().isEmpty()) {
        setXMLFile(xmlFile(), false, true);
    }
}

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
        HalvoPrivate::findMostRecentXMLFile(candidates, text);
    }
    setXML(text, merge);
}

void OrnelClient::replaceXMLFile(const QString &xmlfile, const QString &localxmlfile, bool merge)
{
    if (HalvoPrivate::isRelativeDocumentPath(xmlfile)) {
        qCWarning(ORNEL_LOG) << "xml file" << xmlfile << "is not an absolute path";
    }
    setLocalXMLFile(localxmlfile);
    setXMLFile(xmlfile, merge, true);
}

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
        HalvoPrivate::mergeLocalXML(base, additive, actionCollection());
        if (d->doc.documentElement().isNull()) {
            d->doc = document;
        }
    } else {
        d->doc = document;
    }
    setOrnelBuildDocument(QDomDocument());
}

void OrnelClient::loadStandardsXmlFile()
{
    setXML(OrnelFactory::readConfigFile(standardsXmlFileLocation()), false);
}

QString OrnelClient::standardsXmlFileLocation()
{
    return HalvoPrivate::standardsXmlFileLocation();
}

QString OrnelClient::findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    return HalvoPrivate::findMostRecentXMLFile(files, doc);
}

QString OrnelClient::findVersionNumber(const QString &xml)
{
    return HalvoPrivate::findVersionNumber(xml);
}

void OrnelClient::plugActionList(const QString &name, const QList<QAction *> &actionList)
{
    if (d->factory) {
        d->factory->plugActionList(this, name, actionList);
    }
}

void OrnelClient::unplugActionList(const QString &name)
{
    if (d->factory) {
        d->factory->unplugActionList(this, name);
    }
}

void OrnelClient::addStateActionEnabled(const QString &state, const QString &action)
{
    d->states[state].enableList.append(action);
}

void OrnelClient::addStateActionDisabled(const QString &state, const QString &action)
{
    d->states[state].disableList.append(action);
}

OrnelClient::StateActionLists OrnelClient::getActionsToChangeForState(const QString &state)
{
    return d->states[state];
}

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

void OrnelClient::beginXMLPlug(QWidget *widget)
{
    actionCollection()->addAssociatedWidget(widget);
    for (OrnelClient *child : std::as_const(d->children)) {
        child->beginXMLPlug(widget);
    }
}

void OrnelClient::endXMLPlug()
{
}

void OrnelClient::prepareXMLUnplug(QWidget *widget)
{
    actionCollection()->removeAssociatedWidget(widget);
    for (OrnelClient *child : std::as_const(d->children)) {
        child->prepareXMLUnplug(widget);
    }
}

void OrnelClient::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}
