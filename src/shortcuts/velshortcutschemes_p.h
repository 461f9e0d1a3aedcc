// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSCHEMES_P_H
#define VELSHORTCUTSCHEMES_P_H

// The lookups the core asks for are declared with its other calls upward.
#include "ornelupcalls_p.h"

// Where new scheme files are written.
namespace VelShortcutSchemes
{
ORNEL_TESTS_EXPORT QString writableShortcutSchemeFileName(const QString &componentName, const QString &schemeName);
ORNEL_TESTS_EXPORT QString writableApplicationShortcutSchemeFileName(const QString &schemeName);
}

#endif
