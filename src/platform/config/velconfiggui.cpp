#include "velconfiggui.h"
#include "velconfig.h"

#include <QGuiApplication>

#include <memory>

/*!
    \namespace VelConfigGui
    \brief The configuration of one saved session.

    Each session id and key get a file of their own, "session/<application
    name>_<id>_<key>" in the generic config location, without global
    settings or system defaults. The library owns the configuration; it is
    written and closed when another session configuration is set and when
    the application object goes away.
*/

namespace
{

std::unique_ptr<VelConfig> &sessionHolder()
{
    static std::unique_ptr<VelConfig> config;
    return config;
}

bool cleanupRegistered = false;

void closeSessionConfig()
{
    sessionHolder().reset();
    cleanupRegistered = false;
}

QString safePart(QString text)
{
    text.replace(QLatin1Char('/'), QLatin1Char('_'));
    return text;
}

} // namespace

/*!
    Returns the configuration of the current session: the one set last with
    setSessionConfig(), or at start-up the restored session's. \nullptr when
    there is none. The library owns it.
*/
VelConfig *VelConfigGui::sessionConfig()
{
    // A plain QCoreApplication has no session to restore.
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!sessionHolder() && app && app->isSessionRestored())
        setSessionConfig(app->sessionId(), app->sessionKey());
    return sessionHolder().get();
}

/*!
    Makes the configuration private to the session \a id and \a key, as the
    session manager names them, the current session configuration.
*/
void VelConfigGui::setSessionConfig(const QString &id, const QString &key)
{
    const QString name = QLatin1String("session/") + safePart(QCoreApplication::applicationName())
        + QLatin1Char('_') + safePart(id) + QLatin1Char('_') + safePart(key);
    std::unique_ptr<VelConfig> &holder = sessionHolder();
    if (holder && holder->name() == name)
        return;
    if (!cleanupRegistered && QCoreApplication::instance()) {
        // Written while Qt is still fully there, not at static destruction.
        qAddPostRoutine(closeSessionConfig);
        cleanupRegistered = true;
    }
    holder = std::make_unique<VelConfig>(name, VelConfig::SimpleConfig);
}

/*!
    Returns whether there is a session configuration.
*/
bool VelConfigGui::hasSessionConfig()
{
    return sessionConfig() != nullptr;
}

/*!
    Returns the file name of the session configuration, relative to
    QStandardPaths::GenericConfigLocation; empty without a session.
*/
QString VelConfigGui::sessionConfigName()
{
    const VelConfig *config = sessionConfig();
    return config ? config->name() : QString();
}
