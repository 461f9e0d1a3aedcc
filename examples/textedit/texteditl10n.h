// The demo's own texts are translated in its gettext domain
// "ornel-textedit" (po/<lang>/ornel-textedit.po), which main() makes the
// application's domain; GUI description documents name it too.
#ifndef TEXTEDITL10N_H
#define TEXTEDITL10N_H

#include <VelLocalizedString>

#include <QString>

inline QString i18n(const char *text)
{
    return veli18n(text).toString();
}

#endif
