#include "vellocalizedstring_p.h"

#include "ornel_debug_p.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <clocale>
#include <cstring>
#include <libintl.h>

namespace HalvoPrivate
{
namespace Catalog
{

namespace
{

struct State {
    QMutex mutex;
    bool languagesRead = false;
    // LANGUAGE named at least one language.
    bool languageRequested = false;
    QStringList languages;
    // Domain -> directory its catalogs were bound to; empty when none was found.
    QHash<QByteArray, QString> boundDirectories;
};

Q_GLOBAL_STATIC(State, s_state)

bool isPlainCLocale(const char *name)
{
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// glibc ignores LANGUAGE altogether while the messages locale is "C" or
// "POSIX", which is what a process started without LANG (a test run, a
// minimal container, a service) has even after QCoreApplication's
// setlocale(LC_ALL, ""). LANGUAGE is how the user (and the per-application
// language override) asks for a language, so it must win: move
// LC_MESSAGES to C.UTF-8, which keeps C's behaviour in every other respect
// and is built into glibc, so it always exists. Checked before every
// look-up, because a later setlocale(LC_ALL, "") (an application object
// made after the first translation) puts "C" back.
void prepareMessagesLocale(const State &state)
{
    if (!state.languageRequested || !isPlainCLocale(std::setlocale(LC_MESSAGES, nullptr))) {
        return;
    }
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8") && !std::setlocale(LC_MESSAGES, "en_US.UTF-8")) {
        qCWarning(ORNEL_LOG) << "No usable messages locale; LANGUAGE is ignored and texts stay in English";
    }
}

// The caller holds the state's mutex.
const QStringList &readLanguages(State &state)
{
    if (state.languagesRead) {
        return state.languages;
    }
    state.languagesRead = true;
    const QString language = QString::fromLocal8Bit(qgetenv("LANGUAGE"));
    state.languages = language.split(u':', Qt::SkipEmptyParts);
    state.languageRequested = !state.languages.isEmpty();
    if (!state.languageRequested) {
        // A process that never set its locale from the environment (no
        // application object yet) still gets the language LANG or LC_* name.
        if (isPlainCLocale(std::setlocale(LC_MESSAGES, nullptr))) {
            std::setlocale(LC_MESSAGES, "");
        }
        const char *locale = std::setlocale(LC_MESSAGES, nullptr);
        if (!isPlainCLocale(locale)) {
            state.languages.append(QString::fromLatin1(locale));
        }
    }
    return state.languages;
}

// The texts are written in English: asking for English (or for "C") means
// wanting them as they are, not the next language of the list.
bool isSourceLanguage(const QString &code)
{
    return code == QLatin1String("C") || code == QLatin1String("POSIX") || code == QLatin1String("en")
        || (code.startsWith(QLatin1String("en")) && code.size() > 2
            && (code.at(2) == u'_' || code.at(2) == u'.' || code.at(2) == u'@'));
}

// The names gettext tries for one code, most specific first:
// ll_CC.codeset@modifier, ll_CC@modifier, ll_CC, ll (the same order as
// its own fallback, so that we bind the directory it will read from).
QStringList codeVariants(const QString &code)
{
    QStringList variants{code};
    QString base = code;
    QString modifier;
    if (const qsizetype at = base.indexOf(u'@'); at >= 0) {
        modifier = base.mid(at);
        base.truncate(at);
    }
    if (const qsizetype dot = base.indexOf(u'.'); dot >= 0) {
        base.truncate(dot);
        variants.append(base + modifier);
    }
    if (!modifier.isEmpty()) {
        variants.append(base);
    }
    if (const qsizetype underscore = base.indexOf(u'_'); underscore >= 0) {
        variants.append(base.left(underscore));
    }
    variants.removeDuplicates();
    return variants;
}

QString catalogPath(const QString &directory, const QString &language, const QByteArray &domain)
{
    return directory + u'/' + language + QLatin1String("/LC_MESSAGES/") + QString::fromUtf8(domain)
        + QLatin1String(".mo");
}

// The directory holding the domain's catalog for one language code, or an
// empty string.
QString catalogDirectory(const QString &code, const QByteArray &domain, const QStringList &directories)
{
    for (const QString &variant : codeVariants(code)) {
        for (const QString &directory : directories) {
            if (QFileInfo::exists(catalogPath(directory, variant, domain))) {
                return directory;
            }
        }
    }
    return QString();
}

// The caller holds the state's mutex.
const QString &bindDomain(State &state, const QByteArray &domain)
{
    auto it = state.boundDirectories.constFind(domain);
    if (it != state.boundDirectories.constEnd()) {
        return *it;
    }
    // gettext reads one directory per domain: take the one holding the
    // catalog of the most preferred language that has any. English without
    // a catalog of its own ends the search, or gettext would go on to the
    // next language and the user who put English first would get German.
    QString found;
    const QStringList directories = localeDirectories();
    for (const QString &code : readLanguages(state)) {
        found = catalogDirectory(code, domain, directories);
        if (!found.isEmpty() || isSourceLanguage(code)) {
            break;
        }
    }
    if (!found.isEmpty()) {
        bindtextdomain(domain.constData(), QFile::encodeName(found).constData());
        bind_textdomain_codeset(domain.constData(), "UTF-8");
    }
    return *state.boundDirectories.insert(domain, found);
}

} // namespace

QStringList languages()
{
    State &state = *s_state;
    QMutexLocker locker(&state.mutex);
    return readLanguages(state);
}

QStringList localeDirectories()
{
    QStringList directories;
    const QStringList dataDirectories = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &dataDirectory : dataDirectories) {
        directories.append(dataDirectory + QLatin1String("/locale"));
    }
    directories.append(QStringLiteral(ORNEL_INSTALL_LOCALEDIR));
    for (QString &directory : directories) {
        directory = QDir::cleanPath(directory);
    }
    directories.removeDuplicates();
    return directories;
}

QSet<QString> availableLanguages(const QByteArray &domain)
{
    QSet<QString> result;
    if (domain.isEmpty()) {
        return result;
    }
    const QStringList directories = localeDirectories();
    for (const QString &directory : directories) {
        const QStringList entries = QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : entries) {
            if (QFileInfo::exists(catalogPath(directory, language, domain))) {
                result.insert(language);
            }
        }
    }
    return result;
}

bool hasCatalog(const QByteArray &domain, const QString &language)
{
    if (domain.isEmpty() || language.isEmpty() || language.contains(u'/')) {
        return false;
    }
    const QStringList directories = localeDirectories();
    for (const QString &directory : directories) {
        if (QFileInfo::exists(catalogPath(directory, language, domain))) {
            return true;
        }
    }
    return false;
}

QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text,
                  const QByteArray &plural, unsigned long number)
{
    if (domain.isEmpty() || text.isEmpty()) {
        return QString();
    }
    State &state = *s_state;
    QMutexLocker locker(&state.mutex);
    if (bindDomain(state, domain).isEmpty()) {
        return QString();
    }
    prepareMessagesLocale(state);
    // Contexts use gettext's own convention (that of pgettext and msgctxt):
    // the context and the text joined by EOT form the key.
    const QByteArray key = context.isEmpty() ? text : context + '\004' + text;
    const char *result = nullptr;
    if (plural.isEmpty()) {
        result = dcgettext(domain.constData(), key.constData(), LC_MESSAGES);
        if (result == key.constData()) {
            return QString();
        }
    } else {
        result = dcngettext(domain.constData(), key.constData(), plural.constData(), number, LC_MESSAGES);
        if (result == key.constData() || result == plural.constData()) {
            return QString();
        }
    }
    return QString::fromUtf8(result);
}

} // namespace Catalog
} // namespace HalvoPrivate
