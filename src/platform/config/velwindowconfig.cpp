#include "velwindowconfig.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

/*!
    \namespace VelWindowConfig
    \brief Size and position of top-level windows in a configuration group.

    Entries are keyed by the arrangement of screens, e.g.
    "2 screens 1920x1080+0+0 2560x1440+1920+0 Width", so that a laptop on its
    own and the same laptop at a docking station keep separate sizes and
    positions. Restoring changes nothing when nothing is stored for the
    current arrangement. A window that was maximized is maximized again; its
    stored size is the last size it had while not maximized. A position that
    lies on no screen any more is not applied.
*/

namespace
{

QString arrangement()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList parts;
    for (const QScreen *screen : screens) {
        const QRect g = screen->geometry();
        parts.append(QStringLiteral("%1x%2+%3+%4").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y()));
    }
    parts.sort();
    const QString count = screens.size() == 1 ? QStringLiteral("1 screen") : QStringLiteral("%1 screens").arg(screens.size());
    return count + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
}

QString key(const char *what)
{
    return arrangement() + QLatin1Char(' ') + QLatin1String(what);
}

} // namespace

void VelWindowConfig::saveWindowSize(const QWindow *window, VelConfigGroup &config, VelConfigGroup::WriteConfigFlags options)
{
    if (!window)
        return;
    const bool maximized = window->windowStates() & Qt::WindowMaximized;
    config.writeEntry(key("Window-Maximized"), maximized, options);
    if (!maximized) {
        config.writeEntry(key("Width"), window->width(), options);
        config.writeEntry(key("Height"), window->height(), options);
    }
}

bool VelWindowConfig::hasSavedWindowSize(const QWindow *window, const VelConfigGroup &config)
{
    Q_UNUSED(window)
    return config.hasKey(key("Width")) || config.hasKey(key("Window-Maximized"));
}

void VelWindowConfig::restoreWindowSize(QWindow *window, const VelConfigGroup &config)
{
    if (!window)
        return;
    const QString widthKey = key("Width");
    const QString heightKey = key("Height");
    if (config.hasKey(widthKey) && config.hasKey(heightKey)) {
        int width = config.readEntry(widthKey, window->width());
        int height = config.readEntry(heightKey, window->height());
        if (const QScreen *screen = window->screen()) {
            const QSize room = screen->availableSize();
            width = std::min(width, room.width());
            height = std::min(height, room.height());
        }
        if (width > 0 && height > 0)
            window->resize(width, height);
    }
    if (config.readEntry(key("Window-Maximized"), false))
        window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
}

void VelWindowConfig::saveWindowPosition(const QWindow *window, VelConfigGroup &config, VelConfigGroup::WriteConfigFlags options)
{
    if (!window)
        return;
    const QPoint position = window->framePosition();
    config.writeEntry(key("XPosition"), position.x(), options);
    config.writeEntry(key("YPosition"), position.y(), options);
}

void VelWindowConfig::restoreWindowPosition(QWindow *window, const VelConfigGroup &config)
{
    if (!window)
        return;
    const QString xKey = key("XPosition");
    const QString yKey = key("YPosition");
    if (!config.hasKey(xKey) || !config.hasKey(yKey))
        return;
    const QPoint position(config.readEntry(xKey, 0), config.readEntry(yKey, 0));
    if (!QGuiApplication::screenAt(position))
        return;
    window->setFramePosition(position);
}
