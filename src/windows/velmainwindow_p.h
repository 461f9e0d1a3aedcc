// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMAINWINDOW_P_H
#define VELMAINWINDOW_P_H

class VelMainWindow;

class VelMainWindowPrivate
{
public:
    VelMainWindowPrivate();
    virtual ~VelMainWindowPrivate();

    VelMainWindow *q = nullptr;
};

#endif
