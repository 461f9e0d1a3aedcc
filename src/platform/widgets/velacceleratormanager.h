/*
 * Groups static functions that work on a widget passed by the caller; the deleted constructor
 * rules out instances, so no state lives in objects.
 */
#ifndef VELACCELERATORMANAGER_H
#define VELACCELERATORMANAGER_H

#include "ornel_export.h"

#include <QString>

class QWidget;

class ORNEL_EXPORT VelAcceleratorManager
{
public:
    static void manage(QWidget *widget, bool programmersMode = false);
    static void last_manage(QString &added, QString &changed, QString &removed);
    static void setNoAccel(QWidget *widget);

private:
    VelAcceleratorManager() = delete;
};

#endif
