// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMAINWINDOW_P_H
#define VELMAINWINDOW_P_H

#include "ornel_export_p.h"
#include "velconfiggroup.h"

#include <QEventLoopLocker>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

class QTimer;
class VelHelpMenu;
class VelMainWindow;

namespace HalvoPrivate
{
class DockResizeListener;
}

class ORNEL_TESTS_EXPORT VelMainWindowPrivate
{
public:
    enum CallCompression {
        NoCompressCalls,
        CompressCalls,
    };

    VelMainWindowPrivate();
    virtual ~VelMainWindowPrivate();

    void init(VelMainWindow *window);
    void polish();
    void setSettingsDirty(CallCompression compression);
    void watchChild(QObject *child);
    void unwatchChild(QObject *child);

    QTimer *settingsTimer();
    QTimer *sizeTimer();
    // Runs the saves still waiting on their timers; true when the size was saved.
    bool flushPendingSaves();
    VelConfigGroup &ensureStateGroup();

    // Object names of the timers, for tests that count saves.
    static QString settingsTimerName();
    static QString sizeTimerName();

    bool autoSaveSettings = false;
    bool settingsDirty = false;
    bool autoSaveSize = true;
    bool storedSizeApplied = false;
    bool closeAcceptedAtOnce = false;
    bool dirtyTrackingOn = true;

    VelConfigGroup autoSaveGroup;
    VelConfigGroup stateConfigGroup;

    QTimer *settingsSaveTimer = nullptr;
    QTimer *sizeSaveTimer = nullptr;

    // Made by the help key or the GUI main window; a QObject child of the window.
    VelHelpMenu *windowHelpMenu = nullptr;

    VelMainWindow *q = nullptr;
    QPointer<HalvoPrivate::DockResizeListener> resizeListener;
    QString dbusName;

    // Dock widget connections, dropped again when the dock leaves the window.
    QHash<QObject *, QList<QMetaObject::Connection>> dockConnections;

    // The application quits on its last lock once its last main window is gone.
    QEventLoopLocker eventLoopLocker;
};

namespace HalvoPrivate
{
// The object name a window takes when polished, unique among the other
// top-level widgets of the application.
ORNEL_TESTS_EXPORT QString uniqueWindowName(const QString &name, const QWidget *window);

// "/" + application name + "/" + object name, reduced to the characters an
// object path allows.
ORNEL_TESTS_EXPORT QString windowDbusName(const QString &applicationName, const QString &objectName);
}

#endif
