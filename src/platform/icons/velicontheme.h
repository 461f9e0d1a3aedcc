#ifndef VELICONTHEME_H
#define VELICONTHEME_H

#include "ornel_export.h"
#include "veliconloader.h"

#include <QList>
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

private:
    std::unique_ptr<VelIconThemePrivate> const d;
};

#endif
