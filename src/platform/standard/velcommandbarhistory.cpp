#include "velcommandbarhistory_p.h"

#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velsharedconfig.h"

#include <QAction>

namespace HalvoPrivate
{
namespace
{
VelConfigGroup historyGroup()
{
    return VelSharedConfig::openStateConfig()->group(QStringLiteral("CommandBar"));
}

const QString &historyEntry()
{
    static const QString name = QStringLiteral("History");
    return name;
}
}

CommandBarHistory::CommandBarHistory()
    : m_keys(historyGroup().readEntry(historyEntry(), QStringList()))
{
    // a file edited by hand may hold more than is ever written
    if (m_keys.size() > maximumSize) {
        m_keys.resize(maximumSize);
    }
    m_keys.removeAll(QString());
    weigh();
}

QString CommandBarHistory::keyOf(const QAction *action)
{
    if (!action) {
        return QString();
    }
    return action->objectName().isEmpty() ? VelLocalizedString::removeAcceleratorMarker(action->text())
                                          : action->objectName();
}

// Each run counts the more the more recent it is, so an action run often
// last week and one run just now both come before one run once long ago.
void CommandBarHistory::weigh()
{
    m_weights.clear();
    for (int i = 0; i < m_keys.size(); ++i) {
        m_weights[m_keys.at(i)] += maximumSize - i;
    }
}

int CommandBarHistory::weight(const QString &key) const
{
    return m_weights.value(key);
}

void CommandBarHistory::record(const QString &key)
{
    if (key.isEmpty()) {
        return;
    }
    m_keys.prepend(key);
    if (m_keys.size() > maximumSize) {
        m_keys.resize(maximumSize);
    }
    weigh();
    VelConfigGroup group = historyGroup();
    group.writeEntry(historyEntry(), m_keys);
    group.sync();
}
}
