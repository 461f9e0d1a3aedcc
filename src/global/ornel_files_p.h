// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_FILES_P_H
#define ORNEL_FILES_P_H

#include "ornel_export_p.h"

#include <QString>

namespace HalvoPrivate
{
// Replaces the file at path with text (UTF-8) only once all of it is on disk;
// false, and the old file left as it was, when it could not be written whole.
ORNEL_TESTS_EXPORT bool writeTextFile(const QString &path, const QString &text);
}

#endif
