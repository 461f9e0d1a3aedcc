// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELWINDOW_P_H
#define ORNELWINDOW_P_H

#include "velmainwindow_p.h"

#include <QPointer>
#include <QSize>

class QAction;
class OrnelFactory;
class OrnelWindow;

namespace HalvoPrivate
{
class ToolBarHandler;
}

class OrnelWindowPrivate : public VelMainWindowPrivate
{
public:
    void openCommandBar();

    OrnelWindow *window = nullptr;
    bool commandBarOn = true;
    bool helpMenuOn = true;
    QSize initialSize = QSize(-1, -1);
    HalvoPrivate::ToolBarHandler *toolBarListClient = nullptr;
    QAction *statusBarToggle = nullptr;
    QPointer<QWidget> openToolBarEditor;
    OrnelFactory *ownFactory = nullptr;
};

#endif
