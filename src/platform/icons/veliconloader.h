#ifndef VELICONLOADER_H
#define VELICONLOADER_H

#include "ornel_export.h"

#include <QIcon>
#include <QObject>

#include <memory>

class VelIconLoaderPrivate;

class ORNEL_EXPORT VelIconLoader : public QObject
{
    Q_OBJECT

public:
    enum Group {
        NoGroup = -1,
        Desktop = 0,
        FirstGroup = 0,
        Toolbar,
        MainToolbar,
        Small,
        Panel,
        Dialog,
        LastGroup,
    };
    Q_ENUM(Group)

    // What an icon shows, as the "Context" of an icon theme's directories.
    enum Context {
        Any,
        Action,
        Application,
        Device,
        MimeType,
        Animation,
        Category,
        Emblem,
        Emote,
        International,
        Place,
        StatusIcon,
    };
    Q_ENUM(Context)

    ~VelIconLoader() override;

    // The process's loader; toolbars listen to it.
    static VelIconLoader *global();

    // The icon size in pixels the user chose for the group, else the platform default.
    int currentSize(Group group) const;

    // A theme icon by name; an absolute path loads that image file.
    QIcon loadIcon(const QString &name, Group group) const;

public Q_SLOTS:
    // Re-reads the icon settings and tells every listener.
    void newIconLoader();

Q_SIGNALS:
    void iconLoaderSettingsChanged();

private:
    VelIconLoader();

    std::unique_ptr<VelIconLoaderPrivate> const d;
};

#endif
