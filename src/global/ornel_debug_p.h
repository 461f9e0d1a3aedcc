// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_DEBUG_P_H
#define ORNEL_DEBUG_P_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(ORNEL_LOG)

#endif
