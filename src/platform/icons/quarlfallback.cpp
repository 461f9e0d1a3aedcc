#include "quarlfallback_p.h"

#include <QGuiApplication>
#include <QIcon>

namespace HalvoPrivate
{
void useQuarlAsFallbackIcons()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return;
    }
    // Qt names "hicolor" when nobody chose a fallback; it is searched in any
    // case, and has none of the action icons the library's own theme brings.
    const QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == QLatin1String("hicolor")) {
        QIcon::setFallbackThemeName(QStringLiteral("quarl"));
    }
    // Without a theme name Qt looks up no theme at all, the fallback neither
    // (a platform without a desktop, such as offscreen).
    if (QIcon::themeName().isEmpty()) {
        QIcon::setThemeName(QIcon::fallbackThemeName());
    }
}
}

namespace
{
void quarlAtStart()
{
    HalvoPrivate::useQuarlAsFallbackIcons();
}
}

// Runs when the application object is made, or at once when the library is
// loaded into a running application.
Q_COREAPP_STARTUP_FUNCTION(quarlAtStart)
