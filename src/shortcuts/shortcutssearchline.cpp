/*
 * Narrows the shortcuts editor's search to a given set of actions and builds the texts that
 * explain shortcut clashes. describeClashes() returns a hash keyed by action, the same type that
 * setOnly() takes, so its result can serve as the filter; itemMatches() looks only at the keys,
 * not at the texts.
 */
#include "shortcutssearchline_p.h"

#include "vellocalizedstring.h"
#include "velshortcutconflicts.h"
#include "velshortcutseditoritem_p.h"

#include <QAction>

namespace HalvoPrivate
{
void ShortcutsSearchLine::setOnly(const QHash<const QAction *, QString> *actions)
{
    // Only the pointer is kept, so the hash must outlive its use here or be replaced by another
    // call. An empty hash differs from null: it lets no row match.
    m_only = actions;
    // rows hidden before may match now, and rows shown may not
    refilter();
}

bool ShortcutsSearchLine::itemMatches(const QTreeWidgetItem *item, const QString &pattern) const
{
    // The type is tested before the cast, which is meant only for action rows.
    if (m_only) {
        // a component or category row stays only for the rows under it
        if (item->type() != ActionItem
            || !m_only->contains(static_cast<const VelShortcutsEditorItem *>(item)->action())) {
            return false;
        }
    }
    return VelTreeWidgetSearchLine::itemMatches(item, pattern);
}

VelTreeWidgetSearchLine *ShortcutsSearchLineWidget::createSearchLine(QTreeWidget *treeWidget) const
{
    return new ShortcutsSearchLine(nullptr, treeWidget);
}

QHash<const QAction *, QString> describeClashes(const QList<VelActionCollection *> &collections)
{
    QHash<const QAction *, QStringList> lines;
    const QList<VelShortcutConflict> conflicts = VelShortcutConflicts::find(collections);
    for (const VelShortcutConflict &conflict : conflicts) {
        if (!conflict.canBeActiveTogether()) {
            continue;
        }
        const QList<QAction *> actions = conflict.actions();
        for (const QAction *action : actions) {
            QStringList others;
            for (const QAction *other : actions) {
                if (VelShortcutConflicts::canBeActiveTogether(action, other)) {
                    others << VelLocalizedString::removeAcceleratorMarker(other->text());
                }
            }
            // Actions can share a key without all being active together. If only the first two of
            // three can be, each of them names the other and the third gets no line for this key.
            if (others.isEmpty()) {
                continue;
            }
            // An action that clashes on two keys collects two lines here, joined by a newline
            // below.
            lines[action] << veli18ndc("ornel6", "@info:tooltip %1 is a shortcut, %2 the actions that want it too",
                                       "%1 clashes with: %2")
                                 .subs(conflict.keySequence().toString(QKeySequence::NativeText))
                                 .subs(others.join(QStringLiteral(", ")))
                                 .toString();
        }
    }
    QHash<const QAction *, QString> result;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        result.insert(it.key(), it.value().join(u'\n'));
    }
    return result;
}
}
