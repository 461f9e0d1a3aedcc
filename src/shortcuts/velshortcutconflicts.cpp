#include "velshortcutconflicts.h"

#include "factorycollections_p.h"
#include "velactioncollection.h"
#include "velstandardaction.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

#include <algorithm>

/*!
    \class VelShortcutConflict
    \inmodule Ornel
    \brief One key sequence that several actions of a window want.

    A conflict names a key sequence and the actions that hold it or a
    longer sequence it begins ("Ctrl+K" begins "Ctrl+K, Ctrl+C": once Ctrl+K
    is typed, the longer one can never be completed). It tells whether two
    of those actions can be active at the same time, that is whether a key
    press can find both: in the same window, with shortcut contexts that
    allow both at once. Whether they are enabled does not count, since that
    changes as the user works.

    VelShortcutConflicts::find() lists the conflicts of a window's clients;
    an application's test can assert that there are none:

    \code
    const QList<VelShortcutConflict> conflicts = VelShortcutConflicts::find(window.guiFactory());
    QVERIFY(std::none_of(conflicts.cbegin(), conflicts.cend(), [](const VelShortcutConflict &conflict) {
        return conflict.canBeActiveTogether();
    }));
    \endcode

    \sa VelShortcutConflicts
*/

/*!
    \namespace VelShortcutConflicts
    \inmodule Ornel
    \brief Finds the key sequences that actions of a window share.

    \sa VelShortcutConflict
*/

/*!
    \enum VelShortcutConflicts::Option

    \value NoOption Only the actions' own shortcuts are compared.
    \value IncludeStandardShortcuts The standard shortcuts
           (VelStandardShortcut) count as well: an action that takes, say,
           Ctrl+S for something other than saving conflicts with the
           standard Save. A standard action that holds its own standard
           shortcut does not.
*/

/*!
    \typedef VelShortcutConflicts::Options

    The Option values combined.
*/

class VelShortcutConflictPrivate : public QSharedData
{
public:
    QKeySequence keySequence;
    QList<QAction *> actions;
    bool prefix = false;
    bool together = false;
    VelStandardShortcut::StandardShortcut standard = VelStandardShortcut::AccelNone;

    static VelShortcutConflict make(VelShortcutConflictPrivate *data)
    {
        VelShortcutConflict conflict;
        conflict.d = data;
        return conflict;
    }
};

/*!
    Creates an empty conflict: no key sequence, no actions.
*/
VelShortcutConflict::VelShortcutConflict()
    : d(new VelShortcutConflictPrivate)
{
}

/*!
    Copies \a other.
*/
VelShortcutConflict::VelShortcutConflict(const VelShortcutConflict &other) = default;

/*!
    Moves \a other into this conflict.
*/
VelShortcutConflict::VelShortcutConflict(VelShortcutConflict &&other) noexcept = default;

/*!
    Assigns \a other to this conflict.
*/
VelShortcutConflict &VelShortcutConflict::operator=(const VelShortcutConflict &other) = default;

/*!
    Moves \a other into this conflict.
*/
VelShortcutConflict &VelShortcutConflict::operator=(VelShortcutConflict &&other) noexcept = default;

/*!
    Destroys the conflict.
*/
VelShortcutConflict::~VelShortcutConflict() = default;

/*!
    \fn void VelShortcutConflict::swap(VelShortcutConflict &other)

    Swaps this conflict with \a other.
*/

/*!
    Returns the key sequence the actions share, or the shorter one that
    begins theirs.
*/
QKeySequence VelShortcutConflict::keySequence() const
{
    return d->keySequence;
}

/*!
    Returns the actions that hold keySequence() or a longer sequence it
    begins, in the order of their collections.
*/
QList<QAction *> VelShortcutConflict::actions() const
{
    return d->actions;
}

/*!
    Returns true when some of the actions hold a longer sequence that
    keySequence() begins, rather than keySequence() itself.
*/
bool VelShortcutConflict::isPrefix() const
{
    return d->prefix;
}

/*!
    Returns true when at least two of the actions can be active at the same
    time, so that a key press would be ambiguous or one of them unreachable;
    false when they live apart, in different windows or on widgets that never
    have the focus together.

    \sa VelShortcutConflicts::canBeActiveTogether()
*/
bool VelShortcutConflict::canBeActiveTogether() const
{
    return d->together;
}

/*!
    Returns the standard shortcut the sequence belongs to, when standard
    shortcuts were asked for and one of them takes part in the conflict;
    VelStandardShortcut::AccelNone otherwise.
*/
VelStandardShortcut::StandardShortcut VelShortcutConflict::standardShortcut() const
{
    return d->standard;
}

namespace
{
// Where a shortcut can fire: in one window (any window for an
// application-wide one), with the focus anywhere, on one widget, or inside
// one widget.
struct Scope {
    enum Focus { Anywhere, OnWidget, InWidget };
    const QWidget *window = nullptr; // null: every window
    const QWidget *widget = nullptr;
    Focus focus = Anywhere;
};

// The widgets that show an action; a menu stands for the widgets that show
// the menu, as Qt looks for them when it matches a shortcut.
void showingWidgets(const QAction *action, QList<const QWidget *> &out, QSet<const QAction *> &seen)
{
    if (seen.contains(action)) {
        return;
    }
    seen.insert(action);
    const QObjectList objects = action->associatedObjects();
    for (const QObject *object : objects) {
        if (const auto *menu = qobject_cast<const QMenu *>(object)) {
            showingWidgets(menu->menuAction(), out, seen);
        } else if (const auto *widget = qobject_cast<const QWidget *>(object)) {
            out.append(widget);
        }
    }
}

QList<Scope> scopesOf(const QAction *action)
{
    QList<const QWidget *> widgets;
    QSet<const QAction *> seen;
    showingWidgets(action, widgets, seen);
    QList<Scope> scopes;
    for (const QWidget *widget : std::as_const(widgets)) {
        switch (action->shortcutContext()) {
        case Qt::ApplicationShortcut:
            return {Scope{}};
        case Qt::WindowShortcut:
            scopes.append({widget->window(), nullptr, Scope::Anywhere});
            break;
        case Qt::WidgetShortcut:
            scopes.append({widget->window(), widget, Scope::OnWidget});
            break;
        case Qt::WidgetWithChildrenShortcut:
            scopes.append({widget->window(), widget, Scope::InWidget});
            break;
        }
    }
    return scopes;
}

bool within(const QWidget *inner, const QWidget *outer)
{
    return inner == outer || outer->isAncestorOf(inner);
}

bool meet(const Scope &a, const Scope &b)
{
    if (a.window && b.window && a.window != b.window) {
        return false;
    }
    if (a.focus == Scope::Anywhere || b.focus == Scope::Anywhere) {
        return true;
    }
    if (a.focus == Scope::OnWidget && b.focus == Scope::OnWidget) {
        return a.widget == b.widget;
    }
    if (a.focus == Scope::OnWidget) {
        return within(a.widget, b.widget);
    }
    if (b.focus == Scope::OnWidget) {
        return within(b.widget, a.widget);
    }
    return within(a.widget, b.widget) || within(b.widget, a.widget);
}

bool meet(const QList<Scope> &first, const QList<Scope> &second)
{
    return std::any_of(first.cbegin(), first.cend(), [&second](const Scope &a) {
        return std::any_of(second.cbegin(), second.cend(), [&a](const Scope &b) {
            return meet(a, b);
        });
    });
}

// An action or a standard shortcut, with the sequences it holds.
struct Holder {
    QAction *action = nullptr;
    VelStandardShortcut::StandardShortcut standard = VelStandardShortcut::AccelNone;
    QList<QKeySequence> sequences;
    QList<Scope> scopes;
};

// A standard action holding its own standard shortcut is what the standard
// means, not a conflict with it.
bool isStandardActionOf(const QAction *action, VelStandardShortcut::StandardShortcut standard)
{
    const VelStandardAction::StandardAction kind = VelStandardAction::fromName(action->objectName());
    return kind != VelStandardAction::ActionNone && VelStandardAction::shortcutForActionId(kind) == standard;
}
}

/*!
    Returns true when \a first and \a second can be active at the same time:
    both are shown (in a menu, a toolbar or any widget they were added to) in
    one window, and their shortcut contexts allow one focus for both. An
    application-wide shortcut meets every action that is shown anywhere; an
    action shown nowhere has no active shortcut and meets none.
*/
bool VelShortcutConflicts::canBeActiveTogether(const QAction *first, const QAction *second)
{
    if (!first || !second || first == second) {
        return false;
    }
    return meet(scopesOf(first), scopesOf(second));
}

/*!
    Returns every conflict among the actions of the \a collections: for each
    key sequence that two of their actions share or that begins another's,
    one VelShortcutConflict. With VelShortcutConflicts::IncludeStandardShortcuts
    in \a options, the standard shortcuts take part as well. The conflicts
    come ordered by key sequence; the actions' current shortcuts count, the
    user's choices included.
*/
QList<VelShortcutConflict> VelShortcutConflicts::find(const QList<VelActionCollection *> &collections, Options options)
{
    QList<Holder> holders;
    QSet<const QAction *> listed;
    for (const VelActionCollection *collection : collections) {
        if (!collection) {
            continue;
        }
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            if (!action || listed.contains(action)) {
                continue;
            }
            listed.insert(action);
            QList<QKeySequence> sequences = action->shortcuts();
            sequences.removeAll(QKeySequence());
            if (!sequences.isEmpty()) {
                holders.append({action, VelStandardShortcut::AccelNone, sequences, scopesOf(action)});
            }
        }
    }
    if (options & IncludeStandardShortcuts) {
        const QList<VelStandardShortcut::StandardShortcut> ids = VelStandardShortcut::allStandardShortcuts();
        for (const VelStandardShortcut::StandardShortcut id : ids) {
            QList<QKeySequence> sequences = VelStandardShortcut::shortcut(id);
            sequences.removeAll(QKeySequence());
            if (!sequences.isEmpty()) {
                holders.append({nullptr, id, sequences, {}});
            }
        }
    }

    QList<QKeySequence> keys;
    for (const Holder &holder : std::as_const(holders)) {
        if (holder.action) {
            keys.append(holder.sequences);
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    QList<VelShortcutConflict> conflicts;
    for (const QKeySequence &key : std::as_const(keys)) {
        auto *data = new VelShortcutConflictPrivate;
        data->keySequence = key;
        QList<const Holder *> members;
        QList<VelStandardShortcut::StandardShortcut> standards;
        for (const Holder &holder : std::as_const(holders)) {
            bool exact = false;
            bool longer = false;
            for (const QKeySequence &sequence : holder.sequences) {
                // A partial match: the key is where the longer sequence starts.
                const QKeySequence::SequenceMatch match = key.matches(sequence);
                exact = exact || match == QKeySequence::ExactMatch;
                longer = longer || match == QKeySequence::PartialMatch;
            }
            if (!exact && !longer) {
                continue;
            }
            if (holder.action) {
                members.append(&holder);
                data->actions.append(holder.action);
                data->prefix = data->prefix || (longer && !exact);
            } else {
                standards.append(holder.standard);
            }
        }
        // An action holding its own standard shortcut does what the table
        // says, also where the table gives one key two meanings (Shift+Del
        // cuts and deletes files).
        const bool ownStandard = std::any_of(standards.cbegin(), standards.cend(), [&members](auto standard) {
            return std::any_of(members.cbegin(), members.cend(), [standard](const Holder *member) {
                return isStandardActionOf(member->action, standard);
            });
        });
        if (!ownStandard && !standards.isEmpty()) {
            data->standard = standards.first();
        }
        if (members.size() < 2 && data->standard == VelStandardShortcut::AccelNone) {
            delete data;
            continue;
        }
        for (int i = 0; i < members.size() && !data->together; ++i) {
            for (int j = i + 1; j < members.size() && !data->together; ++j) {
                data->together = meet(members.at(i)->scopes, members.at(j)->scopes);
            }
        }
        conflicts.append(VelShortcutConflictPrivate::make(data));
    }
    return conflicts;
}

/*!
    Returns every conflict among the actions of all clients plugged into
    \a factory, as find(const QList<VelActionCollection *> &, Options) does
    for their collections, with \a options.
*/
QList<VelShortcutConflict> VelShortcutConflicts::find(const OrnelFactory *factory, Options options)
{
    return find(HalvoPrivate::collectionsOf(factory), options);
}
