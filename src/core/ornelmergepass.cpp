/*
 * Turns one client's document elements into widgets, actions and merge points inside an existing
 * container tree. build() takes the children in document order and picks a handler by tag; a
 * container element starts a second LevelBuilder on its own entry, so the recursion follows the
 * document. All levels write the default and client points into one shared MergeState, which is
 * why a level has to recompute them once a nested level is done. Positions depend on earlier
 * insertions, so each successful one is followed by a shift of the container's bookkeeping.
 */
#include "ornelmergepass_p.h"

#include "ornel_debug_p.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "orneldocument_p.h"
#include "ornelupcalls_p.h"

#include <QDomElement>
#include <QToolBar>

/*
    One LevelBuilder walks the children of one element. Entries without a
    "group" go to the current client point: the merge point named like the
    client, else the container's "<default>" point, else the container's end.

    Menu "file" of client "app":  a, b, <Merge/>, q
        a -> 0, b -> 1, <default> declared at 2, q -> end (2)  =>  a b q
    then client "part" adds x, y to "file" at <default>:
        x -> 2 (point moves to 3), y -> 3                     =>  a b x y q
*/

namespace Ornel
{

static QString defaultPointName()
{
    return QStringLiteral("<default>");
}

LevelBuilder::LevelBuilder(MergeState &mergeState, ContainerEntry *entry)
    : customTags(mergeState.builderCustomTags)
    , containerTags(mergeState.builderContainerTags)
    , state(mergeState)
    , parentEntry(entry)
{
    // A container made by another builder, such as a client's own, also accepts the tags that
    // builder knows, even while a different client is being merged into it. The lists are copies,
    // so the additions last for this level only.
    if (parentEntry->builder != state.builder) {
        customTags += parentEntry->builderCustomTags;
        containerTags += parentEntry->builderContainerTags;
    }
    if (state.clientBuilder) {
        customTags = state.clientBuilderCustomTags + customTags;
        containerTags = state.clientBuilderContainerTags + containerTags;
    }
    // Both points live in the shared state, so merely constructing a LevelBuilder redirects them
    // to this container. The enclosing level must call restoreLevel() before it places anything
    // else.
    state.defaultPoint = parentEntry->findMergePoint(defaultPointName());
    parentEntry->calcPosition(QString(), state.clientPoint, false, state);
}

void LevelBuilder::build(const QDomElement &element)
{
    const QString nameAttr = QStringLiteral("name");
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = lowerTagName(e);
        // The literals are lower case and the tag has been lowered to match, so the builders' tag
        // lists must hold lower-case names too. A tag that fits no branch is skipped together with
        // its children.
        if (tag == u"action") {
            placeItem(e, true);
        } else if (customTags.contains(tag)) {
            placeItem(e, false);
        } else if (containerTags.contains(tag)) {
            handleContainer(e, tag, e.attribute(nameAttr));
        } else if (tag == u"definegroup" || tag == u"actionlist" || tag == u"merge") {
            declareMergePoint(e, tag, e.attribute(nameAttr));
        } else if (tag == u"state") {
            registerState(e, e.attribute(nameAttr));
        }
    }
}

// Returns the index for the next entry and hands back the point and group it belongs to, which the
// caller needs for the later shift. A group "edit" is looked up as "groupedit", the same prefix
// declareMergePoint() stores, so a group cannot be confused with a merge point plainly named
// "edit".
int LevelBuilder::elementPosition(const QDomElement &element, MergePoint *&point, QString &group) const
{
    group = element.attribute(QStringLiteral("group"));
    if (!group.isEmpty()) {
        group.prepend(QLatin1String("group"));
        return parentEntry->calcPosition(group, point, ignoreDefaultPoint, state);
    }
    point = state.clientPoint;
    return point ? point->position : parentEntry->endIndex;
}

void LevelBuilder::placeItem(const QDomElement &element, bool isAction)
{
    QWidget *container = parentEntry->container;
    if (!container) {
        return;
    }
    MergePoint *point = nullptr;
    QString group;
    const int position = elementPosition(element, point, group);
    currentShare = parentEntry->findShare(state.client, group, point);

    if (isAction) {
        QAction *action = state.client->action(element);
        if (!action) {
            qCDebug(ORNEL_LOG) << "Skipping the action" << element.attribute(QStringLiteral("name")) << "in"
                               << container->objectName() << ": the client has no action of that name";
            // Returning before the shift keeps the positions right: nothing was inserted, so the
            // next entry takes this same index.
            return;
        }
        const QList<QAction *> current = container->actions();
        // A null "before" makes insertAction() append. With four actions, position 2 inserts ahead
        // of the third one, while position 4 is past the last index and appends.
        QAction *before = position >= 0 && position < current.size() ? current.at(position) : nullptr;
        container->insertAction(before, action);

        if (auto *bar = qobject_cast<QToolBar *>(container)) {
            // Keyboard users must be able to reach toolbar buttons.
            if (QWidget *button = bar->widgetForAction(action)) {
                // Only policies without the Tab bit are changed: NoFocus becomes TabFocus, and
                // ClickFocus becomes StrongFocus so that clicking still gives focus.
                const Qt::FocusPolicy policy = button->focusPolicy();
                if (!(policy & Qt::TabFocus)) {
                    button->setFocusPolicy(policy == Qt::NoFocus ? Qt::TabFocus : Qt::StrongFocus);
                }
            }
        }
        currentShare->actions.append(action);
    } else {
        QAction *item = parentEntry->builder->createCustomElement(container, position, element);
        if (!item) {
            return;
        }
        currentShare->customItems.append(item);
    }
    parentEntry->shift(1, point, state.clientName);
}

// The client's builder is asked first, and the main builder only when that one returns null.
// creator tells the caller which of them made the widget; it is meaningful only when a widget is
// returned.
QWidget *LevelBuilder::createWidget(const QDomElement &element, int index, QAction *&containerAction, OrnelBuilder *&creator)
{
    QWidget *parentWidget = parentEntry->container;
    containerAction = nullptr;
    if (state.clientBuilder) {
        if (QWidget *widget = state.clientBuilder->createContainer(parentWidget, index, element, containerAction)) {
            creator = state.clientBuilder;
            return widget;
        }
    }
    if (!state.builder) {
        return nullptr;
    }
    // The builder's client is set just for this call and then put back, so a value set by an outer
    // caller survives.
    OrnelClient *previous = state.builder->builderClient();
    state.builder->setBuilderClient(state.client);
    QWidget *widget = state.builder->createContainer(parentWidget, index, element, containerAction);
    state.builder->setBuilderClient(previous);
    creator = state.builder;
    return widget;
}

// However the document came about, the walk below goes down the stack one
// level per container; beyond this, containers are not built.
static bool isNestedTooDeep(const ContainerEntry *entry)
{
    // The count includes the entry itself. If the limit were 3, a chain of three entries would
    // pass and a chain of four would be refused.
    int depth = 0;
    for (const ContainerEntry *e = entry; e; e = e->parent) {
        if (++depth > HalvoPrivate::maxDocumentDepth) {
            return true;
        }
    }
    return false;
}

void LevelBuilder::handleContainer(const QDomElement &element, const QString &tag, const QString &name)
{
    if (isNestedTooDeep(parentEntry)) {
        qCWarning(ORNEL_LOG) << "Container" << name << "is nested deeper than" << HalvoPrivate::maxDocumentDepth
                             << "levels; not building it";
        return;
    }
    ContainerEntry *entry = parentEntry->findChildContainer(name, tag, createdContainers);
    if (!entry) {
        MergePoint *point = nullptr;
        QString group;
        const int position = elementPosition(element, point, group);

        QAction *containerAction = nullptr;
        OrnelBuilder *creator = nullptr;
        QWidget *widget = createWidget(element, position, containerAction, creator);
        if (!widget) {
            return;
        }
        // Shifted only once the widget exists; a refused container leaves the indexes alone and
        // its whole subtree unbuilt.
        parentEntry->shift(1, point, state.clientName);
        createdContainers.insert(widget);

        entry = new ContainerEntry(parentEntry);
        entry->container = widget;
        entry->containerAction = containerAction;
        entry->tagName = tag;
        entry->name = name;
        entry->client = state.client;
        entry->builder = creator;
        entry->group = group;
        if (point) {
            entry->mergePointName = point->name;
        }
        // The entry keeps the tags of the builder that made it, because the constructor reads them
        // from here when a later level is opened on this container.
        if (creator == state.builder) {
            entry->builderCustomTags = state.builderCustomTags;
            entry->builderContainerTags = state.builderContainerTags;
        } else {
            entry->builderCustomTags = state.clientBuilderCustomTags;
            entry->builderContainerTags = state.clientBuilderContainerTags;
        }
    } else if (tag == u"toolbar") {
        // Only a client with a document of its own can have its toolbar edited.
        OrnelClient *editable = state.client->xmlFile().isEmpty() ? nullptr : state.client;
        if (!HalvoPrivate::registerToolBarClient(entry->container.data(), editable)) {
            qCWarning(ORNEL_LOG) << "toolbar container is not a VelToolBar";
        }
    }

    // The nested level leaves the shared points aimed at the child container. Without the restore,
    // the next sibling here would be placed by the child's positions.
    LevelBuilder(state, entry).build(element);
    restoreLevel();
}

void LevelBuilder::declareMergePoint(const QDomElement &element, const QString &tag, const QString &name)
{
    // A group "edit" is stored as "groupedit", an action list "recent" as "actionlistrecent". A
    // merge element keeps its name as it is, so that it can equal a client name, and becomes
    // "<default>" when it has none.
    QString pointName = name;
    if (pointName.isEmpty()) {
        if (tag == u"definegroup") {
            qCCritical(ORNEL_LOG) << "cannot define group without name!";
            return;
        }
        if (tag == u"actionlist") {
            qCCritical(ORNEL_LOG) << "cannot define actionlist without name!";
            return;
        }
        pointName = defaultPointName();
    }
    if (tag == u"definegroup") {
        pointName.prepend(QLatin1String("group"));
    } else if (tag == u"actionlist") {
        pointName.prepend(QLatin1String("actionlist"));
    }

    // A point is never redefined, not even by another client.
    if (parentEntry->findMergePoint(pointName)) {
        return;
    }

    QString group = element.attribute(QStringLiteral("group"));
    if (!group.isEmpty()) {
        group.prepend(QLatin1String("group"));
    }
    MergePoint *containing = nullptr;
    const int position = parentEntry->calcPosition(group, containing, ignoreDefaultPoint, state);

    parentEntry->insertMergePoint(MergePoint{position, pointName, state.clientName}, containing);

    // This document's later entries at this level go after whatever other
    // clients will put at the default point.
    if (pointName == defaultPointName()) {
        // Set before restoreLevel(), which passes the flag on when it recomputes the client point.
        // A document whose unnamed merge finds the default point already declared has returned
        // above and leaves the flag false.
        ignoreDefaultPoint = true;
    }
    restoreLevel();
}

// Only records action names with the client, under the state's name; no widget is touched and no
// position moves.
void LevelBuilder::registerState(const QDomElement &element, const QString &name)
{
    if (name.isEmpty()) {
        return;
    }
    const QString nameAttr = QStringLiteral("name");
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = lowerTagName(e);
        const bool enable = tag == u"enable";
        if (!enable && tag != u"disable") {
            continue;
        }
        for (QDomElement a = e.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
            if (a.tagName().compare(u"action", Qt::CaseInsensitive) != 0) {
                continue;
            }
            const QString actionName = a.attribute(nameAttr);
            if (actionName.isEmpty()) {
                return;
            }
            if (enable) {
                state.client->addStateActionEnabled(name, actionName);
            } else {
                state.client->addStateActionDisabled(name, actionName);
            }
        }
    }
}

void LevelBuilder::restoreLevel()
{
    // The default point is looked up afresh because a declaration may just have added it. The
    // index returned by calcPosition() is dropped, as only the client point it fills in is wanted.
    state.defaultPoint = parentEntry->findMergePoint(defaultPointName());
    parentEntry->calcPosition(QString(), state.clientPoint, ignoreDefaultPoint, state);
}

} // namespace Ornel
