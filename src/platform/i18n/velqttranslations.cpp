#include "vellocalizedstring_p.h"

#include "ornel_debug_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace HalvoPrivate
{
void installQtTranslations()
{
    static QList<QPointer<QTranslator>> installed;
    for (const QPointer<QTranslator> &translator : std::as_const(installed)) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed.clear();
    if (!QCoreApplication::instance()) {
        return;
    }

    // Qt asks the translator installed last first: the most preferred
    // language is installed last. English ends the list, as for our texts.
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QList<QTranslator *> found;
    const QStringList languages = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    for (const QString &code : languages) {
        if (Catalog::isSourceLanguage(code)) {
            break;
        }
        // The code becomes part of a file name: only language codes (de, de_AT.UTF-8, sr@latin) may.
        static const QRegularExpression languageCode(
            QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?(\\.[A-Za-z0-9-]+)?(@[a-z]+)?$"));
        if (!languageCode.match(code).hasMatch()) {
            continue;
        }
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Tries qt_de_AT.UTF-8, qt_de_AT and qt_de in turn.
        if (translator->load(QLatin1String("qt_") + code, directory)) {
            found.prepend(translator);
        } else {
            delete translator;
        }
    }
    if (languages.isEmpty()) {
        // Without LANGUAGE, the locale's languages (LANG, LC_MESSAGES).
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), directory)) {
            found.append(translator);
        } else {
            delete translator;
        }
    }
    for (QTranslator *translator : std::as_const(found)) {
        qCDebug(ORNEL_LOG) << "Qt's own texts from" << translator->filePath();
        QCoreApplication::installTranslator(translator);
        installed.append(translator);
    }
}
}
