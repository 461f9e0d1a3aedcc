#ifndef VELCONFIGGUI_H
#define VELCONFIGGUI_H

#include "ornel_export.h"

#include <QString>

class VelConfig;

namespace VelConfigGui
{
// The configuration of the current session: the one set last, or at start-up
// the restored session's. Null when there is none. Owned by the library.
ORNEL_EXPORT VelConfig *sessionConfig();
ORNEL_EXPORT void setSessionConfig(const QString &id, const QString &key);
ORNEL_EXPORT bool hasSessionConfig();
// Relative to QStandardPaths::GenericConfigLocation; empty without a session.
ORNEL_EXPORT QString sessionConfigName();
}

#endif
