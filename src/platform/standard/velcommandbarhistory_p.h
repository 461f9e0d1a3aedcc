// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCOMMANDBARHISTORY_P_H
#define VELCOMMANDBARHISTORY_P_H

#include "ornel_export_p.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QAction;

namespace HalvoPrivate
{
// The actions last run from a command bar, most recent first, with
// repeats, kept in the state configuration (group "CommandBar", entry
// "History") so that the bar learns across sessions. The list is bounded:
// an action run once long ago falls out of it.
class ORNEL_TESTS_EXPORT CommandBarHistory
{
public:
    static constexpr int maximumSize = 50;

    // Reads the history stored so far.
    CommandBarHistory();

    // The name under which an action is remembered: its object name, or its
    // text for an unnamed entry of a menu.
    static QString keyOf(const QAction *action);

    // How recently and how often the action was run; 0 when not at all.
    int weight(const QString &key) const;

    // Puts the action at the front and stores the history at once.
    void record(const QString &key);

    QStringList keys() const { return m_keys; }

private:
    void weigh();

    QStringList m_keys;
    QHash<QString, int> m_weights;
};
}

#endif
