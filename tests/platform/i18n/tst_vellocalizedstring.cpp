// Messages in languages no catalog has, or English: source texts with their
// arguments; and the helpers that need no catalog at all.

#include "vellocalizedstring.h"

#include "testlanguage.h"

#include <QCoreApplication>
#include <QTest>

namespace
{
// No catalog has French; English comes before German and so wins, although
// both domains used here have German catalogs.
const bool s_environmentReady = setTestLanguage("fr:en_US:de");

// A domain with a German catalog, so English source texts in the results show that the language
// order was respected.
constexpr const char *testDomain = "ornel6-test";
}

// Most tests build a message, add arguments with subs() and compare what toString() returns. As
// English wins in the language list, the expected texts are the source texts with their
// placeholders filled. The data functions store unresolved messages, so the text is only put
// together inside the test itself. The last test changes the application domain, which the whole
// process shares, and puts it back.
class tst_VelLocalizedString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void unknownLanguageGivesSourceWithArguments_data();
    void unknownLanguageGivesSourceWithArguments();
    void englishPluralFollowsFirstNumber_data();
    void englishPluralFollowsFirstNumber();
    void argumentsFillPlaceholdersInOrder();
    void argumentsKeepFieldWidthBaseAndFill_data();
    void argumentsKeepFieldWidthBaseAndFill();
    void argumentTextIsNeverExpandedAgain();
    void subsLeavesTheOriginalUntouched();
    void emptyAndUntranslatedTexts();

    void acceleratorMarkerIsRemoved_data();
    void acceleratorMarkerIsRemoved();

    void applicationDomainDefaultsToApplicationName();
    void applicationTranslationsAreThoseWithACatalog_data();
    void applicationTranslationsAreThoseWithACatalog();
};

void tst_VelLocalizedString::initTestCase()
{
    // A failure here stops the run, because the expected texts below hold only under the language
    // list set above.
    QVERIFY(s_environmentReady);
}

void tst_VelLocalizedString::unknownLanguageGivesSourceWithArguments_data()
{
    QTest::addColumn<VelLocalizedString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << veli18nd(testDomain, "Toolbar") << QStringLiteral("Toolbar");
    // The context only tells equal source texts apart; it must not show up in the result.
    QTest::newRow("context") << veli18ndc(testDomain, "@action:inmenu Open a file", "Open") << QStringLiteral("Open");
    // toString() keeps the accelerator marker; only removeAcceleratorMarker() takes it out.
    QTest::newRow("library domain") << veli18ndc("ornel6", "@action:button", "&Cancel")
                                    << QStringLiteral("&Cancel");
    QTest::newRow("placeholders") << veli18nd(testDomain, "Move %1 to %2").subs(QStringLiteral("a.txt")).subs(
        QStringLiteral("/tmp")) << QStringLiteral("Move a.txt to /tmp");
    // A domain without any catalog gives the source text, with its arguments still filled in.
    QTest::newRow("unknown domain") << veli18nd("ornel6-no-such-domain", "%1 of %2 done").subs(3).subs(7)
                                    << QStringLiteral("3 of 7 done");
}

void tst_VelLocalizedString::unknownLanguageGivesSourceWithArguments()
{
    QFETCH(VelLocalizedString, message);
    QFETCH(QString, expected);
    QCOMPARE(message.toString(), expected);
}

void tst_VelLocalizedString::englishPluralFollowsFirstNumber_data()
{
    QTest::addColumn<VelLocalizedString>("message");
    QTest::addColumn<QString>("expected");

    // The rows share this message. As subs() returns a new one, each row starts again without
    // arguments.
    const VelLocalizedString files = veli18ndp(testDomain, "%1 file", "%1 files");
    QTest::newRow("one") << files.subs(1) << QStringLiteral("1 file");
    QTest::newRow("five") << files.subs(5) << QStringLiteral("5 files");
    // Zero takes the plural form in English.
    QTest::newRow("zero") << files.subs(0) << QStringLiteral("0 files");
    // The sign does not count when the form is chosen: -1 takes the singular, just as 1 does.
    QTest::newRow("minus one") << files.subs(-1) << QStringLiteral("-1 file");
    QTest::newRow("unsigned long long") << files.subs(qulonglong(1)) << QStringLiteral("1 file");

    // Only the first number chooses, even when the text shows it second.
    const VelLocalizedString toolbars = veli18ndcp(testDomain, "@info:status", "One toolbar in %2", "%1 toolbars in %2");
    // The 1 selects the singular text, which does not show it; the 5 only fills %2.
    QTest::newRow("first number one") << toolbars.subs(1).subs(5) << QStringLiteral("One toolbar in 5");
    QTest::newRow("first number five") << toolbars.subs(5).subs(1) << QStringLiteral("5 toolbars in 1");
    // The string is the first argument but not the first number, so the 1 after it selects the
    // singular. Placeholders still go by argument position: %1 is "x" and %2 is 1, which gives "1:
    // x file".
    QTest::newRow("string before number") << veli18ndp(testDomain, "%2: %1 file", "%2: %1 files")
                                                 .subs(QStringLiteral("x"))
                                                 .subs(1)
                                          << QStringLiteral("1: x file");
}

void tst_VelLocalizedString::englishPluralFollowsFirstNumber()
{
    QFETCH(VelLocalizedString, message);
    QFETCH(QString, expected);
    QCOMPARE(message.toString(), expected);
}

void tst_VelLocalizedString::argumentsFillPlaceholdersInOrder()
{
    // The digit in a placeholder names the argument, so the text may use arguments in any order
    // and more than once.
    const VelLocalizedString message = veli18nd(testDomain, "%3-%1-%2-%1");
    QCOMPARE(message.subs(QStringLiteral("a")).subs(QStringLiteral("b")).subs(QStringLiteral("c")).toString(),
             QStringLiteral("c-a-b-a"));
    // Placeholders still lacking an argument stay visible, as does any other "%".
    QCOMPARE(message.subs(QStringLiteral("a")).toString(), QStringLiteral("%3-a-%2-a"));
    // A "%" that no digit follows is ordinary text, as in "100% of" and "%x".
    QCOMPARE(veli18nd(testDomain, "100% of %1, %x").subs(2).toString(), QStringLiteral("100% of 2, %x"));
    // Two-digit placeholders are one placeholder, not %1 followed by "0".
    VelLocalizedString ten = veli18nd(testDomain, "%10|%1");
    for (int i = 1; i <= 10; ++i) {
        // The result has to be assigned back, since subs() does not change the message it is
        // called on. The value i becomes argument number i.
        ten = ten.subs(i);
    }
    QCOMPARE(ten.toString(), QStringLiteral("10|1"));
}

void tst_VelLocalizedString::argumentsKeepFieldWidthBaseAndFill_data()
{
    QTest::addColumn<VelLocalizedString>("message");
    QTest::addColumn<QString>("expected");

    const VelLocalizedString m = veli18nd(testDomain, "[%1]");
    // A positive width pads on the left, a negative one on the right: 42 in a width of 5 gets
    // three spaces.
    QTest::newRow("int width") << m.subs(42, 5) << QStringLiteral("[   42]");
    QTest::newRow("int left aligned") << m.subs(42, -5) << QStringLiteral("[42   ]");
    // For integers the arguments after the value are width, base and fill character.
    QTest::newRow("int zero filled") << m.subs(7, 3, 10, u'0') << QStringLiteral("[007]");
    // 255 is ff in base 16, and the width of 4 adds two zeros.
    QTest::newRow("int hex") << m.subs(255, 4, 16, u'0') << QStringLiteral("[00ff]");
    QTest::newRow("negative") << m.subs(-3) << QStringLiteral("[-3]");
    // This value is too large for a signed 32-bit integer and would come out wrong if converted to
    // one.
    QTest::newRow("unsigned") << m.subs(4000000000U) << QStringLiteral("[4000000000]");
    QTest::newRow("long long") << m.subs(-9000000000LL) << QStringLiteral("[-9000000000]");
    // Strings have no base, so the fill character follows the width directly.
    QTest::newRow("string width") << m.subs(QStringLiteral("ab"), 4, u'.') << QStringLiteral("[..ab]");
    QTest::newRow("string left aligned") << m.subs(QStringLiteral("ab"), -4) << QStringLiteral("[ab  ]");
    QTest::newRow("char") << m.subs(QChar(u'x'), 2) << QStringLiteral("[ x]");
    // Here the format character and the precision follow the value: 'f' with 2 gives two decimals.
    QTest::newRow("double") << m.subs(2.5, 'f', 2) << QStringLiteral("[2.50]");
    // A message can itself be an argument. Its text has 7 characters, so a width of 9 adds two
    // fill characters.
    QTest::newRow("message") << m.subs(veli18nd(testDomain, "Toolbar"), 9, u'_') << QStringLiteral("[__Toolbar]");
}

void tst_VelLocalizedString::argumentsKeepFieldWidthBaseAndFill()
{
    QFETCH(VelLocalizedString, message);
    QFETCH(QString, expected);
    QCOMPARE(message.toString(), expected);
}

void tst_VelLocalizedString::argumentTextIsNeverExpandedAgain()
{
    // All the placeholders have to be filled in one pass over the source text. Filling them one
    // after the other would first give "%2 and %2" and then "%1 and %1".
    const QString result =
        veli18nd(testDomain, "%1 and %2").subs(QStringLiteral("%2")).subs(QStringLiteral("%1")).toString();
    QCOMPARE(result, QStringLiteral("%2 and %1"));
}

void tst_VelLocalizedString::subsLeavesTheOriginalUntouched()
{
    const VelLocalizedString original = veli18nd(testDomain, "%1 of %2 done");
    // Both derived messages start from the same original, so an argument added to one must not
    // appear in the other or in the original.
    const VelLocalizedString first = original.subs(1);
    const VelLocalizedString other = original.subs(QStringLiteral("x")).subs(QStringLiteral("y"));
    QCOMPARE(original.toString(), QStringLiteral("%1 of %2 done"));
    QCOMPARE(first.subs(2).toString(), QStringLiteral("1 of 2 done"));
    QCOMPARE(other.toString(), QStringLiteral("x of y done"));

    VelLocalizedString assigned;
    assigned = first;
    // Up to here assigned equals first. Adding an argument must give assigned a value of its own
    // and leave %2 open in first.
    assigned = assigned.subs(9);
    QCOMPARE(first.toString(), QStringLiteral("1 of %2 done"));
    QCOMPARE(assigned.toString(), QStringLiteral("1 of 9 done"));

    // assigned is not read again after the move.
    VelLocalizedString moved = std::move(assigned);
    QCOMPARE(moved.toString(), QStringLiteral("1 of 9 done"));
    QCOMPARE(moved.domain(), QByteArray(testDomain));
}

void tst_VelLocalizedString::emptyAndUntranslatedTexts()
{
    QVERIFY(VelLocalizedString().isEmpty());
    QVERIFY(VelLocalizedString().toString().isEmpty());
    QVERIFY(veli18nd(testDomain, "").isEmpty());
    // A null source text is accepted and treated like an empty one.
    QVERIFY(veli18nd(testDomain, nullptr).toString().isEmpty());

    const VelLocalizedString message = veli18ndcp(testDomain, "@info:status", "One toolbar in %2", "%1 toolbars in %2");
    QVERIFY(!message.isEmpty());
    QVERIFY(message.isPlural());
    QCOMPARE(message.context(), QByteArray("@info:status"));
    // This is the singular source text, with its placeholders unfilled.
    QCOMPARE(message.untranslatedText(), QStringLiteral("One toolbar in %2"));
    QCOMPARE(message.pluralText(), QByteArray("%1 toolbars in %2"));
    QVERIFY(!veli18nd(testDomain, "Toolbar").isPlural());
}

void tst_VelLocalizedString::acceleratorMarkerIsRemoved_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("leading") << QStringLiteral("&File") << QStringLiteral("File");
    QTest::newRow("inside") << QStringLiteral("Save &As…") << QStringLiteral("Save As…");
    QTest::newRow("none") << QStringLiteral("Toolbar") << QStringLiteral("Toolbar");
    QTest::newRow("empty") << QString() << QString();
    // A doubled ampersand stands for one visible ampersand, not for a marker.
    QTest::newRow("escaped ampersand") << QStringLiteral("Drag && Drop") << QStringLiteral("Drag & Drop");
    QTest::newRow("escaped and marker") << QStringLiteral("&Save && Quit") << QStringLiteral("Save & Quit");
    // Read from the left: the first two ampersands give one literal "&", and the third marks the B
    // and is dropped.
    QTest::newRow("marker after escaped") << QStringLiteral("A&&&B") << QStringLiteral("A&B");
    // A marker needs a character to mark. Before a space, or at the end of the text as in the next
    // row, the ampersand stays.
    QTest::newRow("lone ampersand between words") << QStringLiteral("Save & Quit") << QStringLiteral("Save & Quit");
    QTest::newRow("trailing ampersand") << QStringLiteral("Fish &") << QStringLiteral("Fish &");
    QTest::newRow("digit") << QStringLiteral("Page &2") << QStringLiteral("Page 2");
    QTest::newRow("non-latin letter") << QStringLiteral("&Файл") << QStringLiteral("Файл");
    // The letter in parentheses is there only for the accelerator and is no part of the word, so
    // the whole suffix goes.
    QTest::newRow("cjk suffix") << QStringLiteral("ファイル(&F)") << QStringLiteral("ファイル");
    // The space before the suffix goes with it, so no trailing blank is left.
    QTest::newRow("cjk suffix with space") << QStringLiteral("文件 (&F)") << QStringLiteral("文件");
    // The suffix is also recognised when only an ellipsis follows it, and the ellipsis stays.
    QTest::newRow("cjk suffix before ellipsis") << QStringLiteral("開く(&O)...") << QStringLiteral("開く...");
    // After Latin text the parentheses count as part of the label, so only the marker is removed.
    QTest::newRow("latin text keeps parentheses") << QStringLiteral("Open (&O)") << QStringLiteral("Open (O)");
}

void tst_VelLocalizedString::acceleratorMarkerIsRemoved()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(VelLocalizedString::removeAcceleratorMarker(label), expected);
}

void tst_VelLocalizedString::applicationDomainDefaultsToApplicationName()
{
    // Holds as long as no domain has been set explicitly, which is why the last test restores the
    // earlier one.
    QCOMPARE(VelLocalizedString::applicationDomain(), QCoreApplication::applicationName().toUtf8());
    // Nobody translates this test executable: the source comes back.
    QCOMPARE(veli18nc("@info", "Only the %1 is shown").subs(QStringLiteral("toolbar")).toString(),
             QStringLiteral("Only the toolbar is shown"));
}

void tst_VelLocalizedString::applicationTranslationsAreThoseWithACatalog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");

    QTest::newRow("catalog") << QStringLiteral("de") << true;
    // The source language counts as translated, as its texts need no catalog.
    QTest::newRow("source language") << QStringLiteral("en_US") << true;
    QTest::newRow("no catalog") << QStringLiteral("fr") << false;
    // The code has to match exactly: de_AT does not fall back to de here.
    QTest::newRow("territory of a catalog language") << QStringLiteral("de_AT") << false;
    QTest::newRow("empty") << QString() << false;
    // Input that is not a plain language code is refused, not followed as a relative path.
    QTest::newRow("path") << QStringLiteral("../de") << false;
}

void tst_VelLocalizedString::applicationTranslationsAreThoseWithACatalog()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);

    // Remember the domain, because it applies to the whole process and not just to this row.
    const QByteArray previous = VelLocalizedString::applicationDomain();
    VelLocalizedString::setApplicationDomain(testDomain);
    const bool result = VelLocalizedString::isApplicationTranslatedInto(language);
    const QSet<QString> available = VelLocalizedString::availableApplicationTranslations();
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the test
    // domain set for whatever runs next.
    VelLocalizedString::setApplicationDomain(previous);

    QCOMPARE(result, translated);
    // Both functions have to agree, for languages that are missing as well as for those that are
    // there.
    QCOMPARE(available.contains(language), translated);
}

QTEST_MAIN(tst_VelLocalizedString)

#include "tst_vellocalizedstring.moc"
