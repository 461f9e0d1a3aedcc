#include "ornelfactory.h"

#include "ornel_debug_p.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "orneldocument_p.h"

#include <QAction>
#include <QWidget>

/*!
    \class OrnelFactory
    \brief Merges the GUI clients of one window into that window's widgets.

    The static helpers read and write GUI description documents and give
    access to the section holding the user's shortcuts.
*/

// Stub until the merge engine lands: only the client list is kept.
class OrnelFactoryPrivate
{
public:
    OrnelBuilder *builder = nullptr;
    QList<OrnelClient *> clients;
};

OrnelFactory::OrnelFactory(OrnelBuilder *builder, QObject *parent)
    : QObject(parent)
    , d(new OrnelFactoryPrivate)
{
    HalvoPrivate::ensureResourcesRegistered();
    d->builder = builder;
}

OrnelFactory::~OrnelFactory()
{
    for (OrnelClient *client : std::as_const(d->clients)) {
        client->setFactory(nullptr);
    }
}

void OrnelFactory::addClient(OrnelClient *client)
{
    // Stub: records the client without building anything.
    if (client->factory() == this) {
        return;
    }
    if (client->factory()) {
        client->factory()->removeClient(client);
    }
    if (!d->clients.contains(client)) {
        d->clients.append(client);
    }
    client->setFactory(this);
    Q_EMIT clientAdded(client);
}

void OrnelFactory::removeClient(OrnelClient *client)
{
    // Stub: forgets the client without tearing anything down.
    if (!client || client->factory() != this) {
        return;
    }
    d->clients.removeAll(client);
    client->setFactory(nullptr);
    Q_EMIT clientRemoved(client);
}

QList<OrnelClient *> OrnelFactory::clients() const
{
    return d->clients;
}

QWidget *OrnelFactory::container(const QString &containerName, OrnelClient *client, bool useTagName)
{
    // Stub
    Q_UNUSED(containerName)
    Q_UNUSED(client)
    Q_UNUSED(useTagName)
    return nullptr;
}

QList<QWidget *> OrnelFactory::containers(const QString &tagName)
{
    // Stub
    Q_UNUSED(tagName)
    return QList<QWidget *>();
}

void OrnelFactory::reset()
{
    // Stub
}

void OrnelFactory::resetContainer(const QString &containerName, bool useTagName)
{
    // Stub
    Q_UNUSED(containerName)
    Q_UNUSED(useTagName)
}

void OrnelFactory::plugActionList(OrnelClient *client, const QString &name, const QList<QAction *> &actionList)
{
    // Stub
    Q_UNUSED(client)
    Q_UNUSED(name)
    Q_UNUSED(actionList)
}

void OrnelFactory::unplugActionList(OrnelClient *client, const QString &name)
{
    // Stub
    Q_UNUSED(client)
    Q_UNUSED(name)
}

void OrnelFactory::refreshActionProperties()
{
    // Stub
}

void OrnelFactory::showConfigureShortcutsDialog()
{
    // Stub
}

void OrnelFactory::changeShortcutScheme(const QString &scheme)
{
    // Stub
    Q_UNUSED(scheme)
}

void OrnelFactory::dropClient(OrnelClient *client)
{
    d->clients.removeAll(client);
}

QString OrnelFactory::readConfigFile(const QString &filename, const QString &componentName)
{
    return HalvoPrivate::readDocumentFile(filename, componentName);
}

bool OrnelFactory::saveConfigFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    return HalvoPrivate::saveDocumentFile(doc, filename, componentName);
}

// HalvoPrivate::actionPropertiesElement(doc, false) looks it up without creating one.
QDomElement OrnelFactory::actionPropertiesElement(QDomDocument &doc)
{
    return HalvoPrivate::actionPropertiesElement(doc, true);
}

QDomElement OrnelFactory::findActionByName(QDomElement &elem, const QString &actionName, bool create)
{
    const QString nameAttribute = QStringLiteral("name");
    for (QDomNode n = elem.firstChild(); !n.isNull(); n = n.nextSibling()) {
        QDomElement e = n.toElement();
        if (!e.isNull() && e.attribute(nameAttribute) == actionName) {
            return e;
        }
    }
    if (!create) {
        return QDomElement();
    }
    QDomElement action = elem.ownerDocument().createElement(QStringLiteral("Action"));
    action.setAttribute(nameAttribute, actionName);
    elem.appendChild(action);
    return action;
}
