/*
 * Declares the object that holds a set of clients and hands out the containers built for them,
 * looked up by name or by tag. Instance state sits behind a private pointer, while reading and
 * saving config files and finding ActionProperties elements are static and need no factory object.
 * Signals are declared for clients coming and going and for saved shortcuts.
 */
#ifndef ORNELFACTORY_H
#define ORNELFACTORY_H

#include "ornel_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QWidget;
class OrnelBuilder;
class OrnelClient;
class OrnelFactoryPrivate;

class ORNEL_EXPORT OrnelFactory : public QObject
{
    Q_OBJECT

public:
    explicit OrnelFactory(OrnelBuilder *builder, QObject *parent = nullptr);
    ~OrnelFactory() override;

    void addClient(OrnelClient *client);
    void removeClient(OrnelClient *client);
    QList<OrnelClient *> clients() const;

    QWidget *container(const QString &containerName, OrnelClient *client, bool useTagName = false);
    QList<QWidget *> containers(const QString &tagName);

    void reset();
    void resetContainer(const QString &containerName, bool useTagName = false);

    void plugActionList(OrnelClient *client, const QString &name, const QList<QAction *> &actionList);
    void unplugActionList(OrnelClient *client, const QString &name);

    void refreshActionProperties();

    static QString readConfigFile(const QString &filename, const QString &componentName = QString());
    static bool saveConfigFile(const QDomDocument &doc, const QString &filename,
                               const QString &componentName = QString());

    // The document's ActionProperties element of the current shortcut
    // scheme, created when missing.
    static QDomElement actionPropertiesElement(QDomDocument &doc);
    static QDomElement findActionByName(QDomElement &elem, const QString &actionName, bool create);

public Q_SLOTS:
    void showConfigureShortcutsDialog();
    void changeShortcutScheme(const QString &scheme);

Q_SIGNALS:
    void clientAdded(OrnelClient *client);
    void clientRemoved(OrnelClient *client);
    void makingChanges(bool);
    void shortcutsSaved();

private:
    friend class OrnelClient; // a client destroyed while plugged drops itself
    void dropClient(OrnelClient *client);

    // The private type is only forward-declared here, so the destructor has to be defined where
    // that type is complete; defaulting it inline would fail in files that include just this
    // header. The const fixes which object d owns, not that object's contents.
    std::unique_ptr<OrnelFactoryPrivate> const d;
};

#endif
