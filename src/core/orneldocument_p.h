// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELDOCUMENT_P_H
#define ORNELDOCUMENT_P_H

#include "ornel_export_p.h"
#include "ornel_files_p.h"
#include "ornel_xml_p.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

// Reading, writing, locating and versioning GUI description documents.
namespace HalvoPrivate
{
// The library's resources (the standard containers document) are usable
// after this, even when the library was linked statically.
ORNEL_TESTS_EXPORT void ensureResourcesRegistered();

ORNEL_TESTS_EXPORT QString readDocumentFile(const QString &filename, const QString &componentName);
// Replaces the file atomically; a failed write leaves the old file as it was.
ORNEL_TESTS_EXPORT bool saveDocumentFile(const QDomDocument &doc, const QString &filename,
                                         const QString &componentName);

ORNEL_TESTS_EXPORT QString findVersionNumber(const QString &text);
ORNEL_TESTS_EXPORT QString findMostRecentXMLFile(const QStringList &files, QString &doc);

// Installed copies of file for the component: data directories first (the
// user's own first), then the library resources.
ORNEL_TESTS_EXPORT QStringList installedDocuments(const QString &componentName, const QString &file);
// What a client with this file reads: the installed copies of a relative
// file, or the absolute file itself.
ORNEL_TESTS_EXPORT QStringList documentCandidates(const QString &componentName, const QString &file);
// The first candidate that reads and parses, for changing and saving it as
// the user's copy. A copy of the user's that does not parse (in the
// writable data location, or `localFile`) is kept aside on the way, so that
// nothing is ever written from a document that failed to parse. False, with
// doc left as it was, when no candidate parses.
ORNEL_TESTS_EXPORT bool readDocumentForChange(const QStringList &candidates, const QString &localFile,
                                              QDomDocument *doc);
// Where installedDocuments() looks, in its order, found or not.
ORNEL_TESTS_EXPORT QStringList documentSearchPaths(const QString &componentName, const QString &file);
// The resource prefix under which an application compiles the component's documents in.
ORNEL_TESTS_EXPORT QString documentResourcePrefix(const QString &componentName);
// The user's writable copy of a relative file; empty for absolute files.
ORNEL_TESTS_EXPORT QString localDocumentPath(const QString &componentName, const QString &file);
ORNEL_TESTS_EXPORT QString standardsXmlFileLocation();

// Gives every caption element without a translation domain the document's
// (or the application's) domain.
ORNEL_TESTS_EXPORT void fillTranslationDomains(QDomDocument &doc, const QStringList &captionTags);

// The ActionProperties element for the current scheme; a null element when
// there is none and create is false.
ORNEL_TESTS_EXPORT QDomElement actionPropertiesElement(QDomDocument &doc, bool create);
// The ActionProperties element of the given scheme, or a null element.
ORNEL_TESTS_EXPORT QDomElement actionPropertiesElement(const QDomDocument &doc, const QString &scheme);

// Resource paths (":/...") count as absolute: they are used as they are.
inline bool isRelativeDocumentPath(const QString &path)
{
    return !path.startsWith(QLatin1String(":/")) && QDir::isRelativePath(path);
}

inline bool equalsIgnoringCase(const QString &a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}

#endif
