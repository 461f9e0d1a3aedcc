/*
 * Saves and restores window size and position as separate entries of a group, each keyed by the
 * screen arrangement at the call.
 */
#ifndef VELWINDOWCONFIG_H
#define VELWINDOWCONFIG_H

#include "ornel_export.h"
#include "velconfiggroup.h"

class QWindow;

namespace VelWindowConfig
{
ORNEL_EXPORT void saveWindowSize(const QWindow *window, VelConfigGroup &config,
                                 VelConfigGroup::WriteConfigFlags options = VelConfigGroup::Normal);
ORNEL_EXPORT void restoreWindowSize(QWindow *window, const VelConfigGroup &config);
ORNEL_EXPORT void saveWindowPosition(const QWindow *window, VelConfigGroup &config,
                                     VelConfigGroup::WriteConfigFlags options = VelConfigGroup::Normal);
ORNEL_EXPORT void restoreWindowPosition(QWindow *window, const VelConfigGroup &config);
/* Also true when only the maximized flag was saved, so a width and height may be absent. */
ORNEL_EXPORT bool hasSavedWindowSize(const QWindow *window, const VelConfigGroup &config);
}

#endif
