/*
 * Declares the export of the shortcuts in a list of action collections, or in those of a factory,
 * as an HTML string or as an HTML or PDF file, with the file writers returning a bool.
 */
#ifndef VELCHEATSHEET_H
#define VELCHEATSHEET_H

#include "ornel_export.h"

#include <QList>
#include <QString>

class OrnelFactory;
class VelActionCollection;

namespace VelCheatSheet
{
ORNEL_EXPORT QString toHtml(const QList<VelActionCollection *> &collections);
ORNEL_EXPORT QString toHtml(const OrnelFactory *factory);

ORNEL_EXPORT bool writeHtml(const QList<VelActionCollection *> &collections, const QString &fileName);
ORNEL_EXPORT bool writeHtml(const OrnelFactory *factory, const QString &fileName);

ORNEL_EXPORT bool writePdf(const QList<VelActionCollection *> &collections, const QString &fileName);
ORNEL_EXPORT bool writePdf(const OrnelFactory *factory, const QString &fileName);
}

#endif
