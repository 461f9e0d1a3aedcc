#include "velshortcutschemes_p.h"

#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace VelShortcutSchemes
{

static QString relativeSchemePath(const QString &componentName, const QString &schemeName)
{
    return componentName + QLatin1String("/shortcuts/") + schemeName;
}

QString currentShortcutSchemeName()
{
    return VelSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).readEntry("Current Scheme", QStringLiteral("Default"));
}

QString shortcutSchemeFileName(const QString &componentName, const QString &schemeName)
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativeSchemePath(componentName, schemeName));
}

QString applicationShortcutSchemeFileName(const QString &schemeName)
{
    return shortcutSchemeFileName(QCoreApplication::applicationName(), schemeName);
}

QString writableShortcutSchemeFileName(const QString &componentName, const QString &schemeName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
        + relativeSchemePath(componentName, schemeName);
}

QString writableApplicationShortcutSchemeFileName(const QString &schemeName)
{
    return writableShortcutSchemeFileName(QCoreApplication::applicationName(), schemeName);
}

}
