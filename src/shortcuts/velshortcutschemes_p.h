// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSCHEMES_P_H
#define VELSHORTCUTSCHEMES_P_H

#include "ornel_export_p.h"

#include <QString>

// Where shortcut scheme files live, and which scheme is in use. A scheme is
// one file per component under "<component>/shortcuts/<scheme>" in the
// generic data locations; "Default" has no file.
namespace VelShortcutSchemes
{
ORNEL_TESTS_EXPORT QString currentShortcutSchemeName();
ORNEL_TESTS_EXPORT QString shortcutSchemeFileName(const QString &componentName, const QString &schemeName);
ORNEL_TESTS_EXPORT QString applicationShortcutSchemeFileName(const QString &schemeName);
ORNEL_TESTS_EXPORT QString writableShortcutSchemeFileName(const QString &componentName, const QString &schemeName);
ORNEL_TESTS_EXPORT QString writableApplicationShortcutSchemeFileName(const QString &schemeName);
}

#endif
