#include "ornelcontainer_p.h"

#include "ornel_debug_p.h"
#include "ornelbuilder.h"
#include "ornelclient.h"
#include "ornelupcalls_p.h"

#include <QDomElement>
#include <QHash>
#include <QSet>

#include <algorithm>

/*
    The container tree mirrors the widgets built from the clients' documents:
    one ContainerEntry per container, the root without a widget. Each entry
    records per client what it put there (ClientShare) and the named
    positions declared inside it (MergePoint), so that one client can leave
    again without disturbing what others placed.

        root
         +- menubar            points: <default>@5 (app)
         |   +- menu "file"    shares: app [a b q], part [x y]
         |   +- menu "edit"
         +- toolbar "mainToolBar"
*/

namespace Ornel
{

static bool equalsInAsciiLowerCase(QStringView tag, QStringView lower)
{
    if (tag.size() != lower.size()) {
        return false;
    }
    for (qsizetype i = 0; i < tag.size(); ++i) {
        const char16_t c = tag[i].unicode();
        if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != lower[i].unicode()) {
            return false;
        }
    }
    return true;
}

QString lowerTagName(const QDomElement &element)
{
    static const QString known[] = {
        QStringLiteral("action"),  QStringLiteral("separator"),  QStringLiteral("menu"),
        QStringLiteral("text"),    QStringLiteral("merge"),      QStringLiteral("definegroup"),
        QStringLiteral("toolbar"), QStringLiteral("actionlist"), QStringLiteral("menubar"),
    };
    const QString tag = element.tagName();
    for (const QString &lower : known) {
        if (equalsInAsciiLowerCase(tag, lower)) {
            return lower;
        }
    }
    return tag.toLower();
}

void ActionRun::plug(QWidget *container, int index) const
{
    const QList<QAction *> current = container->actions();
    const int count = current.size();
    if (index < 0 || index > count) {
        qCWarning(ORNEL_LOG).noquote() << QStringLiteral("Index %1 is not within range (0 - %2)").arg(index).arg(count);
        container->addActions(*this);
    } else if (index == count) {
        container->addActions(*this);
    } else {
        container->insertActions(current.at(index), *this);
    }
}

void MergeState::reset()
{
    clientName.clear();
    actionListName.clear();
    actionList.clear();
    client = nullptr;
    clientBuilder = nullptr;
    defaultPoint = nullptr;
    clientPoint = nullptr;
}

ContainerEntry::ContainerEntry(ContainerEntry *parentEntry)
    : parent(parentEntry)
{
    if (parent) {
        parent->children.append(this);
    }
}

ContainerEntry::~ContainerEntry()
{
    qDeleteAll(children);
    qDeleteAll(shares);
}

MergePoint *ContainerEntry::findMergePoint(const QString &pointName) const
{
    for (const auto &point : mergePoints) {
        if (point->name == pointName) {
            return point.get();
        }
    }
    return nullptr;
}

MergePoint *ContainerEntry::insertMergePoint(const MergePoint &point, const MergePoint *after)
{
    auto it = mergePoints.end();
    if (after) {
        it = std::find_if(mergePoints.begin(), mergePoints.end(), [after](const auto &p) {
            return p.get() == after;
        });
        if (it != mergePoints.end()) {
            ++it;
        }
    }
    return mergePoints.insert(it, std::make_unique<MergePoint>(point))->get();
}

ClientShare *ContainerEntry::findShare(OrnelClient *shareClient, const QString &shareGroup, const MergePoint *point)
{
    for (ClientShare *share : std::as_const(shares)) {
        if (share->client == shareClient && (shareGroup.isEmpty() || share->group == shareGroup)) {
            return share;
        }
    }
    auto *share = new ClientShare;
    share->client = shareClient;
    share->group = shareGroup;
    if (point) {
        share->mergePointName = point->name;
    }
    shares.append(share);
    return share;
}

ContainerEntry *ContainerEntry::findChildContainer(const QString &childName, const QString &tag, const QSet<QWidget *> &exclude) const
{
    if (!childName.isEmpty()) {
        for (ContainerEntry *child : children) {
            if (child->name == childName && !exclude.contains(child->container)) {
                return child;
            }
        }
    } else if (!tag.isEmpty()) {
        for (ContainerEntry *child : children) {
            if (child->tagName == tag && !exclude.contains(child->container)) {
                return child;
            }
        }
    }
    return nullptr;
}

int ContainerEntry::calcPosition(const QString &pointName, MergePoint *&point, bool ignoreDefault, const MergeState &state) const
{
    MergePoint *found = findMergePoint(pointName.isEmpty() ? state.clientName : pointName);
    if (ignoreDefault || (!found && !state.defaultPoint)) {
        point = nullptr;
        return endIndex;
    }
    point = found ? found : state.defaultPoint;
    return point->position;
}

// A client's insertions never move its own points: its later entries stay
// behind whatever other clients put at those points.
void ContainerEntry::shift(int offset, const MergePoint *point, const QString &clientName)
{
    if (point) {
        auto it = std::find_if(mergePoints.begin(), mergePoints.end(), [point](const auto &p) {
            return p.get() == point;
        });
        for (; it != mergePoints.end(); ++it) {
            if ((*it)->clientName != clientName) {
                (*it)->position += offset;
            }
        }
    }
    endIndex += offset;
}

// Removing the action at index p moves back every point after p. Done one by
// one that is quadratic in the container's size; the net effect is that each
// point moves back by the number of removed actions that stood before it.
void ContainerEntry::removeActions(const QList<QAction *> &actions)
{
    if (!container || actions.isEmpty()) {
        return;
    }
    const QList<QAction *> current = container->actions();
    std::vector<int> removed;
    // A few actions are found faster by looking than by indexing the container.
    if (actions.size() <= 8) {
        for (QAction *action : actions) {
            const int index = int(current.indexOf(action));
            if (index < 0 || std::find(removed.cbegin(), removed.cend(), index) != removed.cend()) {
                continue;
            }
            removed.push_back(index);
            container->removeAction(action);
        }
    } else {
        QHash<QAction *, int> indexOf;
        indexOf.reserve(current.size());
        for (int i = 0; i < current.size(); ++i) {
            indexOf.insert(current.at(i), i);
        }
        for (QAction *action : actions) {
            const auto it = indexOf.constFind(action);
            if (it == indexOf.constEnd()) {
                continue;
            }
            removed.push_back(it.value());
            indexOf.erase(it);
            container->removeAction(action);
        }
    }
    if (removed.empty()) {
        return;
    }

    std::sort(removed.begin(), removed.end());
    for (const auto &point : mergePoints) {
        point->position -= int(std::lower_bound(removed.begin(), removed.end(), point->position) - removed.begin());
    }
    endIndex -= int(removed.size());
}

static bool isListPoint(const MergePoint &point, const QString &listName, const QString &clientName)
{
    return point.clientName == clientName && point.name.size() == 10 + listName.size()
        && QStringView(point.name).mid(10) == listName;
}

void ContainerEntry::plugActionList(const MergeState &state)
{
    if (container) {
        const QString prefix = QStringLiteral("actionlist");
        for (const auto &point : mergePoints) {
            if (!point->name.startsWith(prefix) || !isListPoint(*point, state.actionListName, state.clientName)) {
                continue;
            }
            ClientShare *share = findShare(state.client, QString(), nullptr);
            share->actionLists.insert(state.actionListName, state.actionList);
            state.actionList.plug(container, point->position);
            shift(state.actionList.size(), point.get(), QString());
        }
    }
    for (ContainerEntry *child : std::as_const(children)) {
        child->plugActionList(state);
    }
}

void ContainerEntry::unplugActionList(const MergeState &state)
{
    if (container) {
        const QString marker = QStringLiteral("actionlist");
        for (const auto &point : mergePoints) {
            if (!point->name.contains(marker) || !isListPoint(*point, state.actionListName, state.clientName)) {
                continue;
            }
            // Looking up only: a list that was never plugged here changes nothing.
            for (ClientShare *share : std::as_const(shares)) {
                if (share->client != state.client) {
                    continue;
                }
                const auto it = share->actionLists.find(state.actionListName);
                if (it != share->actionLists.end()) {
                    removeActions(*it);
                    share->actionLists.erase(it);
                }
                break;
            }
        }
    }
    for (ContainerEntry *child : std::as_const(children)) {
        child->unplugActionList(state);
    }
}

bool ContainerEntry::destroy(const QDomElement &element, const MergeState &state)
{
    if (!children.isEmpty()) {
        // First element per tag and name, so that matching every child does not
        // rescan the element's children. Only elements named like one of the
        // children can match; the many actions among them are skipped early.
        QHash<QString, QDomElement> elementFor;
        if (!element.isNull()) {
            QSet<QString> childNames;
            childNames.reserve(children.size());
            for (const ContainerEntry *child : std::as_const(children)) {
                childNames.insert(child->name);
            }
            const QString nameAttr = QStringLiteral("name");
            for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const QString childName = e.attribute(nameAttr);
                if (!childNames.contains(childName)) {
                    continue;
                }
                const QString key = lowerTagName(e) + QChar(u'\n') + childName;
                if (!elementFor.contains(key)) {
                    elementFor.insert(key, e);
                }
            }
        }
        const QList<ContainerEntry *> current = children;
        for (ContainerEntry *child : current) {
            const QDomElement childElement =
                elementFor.isEmpty() ? QDomElement() : elementFor.value(child->tagName + QChar(u'\n') + child->name);
            if (child->destroy(childElement, state)) {
                removeChild(child);
            }
        }
    }

    // A toolbar records every client naming it, also one that put nothing in
    // and so has no share here.
    HalvoPrivate::unregisterToolBarClient(container.data(), state.client);
    // Also when the widget was deleted under us: its actions left with it, and
    // the shares must go for the entry to go.
    for (auto it = shares.begin(); it != shares.end();) {
        ClientShare *share = *it;
        if (share->client != state.client) {
            ++it;
            continue;
        }
        removeActions(share->customItems);
        removeActions(share->actions);
        for (const ActionRun &run : std::as_const(share->actionLists)) {
            removeActions(run);
        }
        delete share;
        it = shares.erase(it);
    }

    mergePoints.erase(std::remove_if(mergePoints.begin(), mergePoints.end(),
                                     [&state](const auto &p) {
                                         return p->clientName == state.clientName;
                                     }),
                      mergePoints.end());

    // A container whose creator left earlier goes with the last client that
    // used it; otherwise it would stay behind empty for good. An entry whose
    // widget was deleted by someone else goes the same way, so that the next
    // client naming it builds it afresh.
    if (parent && shares.isEmpty() && children.isEmpty() && (client == state.client || !client)) {
        if (container) {
            QDomElement stateElement = element;
            builder->removeContainer(container, parent->container, stateElement, containerAction);
        }
        client = nullptr;
        return true;
    }
    if (client == state.client) {
        client = nullptr;
    }
    return false;
}

void ContainerEntry::removeChild(ContainerEntry *child)
{
    children.removeOne(child);
    shift(-1, findMergePoint(child->mergePointName), QString());
    delete child;
}

void ContainerEntry::collectClients(QList<OrnelClient *> &result) const
{
    if (client) {
        result.append(client);
    }
    for (const ContainerEntry *child : children) {
        child->collectClients(result);
    }
}

ContainerEntry *ContainerEntry::findEntry(const QString &wanted, bool byTag, OrnelClient *creator, bool includeSelf)
{
    if (includeSelf && (byTag ? tagName : name) == wanted && (!creator || client == creator)) {
        return this;
    }
    for (ContainerEntry *child : std::as_const(children)) {
        if (ContainerEntry *found = child->findEntry(wanted, byTag, creator, true)) {
            return found;
        }
    }
    return nullptr;
}

void ContainerEntry::collectContainers(const QString &wantedTag, QList<QWidget *> &result) const
{
    if (tagName.compare(wantedTag, Qt::CaseInsensitive) == 0) {
        result.append(container);
    }
    for (const ContainerEntry *child : children) {
        child->collectContainers(wantedTag, result);
    }
}

} // namespace Ornel
