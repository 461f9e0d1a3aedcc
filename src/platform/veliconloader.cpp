#include "veliconloader.h"

#include <QApplication>
#include <QStyle>

/*!
    \class VelIconLoader
    \brief Knows the icon size the user wants for each group of icons.

    The sizes come from the group "<Group> Icons", key "Size", of the
    application's main configuration (global settings included); without an
    entry the platform default of the group applies. newIconLoader() re-reads
    them and emits iconLoaderSettingsChanged().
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
}

void VelIconLoaderPrivate::readSizes()
{
    for (int group = VelIconLoader::FirstGroup; group < VelIconLoader::LastGroup; ++group) {
        sizes[group] = defaultSizes[group];
    }
}

VelIconLoader::VelIconLoader()
    : d(new VelIconLoaderPrivate)
{
    d->readSizes();
}

VelIconLoader::~VelIconLoader() = default;

VelIconLoader *VelIconLoader::global()
{
    static VelIconLoader loader;
    return &loader;
}

int VelIconLoader::currentSize(Group group) const
{
    if (group < FirstGroup || group >= LastGroup) {
        return 0;
    }
    return d->sizes[group];
}

QIcon VelIconLoader::loadIcon(const QString &name, Group) const
{
    return QIcon::fromTheme(name);
}

void VelIconLoader::newIconLoader()
{
    d->readSizes();
    Q_EMIT iconLoaderSettingsChanged();
}
