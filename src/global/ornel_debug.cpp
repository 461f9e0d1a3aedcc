#include "ornel_debug_p.h"

Q_LOGGING_CATEGORY(ORNEL_LOG, "tam.ornel", QtInfoMsg)
