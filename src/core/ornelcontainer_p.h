// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELCONTAINER_P_H
#define ORNELCONTAINER_P_H

#include "ornel_export_p.h"

#include <QAction>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QDomElement;
class OrnelBuilder;
class OrnelClient;

namespace Ornel
{

// The element's tag name in lower case, as tags are matched. The usual tags
// come without converting, and allocating, for every element of a document.
QString lowerTagName(const QDomElement &element);

// A named insertion position inside one container.
struct MergePoint {
    int position = 0;
    QString name;
    QString clientName;
};

class ORNEL_TESTS_EXPORT ActionRun : public QList<QAction *>
{
public:
    using QList<QAction *>::QList;

    void plug(QWidget *container, int index) const;
};

// What one client has put into one container.
struct ClientShare {
    OrnelClient *client = nullptr;
    QList<QAction *> actions;
    QList<QAction *> customItems;
    QString group;
    QMap<QString, ActionRun> actionLists;
    QString mergePointName;
};

struct ORNEL_TESTS_EXPORT MergeState {
    QString clientName;
    QString actionListName;
    ActionRun actionList;
    OrnelClient *client = nullptr;

    // Point into the current parent entry's merge points; entries keep their
    // points at stable addresses, so inserting further points keeps these valid.
    MergePoint *defaultPoint = nullptr;
    MergePoint *clientPoint = nullptr;

    OrnelBuilder *builder = nullptr;
    QStringList builderCustomTags;
    QStringList builderContainerTags;

    OrnelBuilder *clientBuilder = nullptr;
    QStringList clientBuilderCustomTags;
    QStringList clientBuilderContainerTags;

    void reset();
};

// One node of the container tree. Owns its children, shares and merge points,
// never its widgets.
class ORNEL_TESTS_EXPORT ContainerEntry
{
public:
    explicit ContainerEntry(ContainerEntry *parent = nullptr);
    ~ContainerEntry();
    Q_DISABLE_COPY(ContainerEntry)

    ContainerEntry *parent = nullptr;
    OrnelClient *client = nullptr;
    OrnelBuilder *builder = nullptr;
    QStringList builderCustomTags;
    QStringList builderContainerTags;
    QPointer<QWidget> container;
    QPointer<QAction> containerAction;
    QString tagName;
    QString name;
    QString group;
    QList<ClientShare *> shares;
    QList<ContainerEntry *> children;
    int endIndex = 0;
    std::vector<std::unique_ptr<MergePoint>> mergePoints;
    QString mergePointName;

    MergePoint *findMergePoint(const QString &pointName) const;
    MergePoint *insertMergePoint(const MergePoint &point, const MergePoint *after);
    ClientShare *findShare(OrnelClient *client, const QString &group, const MergePoint *point);
    ContainerEntry *findChildContainer(const QString &name, const QString &tag, const QSet<QWidget *> &exclude) const;

    int calcPosition(const QString &pointName, MergePoint *&point, bool ignoreDefault, const MergeState &state) const;
    void shift(int offset, const MergePoint *point, const QString &clientName);
    void removeActions(const QList<QAction *> &actions);

    void plugActionList(const MergeState &state);
    void unplugActionList(const MergeState &state);
    bool destroy(const QDomElement &element, const MergeState &state);

    // Takes the child out of the tree, closing the gap it leaves; widgets stay.
    void removeChild(ContainerEntry *child);

    // The creating clients of this entry and all below it, depth first.
    void collectClients(QList<OrnelClient *> &result) const;
    ContainerEntry *findEntry(const QString &name, bool byTag, OrnelClient *client, bool includeSelf);
    void collectContainers(const QString &tagName, QList<QWidget *> &result) const;
};

} // namespace Ornel

#endif
