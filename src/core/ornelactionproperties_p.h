// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELACTIONPROPERTIES_P_H
#define ORNELACTIONPROPERTIES_P_H

#include "ornel_export_p.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QSet>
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

// Records each action's shortcuts the first time its client is plugged, and
// returns the actions whose shortcuts may now differ from their defaults: all
// recorded before, and those of the new ones whose active shortcuts are not
// their defaults.
QList<QAction *> saveDefaultProperties(const QList<QAction *> &actions);
// Applies the current scheme and the document's ActionProperties. Under the
// default scheme only the actions in mayDiffer are given their defaults back;
// the others have them already. A property other than the shortcuts that an
// earlier refresh set and this one no longer sets goes back to the value the
// action had before any document touched it.
void refreshActionProperties(OrnelClient *client, const QList<QAction *> &actions, const QList<QAction *> &mayDiffer,
                             const QDomDocument &document);

// The names of the properties other than shortcuts that one refresh set, per
// action.
using AppliedProperties = QHash<QAction *, QSet<QString>>;
void applyShortcutScheme(const QString &scheme, OrnelClient *client, const QList<QAction *> &actions,
                         AppliedProperties &applied);
void applyActionProperties(const QDomElement &properties, OrnelClient *client, ShortcutOption option,
                           AppliedProperties &applied);
}

#endif
