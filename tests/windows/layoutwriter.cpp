// Changes a window's layout the way a user would, then closes it normally.
// The only argument is the application name, which names the configuration files.

#include "layoutwindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    QApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));

    VelMainWindow *window = LayoutWindow::create();
    window->setAutoSaveSettings();
    window->show();

    VelToolBar::setToolBarsLocked(false);
    window->resize(700, 500);
    LayoutWindow::bar(window, "mainToolBar")->setIconDimensions(32);
    LayoutWindow::bar(window, "extraToolBar")->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window->addToolBar(Qt::LeftToolBarArea, LayoutWindow::bar(window, "extraToolBar"));
    LayoutWindow::bar(window, "spareToolBar")->hide();
    window->statusBar()->hide();

    // Closing right away: the pending saves must be flushed by the close itself.
    QTimer::singleShot(0, window, &QWidget::close);
    const int result = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
