/*
 * Builds and tears down GUI widgets from document elements but keeps no record of them, so the
 * caller must hand container, parent, element and action back to removeContainer().
 */
#ifndef ORNELBUILDER_H
#define ORNELBUILDER_H

#include "ornel_export.h"

#include <QStringList>

#include <memory>

class QAction;
class QDomElement;
class QWidget;
class OrnelClient;
class OrnelBuilderPrivate;

class ORNEL_EXPORT OrnelBuilder
{
public:
    explicit OrnelBuilder(QWidget *widget);
    virtual ~OrnelBuilder();

    QWidget *widget();

    OrnelClient *builderClient() const;
    void setBuilderClient(OrnelClient *client);

    virtual QStringList containerTags() const;
    virtual QWidget *createContainer(QWidget *parent, int index, const QDomElement &element, QAction *&containerAction);
    // A toolbar without a main window is only cleared and hidden, so createContainer() can find it
    // again by name.
    virtual void removeContainer(QWidget *container, QWidget *parent, QDomElement &element, QAction *containerAction);

    virtual QStringList customTags() const;
    // Needs a non-null parent; with three actions present, index 1 inserts before the second,
    // while 3 or -1 appends.
    virtual QAction *createCustomElement(QWidget *parent, int index, const QDomElement &element);

    // Called once a client's containers are complete; a window that keeps
    // stored settings reapplies them here.
    virtual void finalizeGUI(OrnelClient *client);

protected:
    virtual void virtual_hook(int id, void *data);

private:
    Q_DISABLE_COPY(OrnelBuilder)
    std::unique_ptr<OrnelBuilderPrivate> const d;
};

#endif
