/*
 * Ties a DOM document describing menus and toolbars to the actions its elements refer to, and
 * links clients into a parent and child hierarchy. A factory and a builder are attached by
 * pointer. The container tree tells clients apart by address and records what each one placed, so
 * one client can leave without disturbing the others.
 */
#ifndef ORNELCLIENT_H
#define ORNELCLIENT_H

#include "ornel_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QWidget;
class OrnelBuilder;
class OrnelFactory;
class VelActionCollection;
class OrnelClientPrivate;

class ORNEL_EXPORT OrnelClient
{
public:
    OrnelClient();
    explicit OrnelClient(OrnelClient *parent);
    virtual ~OrnelClient();

    /* Container entries compare client pointers, so a copy would count as a different client with
       no claim to the actions already placed. */
    OrnelClient(const OrnelClient &) = delete;
    OrnelClient &operator=(const OrnelClient &) = delete;

    enum ReverseStateChange {
        ApplyState = 0,
        ReverseState = 1,
    };

    struct StateActionLists {
        QStringList enableList;
        QStringList disableList;
    };

    QAction *action(const QString &name) const;
    /* A subclass that overrides only this overload hides the QString one unless it adds a using
       declaration. */
    virtual QAction *action(const QDomElement &element) const;
    virtual VelActionCollection *actionCollection() const;

    virtual QString componentName() const;
    virtual QDomDocument domDocument() const;
    virtual QString xmlFile() const;
    virtual QString localXMLFile() const;
    bool readDocumentForChange(QDomDocument *document) const;
    static bool readDocumentForChange(const QString &componentName, const QString &file, QDomDocument *document);

    void setOrnelBuildDocument(const QDomDocument &doc);
    QDomDocument ornelBuildDocument() const;

    void setFactory(OrnelFactory *factory);
    OrnelFactory *factory() const;

    OrnelClient *parentClient() const;
    void insertChildClient(OrnelClient *child);
    void removeChildClient(OrnelClient *child);
    QList<OrnelClient *> childClients();

    void setClientBuilder(OrnelBuilder *builder);
    OrnelBuilder *clientBuilder() const;

    void reloadXML();

    /* Container entries match a list by merge point name and client name: "recent" goes to this
       client's points called "actionlistrecent", in every container that has one. */
    void plugActionList(const QString &name, const QList<QAction *> &actionList);
    void unplugActionList(const QString &name);

    static QString findMostRecentXMLFile(const QStringList &files, QString &doc);
    static QString findVersionNumber(const QString &xml);
    static QString standardsXmlFileLocation();

    void addStateActionEnabled(const QString &state, const QString &action);
    void addStateActionDisabled(const QString &state, const QString &action);
    StateActionLists getActionsToChangeForState(const QString &state);

    void beginXMLPlug(QWidget *widget);
    void endXMLPlug();
    void prepareXMLUnplug(QWidget *widget);

    void replaceXMLFile(const QString &xmlfile, const QString &localxmlfile, bool merge = false);
    void loadStandardsXmlFile();

    virtual void setComponentName(const QString &componentName, const QString &componentDisplayName);
    /* Default arguments of a virtual come from the static type of the call, so overrides should
       repeat the same values. */
    virtual void setXMLFile(const QString &file, bool merge = false, bool setXMLDoc = true);
    virtual void setLocalXMLFile(const QString &file);
    virtual void setXML(const QString &document, bool merge = false);
    virtual void setDOMDocument(const QDomDocument &document, bool merge = false);
    virtual void stateChanged(const QString &newstate, ReverseStateChange reverse = ApplyState);

protected:
    virtual void virtual_hook(int id, void *data);

private:
    /* The type is incomplete here, so the destructor must be defined where OrnelClientPrivate is
       complete. */
    std::unique_ptr<OrnelClientPrivate> const d;
};

#endif
