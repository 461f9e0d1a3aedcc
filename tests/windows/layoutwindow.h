// The window whose layout the round-trip test writes in one process and reads in the next.
#ifndef LAYOUTWINDOW_H
#define LAYOUTWINDOW_H

#include "velmainwindow.h"
#include "veltoolbar.h"

#include <QMenuBar>
#include <QStatusBar>

namespace LayoutWindow
{
inline VelMainWindow *create()
{
    auto *window = new VelMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    new VelToolBar(QStringLiteral("mainToolBar"), window);
    new VelToolBar(QStringLiteral("extraToolBar"), window);
    new VelToolBar(QStringLiteral("spareToolBar"), window);
    return window;
}

inline VelToolBar *bar(VelMainWindow *window, const char *name)
{
    return window->findChild<VelToolBar *>(QLatin1String(name));
}
}

#endif
