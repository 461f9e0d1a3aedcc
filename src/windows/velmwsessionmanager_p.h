// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMWSESSIONMANAGER_P_H
#define VELMWSESSIONMANAGER_P_H

#include "ornel_export_p.h"

#include <QObject>
#include <QStringList>

class QSessionManager;

namespace HalvoPrivate
{
// The process's link to the desktop session: saves every main window's
// properties into the session configuration and asks them to close before
// the session ends.
class ORNEL_TESTS_EXPORT VelMWSessionManager : public QObject
{
    Q_OBJECT

public:
    // Created with the first main window, lives as long as the application object.
    static void ensureInstance();

    // What the handlers do, apart from talking to QSessionManager: the
    // discard command for the saved file, and whether the shutdown must be
    // cancelled.
    static QStringList saveSession(const QString &sessionId, const QString &sessionKey);
    static bool closeWindowsForShutdown();

private:
    VelMWSessionManager();

    void saveState(QSessionManager &manager);
    void commitData(QSessionManager &manager);
};
}

#endif
