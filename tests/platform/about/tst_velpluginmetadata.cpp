/*
 * Checks how a plug-in's description is read, either from metadata embedded in the library or from
 * a JSON file beside it. The build passes in the paths of two real plug-ins as SPELL_PLUGIN and
 * BARE_PLUGIN, so both have to exist before the tests run. The expected texts repeat what those
 * descriptions contain, and the two must be changed together. No window is needed, so the program
 * runs without a GUI application.
 */
#include "velpluginmetadata.h"

#include <QFile>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_VelPluginMetaData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void embeddedMetaDataIsReadWithoutLoading()
    {
        QPluginLoader loader(QStringLiteral(SPELL_PLUGIN));
        const VelPluginMetaData data(loader);
        QVERIFY(data.isValid());
        // Reading the description must not run any of the plug-in's code, so the loader has to be
        // still unloaded afterwards.
        QVERIFY(!loader.isLoaded());
        QCOMPARE(data.pluginId(), QStringLiteral("spell"));
        QCOMPARE(data.name(), QStringLiteral("Spell Checker"));
        QCOMPARE(data.description(), QStringLiteral("Marks words it does not know."));
        QCOMPARE(data.iconName(), QStringLiteral("tools-check-spelling"));
        QCOMPARE(data.version(), QStringLiteral("2.1"));
        QCOMPARE(data.license(), QStringLiteral("LGPL-2.1-or-later"));
        QCOMPARE(data.copyrightText(), QStringLiteral("(c) 2026 The Spell Authors"));
        QCOMPARE(data.website(), QStringLiteral("https://spell.example.org/"));
        QCOMPARE(data.bugReportUrl(), QStringLiteral("https://spell.example.org/bugs"));
        QCOMPARE(data.fileName(), loader.fileName());
        // The licence is kept as plain text; the keyword lookup has to understand it, and
        // "LGPL-2.1-or-later" leads to LGPL_V2_1.
        QCOMPARE(VelAboutLicense::byKeyword(data.license()).key(), VelAboutLicense::LGPL_V2_1);
    }

    void peopleWithoutANameAreLeftOut()
    {
        const VelPluginMetaData data{QStringLiteral(SPELL_PLUGIN)};
        const QList<VelAboutPerson> authors = data.authors();
        // Ends the test on a wrong size before at() below could reach past the end of the list.
        QCOMPARE(authors.size(), 2);
        QCOMPARE(authors.at(0).name(), QStringLiteral("Ada Writer"));
        QCOMPARE(authors.at(0).task(), QStringLiteral("Maintainer"));
        QCOMPARE(authors.at(0).emailAddress(), QStringLiteral("ada@example.org"));
        QCOMPARE(authors.at(0).webAddress(), QStringLiteral("https://ada.example.org/"));
        QCOMPARE(authors.at(0).avatarUrl(), QUrl(QStringLiteral("https://ada.example.org/ada.png")));
        QCOMPARE(authors.at(1).name(), QStringLiteral("Ben Coder"));
        // a single person may stand without a list
        QCOMPARE(data.otherContributors().size(), 1);
        QCOMPARE(data.otherContributors().constFirst().task(), QStringLiteral("Testing"));
        QVERIFY(data.translators().isEmpty());
    }

    void aPluginWithoutEmbeddedDataIsDescribedByTheFileBesideIt()
    {
        const VelPluginMetaData data{QStringLiteral(BARE_PLUGIN)};
        QVERIFY(data.isValid());
        QCOMPARE(data.name(), QStringLiteral("Bare"));
        QCOMPARE(data.version(), QStringLiteral("0.1"));
        // no id of its own: the file's base name
        QCOMPARE(data.pluginId(), QStringLiteral("bareplugin"));
        QVERIFY(data.authors().isEmpty());
    }

    void brokenOrMissingFilesGiveInvalidData()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString broken = dir.filePath(QStringLiteral("broken.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ \"VelPlugin\": { \"Name\": ");
        file.close();
        // The text breaks off inside an object, so parsing fails with a warning. It has to be
        // announced before the call, and the test fails if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no JSON object")));
        QVERIFY(!VelPluginMetaData::fromJsonFile(broken).isValid());
        // A path that does not exist gives an invalid object, just like a default-constructed one.
        QVERIFY(!VelPluginMetaData(dir.filePath(QStringLiteral("nothing.so"))).isValid());
        QVERIFY(!VelPluginMetaData().isValid());
    }

    // The name is chosen when it is asked for, not when the data is read: the same object answers
    // in German and, after the switch, in English. French has no entry of its own, so it gets the
    // untranslated name.
    void nameFollowsTheUsersLanguage()
    {
        // A default-constructed QLocale is a copy of the current default, kept here to be put back
        // at the end.
        const QLocale previous;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        const VelPluginMetaData data{QStringLiteral(SPELL_PLUGIN)};
        QCOMPARE(data.name(), QStringLiteral("Rechtschreibprüfung"));
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(data.name(), QStringLiteral("Spell Checker"));
        QLocale::setDefault(previous);
    }

    void copiesCompareByFileAndData()
    {
        const VelPluginMetaData spell{QStringLiteral(SPELL_PLUGIN)};
        const VelPluginMetaData copy = spell;
        QVERIFY(copy == spell);
        QVERIFY(spell != VelPluginMetaData{QStringLiteral(BARE_PLUGIN)});
    }
};

QTEST_GUILESS_MAIN(tst_VelPluginMetaData)
#include "tst_velpluginmetadata.moc"
