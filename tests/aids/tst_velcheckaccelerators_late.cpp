// Loads the library into a running application, as a plug-in would, without
// linking it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

class tst_VelCheckAcceleratorsLate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void libraryLoadedIntoARunningApplicationNeverChecks();

private:
    QString settingsPath() const;
};

QString tst_VelCheckAcceleratorsLate::settingsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QLatin1String("rc");
}

void tst_VelCheckAcceleratorsLate::initTestCase()
{
    // Test mode has to be on before settingsPath() is first called: the path is worked out anew on
    // each call, and without it the write here and the removal in cleanupTestCase() would hit the
    // user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    // everything that would make a checker at the application's start
    QFile settings(settingsPath());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The file object closes at the end of this function, so the text is on disk before the test
    // loads the library.
    settings.write(
        "[Development]\nAutoCheckAccelerators=true\nAlwaysShowCheckAccelerators=true\nCheckAccelerators=F12\n");
}

void tst_VelCheckAcceleratorsLate::cleanupTestCase()
{
    QVERIFY(QFile::remove(settingsPath()));
}

void tst_VelCheckAcceleratorsLate::libraryLoadedIntoARunningApplicationNeverChecks()
{
    QLibrary library(QStringLiteral(ORNEL_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    // its start-up code ran: the resources are registered
    QVERIFY(QFile::exists(QStringLiteral(":/ornel5/ui_standards.rc")));

    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    // Both labels ask for Alt+S. The clash gives a checker something to change, which makes the
    // unchanged text at the end meaningful.
    auto *saveAs = new QPushButton(QStringLiteral("&Save As"));
    layout->addWidget(new QPushButton(QStringLiteral("&Save")));
    layout->addWidget(saveAs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Leaves time for anything the load may have queued before F12, the key named in the settings,
    // is pressed.
    QTest::qWait(200);
    QTest::keyClick(&dialog, Qt::Key_F12);

    const QObjectList children = QCoreApplication::instance()->children();
    for (const QObject *child : children) {
        QVERIFY2(!QByteArray(child->metaObject()->className()).contains("CheckAccelerators"),
                 child->metaObject()->className());
        QVERIFY(child->objectName() != QLatin1String("velapp_accel_filter"));
    }
    QCOMPARE(saveAs->text(), QStringLiteral("&Save As"));
    // The buttons belong to the dialog through its layout, so a second entry here could only be a
    // window somebody else opened.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&dialog});
}

QTEST_MAIN(tst_VelCheckAcceleratorsLate)
#include "tst_velcheckaccelerators_late.moc"
