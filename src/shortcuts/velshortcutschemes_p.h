// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSCHEMES_P_H
#define VELSHORTCUTSCHEMES_P_H

// The lookups the core asks for are declared with its other calls upward.
#include "ornelupcalls_p.h"

#include <QList>

class VelActionCollection;

namespace VelShortcutSchemes
{
// Scheme names become file names. An empty answer means the name can be
// used; otherwise it is the message for the user. Names with a path
// separator, "..", a leading dot or a control character, and names that are
// empty once trimmed, are refused.
ORNEL_TESTS_EXPORT QString schemeNameError(const QString &schemeName);

// Where new scheme files are written; empty for a name schemeNameError()
// refuses, so that nothing is written or removed outside the scheme folders.
ORNEL_TESTS_EXPORT QString writableShortcutSchemeFileName(const QString &componentName, const QString &schemeName);
ORNEL_TESTS_EXPORT QString writableApplicationShortcutSchemeFileName(const QString &schemeName);

// Writes the document to path, making its folder first; the old file is
// replaced only once the new one is complete.
ORNEL_TESTS_EXPORT bool writeShortcutSchemeFile(const QString &path, const QDomDocument &document, int indent);

// The shortcuts of the collections, one file per component, as the scheme;
// a component without any shortcut loses its file. False when a file could
// not be written.
ORNEL_TESTS_EXPORT bool saveShortcutScheme(const QList<VelActionCollection *> &collections, const QString &schemeName);
}

#endif
