#ifndef TESTLANGUAGE_H
#define TESTLANGUAGE_H

#include <QByteArray>
#include <QStandardPaths>
#include <QtGlobal>

// Fixes the languages a test translates into, as LANGUAGE lists them, with no
// LANG, as on a bare machine. The language is read once, at the first
// translation, so call this before the application exists, from the
// initialiser of a variable at namespace scope:
//     const bool s_environmentReady = setTestLanguage("de");
inline bool setTestLanguage(const char *languages)
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
    qputenv("LANGUAGE", languages);
    QStandardPaths::setTestModeEnabled(true);
    return true;
}

#endif
