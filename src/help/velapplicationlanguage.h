#ifndef VELAPPLICATIONLANGUAGE_H
#define VELAPPLICATIONLANGUAGE_H

#include "ornel_export.h"

#include <QByteArray>

// The application's own interface languages, kept apart from the desktop's.
namespace HalvoPrivate
{
// Stores the languages ("de:fr", most preferred first) for the next start
// of this application; an empty list removes the override.
ORNEL_EXPORT void setApplicationSpecificLanguage(const QByteArray &languages);
// Puts the stored languages in front of LANGUAGE. Runs by itself while the
// application object is constructed.
ORNEL_EXPORT void initializeLanguages();
} // namespace HalvoPrivate

#endif
