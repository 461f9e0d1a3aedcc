// This file is not part of the Ornel API. It may change without notice.
#ifndef FACTORYCOLLECTIONS_P_H
#define FACTORYCOLLECTIONS_P_H

#include <QList>

class OrnelFactory;
class VelActionCollection;

namespace HalvoPrivate
{
// The action collections of every client plugged into the factory, each
// once, in the factory's order; none for a null factory.
QList<VelActionCollection *> collectionsOf(const OrnelFactory *factory);
}

#endif
