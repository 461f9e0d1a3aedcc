#include "velconfig.h"
#include "velconfig_p.h"

#include "ornel_debug_p.h"
#include "ornel_paths_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace HalvoPrivate;

/*!
    \class VelConfig
    \brief A configuration kept in one INI file, with the defaults beneath it.

    The file name is relative to the standard location given (unless it is
    absolute); an empty name means the application's main configuration,
    "<application name>rc". Entries are read, most important first, from

    \list
    \li the user's file in the writable location;
    \li with \c CascadeConfig, files of the same name in the other (system)
        directories of that location, e.g. those of XDG_CONFIG_DIRS;
    \li with \c IncludeGlobals, the global settings shared by all
        applications, "ornelglobals" in the writable generic config location;
    \li with both flags, "ornelglobals" in the system config directories.
    \endlist

    Everything beneath the user's file counts as the default of an entry
    (VelConfigGroup::hasDefault()). Writes go into the user's file, or with
    VelConfigBase::Global into the user's global settings; without
    VelConfigBase::Persistent they are only kept in memory.

    Changes reach the disk on sync() and when the object is destroyed. A new
    file replaces the old one only once it is complete on disk; a failure
    leaves the old file as it was, logs a warning and makes sync() return
    false, and the changes stay pending for the next attempt. A damaged file
    (not text, or not parseable INI) is read as empty with a warning; before
    a new file is written in its place the damaged one is renamed to
    "<file>.corrupt", so nothing the user had is thrown away. A file that
    cannot be read, or a link to a file that is no configuration, is never
    replaced: sync() fails and says why. Writers in several processes take
    turns through a lock file; one that cannot get the lock in time keeps
    its changes pending and reports failure.

    A relative file name must stay inside its location: a name with a ".."
    step (or a NUL) is refused with a warning, and the configuration then
    has no file.

    In the files, group names are INI sections and nested groups are joined
    by '/'. The unnamed group is the section "[General]", so a group that is
    itself called "General" appears as "[%General]".
*/

/*!
    \typedef VelConfig::OpenFlags

    A combination of OpenFlag values.
*/

/*!
    \enum VelConfig::OpenFlag

    Which files beneath the user's own file a configuration reads.

    \value SimpleConfig The user's file only.
    \value IncludeGlobals The global settings shared by all applications too.
    \value CascadeConfig The files of the same name in the system directories
           too.
    \value NoCascade The same as IncludeGlobals.
    \value NoGlobals The same as CascadeConfig.
    \value FullConfig Everything: the system files and the global settings.
*/

VelConfigPrivate::VelConfigPrivate(VelConfig *config, const QString &name, VelConfig::OpenFlags flags,
                                   QStandardPaths::StandardLocation type)
    : q(config)
    , fileName(name.isEmpty() ? VelConfig::mainConfigName() : name)
    , openFlags(flags)
    , locationType(type)
    , anchor(std::make_shared<ConfigAnchor>())
{
    anchor->config = q;
}

QString VelConfigPrivate::globalsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + VelConfig::globalsConfigName();
}

// The writable location first, then the system directories in their order.
static QStringList systemCopies(QStandardPaths::StandardLocation type, const QString &name)
{
    QStringList result;
    const QString writable = QDir::cleanPath(QStandardPaths::writableLocation(type));
    const QStringList dirs = QStandardPaths::standardLocations(type);
    for (const QString &dir : dirs) {
        if (QDir::cleanPath(dir) == writable)
            continue;
        result.append(dir + QLatin1Char('/') + name);
    }
    return result;
}

void VelConfigPrivate::open()
{
    const bool absolute = QDir::isAbsolutePath(fileName);
    const QString folder = QStandardPaths::writableLocation(locationType);
    const QString path = absolute ? fileName : pathInside(folder, fileName, "configuration name");
    if (path.isEmpty() || path.contains(QChar(0))) {
        // No file then: entries live in memory and sync() reports failure.
        if (absolute)
            qCWarning(ORNEL_LOG) << "Refusing the configuration file" << fileName << "- a file name cannot hold NUL";
        user = std::make_unique<ConfigFile>(QString(), false);
    } else {
        user = std::make_unique<ConfigFile>(QDir::cleanPath(path), true);
    }
    user->load();

    systemFiles.clear();
    if (!absolute && (openFlags & VelConfig::CascadeConfig)) {
        const QStringList copies = systemCopies(locationType, fileName);
        for (const QString &copy : copies) {
            if (!QFileInfo::exists(copy))
                continue;
            systemFiles.push_back(std::make_unique<ConfigFile>(copy, false));
            systemFiles.back()->load();
        }
    }

    const bool isGlobals = user->path() == QDir::cleanPath(globalsPath());
    globals.reset();
    if (!isGlobals && (openFlags & VelConfig::IncludeGlobals)) {
        globals = std::make_unique<ConfigFile>(QDir::cleanPath(globalsPath()), true);
        globals->load();
    }
    systemGlobals.clear();
    if (!isGlobals && (openFlags & VelConfig::IncludeGlobals) && (openFlags & VelConfig::CascadeConfig)) {
        const QStringList copies = systemCopies(QStandardPaths::GenericConfigLocation, VelConfig::globalsConfigName());
        for (const QString &copy : copies) {
            if (!QFileInfo::exists(copy))
                continue;
            systemGlobals.push_back(std::make_unique<ConfigFile>(copy, false));
            systemGlobals.back()->load();
        }
    }

    defaults.clear();
    for (const auto &file : systemFiles)
        defaults.push_back(file.get());
    if (globals)
        defaults.push_back(globals.get());
    for (const auto &file : systemGlobals)
        defaults.push_back(file.get());
    visible = {user.get()};
    visible.insert(visible.end(), defaults.begin(), defaults.end());
}

QStringList VelConfigPrivate::candidatePaths() const
{
    QStringList paths{user->path()};
    if (!QDir::isAbsolutePath(fileName) && (openFlags & VelConfig::CascadeConfig))
        paths += systemCopies(locationType, fileName);
    return paths;
}

const QVariant *VelConfigPrivate::lookup(const QString &groupPath, const QString &encodedKey) const
{
    const auto group = volatileEntries.constFind(groupPath);
    if (group != volatileEntries.cend()) {
        const auto entry = group->constFind(encodedKey);
        if (entry != group->cend())
            return &*entry;
    }
    for (const ConfigFile *file : visibleFiles()) {
        if (const QVariant *value = file->value(groupPath, encodedKey))
            return value;
    }
    return nullptr;
}

QList<QVariant> VelConfigPrivate::allValues(const QString &groupPath, const QString &encodedKey) const
{
    QList<QVariant> values;
    if (volatileEntries.value(groupPath).contains(encodedKey))
        values.append(volatileEntries.value(groupPath).value(encodedKey));
    for (const ConfigFile *file : visibleFiles()) {
        if (const QVariant *value = file->value(groupPath, encodedKey))
            values.append(*value);
    }
    return values;
}

bool VelConfigPrivate::hasDefault(const QString &groupPath, const QString &encodedKey) const
{
    for (const ConfigFile *file : defaultFiles()) {
        if (file->value(groupPath, encodedKey))
            return true;
    }
    return false;
}

QStringList VelConfigPrivate::keys(const QString &groupPath) const
{
    QSet<QString> seen;
    QStringList result;
    auto collect = [&](const ConfigFile::Entries &entries) {
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (!seen.contains(it.key())) {
                seen.insert(it.key());
                result.append(decodeConfigName(it.key()));
            }
        }
    };
    collect(volatileEntries.value(groupPath));
    for (const ConfigFile *file : visibleFiles())
        collect(file->groups().value(groupPath));
    result.sort();
    return result;
}

QStringList VelConfigPrivate::subgroups(const QString &groupPath) const
{
    const QString prefix = groupPath.isEmpty() ? QString() : groupPath + QLatin1Char('/');
    QSet<QString> seen;
    QStringList result;
    auto collect = [&](const QMap<QString, ConfigFile::Entries> &groups) {
        for (auto it = groups.lowerBound(prefix); it != groups.cend() && it.key().startsWith(prefix); ++it) {
            const QString rest = it.key().mid(prefix.size());
            if (rest.isEmpty() || it->isEmpty())
                continue;
            const QString child = rest.section(QLatin1Char('/'), 0, 0);
            if (!seen.contains(child)) {
                seen.insert(child);
                result.append(decodeConfigName(child));
            }
        }
    };
    collect(volatileEntries);
    for (const ConfigFile *file : visibleFiles())
        collect(file->groups());
    result.sort();
    return result;
}

bool VelConfigPrivate::groupExists(const QString &groupPath) const
{
    if (!volatileEntries.value(groupPath).isEmpty())
        return true;
    for (const ConfigFile *file : visibleFiles()) {
        if (!file->groups().value(groupPath).isEmpty())
            return true;
    }
    return !subgroups(groupPath).isEmpty();
}

ConfigFile *VelConfigPrivate::targetFile(VelConfigBase::WriteConfigFlags flags)
{
    if (!(flags & VelConfigBase::Global) || user->path() == QDir::cleanPath(globalsPath()))
        return user.get();
    if (!globals) {
        globals = std::make_unique<ConfigFile>(QDir::cleanPath(globalsPath()), true);
        globals->load();
    }
    return globals.get();
}

static void removeVolatile(QMap<QString, HalvoPrivate::ConfigFile::Entries> &entries, const QString &groupPath,
                           const QString &encodedKey)
{
    auto group = entries.find(groupPath);
    if (group != entries.end() && group->remove(encodedKey) && group->isEmpty())
        entries.erase(group);
}

void VelConfigPrivate::write(const QString &groupPath, const QString &encodedKey, const QVariant &value,
                             VelConfigBase::WriteConfigFlags flags)
{
    if (!(flags & VelConfigBase::Persistent)) {
        volatileEntries[groupPath].insert(encodedKey, value);
        return;
    }
    removeVolatile(volatileEntries, groupPath, encodedKey);
    targetFile(flags)->setValue(groupPath, encodedKey, value);
}

void VelConfigPrivate::remove(const QString &groupPath, const QString &encodedKey, VelConfigBase::WriteConfigFlags flags)
{
    // Removal always reaches the file: callers revert with no flags at all
    // and expect the stored value to be gone for good.
    removeVolatile(volatileEntries, groupPath, encodedKey);
    targetFile(flags)->removeValue(groupPath, encodedKey);
}

void VelConfigPrivate::removeGroup(const QString &groupPath, VelConfigBase::WriteConfigFlags flags)
{
    const QString prefix = groupPath + QLatin1Char('/');
    for (auto it = volatileEntries.begin(); it != volatileEntries.end();) {
        if (it.key() == groupPath || (!groupPath.isEmpty() && it.key().startsWith(prefix)))
            it = volatileEntries.erase(it);
        else
            ++it;
    }
    targetFile(flags)->removeGroup(groupPath);
}

bool VelConfigPrivate::isDirty() const
{
    return user->isDirty() || (globals && globals->isDirty());
}

bool VelConfigPrivate::sync()
{
    bool ok = user->write();
    if (globals && !globals->write())
        ok = false;
    return ok;
}

/*!
    Opens the configuration \a fileName (the application's main configuration
    when empty) in the standard location \a type, reading the files \a mode
    asks for.
*/
VelConfig::VelConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : d(new VelConfigPrivate(this, fileName, mode, type))
{
    d->open();
}

/*!
    Writes the pending changes and closes the configuration; groups made from
    it turn invalid.
*/
VelConfig::~VelConfig()
{
    d->anchor->config = nullptr;
    if (d->isDirty())
        d->sync();
}

/*!
    Returns the file name as given, relative to locationType() unless
    absolute.
*/
QString VelConfig::name() const
{
    return d->fileName;
}

/*!
    Returns the path of the user's own file.
*/
QString VelConfig::filePath() const
{
    return d->user->path();
}

/*!
    Returns the flags the configuration was opened with.
*/
VelConfig::OpenFlags VelConfig::openFlags() const
{
    return d->openFlags;
}

/*!
    Returns the standard location the file name is relative to.
*/
QStandardPaths::StandardLocation VelConfig::locationType() const
{
    return d->locationType;
}

/*!
    \reimp
*/
QStringList VelConfig::groupList() const
{
    return d->subgroups(QString());
}

/*!
    \reimp
*/
bool VelConfig::hasGroup(QAnyStringView name) const
{
    return d->groupExists(encodeConfigName(name.toString()));
}

/*!
    \reimp
*/
void VelConfig::deleteGroup(QAnyStringView name, WriteConfigFlags flags)
{
    d->removeGroup(encodeConfigName(name.toString()), flags);
}

/*!
    \reimp

    A new file replaces the old one only once it is complete; on failure the
    changes stay pending.
*/
bool VelConfig::sync()
{
    return d->sync();
}

/*!
    \reimp

    What is in memory goes back to what the files hold.
*/
void VelConfig::markAsClean()
{
    // What is in memory goes back to what the files hold.
    for (ConfigFile *file : {d->user.get(), d->globals.get()}) {
        if (file && file->isDirty()) {
            file->discardChanges();
            file->load();
        }
    }
}

/*!
    \reimp
*/
bool VelConfig::isDirty() const
{
    return d->isDirty();
}

/*!
    Drops the changes not written yet and reads the files again.
*/
void VelConfig::reparseConfiguration()
{
    d->volatileEntries.clear();
    d->open();
}

static QString applicationBaseName()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("ornel");
    // The name becomes a file name in a folder of its own.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    return name;
}

/*!
    Returns the file name of the application's main configuration: the
    application name followed by "rc".
*/
QString VelConfig::mainConfigName()
{
    return applicationBaseName() + QLatin1String("rc");
}

/*!
    Returns the file name of the application's state configuration: the
    application name followed by "staterc".
*/
QString VelConfig::stateConfigName()
{
    return applicationBaseName() + QLatin1String("staterc");
}

/*!
    Returns the file name of the global settings shared by all applications,
    "ornelglobals".
*/
QString VelConfig::globalsConfigName()
{
    return QStringLiteral("ornelglobals");
}
