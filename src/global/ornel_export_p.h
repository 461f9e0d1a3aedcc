// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_EXPORT_P_H
#define ORNEL_EXPORT_P_H

#include "ornel_export.h"

// Internal classes are exported only in developer builds, for the unit tests
// that exercise them; an ordinary build exports the public API alone.
#if defined(ORNEL_DEVELOPER_BUILD)
#  define ORNEL_TESTS_EXPORT ORNEL_EXPORT
#else
#  define ORNEL_TESTS_EXPORT
#endif

#endif
