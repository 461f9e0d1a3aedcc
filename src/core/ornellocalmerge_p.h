// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELLOCALMERGE_P_H
#define ORNELLOCALMERGE_P_H

#include "ornel_export_p.h"

#include <QDomElement>

class VelActionCollection;

namespace HalvoPrivate
{
// Merges additive (from a client's new document) into base (from its
// current one) at the MergeLocal points, pruning what the collection cannot
// fill. Returns true when base ended up empty and may be removed.
ORNEL_TESTS_EXPORT bool mergeLocalXML(QDomElement &base, QDomElement &additive, const VelActionCollection *actions);
}

#endif
