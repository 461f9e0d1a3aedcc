#include "velactioncategory.h"

#include "velactioncollection.h"

#include <QAction>
#include <QPointer>

/*!
    \class VelActionCategory
    \brief A named subset of one action collection's actions.

    Categories group actions under a heading, for example in the shortcuts
    editor. A category's parent is always its collection; it owns none of
    its actions, and actions the collection loses leave the category too.
*/

class VelActionCategoryPrivate
{
public:
    QString text;
    QList<QAction *> actions;
    // Null once the collection is being destroyed.
    QPointer<VelActionCollection> collection;
};

VelActionCategory::VelActionCategory(const QString &text, VelActionCollection *parent)
    : QObject(parent)
    , d(new VelActionCategoryPrivate)
{
    d->text = text;
    d->collection = parent;
    if (parent) {
        parent->registerCategory(this);
    }
}

VelActionCategory::~VelActionCategory()
{
    if (d->collection) {
        d->collection->unregisterCategory(this);
    }
}

VelActionCollection *VelActionCategory::collection() const
{
    return qobject_cast<VelActionCollection *>(parent());
}

QString VelActionCategory::text() const
{
    return d->text;
}

void VelActionCategory::setText(const QString &text)
{
    d->text = text;
}

const QList<QAction *> VelActionCategory::actions() const
{
    return d->actions;
}

void VelActionCategory::addAction(QAction *action)
{
    if (action && !d->actions.contains(action)) {
        d->actions.append(action);
    }
}

QAction *VelActionCategory::addAction(const QString &name, QAction *action)
{
    collection()->addAction(name, action);
    addAction(action);
    return action;
}

QAction *VelActionCategory::addAction(VelStandardAction::StandardAction actionType, const QObject *receiver,
                                      const char *member)
{
    QAction *action = collection()->addAction(actionType, receiver, member);
    addAction(action);
    return action;
}

QAction *VelActionCategory::addAction(VelStandardAction::StandardAction actionType, const QString &name,
                                      const QObject *receiver, const char *member)
{
    QAction *action = collection()->addAction(actionType, name, receiver, member);
    addAction(action);
    return action;
}

QAction *VelActionCategory::addAction(const QString &name, const QObject *receiver, const char *member)
{
    QAction *action = collection()->addAction(name, receiver, member);
    addAction(action);
    return action;
}

void VelActionCategory::unlistAction(QAction *action)
{
    d->actions.removeAll(action);
}
