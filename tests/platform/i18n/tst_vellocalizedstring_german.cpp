// Messages translated end to end through the German catalogs built into the
// build tree's share/locale: the library's own and a test-only one.

#include "vellocalizedstring.h"
#include "vellocalizedstring_p.h"

#include "testlanguage.h"

#include <QTest>

#include <clocale>

namespace
{
// "zz" has no catalog anywhere, so German is found as the fallback, and its
// territory variant de_AT through the plain "de" catalog.
const bool s_environmentReady = setTestLanguage("zz:de_AT");

constexpr const char *testDomain = "ornel6-test";
}

// Qt Test runs these slots in the order they are declared and feeds a test from the slot of the
// same name ending in _data. The last test sets LC_MESSAGES to "C" for the whole process and does
// not put it back, so a test added after it would run under that locale.
class tst_VelLocalizedStringGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void messagesAreTranslated_data();
    void messagesAreTranslated();
    void contextTellsIdenticalTextsApart();
    void germanPluralFollowsFirstNumber_data();
    void germanPluralFollowsFirstNumber();
    void translationMayReorderPlaceholders();
    void messageArgumentIsTranslatedToo();
    void nullDomainMeansApplicationCatalog();
    void languagesComeFromLanguageVariable();
};

void tst_VelLocalizedStringGerman::initTestCase()
{
    // The flag is initialised along with the other statics, before main builds the application
    // object, so the language is in place before any message is translated. A failure here makes
    // Qt Test skip all the tests that follow.
    QVERIFY(s_environmentReady);
}

void tst_VelLocalizedStringGerman::messagesAreTranslated_data()
{
    QTest::addColumn<VelLocalizedString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("library text") << veli18ndc("ornel6", "@action:button", "&Cancel") << QStringLiteral("&Abbrechen");
    // The library's own catalog tells its two "&Close" apart by context too.
    QTest::newRow("library, menu context") << veli18ndc("ornel6", "@action:inmenu", "&Close")
                                           << QStringLiteral("S&chließen");
    QTest::newRow("library, button context") << veli18ndc("ornel6", "@action:button", "&Close")
                                             << QStringLiteral("&Schließen");
    QTest::newRow("library umlaut") << veli18ndc("ornel6", "@action", "Zoom In") << QStringLiteral("Vergrößern");
    QTest::newRow("test catalog") << veli18nd(testDomain, "Toolbar") << QStringLiteral("Werkzeugleiste");
    // The first subs() fills %1 and the second %2, so 3 and 7 give "3 von 7 erledigt".
    QTest::newRow("placeholders") << veli18nd(testDomain, "%1 of %2 done").subs(3).subs(7)
                                  << QStringLiteral("3 von 7 erledigt");
    // In the catalog but without a translation, or not in it at all.
    QTest::newRow("empty translation") << veli18nd(testDomain, "Untranslated in this catalog: %1").subs(5)
                                       << QStringLiteral("Untranslated in this catalog: 5");
    // Without a translation the source text is the result, but its placeholders are still filled:
    // %1 becomes 1.
    QTest::newRow("unknown message") << veli18ndc("ornel6", "@info", "No catalog has this message %1").subs(1)
                                     << QStringLiteral("No catalog has this message 1");
    // The catalog does translate "Open" under the two contexts used in
    // contextTellsIdenticalTextsApart(). A context it lacks must give the source text, not the
    // translation of a neighbour.
    QTest::newRow("known text, other context") << veli18ndc(testDomain, "@title", "Open")
                                               << QStringLiteral("Open");
}

void tst_VelLocalizedStringGerman::messagesAreTranslated()
{
    QFETCH(VelLocalizedString, message);
    QFETCH(QString, expected);
    // The message is translated here, when toString() is called, while the data function merely
    // built it.
    QCOMPARE(message.toString(), expected);
}

void tst_VelLocalizedStringGerman::contextTellsIdenticalTextsApart()
{
    const VelLocalizedString action = veli18ndc(testDomain, "@action:inmenu Open a file", "Open");
    const VelLocalizedString state = veli18ndc(testDomain, "@info:status The door is not closed", "Open");
    // Equal source texts prove that the differing results below can come from nothing but the
    // context.
    QCOMPARE(action.untranslatedText(), state.untranslatedText());
    QCOMPARE(action.toString(), QStringLiteral("Öffnen"));
    QCOMPARE(state.toString(), QStringLiteral("Offen"));
}

void tst_VelLocalizedStringGerman::germanPluralFollowsFirstNumber_data()
{
    QTest::addColumn<VelLocalizedString>("message");
    QTest::addColumn<QString>("expected");

    // The message is const and subs() returns a new one, so a single base serves the three rows
    // without a number from one row leaking into the next.
    const VelLocalizedString files = veli18ndp(testDomain, "%1 file", "%1 files");
    QTest::newRow("one") << files.subs(1) << QStringLiteral("1 Datei");
    QTest::newRow("five") << files.subs(5) << QStringLiteral("5 Dateien");
    QTest::newRow("zero") << files.subs(0) << QStringLiteral("0 Dateien");

    // The singular text has no %1, yet the first number still belongs to it. With 1 and "Fenster"
    // the 1 picks the singular form and is not shown, while "Fenster" stays bound to %2.
    const VelLocalizedString toolbars = veli18ndcp(testDomain, "@info:status", "One toolbar in %2", "%1 toolbars in %2");
    QTest::newRow("context, one") << toolbars.subs(1).subs(QStringLiteral("Fenster"))
                                  << QStringLiteral("Eine Werkzeugleiste in Fenster");
    QTest::newRow("context, five") << toolbars.subs(5).subs(QStringLiteral("Fenster"))
                                   << QStringLiteral("5 Werkzeugleisten in Fenster");
    // Here 5 fills %1 and 1 fills %2. Were the last number to choose, the result would be "Eine
    // Werkzeugleiste in 1".
    QTest::newRow("only the first number chooses") << toolbars.subs(5).subs(1)
                                                   << QStringLiteral("5 Werkzeugleisten in 1");
}

void tst_VelLocalizedStringGerman::germanPluralFollowsFirstNumber()
{
    QFETCH(VelLocalizedString, message);
    QFETCH(QString, expected);
    QCOMPARE(message.toString(), expected);
}

void tst_VelLocalizedStringGerman::translationMayReorderPlaceholders()
{
    const VelLocalizedString message = veli18nd(testDomain, "Move %1 to %2");
    // Arguments are bound by number, not by their place in the text: %1 is "a.txt" and %2 is
    // "/tmp", though the German sentence names %2 first.
    QCOMPARE(message.subs(QStringLiteral("a.txt")).subs(QStringLiteral("/tmp")).toString(),
             QStringLiteral("Nach /tmp verschieben: a.txt"));
}

void tst_VelLocalizedStringGerman::messageArgumentIsTranslatedToo()
{
    // The argument is itself a message and goes in as such, not as text. Handing over its English
    // string instead would leave "toolbar" in the middle of the German sentence.
    const VelLocalizedString message = veli18nd(testDomain, "Only the %1 is shown").subs(veli18nd(testDomain, "toolbar"));
    QCOMPARE(message.toString(), QStringLiteral("Nur die Werkzeugleiste wird angezeigt"));
}

void tst_VelLocalizedStringGerman::nullDomainMeansApplicationCatalog()
{
    // The application domain is shared by the whole process. All results are therefore collected
    // first and the old domain is put back before the first QCOMPARE, because a failing QCOMPARE
    // returns at once and would leave the test domain set for later tests.
    const QByteArray previous = VelLocalizedString::applicationDomain();
    VelLocalizedString::setApplicationDomain(testDomain);
    const QString plain = veli18n("Toolbar").toString();
    const QString context = veli18nc("@info:status The door is not closed", "Open").toString();
    const QString plural = veli18np("%1 file", "%1 files").subs(2).toString();
    const QString viaNullDomain = veli18nd(nullptr, "Toolbar").toString();
    VelLocalizedString::setApplicationDomain(previous);

    QCOMPARE(plain, QStringLiteral("Werkzeugleiste"));
    QCOMPARE(context, QStringLiteral("Offen"));
    QCOMPARE(plural, QStringLiteral("2 Dateien"));
    QCOMPARE(viaNullDomain, QStringLiteral("Werkzeugleiste"));
    // Messages keep their domain unresolved until translated.
    QCOMPARE(veli18nd(nullptr, "Toolbar").toString(), QStringLiteral("Toolbar"));
}

void tst_VelLocalizedStringGerman::languagesComeFromLanguageVariable()
{
    // The list repeats the variable in its order, including "zz", which has no catalog, and
    // "de_AT" unshortened. Falling back from de_AT to "de" belongs to the catalog lookup, not to
    // this list.
    QCOMPARE(HalvoPrivate::Catalog::languages(), QStringList({QStringLiteral("zz"), QStringLiteral("de_AT")}));
    // Without LANG the messages locale is "C", in which the C library's
    // gettext would not look at LANGUAGE; the catalogs are read all the same.
    std::setlocale(LC_MESSAGES, "C");
    QCOMPARE(veli18nd(testDomain, "Toolbar").toString(), QStringLiteral("Werkzeugleiste"));
}

QTEST_MAIN(tst_VelLocalizedStringGerman)

#include "tst_vellocalizedstring_german.moc"
