/*
 * Checks how an application's own language choice is stored, put in front of LANGUAGE and edited
 * through the dialog. The tests write the real override file, so initTestCase() has to redirect
 * the standard paths before anything else runs, and cleanup() undoes the file, the environment and
 * the default locale after each test. Dialogs are never executed: the tests click their buttons
 * directly, while a hook answers the message boxes and records them. What a choice does to a
 * starting program is read from a child process, which shares nothing with the test but the stored
 * override.
 */
#include "vellanguagebutton.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velswitchlanguagedialog_p.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace HalvoPrivate;

namespace
{
// What the message boxes would have told the user.
struct Messages {
    // The hook captures this object's address, so an instance has to stay where it was built for
    // as long as boxes may open. Answering Ok at once lets a click() that raises a box return
    // without a user.
    Messages()
    {
        VelMessageBox::setAnswerHook([this](const VelMessageBox::Request &request) {
            titles.append(request.title);
            names.append(request.dontShowAgainName);
            return VelMessageBox::Answer(VelMessageBox::Ok);
        });
    }
    // Without this the hook would outlive the object, and the next box would append to destroyed
    // lists.
    ~Messages() { VelMessageBox::setAnswerHook({}); }
    QStringList titles;
    QStringList names;
};

// The rows still in use. A removed row's button can still be found as a child, so those carrying
// the _vel_deleted mark are skipped. A button without the property yields an invalid variant,
// which reads as false and keeps it in the list.
QList<VelLanguageButton *> languageButtons(const QDialog &dialog)
{
    QList<VelLanguageButton *> buttons;
    const QList<VelLanguageButton *> all = dialog.findChildren<VelLanguageButton *>();
    for (VelLanguageButton *button : all) {
        if (!button->property("_vel_deleted").toBool()) {
            buttons.append(button);
        }
    }
    return buttons;
}

// Matches by the visible English text, so it works only while the dialog is untranslated. Unlike
// languageButtons() it does not look at the deletion mark: a removed row's button is counted until
// it is really destroyed.
QList<QPushButton *> removeButtons(const QDialog &dialog)
{
    QList<QPushButton *> found;
    const QList<QPushButton *> all = dialog.findChildren<QPushButton *>();
    for (QPushButton *button : all) {
        if (button->text() == QStringLiteral("Remove")) {
            found.append(button);
        }
    }
    return found;
}

// Expects the dialog to have a button box; the result is null if that box lacks the requested
// button.
QPushButton *dialogButton(const QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// The child's report: LANGUAGE, its first interface language and its menus.
QHash<QString, QString> runChild()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables inherited from the shell, or changed by an earlier step of this process, would mix
    // with the stored override. With LANGUAGE=pt left in, a stored "de" would be reported as
    // "de:pt".
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(LANGUAGE_CHILD), {});
    QHash<QString, QString> report;
    // A child that runs longer than a minute or exits with an error gives an empty report, in
    // which every value() is an empty string. Callers must therefore check at least one entry that
    // cannot be empty.
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        qWarning() << "child failed:" << child.readAllStandardError();
        return report;
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // Splits at the first equals sign only, so a value may contain more of them: "menus=a=b"
        // becomes the key "menus" with the value "a=b".
        report.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return report;
}
}

class tst_VelSwitchLanguageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The dialog and the language lists leave out languages without a catalog. If the German
        // one cannot be found, stopping here is clearer than many failing comparisons later.
        QVERIFY(VelLocalizedString::isApplicationTranslatedInto(QStringLiteral("de")));
        m_language = qgetenv("LANGUAGE");
    }
    // Qt Test calls this after failed tests too, so a comparison that returns early cannot pass
    // its override or locale on to the next test.
    void cleanup()
    {
        setApplicationSpecificLanguage(QByteArray());
        QFile::remove(languageOverrideFilePath());
        qputenv("LANGUAGE", m_language);
        QLocale::setDefault(QLocale::c());
        // Runs the event loop until pending deletions are done. A dialog or box that outlives its
        // test is reported here instead of disturbing the next one.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void overrideIsStoredByApplicationName()
    {
        setApplicationSpecificLanguage("de:fr");
        QCOMPARE(applicationSpecificLanguage(), QByteArray("de:fr"));
        // Reads the value past the library's own getter, which pins the file, the group and the
        // application name used as key.
        QSettings settings(languageOverrideFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Language/") + qAppName()).toByteArray(), QByteArray("de:fr"));
        QFile file(languageOverrideFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // QSettings marks a byte array this way in an INI file, so the raw text also pins the
        // stored type; a string would be written without the marker.
        QVERIFY(file.readAll().contains("@ByteArray(de:fr)"));
        // Storing an empty value means having no override, so the getter then returns the default
        // passed to it.
        setApplicationSpecificLanguage(QByteArray());
        QCOMPARE(applicationSpecificLanguage("en_US"), QByteArray("en_US"));
    }

    void overrideGoesInFrontOfLanguage_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no override") << QByteArray() << QByteArray("pt") << QByteArray("pt");
        // With nothing to append, the result must not end in a colon.
        QTest::newRow("no LANGUAGE") << QByteArray("de:fr") << QByteArray() << QByteArray("de:fr");
        QTest::newRow("both") << QByteArray("de:fr") << QByteArray("pt") << QByteArray("de:fr:pt");
    }

    void overrideGoesInFrontOfLanguage()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        setApplicationSpecificLanguage(stored);
        if (before.isEmpty()) {
            // Removes the variable instead of emptying it, so that this row covers a LANGUAGE that
            // does not exist.
            qunsetenv("LANGUAGE");
        } else {
            qputenv("LANGUAGE", before);
        }
        initializeLanguages();
        QCOMPARE(qgetenv("LANGUAGE"), after);
        // qgetenv() returns an empty array both for a missing and for an empty variable, so
        // presence is compared separately.
        QCOMPARE(qEnvironmentVariableIsSet("LANGUAGE"), !after.isEmpty());
    }

    void onlyTranslatedLanguagesAreListed_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("listed");
        // There is a catalog for "de" but none for "de_AT", so the country is dropped.
        QTest::newRow("country cut off") << QByteArray("de_AT:xx") << QString() << QStringList{QStringLiteral("de")};
        QTest::newRow("desktop language")
            << QByteArray() << QStringLiteral("de_AT") << QStringList{QStringLiteral("de")};
        QTest::newRow("nothing translated") << QByteArray() << QStringLiteral("sv_SE") << QStringList{};
    }

    void onlyTranslatedLanguagesAreListed()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, desktop);
        QFETCH(QStringList, listed);
        setApplicationSpecificLanguage(stored);
        if (!desktop.isEmpty()) {
            QLocale::setDefault(QLocale(desktop));
        }
        // Only the first entry is compared. mid() also accepts an empty list, which the
        // untranslated row relies on.
        QCOMPARE(currentApplicationLanguages().mid(0, 1), listed);
    }

    void everyButtonOffersTheTranslatedLanguages()
    {
        // English, which the texts are written in, and the test's own catalog; each once
        QStringList offered = offeredApplicationLanguages();
        // The order of the offer is not part of what is checked.
        offered.sort();
        QCOMPARE(offered, (QStringList{QStringLiteral("de"), QStringLiteral("en_US")}));
    }

    // Swedish has no catalog, so no language is listed, yet the dialog must still show a row to
    // choose from. That row displays the locale's name as it is, offers the translated languages
    // and cannot be removed. Under the C locale the row stands for en_US instead.
    void withoutLanguagesThereIsOnePrimaryRow()
    {
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        VelSwitchLanguageDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Language"));
        const QList<VelLanguageButton *> buttons = languageButtons(dialog);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.constFirst()->current(), QStringLiteral("sv_SE"));
        QVERIFY(buttons.constFirst()->contains(QStringLiteral("de")));
        QVERIFY(removeButtons(dialog).isEmpty());

        QLocale::setDefault(QLocale::c());
        VelSwitchLanguageDialog plain;
        QCOMPARE(plain.chosenLanguages(), QStringList{QStringLiteral("en_US")});
    }

    void okWithoutChangesWritesNothing()
    {
        setApplicationSpecificLanguage("de");
        // Takes the bytes before the dialog exists and closes the file again, so that the
        // comparison at the end covers everything the dialog did.
        const QByteArray file = [] {
            QFile f(languageOverrideFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        Messages messages;
        VelSwitchLanguageDialog dialog;
        QCOMPARE(dialog.chosenLanguages(), QStringList{QStringLiteral("de")});
        dialogButton(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(messages.titles.isEmpty());
        QFile after(languageOverrideFilePath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), file);
    }

    void fallbackRowsComeAndGo()
    {
        setApplicationSpecificLanguage("de");
        Messages messages;
        VelSwitchLanguageDialog dialog;
        // Each click adds a row that starts at en_US. Equal rows are not merged, so "de" is
        // followed by en_US twice.
        dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguage"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("addFallbackLanguage"))->click();
        QCOMPARE(dialog.chosenLanguages(),
                 (QStringList{QStringLiteral("de"), QStringLiteral("en_US"), QStringLiteral("en_US")}));
        QList<QPushButton *> remove = removeButtons(dialog);
        QCOMPARE(remove.size(), 2);
        // The button is destroyed some time after its own click has been handled; the guarded
        // pointer turns null when that happens.
        QPointer<QPushButton> gone = remove.constFirst();
        gone->click();
        QCOMPARE(dialog.chosenLanguages().size(), 2);
        // chosenLanguages() shrinks at once, but removeButtons() still counts the old button, so
        // its deletion has to be awaited before counting again.
        QTRY_VERIFY(!gone);
        QCOMPARE(removeButtons(dialog).size(), 1);

        dialogButton(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(messages.titles, QStringList{QStringLiteral("Application Language Changed")});
        QCOMPARE(messages.names, QStringList{QStringLiteral("ApplicationLanguageChangedWarning")});
        // The rows are stored in order, joined by colons: "de" and the one remaining en_US give
        // "de:en_US".
        QCOMPARE(applicationSpecificLanguage(), QByteArray("de:en_US"));
    }

    // Reaches the slot in three wrong ways: without a signal, from a widget that is no
    // QPushButton, and from a button that belongs to no row. Each expected message is registered
    // before the call, and a message that fails to appear fails the test. The primary row must
    // survive all three.
    void removeReportsMisuse()
    {
        VelSwitchLanguageDialog dialog;
        QTest::ignoreMessage(QtCriticalMsg,
                             "VelSwitchLanguageDialog::removeButtonClicked() called directly, not using signal");
        QVERIFY(QMetaObject::invokeMethod(&dialog, "removeButtonClicked"));

        QCheckBox box;
        connect(&box, SIGNAL(clicked()), &dialog, SLOT(removeButtonClicked()));
        QTest::ignoreMessage(QtCriticalMsg,
                             "VelSwitchLanguageDialog::removeButtonClicked() called from something "
                             "else than QPushButton");
        box.click();

        QPushButton stranger;
        connect(&stranger, SIGNAL(clicked()), &dialog, SLOT(removeButtonClicked()));
        QTest::ignoreMessage(QtCriticalMsg,
                             "VelSwitchLanguageDialog::removeButtonClicked called from unknown QPushButton");
        stranger.click();
        QCOMPARE(languageButtons(dialog).size(), 1);
    }

    // The message depends on the resulting language, not on whether an override existed. Under the
    // C locale the defaults give en_US, so dropping a stored "en_US" stays silent, while dropping
    // "de" is announced.
    void restoringDefaultsTellsOnlyOfAChange()
    {
        Messages messages;
        setApplicationSpecificLanguage("en_US");
        {
            // already what the defaults give
            VelSwitchLanguageDialog dialog;
            QCOMPARE(dialog.chosenLanguages(), QStringList{QStringLiteral("en_US")});
            dialogButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(messages.titles.isEmpty());
        setApplicationSpecificLanguage("de");
        VelSwitchLanguageDialog dialog;
        dialogButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
        QCOMPARE(messages.titles, QStringList{QStringLiteral("Application Language Changed")});
        QVERIFY(applicationSpecificLanguage().isEmpty());
    }

    void chosenLanguageAppliesFromTheNextStart()
    {
        // Baseline without an override; the last run has to match it again.
        const QHash<QString, QString> english = runChild();
        QCOMPARE(english.value(QStringLiteral("LANGUAGE")), QString());
        // Also catches a failed child, whose empty report would pass the LANGUAGE check above.
        QVERIFY2(english.value(QStringLiteral("menus")).contains(QStringLiteral("&Help")),
                 qPrintable(english.value(QStringLiteral("menus"))));

        Messages messages;
        {
            VelSwitchLanguageDialog dialog;
            languageButtons(dialog).constFirst()->setCurrentItem(QStringLiteral("de"));
            dialogButton(dialog, QDialogButtonBox::Ok)->click();
        }
        QCOMPARE(messages.titles.size(), 1);
        const QHash<QString, QString> german = runChild();
        QCOMPARE(german.value(QStringLiteral("LANGUAGE")), QStringLiteral("de"));
        // Qt read the system locale again after the change
        QCOMPARE(german.value(QStringLiteral("locale")), QStringLiteral("de"));
        const QString menus = german.value(QStringLiteral("menus"));
        QVERIFY2(menus.contains(QStringLiteral("&Hilfe")) && !menus.contains(QStringLiteral("&Help")),
                 qPrintable(menus));

        {
            VelSwitchLanguageDialog dialog;
            QCOMPARE(dialog.chosenLanguages(), QStringList{QStringLiteral("de")});
            dialogButton(dialog, QDialogButtonBox::RestoreDefaults)->click();
        }
        // The list keeps growing through the test: one message for choosing German, a second for
        // going back.
        QCOMPARE(messages.titles.size(), 2);
        const QHash<QString, QString> back = runChild();
        QCOMPARE(back.value(QStringLiteral("LANGUAGE")), QString());
        QCOMPARE(back.value(QStringLiteral("menus")), english.value(QStringLiteral("menus")));
    }

private:
    // LANGUAGE as it was when the test program started; cleanup() puts it back.
    QByteArray m_language;
};

QTEST_MAIN(tst_VelSwitchLanguageDialog)
#include "tst_velswitchlanguagedialog.moc"
