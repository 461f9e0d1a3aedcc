// A component's toolbar keeps the place and visibility the user gave it
// across runs, although the window saves its layout before the component is
// plugged again, and across unplugging and plugging it within a run.
#include "componentwindow.h"
#include "ornelfactory.h"

#include "windowtestsupport.h"

#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QTest>

class tst_ComponentLayout : public QObject
{
    Q_OBJECT

    static void verifyUserPlace(OrnelWindow *window)
    {
        VelToolBar *bar = ComponentWindow::componentBar(window);
        QVERIFY(bar);
        QCOMPARE(window->toolBarArea(bar), Qt::LeftToolBarArea);
        QVERIFY(bar->isHidden());
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { WindowTest::resetProcessState(); }

    void cleanup()
    {
        WindowTest::removeConfigFiles();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void componentToolBarTakesItsSavedPlaceInTheNextRun_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("closed with the component plugged") << QStringLiteral("plugged");
        QTest::newRow("closed after the component left") << QStringLiteral("unplugged");
    }

    void componentToolBarTakesItsSavedPlaceInTheNextRun()
    {
        QFETCH(QString, mode);
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedChannels);
        writer.start(QStringLiteral(COMPONENT_LAYOUT_WRITER), {QCoreApplication::applicationName(), mode});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        VelSharedConfig::openConfig()->reparseConfiguration();
        VelSharedConfig::openStateConfig()->reparseConfiguration();

        OrnelWindow *window = ComponentWindow::create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The layout is saved before the component comes, as adding a dock does in the demo.
        window->setSettingsDirty();
        ComponentWindow::Component component;
        window->guiFactory()->addClient(&component);
        verifyUserPlace(window);
        QVERIFY(!QTest::currentTestFailed());

        // Taken out, saved without it, and plugged again in the same run.
        window->guiFactory()->removeClient(&component);
        window->setSettingsDirty();
        window->guiFactory()->addClient(&component);
        verifyUserPlace(window);

        window->guiFactory()->removeClient(&component);
        delete window;
    }

    void placeholdersAreNeitherToolBarsNorShown()
    {
        OrnelWindow *window = ComponentWindow::create();
        window->show();
        ComponentWindow::Component component;
        window->guiFactory()->addClient(&component);
        window->guiFactory()->removeClient(&component);

        const QList<QToolBar *> all = window->findChildren<QToolBar *>(QStringLiteral("componentToolBar"));
        QCOMPARE(all.size(), 1);
        QVERIFY(!qobject_cast<VelToolBar *>(all.first()));
        QCOMPARE(all.first()->size(), QSize(0, 0));
        QVERIFY(!all.first()->toggleViewAction()->isVisible());
        delete window;
    }
};

QTEST_MAIN(tst_ComponentLayout)
#include "tst_componentlayout.moc"
