// The command bar of a German application finds its actions by their
// English texts as well, through the library's German catalog.

#include "velcommandbarmodel_p.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QStandardPaths>
#include <QTest>

namespace
{
// The language is read once, at the first translation.
const bool s_environmentReady = [] {
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
    qputenv("LANGUAGE", "de");
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();
}

class tst_VelCommandBarGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishTextFindsTranslatedAction_data();
    void englishTextFindsTranslatedAction();
};

void tst_VelCommandBarGerman::englishTextFindsTranslatedAction_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");

    QTest::newRow("German") << QStringLiteral("abbr") << true;
    QTest::newRow("English") << QStringLiteral("cancel") << true;
    QTest::newRow("English letters") << QStringLiteral("cncl") << true;
    QTest::newRow("neither") << QStringLiteral("xyz") << false;
}

void tst_VelCommandBarGerman::englishTextFindsTranslatedAction()
{
    QFETCH(QString, query);
    QFETCH(bool, found);
    QVERIFY(s_environmentReady);

    QAction cancel(veli18ndc("ornel6", "@action:button", "&Cancel").toString());
    QCOMPARE(cancel.text(), QStringLiteral("&Abbrechen"));
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QString(), {&cancel}}});
    model.setFilterText(query);
    QCOMPARE(model.rowCount(), found ? 1 : 0);
    if (found) {
        // the row shows what the user reads
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Abbrechen"));
    }
}

QTEST_MAIN(tst_VelCommandBarGerman)
#include "tst_velcommandbar_german.moc"
