// Moves and hides a component's toolbar the way a user would, then closes
// the window, with the component still plugged ("plugged") or after it was
// taken out ("unplugged"). Arguments: the application name, which names the
// configuration files, and the mode.

#include "componentwindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    QApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    const bool unplug = qstrcmp(argv[2], "unplugged") == 0;

    OrnelWindow *window = ComponentWindow::create();
    window->show();
    ComponentWindow::Component component;
    window->guiFactory()->addClient(&component);
    VelToolBar *bar = ComponentWindow::componentBar(window);
    if (!bar) {
        return 3;
    }
    VelToolBar::setToolBarsLocked(false);
    window->addToolBar(Qt::LeftToolBarArea, bar);
    bar->hide();
    if (unplug) {
        window->guiFactory()->removeClient(&component);
    }

    QTimer::singleShot(0, window, [window, &component] {
        window->close();
        // Closing saved the layout; the window goes only at the next deferred delete.
        window->guiFactory()->removeClient(&component);
    });
    return app.exec();
}
