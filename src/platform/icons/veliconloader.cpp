#include "veliconloader.h"

#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QDir>

/*!
    \class VelIconLoader
    \brief Knows the icon size the user wants for each group of icons.

    The sizes come from the groups "Desktop Icons", "Toolbar Icons",
    "MainToolbar Icons", "Small Icons", "Panel Icons" and "Dialog Icons", key
    "Size", of the application's main configuration (global settings
    included); without a usable entry the default of the group applies. newIconLoader() re-reads
    them and emits iconLoaderSettingsChanged().
*/

/*!
    \fn void VelIconLoader::iconLoaderSettingsChanged()

    Emitted when newIconLoader() has read the icon sizes again.
*/

/*!
    \enum VelIconLoader::Group

    The groups of icons that each have a size of their own.

    \value NoGroup No group.
    \value Desktop Icons on the desktop; 32 pixels by default.
    \value FirstGroup The first group, Desktop.
    \value Toolbar Icons of toolbars other than the main one; 22 pixels.
    \value MainToolbar Icons of the main toolbar; 22 pixels.
    \value Small Small icons, as in menus; 16 pixels.
    \value Panel Icons of panels; 48 pixels.
    \value Dialog Icons in dialogs; 32 pixels.
    \value LastGroup The number of groups; not a group itself.
*/

/*!
    \enum VelIconLoader::Context
    \brief What an icon shows; each value matches the "Context" key of an
    icon theme's directories ("Actions", "Applications", "Devices",
    "MimeTypes", "Animations", "Categories", "Emblems", "Emotes",
    "International", "Places", "Status"). Any matches every directory.
    \value Any
    \value Action
    \value Application
    \value Device
    \value MimeType
    \value Animation
    \value Category
    \value Emblem
    \value Emote
    \value International
    \value Place
    \value StatusIcon
*/

class VelIconLoaderPrivate
{
public:
    void readSizes();

    int sizes[VelIconLoader::LastGroup] = {};
};

namespace
{
constexpr int defaultSizes[VelIconLoader::LastGroup] = {32, 22, 22, 16, 48, 32};
constexpr const char *groupNames[VelIconLoader::LastGroup] = {"Desktop Icons", "Toolbar Icons", "MainToolbar Icons",
                                                              "Small Icons",   "Panel Icons",   "Dialog Icons"};
}

void VelIconLoaderPrivate::readSizes()
{
    const VelSharedConfig::Ptr config = VelSharedConfig::openConfig();
    for (int group = VelIconLoader::FirstGroup; group < VelIconLoader::LastGroup; ++group) {
        const int size = config->group(QLatin1String(groupNames[group])).readEntry(QStringLiteral("Size"), 0);
        sizes[group] = size > 0 ? size : defaultSizes[group];
    }
}

VelIconLoader::VelIconLoader()
    : d(new VelIconLoaderPrivate)
{
    d->readSizes();
}

/*!
    Destroys the loader.
*/
VelIconLoader::~VelIconLoader() = default;

/*!
    Returns the process's loader, which toolbars listen to.
*/
VelIconLoader *VelIconLoader::global()
{
    static VelIconLoader loader;
    return &loader;
}

/*!
    Returns the icon size in pixels the user chose for \a group, else the
    group's default; 0 for no group.
*/
int VelIconLoader::currentSize(Group group) const
{
    if (group < FirstGroup || group >= LastGroup) {
        return 0;
    }
    return d->sizes[group];
}

/*!
    Returns the theme icon \a name; an absolute path loads that image file.
    The group is not used: theme icons scale to any size.
*/
QIcon VelIconLoader::loadIcon(const QString &name, Group) const
{
    // the icon picker answers with a path when the user chose an image file
    if (QDir::isAbsolutePath(name)) {
        return QIcon(name);
    }
    return QIcon::fromTheme(name);
}

/*!
    Reads the icon sizes again and emits iconLoaderSettingsChanged().
*/
void VelIconLoader::newIconLoader()
{
    d->readSizes();
    Q_EMIT iconLoaderSettingsChanged();
}
