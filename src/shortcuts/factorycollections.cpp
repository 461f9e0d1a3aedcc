/*
 * Gathers the action collections of a factory's clients into one list, for callers that work on
 * collections.
 */
#include "factorycollections_p.h"

#include "ornelclient.h"
#include "ornelfactory.h"

namespace HalvoPrivate
{
QList<VelActionCollection *> collectionsOf(const OrnelFactory *factory)
{
    QList<VelActionCollection *> collections;
    if (!factory) {
        return collections;
    }
    const QList<OrnelClient *> clients = factory->clients();
    for (OrnelClient *client : clients) {
        // Clients without a collection are skipped; two clients that share one yield it once, at
        // the first client's place.
        if (client && client->actionCollection() && !collections.contains(client->actionCollection())) {
            collections.append(client->actionCollection());
        }
    }
    return collections;
}
}
