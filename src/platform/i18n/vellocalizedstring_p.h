// This file is not part of the Ornel API. It may change without notice.
#ifndef VELLOCALIZEDSTRING_P_H
#define VELLOCALIZEDSTRING_P_H

#include "ornel_export_p.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace HalvoPrivate
{

// The gettext side of VelLocalizedString: the user's languages, where each
// domain's catalogs live, and the look-up itself.
namespace Catalog
{

// The languages asked for, most preferred first, as read at the first
// translation of the process.
ORNEL_TESTS_EXPORT QStringList languages();

// Whether a language code asks for the texts as they are written (English, "C").
ORNEL_TESTS_EXPORT bool isSourceLanguage(const QString &code);

// Every directory that may hold <lang>/LC_MESSAGES/<domain>.mo, in search order.
ORNEL_TESTS_EXPORT QStringList localeDirectories();

// The languages that have a catalog of the domain in any of those directories.
ORNEL_TESTS_EXPORT QSet<QString> availableLanguages(const QByteArray &domain);
ORNEL_TESTS_EXPORT bool hasCatalog(const QByteArray &domain, const QString &language);

// The translation of a message, or a null string when the domain's catalogs
// have none. An empty plural means a message without plural forms.
QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text, const QByteArray &plural,
                  unsigned long number);

// The source text a translation was made from, or a null string when no
// message translated so far gave it. Placeholders are not filled in.
ORNEL_TESTS_EXPORT QString sourceText(const QString &translation);

} // namespace Catalog

// Installs Qt's own translations (qt_<lang>.qm of Qt's translations folder,
// Debian's qt6-translations-l10n) for the user's languages, so that Qt's
// texts (key names, standard context menus, dialogs) follow the library's.
// Installing again replaces the translations installed before.
ORNEL_TESTS_EXPORT void installQtTranslations();

} // namespace HalvoPrivate

#endif
