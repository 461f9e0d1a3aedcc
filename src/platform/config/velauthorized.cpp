#include "velauthorized.h"
#include "velauthorized_p.h"
#include "velconfig_p.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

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

// What a file looked like when it was read; any difference means it changed.
struct Stamp {
    QString path;
    qint64 size = -1; // -1: no such file
    qint64 modified = 0;
    qint64 changed = 0;
    quint64 inode = 0;
    bool operator==(const Stamp &other) const
    {
        return path == other.path && size == other.size && modified == other.modified && changed == other.changed
            && inode == other.inode;
    }
};

// Asked for every action and menu, so one system call per file and no time
// zone conversion.
Stamp stampOf(const QString &path)
{
    Stamp stamp;
    stamp.path = path;
#ifdef Q_OS_LINUX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        stamp.size = info.st_size;
        stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
        stamp.inode = info.st_ino;
    }
#else
    const QFileInfo info(path);
    if (info.exists()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch();
        stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    }
#endif
    return stamp;
}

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

    void beginBatch()
    {
        ++m_batches;
    }

    void endBatch()
    {
        if (--m_batches == 0)
            m_checkedInBatch = false;
    }

private:
    QList<Stamp> stamps(const VelConfig &config) const
    {
        QList<Stamp> result;
        const QStringList paths = VelConfigPrivate::get(const_cast<VelConfig *>(&config))->candidatePaths();
        result.reserve(paths.size());
        for (const QString &path : paths)
            result.append(stampOf(path));
        return result;
    }

    void refresh()
    {
        if (m_checkedInBatch)
            return;
        m_checkedInBatch = m_batches > 0;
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
    int m_batches = 0;
    bool m_checkedInBatch = false;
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

HalvoPrivate::AuthorizationBatch::AuthorizationBatch()
{
    restrictions().beginBatch();
}

HalvoPrivate::AuthorizationBatch::~AuthorizationBatch()
{
    restrictions().endBatch();
}
