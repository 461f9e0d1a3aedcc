#include "velauthorized.h"
#include "velconfig_p.h"

#include <QDateTime>
#include <QFileInfo>

/*!
    \namespace VelAuthorized
    \brief Restrictions an administrator puts on applications.

    Restrictions live in the global settings ("ornelglobals"): the group
    "Action Restrictions" holds action and menu names, the group
    "Restrictions" other keys such as "movable_toolbars". An entry whose
    value is false forbids. Since restrictions are meant to come from the
    system files, one "false" in any of the files forbids, so that a user's
    own file cannot lift what the system sets. Anything not mentioned is
    allowed.

    The files are read again whenever one of them changes.
*/

using namespace HalvoPrivate;

namespace
{

struct Stamp {
    QString path;
    qint64 size;
    QDateTime modified;
    bool operator==(const Stamp &other) const
    {
        return path == other.path && size == other.size && modified == other.modified;
    }
};

class Restrictions
{
public:
    bool allows(const QString &group, QAnyStringView key)
    {
        refresh();
        const QList<QVariant> values = VelConfigPrivate::get(m_config.get())
                                           ->allValues(encodeConfigName(group), encodeConfigName(key.toString()));
        for (const QVariant &value : values) {
            if (parseConfigBool(value.toString()) == false)
                return false;
        }
        return true;
    }

private:
    QList<Stamp> stamps(const VelConfig &config) const
    {
        QList<Stamp> result;
        const QStringList paths = VelConfigPrivate::get(const_cast<VelConfig *>(&config))->candidatePaths();
        for (const QString &path : paths) {
            const QFileInfo info(path);
            result.append({path, info.exists() ? info.size() : -1, info.exists() ? info.lastModified() : QDateTime()});
        }
        return result;
    }

    void refresh()
    {
        if (m_config) {
            const QList<Stamp> now = stamps(*m_config);
            if (now == m_stamps)
                return;
        }
        // Only ever read, so it never writes on destruction.
        m_config = std::make_unique<VelConfig>(VelConfig::globalsConfigName(), VelConfig::CascadeConfig);
        m_stamps = stamps(*m_config);
    }

    std::unique_ptr<VelConfig> m_config;
    QList<Stamp> m_stamps;
};

Restrictions &restrictions()
{
    static Restrictions instance;
    return instance;
}

} // namespace

bool VelAuthorized::authorize(QAnyStringView key)
{
    return restrictions().allows(QStringLiteral("Restrictions"), key);
}

bool VelAuthorized::authorizeAction(QAnyStringView action)
{
    return restrictions().allows(QStringLiteral("Action Restrictions"), action);
}
