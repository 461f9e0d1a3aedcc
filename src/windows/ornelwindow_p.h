// This file is not part of the Ornel API. It may change without notice.
#ifndef ORNELWINDOW_P_H
#define ORNELWINDOW_P_H

#include "ornelwindow.h"
#include "velmainwindow_p.h"

#include <QPointer>
#include <QSize>

class QAction;
class OrnelFactory;

namespace HalvoPrivate
{
class ToolBarHandler;
}

class OrnelWindowPrivate : public VelMainWindowPrivate
{
public:
    // The base's back pointer, set when the window is made.
    OrnelWindow *q_func() const { return static_cast<OrnelWindow *>(q); }

    void openCommandBar();

    bool commandBarOn = true;
    bool helpMenuOn = true;
    QSize initialSize = QSize(-1, -1);
    HalvoPrivate::ToolBarHandler *toolBarListClient = nullptr;
    QAction *statusBarToggle = nullptr;
    QPointer<QWidget> openToolBarEditor;
    OrnelFactory *ownFactory = nullptr;
};

#endif
