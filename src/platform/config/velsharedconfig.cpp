#include "velsharedconfig.h"

#include <QHash>

/*!
    \class VelSharedConfig
    \brief A VelConfig shared by everyone in the process who opens the same file.

    openConfig() gives the same object for the same file name, open flags and
    location as long as some handle (a VelSharedConfig::Ptr or a
    VelConfigGroup made from it) is alive; the last one to go writes pending
    changes and closes it. openStateConfig() opens the application's state
    configuration, "<application name>staterc" in the generic data location,
    kept apart from the main configuration so that window geometry and
    layout do not mix with the user's settings.
*/

/*!
    \typedef VelSharedConfig::Ptr

    The counted handle to a shared configuration; the configuration closes
    when the last handle and the last group made from it are gone.
*/

namespace
{
struct OpenKey {
    QString name;
    int flags;
    int location;
    bool operator==(const OpenKey &other) const
    {
        return name == other.name && flags == other.flags && location == other.location;
    }
};

size_t qHash(const OpenKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.flags, key.location);
}

// Weak: an entry goes when its configuration goes. GUI thread only. Never
// destroyed, so that a configuration kept in some static of the application
// can still unlist itself at exit.
QHash<OpenKey, VelSharedConfig *> &openConfigs()
{
    static auto *configs = new QHash<OpenKey, VelSharedConfig *>;
    return *configs;
}

OpenKey keyOf(const VelConfig *config)
{
    return {config->name(), int(config->openFlags()), int(config->locationType())};
}
}

VelSharedConfig::VelSharedConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
    : VelConfig(fileName, mode, type)
{
    openConfigs().insert(keyOf(this), this);
}

/*!
    Writes the pending changes and closes the configuration.
*/
VelSharedConfig::~VelSharedConfig()
{
    const auto it = openConfigs().constFind(keyOf(this));
    if (it != openConfigs().cend() && it.value() == this)
        openConfigs().erase(it);
}

/*!
    Returns the shared configuration of \a fileName (the application's main
    configuration when empty) in the location \a type, opened with \a mode;
    everyone who asks for the same file, flags and location while it is open
    gets the same object.
*/
VelSharedConfig::Ptr VelSharedConfig::openConfig(const QString &fileName, OpenFlags mode, QStandardPaths::StandardLocation type)
{
    const QString name = fileName.isEmpty() ? VelConfig::mainConfigName() : fileName;
    if (VelSharedConfig *config = openConfigs().value(OpenKey{name, int(mode), int(type)}))
        return Ptr(config);
    return Ptr(new VelSharedConfig(name, mode, type));
}

/*!
    Returns the application's state configuration (or \a fileName, when
    given) in the generic data location, where windows keep their geometry
    and layout.
*/
VelSharedConfig::Ptr VelSharedConfig::openStateConfig(const QString &fileName)
{
    return openConfig(fileName.isEmpty() ? VelConfig::stateConfigName() : fileName, SimpleConfig,
                      QStandardPaths::GenericDataLocation);
}
