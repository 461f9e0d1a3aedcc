/*
 * Qt Test cases that build two about dialogs from small inline inputs and read the result back
 * from their child widgets. The plugin cases turn a JSON string into metadata through plugin(),
 * construct the dialog on the stack and look up labels, tabs and the title widget by type or
 * object name. The last case does the same for the community dialog, checking its layout and the
 * links on each page. The dialogs are not shown, and each is gone when its test function returns,
 * which cleanup() relies on.
 */
#include "velabouthalvodialog_p.h"
#include "velaboutplugindialog.h"
#include "velcommunityaddresses_p.h"
#include "velpluginmetadata.h"
#include "veltitlewidget.h"

#include "helptestsupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace HalvoPrivate;
using HelpTest::tabTitles;

namespace
{
// Malformed JSON makes fromJson() return a null document, whose object() is empty. A typo in a
// test string therefore shows up as missing names or tabs, not as a parse error.
VelPluginMetaData plugin(const QByteArray &json)
{
    return VelPluginMetaData(QJsonDocument::fromJson(json).object(), QStringLiteral("/plugins/spell.so"));
}
} // namespace

class tst_VelAboutPluginDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Redirects the QStandardPaths locations to test directories, so that the settings of whoever
    // runs the tests neither influence the result nor get changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after each test function and each data row. QTRY_VERIFY keeps the event loop turning
    // while it waits, so widgets queued for deletion get the chance to go.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The people column is not complete JSON: it is a fragment spliced in behind the version, so a
    // non-empty one has to start with a comma.
    void tabsFollowThePluginsPeople_data()
    {
        QTest::addColumn<QByteArray>("people");
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("nobody") << QByteArray() << 0 << QStringList{QStringLiteral("About")};
        QTest::newRow("everyone") << QByteArray(
            R"(, "Authors": [{"Name": "Ada"}, {"Name": "Ben"}], "OtherContributors": [{"Name": "Cleo"}],
                             "Translators": [{"Name": "Dora"}])")
                                  << 0
                                  << QStringList{QStringLiteral("About"), QStringLiteral("Authors"),
                                                 QStringLiteral("Thanks To"), QStringLiteral("Translation")};
        // Dora is in the metadata, so only the option can keep the Translation tab away. A single
        // author also turns the tab title into the singular: Ada alone gives "Author", Ada and Ben
        // give "Authors".
        QTest::newRow("translators hidden")
            << QByteArray(R"(, "Authors": [{"Name": "Ada"}], "Translators": [{"Name": "Dora"}])")
            << int(VelAboutPluginDialog::HideTranslators)
            << QStringList{QStringLiteral("About"), QStringLiteral("Author")};
    }

    void tabsFollowThePluginsPeople()
    {
        QFETCH(QByteArray, people);
        QFETCH(int, options);
        QFETCH(QStringList, tabs);
        // For the row "nobody" the pieces join to {"VelPlugin": {"Name": "Spell", "Version":
        // "2.1"}}. The closing "}}" ends both the inner and the outer object, so a fragment must
        // leave its own brackets balanced.
        VelAboutPluginDialog dialog(plugin(R"({"VelPlugin": {"Name": "Spell", "Version": "2.1")" + people + "}}"),
                                    VelAboutPluginDialog::Options(options));
        QCOMPARE(tabTitles(dialog), tabs);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Spell"));
        QCOMPARE(dialog.findChild<VelTitleWidget *>()->text(),
                 QStringLiteral("<html><font size=\"5\">Spell</font><br />Version 2.1</html>"));
    }

    // The metadata names an author but no place to report bugs; the tracker address is then
    // expected in the label above the authors' names.
    void authorsOfAPluginReportToTheCommunity()
    {
        VelAboutPluginDialog dialog(plugin(R"({"VelPlugin": {"Name": "Spell", "Authors": [{"Name": "Ada"}]}})"));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("bugText"));
        QVERIFY(label);
        QVERIFY(label->text().contains(communityAddress(CommunityAddress::BugTracker)));
    }

    // The identifier matches no known licence, so the link is expected to carry the full name of a
    // default-constructed VelAboutLicense. Asking that class for the name keeps the test
    // independent of its wording and translation.
    void anUnknownLicenceStillGetsALink()
    {
        VelAboutPluginDialog dialog(plugin(R"({"VelPlugin": {"Name": "Spell", "License": "Home-Made-1.0"}})"));
        const QList<QLabel *> licences = dialog.findChildren<QLabel *>(QStringLiteral("licenseLink"));
        QCOMPARE(licences.size(), 1);
        QCOMPARE(
            licences.constFirst()->text(),
            QStringLiteral("<a href=\"0\">License: %1</a>").arg(VelAboutLicense().name(VelAboutLicense::FullName)));
    }

    void withoutIconNameTheApplicationIconShows()
    {
        // One flat colour that an ordinary icon is unlikely to have: whichever pixel is read, here
        // (3, 3), tells whether this icon arrived.
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::magenta);
        // The window icon belongs to the whole application, so it is kept here and put back at the
        // end for the tests that follow.
        const QIcon previous = qApp->windowIcon();
        qApp->setWindowIcon(QIcon(pixmap));
        VelAboutPluginDialog dialog(plugin(R"({"VelPlugin": {"Name": "Spell"}})"));
        QCOMPARE(dialog.findChild<VelTitleWidget *>()->icon().pixmap(16, 16).toImage().pixelColor(3, 3),
                 QColor(Qt::magenta));
        qApp->setWindowIcon(previous);
    }

    void communityDialogHasItsFourPagesBesideThePicture()
    {
        VelAboutHalvoDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Halvo"));
        QCOMPARE(tabTitles(dialog),
                 (QStringList{QStringLiteral("&About"), QStringLiteral("&Report Bugs or Wishes"),
                              QStringLiteral("&Join Halvo"), QStringLiteral("&Support Halvo")}));
        auto *tabs = dialog.findChild<QTabWidget *>();
        QCOMPARE(tabs->currentIndex(), 0);
        auto *picture = dialog.findChild<QLabel *>(QStringLiteral("picture"));
        QVERIFY(!picture->pixmap().isNull());
        // The second item of the outer layout has to be a nested horizontal layout. If it holds a
        // widget instead, layout() returns null, the cast passes that on and the next check fails.
        auto *row = qobject_cast<QHBoxLayout *>(picture->parentWidget()->layout()->itemAt(1)->layout());
        QVERIFY(row);
        // A smaller index means an earlier place in the row. Tabs missing from the row would have
        // index -1 and fail here too.
        QVERIFY(row->indexOf(picture) < row->indexOf(tabs));

        // Object name of each page's label with the addresses it has to link to. Further links on
        // a page do not fail the test.
        const struct {
            const char *page;
            QList<CommunityAddress> addresses;
        } pages[] = {
            {"aboutPage", {CommunityAddress::FreeSoftware, CommunityAddress::GetInvolved, CommunityAddress::HomePage}},
            {"reportPage", {CommunityAddress::BugTracker}},
            {"joinPage", {CommunityAddress::GetInvolved, CommunityAddress::DeveloperDocumentation}},
            {"supportPage", {CommunityAddress::Association, CommunityAddress::Donations}},
        };
        for (const auto &page : pages) {
            auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(page.page));
            QVERIFY(label);
            // links go to the system's browser, never inside the dialog
            QVERIFY(label->openExternalLinks());
            for (CommunityAddress address : page.addresses) {
                // Including the closing quote demands the whole address, so a longer link that
                // merely begins with it does not count. The page name is the failure message
                // because the loop would otherwise hide which row failed.
                QVERIFY2(label->text().contains(QStringLiteral("href=\"%1\"").arg(communityAddress(address))),
                         page.page);
            }
        }
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_VelAboutPluginDialog)
#include "tst_velaboutplugindialog.moc"
