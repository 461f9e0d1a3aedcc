/*
 * Finds the trail of menu titles above an action by climbing from the action to a menu holding it,
 * then to that menu's own action, until no unvisited menu is left.
 */
#include "menupath_p.h"

#include "vellocalizedstring.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace HalvoPrivate
{
const QString &menuPathSeparator()
{
    static const QString separator = QStringLiteral(" > ");
    return separator;
}

QString menuPath(const QAction *action)
{
    QStringList titles;
    QSet<const QMenu *> seen; // a menu may, by mistake, hold itself
    const QAction *current = action;
    while (current) {
        const QMenu *holder = nullptr;
        const QObjectList holders = current->associatedObjects();
        for (const QObject *object : holders) {
            // An action can sit in several menus; the first unvisited one decides the path.
            if (auto *menu = qobject_cast<const QMenu *>(object); menu && !seen.contains(menu)) {
                holder = menu;
                break;
            }
        }
        if (!holder) {
            break;
        }
        seen.insert(holder);
        titles.prepend(VelLocalizedString::removeAcceleratorMarker(holder->title()));
        current = holder->menuAction();
    }
    // Untitled menus would otherwise leave two separators in a row.
    titles.removeAll(QString());
    return titles.join(menuPathSeparator());
}
}
