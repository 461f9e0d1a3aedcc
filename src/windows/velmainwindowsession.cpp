// Session management of main windows: saving every window's properties into
// the session configuration, closing windows before the session ends and
// restoring windows when the application is started by the session.

#include "velmainwindow.h"
#include "velmainwindow_p.h"

#include "velconfig.h"
#include "velconfiggui.h"
#include "velmwsessionmanager_p.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>

namespace
{
QString windowPropertiesGroup(int number)
{
    return QStringLiteral("WindowProperties%1").arg(number);
}

QPointer<HalvoPrivate::VelMWSessionManager> &sessionManager()
{
    static QPointer<HalvoPrivate::VelMWSessionManager> manager;
    return manager;
}
}

namespace HalvoPrivate
{
VelMWSessionManager::VelMWSessionManager()
{
    // Owned by the application object, so that it goes with it.
    setParent(QCoreApplication::instance());
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::saveStateRequest, this, &VelMWSessionManager::saveState);
        connect(application, &QGuiApplication::commitDataRequest, this, &VelMWSessionManager::commitData);
    }
}

void VelMWSessionManager::ensureInstance()
{
    if (!sessionManager() && QCoreApplication::instance()) {
        sessionManager() = new VelMWSessionManager;
    }
}

QStringList VelMWSessionManager::saveSession(const QString &sessionId, const QString &sessionKey)
{
    VelConfigGui::setSessionConfig(sessionId, sessionKey);
    VelConfig *config = VelConfigGui::sessionConfig();
    if (!config) {
        return {};
    }
    const QList<VelMainWindow *> windows = VelMainWindow::memberList();
    if (!windows.isEmpty()) {
        windows.constFirst()->saveGlobalProperties(config);
    }
    int number = 0;
    for (VelMainWindow *window : windows) {
        window->savePropertiesInternal(config, ++number);
    }
    config->group(QStringLiteral("Number")).writeEntry(QStringLiteral("NumberOfWindows"), int(windows.size()));
    config->sync();

    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + config->name();
    if (QFile::exists(path)) {
        return {QStringLiteral("rm"), path};
    }
    return {};
}

bool VelMWSessionManager::closeWindowsForShutdown()
{
    const QList<VelMainWindow *> windows = VelMainWindow::memberList();
    for (VelMainWindow *window : windows) {
        if (window->isHidden()) {
            continue;
        }
        QCloseEvent event;
        QCoreApplication::sendEvent(window, &event);
        if (!event.isAccepted()) {
            return false;
        }
    }
    return true;
}

void VelMWSessionManager::saveState(QSessionManager &manager)
{
    const QStringList discard = saveSession(manager.sessionId(), manager.sessionKey());
    if (!discard.isEmpty()) {
        manager.setDiscardCommand(discard);
    }
}

void VelMWSessionManager::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction()) {
        return;
    }
    if (!closeWindowsForShutdown()) {
        manager.cancel();
    }
}
}

/*!
    Returns whether the session being restored holds a window numbered
    \a number (from 1).
*/
bool VelMainWindow::canBeRestored(int number)
{
    VelConfig *config = VelConfigGui::sessionConfig();
    if (!config) {
        return false;
    }
    const int windows = config->group(QStringLiteral("Number")).readEntry(QStringLiteral("NumberOfWindows"), 1);
    return number >= 1 && number <= windows;
}

/*!
    Returns the class name of the window \a number of the restored session,
    or an empty string.
*/
QString VelMainWindow::classNameOfToplevel(int number)
{
    VelConfig *config = VelConfigGui::sessionConfig();
    if (!config) {
        return QString();
    }
    const VelConfigGroup group = config->group(windowPropertiesGroup(number));
    if (!group.hasKey(QStringLiteral("ClassName"))) {
        return QString();
    }
    return group.readEntry(QStringLiteral("ClassName"), QString());
}

/*!
    Applies the settings of window \a number of the restored session to this
    window and, with \a show, shows it. Returns false in every case: the
    result is no success flag.
*/
bool VelMainWindow::restore(int number, bool show)
{
    if (canBeRestored(number)) {
        readPropertiesInternal(VelConfigGui::sessionConfig(), number);
        if (show) {
            QWidget::show();
        }
    }
    return false;
}

/*!
    Writes the window's settings and its instance properties for the session
    as window \a number into \a config.

    \sa saveInstanceProperties()
*/
void VelMainWindow::savePropertiesInternal(VelConfig *config, int number)
{
    const bool oldAutoSaveSize = d->autoSaveSize;
    d->autoSaveSize = true;

    VelConfigGroup cg(config, windowPropertiesGroup(number));
    cg.writeEntry(QStringLiteral("ObjectName"), objectName());
    cg.writeEntry(QStringLiteral("ClassName"), QString::fromLatin1(metaObject()->className()));
    saveMainWindowSettings(cg);

    VelConfigGroup instance(config, QString::number(number));
    saveInstanceProperties(instance);

    d->autoSaveSize = oldAutoSaveSize;
}

/*!
    Reads the window's settings and its instance properties as window
    \a number from the session configuration \a config; the first window also
    reads the global properties. Returns true.

    \sa readInstanceProperties()
*/
bool VelMainWindow::readPropertiesInternal(VelConfig *config, int number)
{
    const bool oldDirtyTracking = d->dirtyTrackingOn;
    d->dirtyTrackingOn = false;

    if (number == 1) {
        readGlobalProperties(config);
    }

    const VelConfigGroup cg(config, windowPropertiesGroup(number));
    if (cg.hasKey(QStringLiteral("ObjectName"))) {
        setObjectName(cg.readEntry(QStringLiteral("ObjectName"), QString()));
    }
    d->storedSizeApplied = false;
    applyMainWindowSettings(cg);

    const VelConfigGroup instance(config, QString::number(number));
    readInstanceProperties(instance);

    d->dirtyTrackingOn = oldDirtyTracking;
    return true;
}

/*!
    Reimplement this to save what the window shows (the open document, say)
    into \a group when the session is saved. Does nothing.

    \sa readInstanceProperties()
*/
void VelMainWindow::saveInstanceProperties(VelConfigGroup &)
{
}

/*!
    Reimplement this to restore from \a group what
    saveInstanceProperties() saved. Does nothing.
*/
void VelMainWindow::readInstanceProperties(const VelConfigGroup &)
{
}

/*!
    Reimplement this to save application-wide data into the session
    configuration \a sessionConfig; it is called for the first window only.
    Does nothing.
*/
void VelMainWindow::saveGlobalProperties(VelConfig *)
{
}

/*!
    Reimplement this to restore from \a sessionConfig what
    saveGlobalProperties() saved. Does nothing.
*/
void VelMainWindow::readGlobalProperties(VelConfig *)
{
}
