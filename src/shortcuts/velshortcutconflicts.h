/*
 * Declares the search for key sequences that several actions want, and the value that carries each
 * result. find() takes the actions of a factory's clients or of the given collections and returns
 * one VelShortcutConflict per contested sequence. The results are implicitly shared snapshots, so
 * shortcuts changed later do not show in them.
 */
#ifndef VELSHORTCUTCONFLICTS_H
#define VELSHORTCUTCONFLICTS_H

#include "ornel_export.h"
#include "velstandardshortcut.h"

#include <QFlags>
#include <QKeySequence>
#include <QList>
#include <QSharedDataPointer>

class QAction;
class OrnelFactory;
class VelActionCollection;
class VelShortcutConflictPrivate;

class ORNEL_EXPORT VelShortcutConflict
{
public:
    VelShortcutConflict();
    VelShortcutConflict(const VelShortcutConflict &other);
    VelShortcutConflict(VelShortcutConflict &&other) noexcept;
    VelShortcutConflict &operator=(const VelShortcutConflict &other);
    VelShortcutConflict &operator=(VelShortcutConflict &&other) noexcept;
    // The private class is incomplete here, so the destructor, like the copy and move members, has
    // to be defined where that class is complete.
    ~VelShortcutConflict();
    void swap(VelShortcutConflict &other) noexcept { d.swap(other.d); }

    QKeySequence keySequence() const;
    // The conflict does not own these actions, and its pointers are not cleared when an action is
    // deleted.
    QList<QAction *> actions() const;
    bool isPrefix() const;
    bool canBeActiveTogether() const;
    VelStandardShortcut::StandardShortcut standardShortcut() const;

private:
    friend class VelShortcutConflictPrivate; // the search fills in the values
    QSharedDataPointer<VelShortcutConflictPrivate> d;
};

Q_DECLARE_SHARED(VelShortcutConflict)

namespace VelShortcutConflicts
{
enum Option {
    NoOption = 0x0,
    IncludeStandardShortcuts = 0x1,
};
Q_DECLARE_FLAGS(Options, Option)

ORNEL_EXPORT QList<VelShortcutConflict> find(const OrnelFactory *factory, Options options = NoOption);
ORNEL_EXPORT QList<VelShortcutConflict> find(const QList<VelActionCollection *> &collections,
                                             Options options = NoOption);
ORNEL_EXPORT bool canBeActiveTogether(const QAction *first, const QAction *second);
}

Q_DECLARE_OPERATORS_FOR_FLAGS(VelShortcutConflicts::Options)

#endif
