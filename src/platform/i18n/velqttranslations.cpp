#include "vellocalizedstring_p.h"

#include "ornel_debug_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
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
    const QStringList languages = Catalog::languages();
    QList<QTranslator *> found;
    for (const QString &code : languages) {
        if (Catalog::isSourceLanguage(code)) {
            break;
        }
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Tries qt_de_DE.UTF-8, qt_de_DE and qt_de in turn.
        if (translator->load(QLatin1String("qt_") + code, directory)) {
            found.prepend(translator);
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
