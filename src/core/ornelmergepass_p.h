// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELMERGEPASS_P_H
#define ORNELMERGEPASS_P_H

#include "ornelcontainer_p.h"

class QDomElement;

namespace Ornel
{

// Walks the children of one document element into one container entry.
class ORNEL_TESTS_EXPORT LevelBuilder
{
public:
    LevelBuilder(MergeState &state, ContainerEntry *parentEntry);

    void build(const QDomElement &element);

private:
    int elementPosition(const QDomElement &element, MergePoint *&point, QString &group) const;
    void placeItem(const QDomElement &element, bool isAction);
    void handleContainer(const QDomElement &element, const QString &tag, const QString &name);
    void declareMergePoint(const QDomElement &element, const QString &tag, const QString &name);
    void registerState(const QDomElement &element, const QString &name);
    QWidget *createWidget(const QDomElement &element, int index, QAction *&containerAction, OrnelBuilder *&creator);
    void restoreLevel();

    QStringList customTags;
    QStringList containerTags;
    QSet<QWidget *> createdContainers;
    ClientShare *currentShare = nullptr;
    bool ignoreDefaultPoint = false;
    MergeState &state;
    ContainerEntry *const parentEntry;
};

} // namespace Ornel

#endif
