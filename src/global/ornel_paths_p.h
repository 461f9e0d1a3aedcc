// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_PATHS_P_H
#define ORNEL_PATHS_P_H

#include "ornel_export_p.h"

#include <QString>

namespace HalvoPrivate
{

// Names from outside (application and component names, file names given
// by callers or read from files) become parts of paths. A part that could
// lead out of the folder it is meant for, or that no file name can hold,
// is refused.
ORNEL_TESTS_EXPORT bool isSafePathPart(QStringView relative);

// folder + "/" + relative, or a null string (with a warning naming `what`)
// when `relative` is not a safe part.
ORNEL_TESTS_EXPORT QString pathInside(const QString &folder, QStringView relative, const char *what);

// Renames a damaged file of the user's to "<path>.corrupt" (or
// ".corrupt2", ...) so that nothing they had is lost when a new file takes
// its place. Returns the new name, or a null string when it could not.
ORNEL_TESTS_EXPORT QString keepAside(const QString &path);
// The same, keeping a copy under that name and leaving the file in place.
ORNEL_TESTS_EXPORT QString keepCopyAside(const QString &path);

} // namespace HalvoPrivate

#endif
