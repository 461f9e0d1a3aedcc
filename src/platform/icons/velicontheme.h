#ifndef VELICONTHEME_H
#define VELICONTHEME_H

#include "ornel_export.h"
#include "veliconloader.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class VelIconThemePrivate;

class ORNEL_EXPORT VelIconTheme
{
public:
    // An empty name means the current theme.
    explicit VelIconTheme(const QString &name = QString());
    ~VelIconTheme();

    VelIconTheme(const VelIconTheme &) = delete;
    VelIconTheme &operator=(const VelIconTheme &) = delete;

    static QString current();

    QString internalName() const;
    // Whether the theme's index was found in the icon search paths.
    bool isValid() const;

    // The pixel sizes the theme offers for icons of the group, ascending.
    QList<int> querySizes(VelIconLoader::Group group) const;

    // The icons of the theme and of the themes it inherits, by name, each
    // with the file closest to size (exactly size when strictSize).
    QMap<QString, QString> queryIcons(int size, VelIconLoader::Context context = VelIconLoader::Any,
                                      bool strictSize = false) const;

private:
    std::unique_ptr<VelIconThemePrivate> const d;
};

#endif
