// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_SHORTCUTENTRY_P_H
#define ORNEL_SHORTCUTENTRY_P_H

#include <QKeySequence>
#include <QList>
#include <QString>

namespace HalvoPrivate
{
// A shortcuts entry of a configuration group, as writeSettings() stores it:
// portable text, or "none" for an action without shortcuts.
inline QList<QKeySequence> shortcutsFromConfigEntry(const QString &entry)
{
    if (entry == QLatin1String("none")) {
        return QList<QKeySequence>();
    }
    return QKeySequence::listFromString(entry, QKeySequence::PortableText);
}
}

#endif
