#include "velicontheme.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

/*!
    \class VelIconTheme
    \brief Reads what an installed freedesktop icon theme offers.

    The theme's "index.theme" is looked up in QIcon::themeSearchPaths(). Sizes
    of the toolbar and small groups come from the theme's "Actions"
    directories, the other groups from "Applications"; a theme that lists no
    such directory of its own lends the sizes of the themes it inherits. A
    scalable directory offers the usual sizes from 16 to 64 pixels that lie
    within its range.
    queryIcons() lists the icon files themselves, following the inherited
    themes, then the fallback theme (QIcon::fallbackThemeName()) and
    "hicolor", the theme every other one falls back to.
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

constexpr const char *contextNames[] = {"",          "Actions",       "Applications", "Devices",
                                        "MimeTypes", "Animations",    "Categories",   "Emblems",
                                        "Emotes",    "International", "Places",       "Status"};

// Every index of the theme and of what it inherits, in lookup order, each once.
void collectThemeChain(const QString &themeName, QStringList &indexes, int depth)
{
    const QString index = findIndex(themeName);
    if (index.isEmpty() || indexes.contains(index) || depth > 8) {
        return;
    }
    indexes.append(index);
    const QSettings settings(index, QSettings::IniFormat);
    const QStringList parents = settings.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
    for (const QString &parent : parents) {
        collectThemeChain(parent.trimmed(), indexes, depth + 1);
    }
}

struct IconFile {
    QString path;
    int distance = 0;
};

// How far a directory's icons are from the wanted size; scalable ones fit
// anything within their range.
int sizeDistance(const QSettings &index, int size)
{
    const int dirSize = index.value(QStringLiteral("Size")).toInt();
    if (index.value(QStringLiteral("Type")).toString() == QLatin1String("Scalable")) {
        const int minSize = index.value(QStringLiteral("MinSize"), dirSize).toInt();
        const int maxSize = index.value(QStringLiteral("MaxSize"), dirSize).toInt();
        if (size >= minSize && size <= maxSize) {
            return 0;
        }
        return size < minSize ? minSize - size : size - maxSize;
    }
    return qAbs(dirSize - size);
}

// The icons of one theme (its index at indexPath): names not yet known are
// added, known ones only taken from a directory of a closer size.
void iconsFromIndex(const QString &indexPath, int size, VelIconLoader::Context context, bool strictSize,
                    QMap<QString, IconFile> &icons, QSet<QString> &fromEarlierThemes)
{
    QSettings index(indexPath, QSettings::IniFormat);
    const QStringList directories = index.value(QStringLiteral("Icon Theme/Directories")).toStringList();
    // the theme may be installed under several search paths (the user's own and the system's)
    const QString themeName = QFileInfo(indexPath).dir().dirName();
    QStringList bases;
    const QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString &path : searchPaths) {
        const QString base = path + u'/' + themeName;
        if (QFileInfo(base).isDir() && !bases.contains(base)) {
            bases.append(base);
        }
    }
    const QStringList filters{QStringLiteral("*.png"), QStringLiteral("*.svg"), QStringLiteral("*.svgz"),
                              QStringLiteral("*.xpm")};
    QSet<QString> own;
    for (const QString &entry : directories) {
        const QString directory = entry.trimmed();
        index.beginGroup(directory);
        const bool contextMatches = context == VelIconLoader::Any
            || index.value(QStringLiteral("Context")).toString() == QLatin1String(contextNames[context]);
        const int distance = sizeDistance(index, size);
        index.endGroup();
        if (!contextMatches || (strictSize && distance != 0)) {
            continue;
        }
        for (const QString &base : std::as_const(bases)) {
            const QFileInfoList files = QDir(base + u'/' + directory).entryInfoList(filters, QDir::Files, QDir::Name);
            for (const QFileInfo &file : files) {
                const QString name = file.completeBaseName();
                if (fromEarlierThemes.contains(name)) {
                    continue; // a theme's own icon hides the one it inherits
                }
                own.insert(name);
                auto found = icons.find(name);
                if (found == icons.end()) {
                    icons.insert(name, IconFile{file.absoluteFilePath(), distance});
                } else if (distance < found->distance) {
                    *found = IconFile{file.absoluteFilePath(), distance};
                }
            }
        }
    }
    fromEarlierThemes.unite(own);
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
            // Scalable icons are drawn well at every usual size in their range.
            if (ok && index.value(QStringLiteral("Type")).toString() == QLatin1String("Scalable")) {
                const int minSize = index.value(QStringLiteral("MinSize"), size).toInt();
                const int maxSize = index.value(QStringLiteral("MaxSize"), size).toInt();
                for (int step : {16, 22, 32, 48, 64}) {
                    if (step >= minSize && step <= maxSize && !sizes.contains(step)) {
                        sizes.append(step);
                    }
                }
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

/*!
    Opens the installed icon theme \a name; the current theme when empty.
*/
VelIconTheme::VelIconTheme(const QString &name)
    : d(new VelIconThemePrivate)
{
    d->name = name.isEmpty() ? current() : name;
    d->indexPath = findIndex(d->name);
}

/*!
    Destroys the object; the theme stays installed.
*/
VelIconTheme::~VelIconTheme() = default;

/*!
    Returns the name of the current icon theme: QIcon's theme, else its
    fallback theme.
*/
QString VelIconTheme::current()
{
    const QString name = QIcon::themeName();
    return name.isEmpty() ? QIcon::fallbackThemeName() : name;
}

/*!
    Returns the theme's name, as its folder is called.
*/
QString VelIconTheme::internalName() const
{
    return d->name;
}

/*!
    Returns whether the theme's "index.theme" was found in the icon search
    paths.
*/
bool VelIconTheme::isValid() const
{
    return !d->indexPath.isEmpty();
}

/*!
    Returns the pixel sizes the theme offers for icons of \a group, ascending.
*/
QList<int> VelIconTheme::querySizes(VelIconLoader::Group group) const
{
    if (group < VelIconLoader::FirstGroup || group >= VelIconLoader::LastGroup) {
        return {};
    }
    return sizesFromIndex(d->indexPath, contextFor(group), 0);
}

/*!
    Returns the icons of this theme and of the themes it inherits, then of
    the fallback theme and finally "hicolor", by name, each with the path of its file whose size is
    closest to \a size. Only directories of the given \a context are read;
    with \a strictSize only those whose icons have exactly \a size (or that
    scale to it). A theme's own icon hides an inherited one of the same name.
*/
QMap<QString, QString> VelIconTheme::queryIcons(int size, VelIconLoader::Context context, bool strictSize) const
{
    // the order in which QIcon::fromTheme() looks for a name
    QStringList chain;
    collectThemeChain(d->name, chain, 0);
    collectThemeChain(QIcon::fallbackThemeName(), chain, 0);
    collectThemeChain(QStringLiteral("hicolor"), chain, 0);

    QMap<QString, IconFile> icons;
    QSet<QString> fromEarlierThemes;
    for (const QString &index : std::as_const(chain)) {
        iconsFromIndex(index, size, context, strictSize, icons, fromEarlierThemes);
    }
    QMap<QString, QString> paths;
    for (auto it = icons.cbegin(); it != icons.cend(); ++it) {
        paths.insert(it.key(), it->path);
    }
    return paths;
}
