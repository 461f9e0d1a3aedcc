/*
 * Tests the accelerator checker from its creation at application start to the texts it changes and
 * the report it shows. main() writes settings before it constructs the application and notes what
 * exists right afterwards; the first test depends on that state. Later tests call startChecker(),
 * which replaces the checker and its settings, then show a dialog and watch its button texts and
 * the report window. All of them share one settings file and one application object, so cleanup()
 * removes windows, checker and settings after each test.
 */
#include "velcheckaccelerators_p.h"
#include "velconfiggroup.h"
#include "velsharedconfig.h"

#include "testconfigfiles.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

using HalvoPrivate::VelCheckAccelerators;
using HalvoPrivate::VelCheckAcceleratorsInitializer;

namespace
{
using Settings = QList<std::pair<const char *, QString>>;

// What the application object's construction left behind, seen before the
// event loop first ran.
bool initializerAtStart = false;
bool checkerAtStart = false;

// Looks the checker up afresh on each call, since tests delete and remake it. Returns null if
// there is none.
VelCheckAccelerators *checker()
{
    return QCoreApplication::instance()->findChild<VelCheckAccelerators *>(QStringLiteral("velapp_accel_filter"),
                                                                           Qt::FindDirectChildrenOnly);
}

// Replaces the whole group, so keys from an earlier call cannot linger. An empty list leaves no
// keys, which makes the checker use its defaults.
void writeSettings(const Settings &settings)
{
    VelConfigGroup group(VelSharedConfig::openConfig(), "Development");
    group.deleteGroup();
    for (const auto &[key, value] : settings) {
        group.writeEntry(key, value);
    }
    group.sync();
}

void removeSettingsFile()
{
    const VelSharedConfigPtr config = VelSharedConfig::openConfig();
    // Pending changes are dropped first, so that they are not written back after the file is
    // removed. Reparsing then makes the shared config object forget the old values.
    config->markAsClean();
    QFile::remove(config->filePath());
    config->reparseConfiguration();
}

// Starts checking as the application's start does, with these settings.
VelCheckAccelerators *startChecker(const Settings &settings)
{
    // With the old checker gone, the result can only be one made by this start; null means that
    // the settings did not ask for one.
    delete checker();
    writeSettings(settings);
    (new VelCheckAcceleratorsInitializer(QCoreApplication::instance()))->initiateIfNeeded();
    return checker();
}

// Finds the report among all top-level windows by its object name, and returns null while none
// exists.
QDialog *reportWindow()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("velapp_accel_check_dlg")) {
            return qobject_cast<QDialog *>(window);
        }
    }
    return nullptr;
}

// Two buttons that both claim S. The checker settles the clash by leaving "&Save" alone and
// turning the other into "Save &As". The buttons start without a parent; adding them to the layout
// gives them to the dialog, which deletes them.
struct ClashDialog {
    QDialog dialog;
    QPushButton *save = new QPushButton(QStringLiteral("&Save"));
    QPushButton *saveAs = new QPushButton(QStringLiteral("&Save As"));

    ClashDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(save);
        layout->addWidget(saveAs);
        dialog.show();
        dialog.activateWindow();
    }
};
}

class tst_VelCheckAccelerators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void cleanup();

    void startUpMakesTheCheckerOnceTheEventLoopRuns();
    void checkerIsOnlyMadeWhenTheSettingsAskForIt_data();
    void checkerIsOnlyMadeWhenTheSettingsAskForIt();
    void withoutSettingsLayoutChangesReassignSilently();
    void alwaysShowMakesAutomaticChecksReport();
    void reportKey_data();
    void reportKey();
    void reportWithNothingToTellOpensNoWindow();
    void secondReportReusesTheWindow();
    void burstOfLayoutEventsGivesOneCheck();
};

void tst_VelCheckAccelerators::cleanupTestCase()
{
    delete checker();
    removeSettingsFile();
    QVERIFY(removeTestConfigFiles());
}

// Leaves no window behind that the next test's reportWindow() could find. The report deletes
// itself on closing, which needs the event loop, so the wait for an empty window list has to let
// events run before the checker goes.
void tst_VelCheckAccelerators::cleanup()
{
    if (QDialog *report = reportWindow()) {
        report->close();
    }
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    delete checker();
    removeSettingsFile();
}

// Has to stay the first test: Qt Test runs the slots in order of declaration, and cleanup()
// deletes the checker that main()'s settings brought about.
void tst_VelCheckAccelerators::startUpMakesTheCheckerOnceTheEventLoopRuns()
{
    QVERIFY(initializerAtStart);
    QVERIFY(!checkerAtStart);
    // main() asked for a report key before the application object was made
    QTRY_VERIFY(checker());
    // The initializer is temporary and must be gone once it has done its work.
    QTRY_VERIFY(!QCoreApplication::instance()->findChild<VelCheckAcceleratorsInitializer *>());
}

void tst_VelCheckAccelerators::checkerIsOnlyMadeWhenTheSettingsAskForIt_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("made");
    QTest::newRow("no settings: automatic checks") << Settings{} << true;
    QTest::newRow("automatic checks off") << Settings{{"AutoCheckAccelerators", QStringLiteral("false")}} << false;
    // Spaces around the key are ignored, so " F12 " counts as a key while the blank value in the
    // next row counts as none.
    QTest::newRow("automatic checks off, report key")
        << Settings{{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", QStringLiteral(" F12 ")}}
        << true;
    QTest::newRow("automatic checks off, no key")
        << Settings{{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", QStringLiteral("  ")}}
        << false;
}

void tst_VelCheckAccelerators::checkerIsOnlyMadeWhenTheSettingsAskForIt()
{
    QFETCH(Settings, settings);
    QFETCH(bool, made);
    QCOMPARE(startChecker(settings) != nullptr, made);
    // the initializer is done either way
    QTRY_VERIFY(!QCoreApplication::instance()->findChild<VelCheckAcceleratorsInitializer *>());
}

void tst_VelCheckAccelerators::withoutSettingsLayoutChangesReassignSilently()
{
    QVERIFY(startChecker({}));
    ClashDialog clash;
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));

    // Automatic checks run later from the event loop, so the new text is waited for rather than
    // compared at once.
    QTRY_COMPARE(clash.saveAs->text(), QStringLiteral("Save &As"));
    QCOMPARE(clash.save->text(), QStringLiteral("&Save"));
    // Gives a late report time to appear before the test concludes that there is none.
    QTest::qWait(100);
    QVERIFY(!reportWindow());
}

// Automatic checks are on by default, so this one setting is enough to make them open the report
// without a key press.
void tst_VelCheckAccelerators::alwaysShowMakesAutomaticChecksReport()
{
    QVERIFY(startChecker({{"AlwaysShowCheckAccelerators", QStringLiteral("true")}}));
    ClashDialog clash;
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));

    QTRY_VERIFY(reportWindow());
    QVERIFY(reportWindow()->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Save As")));
}

void tst_VelCheckAccelerators::reportKey_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("reports");
    QTest::newRow("F12") << QStringLiteral("F12") << int(Qt::NoModifier) << true;
    // the key Qt passes on carries no modifiers, so it can never match
    QTest::newRow("Ctrl+F12") << QStringLiteral("Ctrl+F12") << int(Qt::ControlModifier) << false;
}

void tst_VelCheckAccelerators::reportKey()
{
    QFETCH(QString, setting);
    QFETCH(int, modifiers);
    QFETCH(bool, reports);
    // Automatic checks are off, so a changed text can only come from the report key. The
    // comparison before the key press confirms that nothing was reassigned until then.
    QVERIFY(startChecker({{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", setting}}));
    ClashDialog clash;
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));
    QCOMPARE(clash.saveAs->text(), QStringLiteral("&Save As"));

    QTest::keyClick(&clash.dialog, Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
    // Compared without waiting: the check and its report must be finished when keyClick() returns.
    QCOMPARE(reportWindow() != nullptr, reports);
    QCOMPARE(clash.saveAs->text(), reports ? QStringLiteral("Save &As") : QStringLiteral("&Save As"));
    if (!reports) {
        return;
    }
    QDialog *report = reportWindow();
    QVERIFY(report->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!report->isModal());
    QCOMPARE(report->windowTitle(), QStringLiteral("Dr. Tangle' Accelerator Diagnosis"));
    QCOMPARE(report->size(), QSize(500, 460));
    const QString text = report->findChild<QTextBrowser *>()->toPlainText();
    // Plain text does not show the accelerator mark, so the old and the new text both read "Save
    // As".
    QVERIFY2(text.startsWith(QStringLiteral("Accelerators changed\nOld Text\nNew Text\nSave As\nSave As")),
             qPrintable(text));
    // Both buttons had an accelerator before and after, so the clash may be listed only as a
    // change.
    QVERIFY(!text.contains(QStringLiteral("Accelerators removed")));
    QVERIFY(!text.contains(QStringLiteral("Accelerators added")));
}

// O and C do not clash and both buttons have an accelerator already, so the check has nothing to
// change, add or remove.
void tst_VelCheckAccelerators::reportWithNothingToTellOpensNoWindow()
{
    QVERIFY(startChecker(
        {{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", QStringLiteral("F12")}}));
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QPushButton(QStringLiteral("&Open")));
    layout->addWidget(new QPushButton(QStringLiteral("&Close")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QTest::keyClick(&dialog, Qt::Key_F12);
    QVERIFY(!reportWindow());
}

void tst_VelCheckAccelerators::secondReportReusesTheWindow()
{
    QVERIFY(startChecker(
        {{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", QStringLiteral("F12")}}));
    ClashDialog clash;
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));
    QTest::keyClick(&clash.dialog, Qt::Key_F12);
    // A QPointer becomes null if the window is deleted, so the later comparison cannot pass by way
    // of a stale address.
    QPointer<QDialog> first = reportWindow();
    QVERIFY(first);

    // Has no accelerator yet, so the second check adds one. A child given to a dialog that is
    // already visible stays hidden until it is shown.
    auto *print = new QPushButton(QStringLiteral("Print"), &clash.dialog);
    print->show();
    // The report may have become the active window, so the dialog is activated again before the
    // key is sent to it.
    clash.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));
    QTest::keyClick(&clash.dialog, Qt::Key_F12);
    QCOMPARE(reportWindow(), first.data());
    const QString text = first->findChild<QTextBrowser *>()->toPlainText();
    // The first report already settled the Save clash, so the second must begin with the added
    // text and not repeat the change.
    QVERIFY2(text.startsWith(QStringLiteral("Accelerators added (just for your info)\nNew Text\nPrint")),
             qPrintable(text));
}

void tst_VelCheckAccelerators::burstOfLayoutEventsGivesOneCheck()
{
    VelCheckAccelerators *checking = startChecker({});
    QVERIFY(checking);
    ClashDialog clash;
    QVERIFY(QTest::qWaitForWindowActive(&clash.dialog));
    QTRY_COMPARE(clash.saveAs->text(), QStringLiteral("Save &As"));
    // settled: the changed texts' own layout changes are checked as well
    int checks = checking->checkCount();
    // Ends once 100 ms pass without another check, which gives a steady count to compare with.
    do {
        checks = checking->checkCount();
        QTest::qWait(100);
    } while (checking->checkCount() != checks);

    // Sends 20 events to two widgets. sendEvent() delivers them at once without running the event
    // loop, so a check that waits for the loop cannot start in between; the resize events keep the
    // size as it is.
    for (int i = 0; i < 10; ++i) {
        QEvent layout(QEvent::LayoutRequest);
        QApplication::sendEvent(&clash.dialog, &layout);
        QResizeEvent resize(clash.save->size(), clash.save->size());
        QApplication::sendEvent(clash.save, &resize);
    }
    // Still unchanged right after the burst, then exactly one higher. The further wait would
    // reveal a second, late check.
    QCOMPARE(checking->checkCount(), checks);
    QTRY_COMPARE(checking->checkCount(), checks + 1);
    QTest::qWait(100);
    QCOMPARE(checking->checkCount(), checks + 1);
}

int main(int argc, char **argv)
{
    // The settings must be in place before the application object starts
    // checking; no system settings of the test runs apply here.
    QStandardPaths::setTestModeEnabled(true);
    // Set by hand because writeSettings() opens the config before an application object exists.
    QCoreApplication::setApplicationName(QStringLiteral("tst_velcheckaccelerators"));
    // Stays empty and must live until main() returns, since the environment variable points to it.
    QTemporaryDir noSystemSettings;
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(noSystemSettings.path()));
    // A report key with automatic checks off: the start has a reason to make the checker, yet it
    // does not reassign anything by itself.
    writeSettings({{"AutoCheckAccelerators", QStringLiteral("false")}, {"CheckAccelerators", QStringLiteral("F12")}});

    QApplication app(argc, argv);
    // Must be read before any test runs, because the event loop first runs inside the tests'
    // waits; there is no app.exec() here.
    initializerAtStart = app.findChild<VelCheckAcceleratorsInitializer *>() != nullptr;
    checkerAtStart = checker() != nullptr;
    tst_VelCheckAccelerators test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_velcheckaccelerators.moc"
