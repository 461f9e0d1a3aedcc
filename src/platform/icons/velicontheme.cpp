#include "velicontheme.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

/*!
    \class VelIconTheme
    \brief Reads what an installed freedesktop icon theme offers.

    The theme's "index.theme" is looked up in QIcon::themeSearchPaths(). Sizes
    of the toolbar and small groups come from the theme's "Actions"
    directories, the other groups from "Applications"; a theme that lists no
    such directory of its own lends the sizes of the themes it inherits.
*/

class VelIconThemePrivate
{
public:
    QString name;
    QString indexPath;
};

namespace
{
QString findIndex(const QString &themeName)
{
    if (themeName.isEmpty()) {
        return QString();
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString &path : searchPaths) {
        const QString candidate = path + u'/' + themeName + QLatin1String("/index.theme");
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return QString();
}

QString contextFor(VelIconLoader::Group group)
{
    switch (group) {
    case VelIconLoader::Toolbar:
    case VelIconLoader::MainToolbar:
    case VelIconLoader::Small:
        return QStringLiteral("Actions");
    default:
        return QStringLiteral("Applications");
    }
}

QList<int> sizesFromIndex(const QString &indexPath, const QString &context, int depth)
{
    QList<int> sizes;
    if (indexPath.isEmpty() || depth > 8) { // themes that inherit each other in a loop
        return sizes;
    }
    QSettings index(indexPath, QSettings::IniFormat);
    const QStringList directories = index.value(QStringLiteral("Icon Theme/Directories")).toStringList();
    for (const QString &directory : directories) {
        index.beginGroup(directory.trimmed());
        if (index.value(QStringLiteral("Context")).toString() == context) {
            bool ok = false;
            const int size = index.value(QStringLiteral("Size")).toInt(&ok);
            if (ok && size > 0 && !sizes.contains(size)) {
                sizes.append(size);
            }
        }
        index.endGroup();
    }
    if (sizes.isEmpty()) {
        const QStringList parents = index.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
        for (const QString &parent : parents) {
            sizes = sizesFromIndex(findIndex(parent.trimmed()), context, depth + 1);
            if (!sizes.isEmpty()) {
                break;
            }
        }
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}
}

VelIconTheme::VelIconTheme(const QString &name)
    : d(new VelIconThemePrivate)
{
    d->name = name.isEmpty() ? current() : name;
    d->indexPath = findIndex(d->name);
}

VelIconTheme::~VelIconTheme() = default;

QString VelIconTheme::current()
{
    const QString name = QIcon::themeName();
    return name.isEmpty() ? QIcon::fallbackThemeName() : name;
}

QString VelIconTheme::internalName() const
{
    return d->name;
}

bool VelIconTheme::isValid() const
{
    return !d->indexPath.isEmpty();
}

QList<int> VelIconTheme::querySizes(VelIconLoader::Group group) const
{
    if (group < VelIconLoader::FirstGroup || group >= VelIconLoader::LastGroup) {
        return {};
    }
    return sizesFromIndex(d->indexPath, contextFor(group), 0);
}
