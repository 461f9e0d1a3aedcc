// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELACTIONPROPERTIES_P_H
#define ORNELACTIONPROPERTIES_P_H

#include "ornel_export_p.h"

#include <QList>
#include <QString>

class QAction;
class QDomDocument;
class QDomElement;
class OrnelClient;

// Shortcuts and other action properties applied from documents and scheme
// files while a client is plugged.
namespace HalvoPrivate
{
enum class ShortcutOption {
    ActiveOnly, // documents: the user's shortcuts replace the active ones
    SetDefault, // scheme files: they become the defaults as well
};

// Whether the client's collection stores its user's shortcuts in the
// client's local document rather than in a configuration group.
bool keepsShortcutsInDocument(const OrnelClient *client);
// Shortcuts a save stored in the collection's configuration group because
// the client's document could not be read; only entries present apply.
void applyFallbackShortcuts(OrnelClient *client, const QList<QAction *> &actions);

void saveDefaultProperties(const QList<QAction *> &actions);
void refreshActionProperties(OrnelClient *client, const QList<QAction *> &actions, const QDomDocument &document);
void applyShortcutScheme(const QString &scheme, OrnelClient *client, const QList<QAction *> &actions);
void applyActionProperties(const QDomElement &properties, OrnelClient *client, ShortcutOption option);
}

#endif
