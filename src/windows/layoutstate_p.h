// This file is not part of the Ornel API. It may change without notice.
#ifndef LAYOUTSTATE_P_H
#define LAYOUTSTATE_P_H

#include "ornel_export_p.h"

#include <QByteArray>

class VelConfigGroup;

namespace HalvoPrivate
{
// The dock and toolbar layout of a main window is stored as "State" with a
// checksum beside it. Qt's restoreState() trusts what it is given, and a
// damaged value can crash or hang it, at every start. So a stored layout
// reaches Qt only when it is the one that was written and carries the
// header QMainWindow::saveState() writes; and a start that died while
// restoring one leaves a mark that makes the next start do without it.

ORNEL_TESTS_EXPORT void writeLayoutState(VelConfigGroup &state, const QByteArray &layout);
// The stored layout if it may be handed to Qt, else an empty array (with a
// warning). A start that died while restoring makes it drop the stored
// layout once, keeping a copy of the file aside.
ORNEL_TESTS_EXPORT QByteArray storedLayoutState(VelConfigGroup &state);
// The entries that belong to a stored layout, for moving it between groups.
ORNEL_TESTS_EXPORT QStringList layoutStateKeys();

// Marks a restore of layout as under way, on disk, for as long as it lives.
// A layout restored once in this process needs no mark again.
class ORNEL_TESTS_EXPORT LayoutRestoreMark
{
public:
    LayoutRestoreMark(VelConfigGroup &state, const QByteArray &layout);
    ~LayoutRestoreMark();
    LayoutRestoreMark(const LayoutRestoreMark &) = delete;
    LayoutRestoreMark &operator=(const LayoutRestoreMark &) = delete;

private:
    VelConfigGroup &m_state;
    QByteArray m_checksum;
    bool m_marked = false;
};
}

#endif
