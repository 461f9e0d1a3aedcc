// This file is not part of the Ornel API. It may change without notice.
#ifndef QUARLFALLBACK_P_H
#define QUARLFALLBACK_P_H

#include "ornel_export_p.h"

namespace HalvoPrivate
{
// Makes the library's own icon theme "quarl" the fallback icon theme unless
// the application chose another, and the icon theme when the platform names
// none. Done as the application object is made,
// before anything looks an icon up (Qt keeps the themes it has read, with
// the fallback they had then), and again by every main window.
ORNEL_TESTS_EXPORT void useQuarlAsFallbackIcons();
}

#endif
