// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNEL_XML_P_H
#define ORNEL_XML_P_H

#include "ornel_export_p.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Reading the XML files the library keeps for the user (GUI description
// documents, shortcut schemes) without trusting their shape.
namespace HalvoPrivate
{
// Documents nested deeper than this are refused: no GUI needs a fraction of
// it, and whatever walks a tree (Qt's own serialiser and destructor too)
// goes down the stack one level per element.
constexpr int maxDocumentDepth = 256;

// QDomDocument::setContent with two differences: a document nested deeper
// than maxDocumentDepth is refused like any other parse error, and on an
// error `doc` is left empty (Qt keeps the part it read, which for a
// truncated file is a plausible but partial tree). The byte array form
// honours the document's encoding declaration.
ORNEL_TESTS_EXPORT bool parseDocument(const QString &text, QDomDocument *doc, QString *message = nullptr,
                                      int *line = nullptr, int *column = nullptr);
ORNEL_TESTS_EXPORT bool parseDocument(const QByteArray &data, QDomDocument *doc, QString *message = nullptr,
                                      int *line = nullptr, int *column = nullptr);
// Whether a tree built in memory is nested deeper than maxDocumentDepth.
ORNEL_TESTS_EXPORT bool isNestedTooDeep(const QDomNode &node);
}

#endif
