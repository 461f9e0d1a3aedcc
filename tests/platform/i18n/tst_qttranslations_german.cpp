// Under LANGUAGE=de, Qt's own texts (key names in shortcuts, the standard
// context menus) are German as well, when Qt's translations are installed.

#include "vellocalizedstring_p.h"

#include "testlanguage.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

namespace
{
// Initialised before main(), so the language is set before QTEST_MAIN creates the application.
const bool s_environmentReady = setTestLanguage("de");
}

// Each test reads a text that Qt itself supplies, first as the application starts up and then
// after the translations are installed again.
class tst_QtTranslationsGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_de.qm"))) {
            // Skipping in initTestCase() skips all the tests, since none can pass without the
            // catalog.
            QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
        }
    }

    void keyNamesAreGerman()
    {
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
    }

    void standardContextMenuIsGerman()
    {
        QLineEdit edit;
        // The caller owns the menu that createStandardContextMenu() returns.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        const QList<QAction *> actions = menu->actions();
        for (const QAction *action : actions) {
            texts << action->text();
        }
        QVERIFY(!texts.isEmpty());
        // Undo is the first entry; on failure the message lists all the texts.
        QVERIFY2(texts.first().startsWith(QStringLiteral("&Rückgängig")), qPrintable(texts.join(u'|')));
    }

    void installingAgainReplacesTheTranslations()
    {
        HalvoPrivate::installQtTranslations();
        HalvoPrivate::installQtTranslations();
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
        // Repeated calls must leave a single translator under the application, not one more for
        // each call.
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), 1);
    }
};

QTEST_MAIN(tst_QtTranslationsGerman)
#include "tst_qttranslations_german.moc"
