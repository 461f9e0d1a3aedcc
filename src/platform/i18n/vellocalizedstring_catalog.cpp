// Catalogs are gettext's compiled .mo files, found where gettext keeps them
// (<locale dir>/<language>/LC_MESSAGES/<domain>.mo), but read by
// MessageCatalog rather than by the C library: its reader trusts the file
// (a damaged catalog crashed it, a plural formula dividing by zero too), it
// opens whatever the path names (a named pipe blocked start-up) and it
// joins LANGUAGE's codes into paths unchecked.

#include "vellocalizedstring_p.h"
#include "velmessagecatalog_p.h"

#include "ornel_debug_p.h"
#include "ornel_paths_p.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <clocale>
#include <cstring>
#include <memory>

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
    // (domain, language code) -> the catalog read for it; null when there
    // is none or it could not be used.
    QHash<QPair<QByteArray, QString>, std::shared_ptr<const MessageCatalog>> catalogs;
    // translation -> the text it was made from, for every message translated
    // so far; lets a search find a translated text by its English words
    QHash<QString, QString> sources;
};

Q_GLOBAL_STATIC(State, s_state)

bool isPlainCLocale(const char *name)
{
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The caller holds the state's mutex.
const QStringList &readLanguages(State &state)
{
    if (state.languagesRead) {
        return state.languages;
    }
    state.languagesRead = true;
    const QString language = QString::fromLocal8Bit(qgetenv("LANGUAGE"));
    const QStringList codes = language.split(u':', Qt::SkipEmptyParts);
    for (const QString &code : codes) {
        // A code becomes a folder name; one that could lead elsewhere is no language.
        if (!isSafePathPart(code) || code.contains(u'/') || code.contains(u'\\') || code.startsWith(u'.')) {
            qCWarning(ORNEL_LOG) << "Ignoring the language" << code << "in LANGUAGE: it is no language code";
            continue;
        }
        state.languages.append(code);
    }
    state.languageRequested = !codes.isEmpty();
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

// The path of the domain's catalog for one language code, most specific
// variant first, or an empty string.
QString catalogFile(const QString &code, const QByteArray &domain, const QStringList &directories)
{
    for (const QString &variant : codeVariants(code)) {
        for (const QString &directory : directories) {
            const QString path = catalogPath(directory, variant, domain);
            if (QFileInfo::exists(path)) {
                return path;
            }
        }
    }
    return QString();
}

// The caller holds the state's mutex.
const MessageCatalog *catalogFor(State &state, const QByteArray &domain, const QString &code)
{
    const QPair<QByteArray, QString> key(domain, code);
    auto it = state.catalogs.constFind(key);
    if (it == state.catalogs.cend()) {
        std::shared_ptr<const MessageCatalog> catalog;
        const QString path = catalogFile(code, domain, localeDirectories());
        if (!path.isEmpty()) {
            QString error;
            if (auto loaded = MessageCatalog::load(path, &error)) {
                catalog = std::make_shared<const MessageCatalog>(std::move(*loaded));
            } else {
                qCWarning(ORNEL_LOG).noquote() << "Cannot use the translation catalog" << path << "-" << error
                                               << "- showing these texts untranslated";
            }
        }
        it = state.catalogs.insert(key, catalog);
    }
    return it->get();
}

} // namespace

// The texts are written in English: asking for English (or for "C") means
// wanting them as they are, not the next language of the list.
bool isSourceLanguage(const QString &code)
{
    return code == QLatin1String("C") || code == QLatin1String("POSIX") || code == QLatin1String("en")
        || (code.startsWith(QLatin1String("en")) && code.size() > 2
            && (code.at(2) == u'_' || code.at(2) == u'.' || code.at(2) == u'@'));
}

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
    if (domain.isEmpty() || !isSafePathPart(language) || language.contains(u'/')) {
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

QString translate(const QByteArray &domain, const QByteArray &context, const QByteArray &text, const QByteArray &plural,
                  unsigned long number)
{
    if (domain.isEmpty() || text.isEmpty()) {
        return QString();
    }
    State &state = *s_state;
    QMutexLocker locker(&state.mutex);
    // Contexts use gettext's own convention (that of pgettext and msgctxt):
    // the context and the text joined by EOT form the key.
    const QByteArray key = context.isEmpty() ? text : context + '\004' + text;
    // The languages in the order asked for, each falling back to the next for
    // a message it lacks. English without a catalog of its own ends the
    // search: the user who put English first wants the texts as they are.
    for (const QString &code : readLanguages(state)) {
        if (const MessageCatalog *catalog = catalogFor(state, domain, code)) {
            if (auto translated = catalog->translate(key, !plural.isEmpty(), number)) {
                state.sources.insert(*translated, QString::fromUtf8(plural.isEmpty() || number == 1 ? text : plural));
                return *translated;
            }
        } else if (isSourceLanguage(code)) {
            break;
        }
    }
    return QString();
}

QString sourceText(const QString &translation)
{
    State &state = *s_state;
    QMutexLocker locker(&state.mutex);
    return state.sources.value(translation);
}

} // namespace Catalog
} // namespace HalvoPrivate
