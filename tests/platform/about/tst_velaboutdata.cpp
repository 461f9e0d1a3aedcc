/*
 * Checks the record an application keeps about itself: its exchange with Qt's application object,
 * its translators and licences, and the independence of copies. The application-wide record lives
 * as long as the process, so what one test stores is still there for the next. Most other tests
 * build a record of their own and do not depend on that state. Constructing a main window also
 * touches the shared record, which is why windows appear among the tests.
 */
#include "velaboutdata.h"
#include "velmainwindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

class tst_VelAboutData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // Qt Test runs the slots in the order they are declared. This one expects a record without
    // authors, so it has to stay ahead of the next, which stores one.
    void applicationDataFollowsTheApplicationObject();
    void settingApplicationDataNamesTheApplication();
    void translatorsAreMatchedByPosition_data();
    void translatorsAreMatchedByPosition();
    void mainWindowLeavesUntranslatedPlaceholdersOut();
    void licencesAreFoundByKeyword_data();
    void licencesAreFoundByKeyword();
    void licenceListStartsUnknownAndGrows();
    void copiesAreIndependent();
};

void tst_VelAboutData::initTestCase()
{
    // Comes before any main window is built, so that what a window may save stays out of the
    // user's own directories.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelAboutData::applicationDataFollowsTheApplicationObject()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.9"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("About Test"));
    const VelAboutData data = VelAboutData::applicationData();
    QCOMPARE(data.componentName(), QCoreApplication::applicationName());
    QCOMPARE(data.displayName(), QStringLiteral("About Test"));
    QCOMPARE(data.version(), QStringLiteral("0.9"));
    // No product name has been set, so it falls back to the component name.
    QCOMPARE(data.productName(), data.componentName());
    QVERIFY(data.authors().isEmpty());
}

void tst_VelAboutData::settingApplicationDataNamesTheApplication()
{
    const QString oldName = QCoreApplication::applicationName();
    VelAboutData data(QStringLiteral("kedit"), QStringLiteral("KEdit"), QStringLiteral("2.1"), QStringLiteral("An editor"),
                      VelAboutLicense::GPL_V3, QString(), QString(), QString(), QStringLiteral("bugs@example.org"));
    // The setters return the object itself, so the chain changes data and not a temporary.
    data.addAuthor(QStringLiteral("Ann"), QStringLiteral("Maintainer"), QStringLiteral("ann@example.org"))
        .setProductName(QStringLiteral("kedit/core"));
    VelAboutData::setApplicationData(data);
    // A failing comparison returns from the function at once; the guard puts the name back even
    // then. Only the name is restored: the version, the display name and the stored record remain
    // for the tests that follow.
    auto restore = qScopeGuard([&] {
        QCoreApplication::setApplicationName(oldName);
    });

    // Storing the record also passes its component name, version and display name on to Qt's
    // application object.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("kedit"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.1"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("KEdit"));
    const VelAboutData stored = VelAboutData::applicationData();
    QCOMPARE(stored.bugAddress(), QStringLiteral("bugs@example.org"));
    QCOMPARE(stored.productName(), QStringLiteral("kedit/core"));
    QCOMPARE(stored.authors().size(), 1);
    QCOMPARE(stored.authors().constFirst().task(), QStringLiteral("Maintainer"));
    QCOMPARE(stored.licenses().constFirst().key(), VelAboutLicense::GPL_V3);
}

void tst_VelAboutData::translatorsAreMatchedByPosition_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("emails");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QStringList>("expectedEmails");
    // The space after the comma is not part of the name: "Anna, Ben" gives "Ben".
    QTest::newRow("two with addresses") << QStringLiteral("Anna, Ben") << QStringLiteral("a@x.org,b@x.org")
                                        << QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}
                                        << QStringList{QStringLiteral("a@x.org"), QStringLiteral("b@x.org")};
    // A name without an address at its position is kept, with an empty address.
    QTest::newRow("fewer addresses") << QStringLiteral("Anna,Ben") << QStringLiteral("a@x.org")
                                     << QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}
                                     << QStringList{QStringLiteral("a@x.org"), QString()};
    // These are the source texts a translator would replace with real names. Coming back
    // unchanged, they mean that nobody has translated the application.
    QTest::newRow("untranslated placeholders") << QStringLiteral("Your names") << QStringLiteral("Your emails")
                                               << QStringList() << QStringList();
    QTest::newRow("empty") << QString() << QString() << QStringList() << QStringList();
}

void tst_VelAboutData::translatorsAreMatchedByPosition()
{
    QFETCH(QString, names);
    QFETCH(QString, emails);
    QFETCH(QStringList, expectedNames);
    QFETCH(QStringList, expectedEmails);
    VelAboutData data;
    data.setTranslator(names, emails);
    QStringList actualNames;
    QStringList actualEmails;
    const QList<VelAboutPerson> translators = data.translators();
    for (const VelAboutPerson &person : translators) {
        actualNames << person.name();
        actualEmails << person.emailAddress();
    }
    // Comparing both lists by index shows that each address stayed with its name.
    QCOMPARE(actualNames, expectedNames);
    QCOMPARE(actualEmails, expectedEmails);
}

void tst_VelAboutData::mainWindowLeavesUntranslatedPlaceholdersOut()
{
    // The application has no catalog here: the placeholders come back untranslated.
    VelMainWindow window;
    // Building the window must not turn the placeholder texts into a translator.
    QVERIFY(VelAboutData::applicationData().translators().isEmpty());

    // This is a copy, so the change has no effect on the application until it is stored again.
    VelAboutData data = VelAboutData::applicationData();
    data.setTranslator(QStringLiteral("Zoe"), QStringLiteral("zoe@example.org"));
    VelAboutData::setApplicationData(data);
    // Translators set by the application must survive a further window: neither replaced nor
    // joined by the placeholders.
    VelMainWindow second;
    QCOMPARE(VelAboutData::applicationData().translators().size(), 1);
    QCOMPARE(VelAboutData::applicationData().translators().constFirst().name(), QStringLiteral("Zoe"));
}

// Covers the spellings a keyword may have. Suffixes such as "+", "-or-later" and "-only" do not
// change the key, so "GPL-3.0-or-later" gives GPL_V3, and case is ignored. Unrecognised and empty
// keywords give Unknown instead of failing.
void tst_VelAboutData::licencesAreFoundByKeyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<VelAboutLicense::LicenseKey>("key");
    QTest::newRow("GPL") << QStringLiteral("GPL") << VelAboutLicense::GPL;
    QTest::newRow("GPLv2+") << QStringLiteral("GPLv2+") << VelAboutLicense::GPL_V2;
    QTest::newRow("SPDX or-later") << QStringLiteral("GPL-3.0-or-later") << VelAboutLicense::GPL_V3;
    QTest::newRow("LGPL-2.1-only") << QStringLiteral("LGPL-2.1-only") << VelAboutLicense::LGPL_V2_1;
    QTest::newRow("lower case") << QStringLiteral("bsd-3-clause") << VelAboutLicense::BSD_3_Clause;
    QTest::newRow("MIT") << QStringLiteral("MIT") << VelAboutLicense::MIT;
    QTest::newRow("unknown") << QStringLiteral("WTFPL") << VelAboutLicense::Unknown;
    QTest::newRow("empty") << QString() << VelAboutLicense::Unknown;
}

void tst_VelAboutData::licencesAreFoundByKeyword()
{
    QFETCH(QString, keyword);
    QFETCH(VelAboutLicense::LicenseKey, key);
    const VelAboutLicense license = VelAboutLicense::byKeyword(keyword);
    QCOMPARE(license.key(), key);
    // Holds for Unknown as well, so a caller can display the result without testing the key first.
    QVERIFY(!license.name(VelAboutLicense::FullName).isEmpty());
    QVERIFY(!license.text().isEmpty());
    // a known licence points to its full text
    QCOMPARE(license.url().isEmpty(), key == VelAboutLicense::Unknown);
    // An unknown licence has an empty address, and every string contains the empty string, so the
    // check would prove nothing there.
    if (key != VelAboutLicense::Unknown) {
        QVERIFY(license.text().contains(license.url()));
    }
}

// A new record holds one Unknown entry as a placeholder. The first licence added takes its place,
// so the size stays 1; the second is appended and makes it 2. Setting a text of one's own then
// discards both and leaves a single Custom entry.
void tst_VelAboutData::licenceListStartsUnknownAndGrows()
{
    VelAboutData data;
    QCOMPARE(data.licenses().size(), 1);
    QCOMPARE(data.licenses().constFirst().key(), VelAboutLicense::Unknown);
    data.addLicense(VelAboutLicense::MIT);
    QCOMPARE(data.licenses().size(), 1);
    data.addLicense(VelAboutLicense::LGPL_V3);
    QCOMPARE(data.licenses().size(), 2);
    data.setLicenseText(QStringLiteral("Do what you like."));
    QCOMPARE(data.licenses().size(), 1);
    QCOMPARE(data.licenses().constFirst().key(), VelAboutLicense::Custom);
    QCOMPARE(data.licenses().constFirst().text(), QStringLiteral("Do what you like."));
}

void tst_VelAboutData::copiesAreIndependent()
{
    VelAboutData original(QStringLiteral("app"), QStringLiteral("App"), QStringLiteral("1"));
    // Added before copying, so that the last check can tell whether the copy took the component
    // along.
    original.addComponent(QStringLiteral("zlib"), QStringLiteral("Compression"), QStringLiteral("1.3"),
                          QStringLiteral("https://zlib.net"), VelAboutLicense::Unknown);
    VelAboutData copy = original;
    // Changes a plain value and a list, since either could still be shared with the original.
    copy.setDisplayName(QStringLiteral("Changed")).addCredit(QStringLiteral("Carl"));
    QCOMPARE(original.displayName(), QStringLiteral("App"));
    QVERIFY(original.credits().isEmpty());
    QCOMPARE(copy.credits().size(), 1);
    QCOMPARE(copy.components().constFirst().version(), QStringLiteral("1.3"));
}

QTEST_MAIN(tst_VelAboutData)
#include "tst_velaboutdata.moc"
