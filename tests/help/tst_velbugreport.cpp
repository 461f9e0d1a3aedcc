/*
 * Drives the bug report dialog from application data to the address it opens. Each test builds a
 * VelAboutData with data(), constructs the dialog from it, and then either reads labels by object
 * name or presses a button. submit() presses OK and hands back the first address caught, so the
 * query can be taken apart without starting a browser. TrackerSetting changes the configured
 * tracker for the length of one test and cleans the settings up again when it goes out of scope.
 */
#include "velaboutdata.h"
#include "velbugreport.h"
#include "velcommunityaddresses_p.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"
#include "veltitlewidget.h"

#include "helptestsupport.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

using namespace HalvoPrivate;

namespace
{
// The component name stays "tester" in each case. A test that expects "editor" thus proves that
// the dialog took the product name and did not fall back on the component name.
VelAboutData data(const QString &productName, const QString &version, const QString &bugAddress)
{
    VelAboutData about(QStringLiteral("tester"), QStringLiteral("Tester"), version);
    about.setProductName(productName);
    about.setBugAddress(bugAddress);
    return about;
}

// The catcher has to exist before the click, since the address is opened while the click is
// handled. If nothing was opened, value(0) yields an empty QUrl, so the caller's comparison fails
// where at(0) would abort the run.
QUrl submit(VelBugReport &report)
{
    HelpTest::UrlCatcher catcher;
    report.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    return catcher.urls.value(0);
}

// Names another bug tracker in the application's settings while it lives.
struct TrackerSetting {
    explicit TrackerSetting(const QString &address)
    {
        group().writeEntry(communityAddressKey(CommunityAddress::BugTracker), address);
    }
    // The order matters: the entry is dropped and the change written out first, and the file is
    // removed last. Removing it earlier would let the sync write a file again.
    ~TrackerSetting()
    {
        group().deleteEntry(communityAddressKey(CommunityAddress::BugTracker));
        VelSharedConfig::openConfig()->sync();
        QFile::remove(VelSharedConfig::openConfig()->filePath());
    }
    // Both constructor and destructor come through here, so what is written and what is deleted
    // are in the same group.
    static VelConfigGroup group() { return VelSharedConfig::openConfig()->group(QStringLiteral("Ornel")); }
};

// The name must belong to an existing label; findChild() returns null otherwise and is
// dereferenced at once.
QString labelText(const VelBugReport &report, const QString &name)
{
    return report.findChild<QLabel *>(name)->text();
}
}

class tst_VelBugReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must come before settings are touched: TrackerSetting removes the whole settings file, which
    // has to be the one in the test location.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The product name is split at a slash into product and component. "editor/printing" gives
    // both parts, while "a/b/c" has one slash too many and keeps only "a". "/printing" leaves the
    // product empty but still names a component.
    void communityFormIsFilledIn_data()
    {
        QTest::addColumn<QString>("productName");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("component");
        QTest::newRow("plain") << QStringLiteral("editor") << QStringLiteral("editor") << QString();
        QTest::newRow("with component") << QStringLiteral("editor/printing") << QStringLiteral("editor")
                                        << QStringLiteral("printing");
        QTest::newRow("two slashes") << QStringLiteral("a/b/c") << QStringLiteral("a") << QString();
        QTest::newRow("leading slash") << QStringLiteral("/printing") << QString() << QStringLiteral("printing");
    }

    void communityFormIsFilledIn()
    {
        QFETCH(QString, productName);
        QFETCH(QString, product);
        QFETCH(QString, component);
        VelBugReport report(
            data(productName, QStringLiteral("1.2"), communityAddress(CommunityAddress::BugSubmission)));
        // An application that reports to the community shows its bare version; with an address of
        // its own the framework version is added, as aCustomAddressIsOpenedAsItIs() checks.
        QCOMPARE(labelText(report, QStringLiteral("versionLabel")), QStringLiteral("1.2"));
        const QUrl url = submit(report);
        // The expected address is derived from the configured tracker, so this comparison holds
        // whatever tracker is set. The query is cut off here and examined separately below.
        QCOMPARE(url.toString(QUrl::RemoveQuery),
                 QUrl(communityAddress(CommunityAddress::BugTracker))
                     .resolved(QUrl(QStringLiteral("enter_bug.cgi")))
                     .toString());
        const QUrlQuery query(url);
        // queryItemValue() gives an empty string both for an absent key and for an empty value.
        // Comparing the list of keys tells the two apart, and it fixes their order as well.
        QStringList keys;
        for (const auto &item : query.queryItems()) {
            keys << item.first;
        }
        // The product key is expected even when its value is empty, as for "/printing"; only the
        // component key is left out when there is nothing to say.
        QStringList expectedKeys{QStringLiteral("format"), QStringLiteral("product")};
        if (!component.isEmpty()) {
            expectedKeys << QStringLiteral("component");
        }
        expectedKeys << QStringLiteral("version");
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(query.queryItemValue(QStringLiteral("format")), QStringLiteral("guided"));
        QCOMPARE(query.queryItemValue(QStringLiteral("product")), product);
        QCOMPARE(query.queryItemValue(QStringLiteral("component")), component);
        QCOMPARE(query.queryItemValue(QStringLiteral("version")), QStringLiteral("1.2"));
        QCOMPARE(report.result(), int(QDialog::Accepted));
    }

    // An empty bug address has to behave like the community's own: the bare version in the label
    // and the product in the query.
    void withoutABugAddressTheCommunityTrackerIsUsed()
    {
        VelBugReport report(data(QStringLiteral("editor"), QStringLiteral("1.2"), QString()));
        QCOMPARE(labelText(report, QStringLiteral("versionLabel")), QStringLiteral("1.2"));
        QCOMPARE(QUrlQuery(submit(report)).queryItemValue(QStringLiteral("product")), QStringLiteral("editor"));
    }

    void aTrackerWithAPathKeepsIt()
    {
        TrackerSetting tracker(QStringLiteral("https://tracker.example.org/halvo"));
        VelBugReport report(
            data(QStringLiteral("editor"), QStringLiteral("1.2"), communityAddress(CommunityAddress::BugSubmission)));
        QCOMPARE(submit(report).toString(QUrl::RemoveQuery),
                 QStringLiteral("https://tracker.example.org/halvo/enter_bug.cgi"));
    }

    // The address already has a query, which shows that it is neither stripped nor extended with
    // product and version. The button text differs too, since no guided form follows.
    void aCustomAddressIsOpenedAsItIs()
    {
        VelBugReport report(data(QStringLiteral("editor"), QStringLiteral("1.2"),
                                 QStringLiteral("https://editor.example.org/bugs?x=1")));
        QCOMPARE(labelText(report, QStringLiteral("versionLabel")),
                 QStringLiteral("1.2 ") + QStringLiteral(ORNEL_VERSION_STRING));
        QVERIFY(labelText(report, QStringLiteral("explanation"))
                    .contains(QStringLiteral("https://editor.example.org/bugs?x=1")));
        QCOMPARE(report.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(),
                 QStringLiteral("&Submit Bug Report"));
        QCOMPARE(submit(report), QUrl(QStringLiteral("https://editor.example.org/bugs?x=1")));
    }

    void dialogNamesApplicationVersionAndSystem()
    {
        // The empty version is deliberate: the label then has to show a placeholder text instead
        // of staying blank.
        VelBugReport report(
            data(QStringLiteral("editor"), QString(), communityAddress(CommunityAddress::BugSubmission)));
        QCOMPARE(report.windowTitle(), QStringLiteral("Submit Bug Report"));
        QCOMPARE(labelText(report, QStringLiteral("applicationLabel")), QStringLiteral("editor"));
        QCOMPARE(labelText(report, QStringLiteral("versionLabel")),
                 QStringLiteral("no version set (programmer error)"));
        // Only the beginning and the end of the system label are fixed, because what stands
        // between them depends on the machine.
        const QString os = labelText(report, QStringLiteral("osLabel"));
        QVERIFY(os.startsWith(QSysInfo::prettyProductName()));
        QVERIFY(os.endsWith(QStringLiteral("(%1)").arg(QSysInfo::currentCpuArchitecture())));
        auto *buttons = report.findChild<QDialogButtonBox *>();
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Launch Bug Report Wizard"));
        // Cancel reads and acts as Close
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Close"));
        QCOMPARE(report.findChild<VelTitleWidget *>()->imageAlignment(), VelTitleWidget::ImageRight);
    }

    // Uses its own catcher instead of submit(), which would press OK. The catcher is created
    // before the dialog and outlives it, so an address opened at any point up to the checks is
    // recorded.
    void closingOpensNothing()
    {
        HelpTest::UrlCatcher catcher;
        VelBugReport report(data(QStringLiteral("editor"), QStringLiteral("1.2"), QStringLiteral("bugs@example.org")));
        report.show();
        report.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(report.result(), int(QDialog::Rejected));
        QVERIFY(catcher.urls.isEmpty());
    }
};

QTEST_MAIN(tst_VelBugReport)
#include "tst_velbugreport.moc"
