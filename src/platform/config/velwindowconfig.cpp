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
    stored size is the last size it had while not maximized.

    The position stored is that of the window's contents, without the frame
    the window manager draws around it: a window is restored before it has a
    frame, so only that position comes back exactly. A stored position that
    would put the title bar out of reach on every screen is pulled back onto
    the screen the window is mostly on.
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

// Before the window manager has framed a window its title bar height is
// unknown; this is room enough for the usual ones.
constexpr int assumedTitleBarHeight = 32;
// How much of a title bar must stay on a screen to be grabbed with the mouse.
constexpr int grabbableWidth = 48;

// Whether the title bar above contents placed at geometry can be reached on screen.
bool titleBarReachable(const QRect &geometry, const QRect &screen)
{
    // The title bar's lowest row lies just above the contents.
    const int titleRow = geometry.top() - 1;
    if (titleRow < screen.top() || titleRow > screen.bottom()) {
        return false;
    }
    const int overlap = std::min(geometry.right(), screen.right()) - std::max(geometry.left(), screen.left()) + 1;
    return overlap >= std::min(grabbableWidth, geometry.width());
}

const QScreen *screenMostlyOn(const QRect &geometry)
{
    const QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect common = screen->availableGeometry().intersected(geometry);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The position nearest to geometry's at which the title bar is on a screen.
QPoint reachablePosition(const QRect &geometry, int titleBarHeight)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (titleBarReachable(geometry, screen->availableGeometry())) {
            return geometry.topLeft();
        }
    }
    const QScreen *screen = screenMostlyOn(geometry);
    if (!screen) {
        return geometry.topLeft();
    }
    const QRect room = screen->availableGeometry();
    const int top = room.top() + titleBarHeight;
    const int x = std::clamp(geometry.left(), room.left(), std::max(room.left(), room.right() + 1 - geometry.width()));
    const int y = std::clamp(geometry.top(), top, std::max(top, room.bottom() + 1 - geometry.height()));
    return QPoint(x, y);
}

} // namespace

/*!
    Writes the size of \a window, and whether it is maximized, into \a config
    with the write flags \a options, for the current arrangement of screens.
*/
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

/*!
    Returns whether \a config holds a size for the current arrangement of
    screens; \a window is not used.
*/
bool VelWindowConfig::hasSavedWindowSize(const QWindow *window, const VelConfigGroup &config)
{
    Q_UNUSED(window)
    return config.hasKey(key("Width")) || config.hasKey(key("Window-Maximized"));
}

/*!
    Gives \a window the size stored in \a config for the current arrangement
    of screens, no larger than its screen, and maximizes it again when it was.
*/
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

/*!
    Writes the position of \a window into \a config with the write flags
    \a options, for the current arrangement of screens.
*/
void VelWindowConfig::saveWindowPosition(const QWindow *window, VelConfigGroup &config, VelConfigGroup::WriteConfigFlags options)
{
    if (!window)
        return;
    const QPoint position = window->position();
    config.writeEntry(key("XPosition"), position.x(), options);
    config.writeEntry(key("YPosition"), position.y(), options);
}

/*!
    Moves \a window to the position stored in \a config, pulled back onto a
    screen when its title bar would be out of reach.
*/
void VelWindowConfig::restoreWindowPosition(QWindow *window, const VelConfigGroup &config)
{
    if (!window)
        return;
    const QString xKey = key("XPosition");
    const QString yKey = key("YPosition");
    if (!config.hasKey(xKey) || !config.hasKey(yKey))
        return;
    const QPoint stored(config.readEntry(xKey, 0), config.readEntry(yKey, 0));
    const int titleBarHeight = window->frameMargins().top() > 0 ? window->frameMargins().top() : assumedTitleBarHeight;
    window->setPosition(reachablePosition(QRect(stored, window->size()), titleBarHeight));
}
