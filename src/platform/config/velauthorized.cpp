#include "velauthorized.h"
#include "velauthorized_p.h"
#include "velconfig_p.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    qint64 size = -1; // -1: no such file
    qint64 modified = 0;
    qint64 changed = 0;
    quint64 inode = 0;
    bool operator==(const Stamp &other) const
    {
        return size == other.size && modified == other.modified && changed == other.changed && inode == other.inode;
    }
};

// Asked for every action and menu, so one system call per file, no time zone
// conversion and no conversion of the path.
Stamp stampOf(const QByteArray &path)
{
    Stamp stamp;
#ifdef Q_OS_LINUX
    struct stat info;
    if (::stat(path.constData(), &info) == 0) {
        stamp.size = info.st_size;
        stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
        stamp.inode = info.st_ino;
    }
#else
    const QFileInfo info(QFile::decodeName(path));
    if (info.exists()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch();
        stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    }
#endif
    return stamp;
}

// Where the restriction files are looked for follows from these; the list is
// made again only when one of them changed.
class Environment
{
public:
    bool changed()
    {
        const bool testMode = QStandardPaths::isTestModeEnabled();
        bool differs = m_testMode != testMode;
        m_testMode = testMode;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char *value = std::getenv(names[i]);
            const char *now = value ? value : "";
            if (m_values[i] != now) {
                m_values[i] = now;
                differs = true;
            }
        }
        return differs;
    }

private:
    static constexpr std::array<const char *, 3> names = {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    std::array<std::string, 3> m_values;
    bool m_testMode = false;
};

class Restrictions
{
public:
    bool allows(const QString &group, QAnyStringView key)
    {
        refresh();
        // Nothing restricted: the usual case, answered without a lookup.
        if (!m_anyFile)
            return true;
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
    bool unchanged() const
    {
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            if (!(stampOf(m_paths[i]) == m_stamps[i]))
                return false;
        }
        return true;
    }

    void refresh()
    {
        if (m_checkedInBatch)
            return;
        m_checkedInBatch = m_batches > 0;
        const bool moved = m_environment.changed();
        if (m_config && !moved && unchanged())
            return;
        // Only ever read, so it never writes on destruction.
        m_config = std::make_unique<VelConfig>(VelConfig::globalsConfigName(), VelConfig::CascadeConfig);
        const QStringList paths = VelConfigPrivate::get(m_config.get())->candidatePaths();
        m_paths.clear();
        m_stamps.clear();
        for (const QString &path : paths) {
            m_paths.push_back(QFile::encodeName(path));
            m_stamps.push_back(stampOf(m_paths.back()));
        }
        m_anyFile = std::any_of(m_stamps.cbegin(), m_stamps.cend(), [](const Stamp &stamp) {
            return stamp.size >= 0;
        });
    }

    std::unique_ptr<VelConfig> m_config;
    Environment m_environment;
    std::vector<QByteArray> m_paths;
    std::vector<Stamp> m_stamps;
    bool m_anyFile = false;
    int m_batches = 0;
    bool m_checkedInBatch = false;
};

Restrictions &restrictions()
{
    static Restrictions instance;
    return instance;
}

} // namespace

/*!
    Returns false when the administrator forbids \a key (such as
    "movable_toolbars") in the group "Restrictions", true otherwise.
*/
bool VelAuthorized::authorize(QAnyStringView key)
{
    return restrictions().allows(QStringLiteral("Restrictions"), key);
}

/*!
    Returns false when the administrator forbids the action or menu named
    \a action in the group "Action Restrictions", true otherwise. Callers
    disable and hide a forbidden action, or leave it out.
*/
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
