// Window placement as a user sees it: on an X display with a window manager
// that frames the window, a window opened, closed and opened again comes
// back exactly where it was. Run through run_under_wm.sh.
#include "velconfiggroup.h"
#include "velmainwindow.h"
#include "velsharedconfig.h"
#include "velwindowconfig.h"

#include "windowtestsupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

    // A window as an application opens it: default size, settings restored.
    static VelMainWindow *open()
    {
        auto *window = new VelMainWindow;
        window->resize(420, 300);
        window->setAutoSaveSettings(QStringLiteral("MainWindow"), true);
        window->show();
        return window;
    }

    // Waits until the window manager has framed the window and its place has settled.
    static bool framed(VelMainWindow *window)
    {
        if (!QTest::qWaitForWindowExposed(window)) {
            return false;
        }
        return QTest::qWaitFor(
            [window] {
                return window->windowHandle()->frameMargins().top() > 0;
            },
            10000);
    }

    static void closeAndWait(VelMainWindow *window)
    {
        QPointer<VelMainWindow> guard(window);
        window->close();
        QTRY_VERIFY(!guard);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X display with a window manager (run_under_wm.sh)");
        }
    }

    void init() { WindowTest::resetProcessState(); }

    void cleanup()
    {
        WindowTest::removeConfigFiles();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void windowComesBackWhereItWasClosed()
    {
        VelMainWindow *window = open();
        QVERIFY(framed(window));
        window->move(230, 170);
        QTRY_COMPARE(window->frameGeometry().topLeft(), QPoint(230, 170));
        const QRect placed = window->geometry();
        closeAndWait(window);

        for (int start = 1; start <= 5; ++start) {
            window = open();
            QVERIFY(framed(window));
            // A busy window manager may take a moment to place it.
            QTRY_VERIFY2_WITH_TIMEOUT(window->geometry() == placed,
                                      qPrintable(QStringLiteral("start %1: at %2,%3, was at %4,%5")
                                                     .arg(start)
                                                     .arg(window->geometry().x())
                                                     .arg(window->geometry().y())
                                                     .arg(placed.x())
                                                     .arg(placed.y())),
                                      3000);
            // and leaves it there.
            QTest::qWait(100);
            QCOMPARE(window->geometry(), placed);
            closeAndWait(window);
        }
    }

    void titleBarOffTheScreenIsPulledBack()
    {
        // As a window moved off the top on a larger screen arrangement would have stored it.
        QWindow stored;
        stored.resize(420, 300);
        stored.setPosition(100, -250);
        VelConfigGroup state = VelSharedConfig::openStateConfig()->group(QStringLiteral("MainWindow"));
        VelWindowConfig::saveWindowPosition(&stored, state);

        VelMainWindow *window = open();
        QVERIFY(framed(window));
        const QRect room = window->screen()->availableGeometry();
        QTRY_VERIFY(window->windowHandle()->framePosition().y() >= room.top());
        QCOMPARE(window->windowHandle()->position().x(), 100);
        closeAndWait(window);
    }
};

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
