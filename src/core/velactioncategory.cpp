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

/*!
    \property VelActionCategory::text
    \brief the heading the category's actions are shown under.
*/

class VelActionCategoryPrivate
{
public:
    QString text;
    QList<QAction *> actions;
    // Null once the collection is being destroyed.
    QPointer<VelActionCollection> collection;
};

/*!
    Creates an empty category with the heading \a text in the collection
    \a parent, which owns it.
*/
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

/*!
    Destroys the category; its actions stay in the collection.
*/
VelActionCategory::~VelActionCategory()
{
    if (d->collection) {
        d->collection->unregisterCategory(this);
    }
}

/*!
    Returns the collection the category belongs to.
*/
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

/*!
    Returns the actions of the category in the order they were added. An
    action taken out of the collection or destroyed leaves the category too.
*/
const QList<QAction *> VelActionCategory::actions() const
{
    return d->actions;
}

/*!
    Adds \a action, which must already be in the collection, to the category.
*/
void VelActionCategory::addAction(QAction *action)
{
    if (action && !d->actions.contains(action)) {
        d->actions.append(action);
    }
}

/*!
    \overload

    Adds \a action to the collection under \a name and to the category, and
    returns it.

    \sa VelActionCollection::addAction()
*/
QAction *VelActionCategory::addAction(const QString &name, QAction *action)
{
    collection()->addAction(name, action);
    addAction(action);
    return action;
}

/*!
    \overload

    Creates the standard action \a actionType in the collection, connected to
    \a member of \a receiver when both are given, adds it to the category and
    returns it.
*/
QAction *VelActionCategory::addAction(VelStandardAction::StandardAction actionType, const QObject *receiver,
                                      const char *member)
{
    QAction *action = collection()->addAction(actionType, receiver, member);
    addAction(action);
    return action;
}

/*!
    \overload

    Creates the standard action \a actionType in the collection under \a name,
    connected to \a member of \a receiver when both are given, adds it to the
    category and returns it.
*/
QAction *VelActionCategory::addAction(VelStandardAction::StandardAction actionType, const QString &name,
                                      const QObject *receiver, const char *member)
{
    QAction *action = collection()->addAction(actionType, name, receiver, member);
    addAction(action);
    return action;
}

/*!
    \overload

    Creates a new action in the collection under \a name, connected to
    \a member of \a receiver when both are given, adds it to the category and
    returns it.
*/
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
