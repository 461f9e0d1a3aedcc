// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCONFIG_P_H
#define VELCONFIG_P_H

#include "ornel_export_p.h"
#include "velconfig.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace HalvoPrivate
{

// Group and key names are stored escaped so that any text (slashes,
// backslashes, the empty name) survives QSettings' own key syntax.
ORNEL_TESTS_EXPORT QString encodeConfigName(QStringView name);
ORNEL_TESTS_EXPORT QString decodeConfigName(QStringView encoded);

// Puts U+FFFD in place of each UTF-16 surrogate that has no partner: the
// files hold UTF-8, which cannot spell one. Returns whether it did.
bool repairLoneSurrogates(QString &text);

// How long a write waits for another process to release the file's lock
// before it gives up and reports failure; tests shorten it.
ORNEL_TESTS_EXPORT void setConfigLockWait(int milliseconds);

// Whether the file exists, can be read and is a configuration file (text
// that parses as INI), as opposed to a damaged or foreign one.
bool isReadableConfigFile(const QString &path);

// "true", "yes", "on", "1" and their opposites, as people write them by hand.
std::optional<bool> parseConfigBool(QStringView text);

// Group paths are escaped names joined by '/'; the unnamed group is "".
inline QString settingsKey(const QString &groupPath, const QString &encodedKey)
{
    return groupPath.isEmpty() ? encodedKey : groupPath + QLatin1Char('/') + encodedKey;
}

// One INI file of a configuration, held in memory. Changes are kept apart
// until write() so that they can be merged with whatever the file holds
// by then.
class ConfigFile
{
public:
    using Entries = QMap<QString, QVariant>;

    ConfigFile(const QString &path, bool writable);

    const QString &path() const { return m_path; }
    bool isWritable() const { return m_writable; }
    bool isDirty() const { return !m_pendingKeys.isEmpty() || !m_pendingGroupRemovals.isEmpty(); }

    // Reads the file afresh; meant for a file without pending changes.
    void load();
    bool write();
    void discardChanges();

    const QMap<QString, Entries> &groups() const { return m_groups; }
    const QVariant *value(const QString &groupPath, const QString &encodedKey) const;

    void setValue(const QString &groupPath, const QString &encodedKey, const QVariant &value);
    void removeValue(const QString &groupPath, const QString &encodedKey);
    // The group and everything nested in it.
    void removeGroup(const QString &groupPath);

private:
    bool stage(const QString &target, bool mergeDisk, const QString &staging, QMap<QString, Entries> *meant) const;

    QString m_path;
    bool m_writable;
    QMap<QString, Entries> m_groups;
    // Settings key -> new value, or nullopt for a removal.
    QMap<QString, std::optional<QVariant>> m_pendingKeys;
    QStringList m_pendingGroupRemovals;
};

// Lets groups notice that a configuration they were made from has gone.
struct ConfigAnchor {
    VelConfig *config = nullptr;
};

} // namespace HalvoPrivate

class VelConfigPrivate
{
public:
    using ConfigFile = HalvoPrivate::ConfigFile;

    VelConfigPrivate(VelConfig *config, const QString &name, VelConfig::OpenFlags flags,
                     QStandardPaths::StandardLocation type);

    static VelConfigPrivate *get(VelConfig *config) { return config->d.get(); }

    void open();

    // The files in reading order, most important first.
    const std::vector<const ConfigFile *> &visibleFiles() const { return visible; }
    // What shows through when the user's own value is gone.
    const std::vector<const ConfigFile *> &defaultFiles() const { return defaults; }

    const QVariant *lookup(const QString &groupPath, const QString &encodedKey) const;
    QList<QVariant> allValues(const QString &groupPath, const QString &encodedKey) const;
    bool hasDefault(const QString &groupPath, const QString &encodedKey) const;
    QStringList keys(const QString &groupPath) const;          // decoded
    QStringList subgroups(const QString &groupPath) const;     // decoded
    bool groupExists(const QString &groupPath) const;

    void write(const QString &groupPath, const QString &encodedKey, const QVariant &value,
               VelConfigBase::WriteConfigFlags flags);
    void remove(const QString &groupPath, const QString &encodedKey, VelConfigBase::WriteConfigFlags flags);
    void removeGroup(const QString &groupPath, VelConfigBase::WriteConfigFlags flags);

    bool sync();
    bool isDirty() const;

    QStringList candidatePaths() const;

    VelConfig *const q;
    QString fileName;
    VelConfig::OpenFlags openFlags;
    QStandardPaths::StandardLocation locationType;
    std::shared_ptr<HalvoPrivate::ConfigAnchor> anchor;

    std::unique_ptr<ConfigFile> user;
    std::unique_ptr<ConfigFile> globals; // the user's global settings, made when first needed
    std::vector<std::unique_ptr<ConfigFile>> systemFiles;
    std::vector<std::unique_ptr<ConfigFile>> systemGlobals;
    // Entries written without the Persistent flag: seen, never stored.
    QMap<QString, ConfigFile::Entries> volatileEntries;
    std::vector<const ConfigFile *> visible;
    std::vector<const ConfigFile *> defaults;

private:
    ConfigFile *targetFile(VelConfigBase::WriteConfigFlags flags);
    QString globalsPath() const;
};

#endif
