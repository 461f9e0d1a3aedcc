// This file is not part of the Ornel API. It may change without notice.
#ifndef VELDOCKRESIZELISTENER_P_H
#define VELDOCKRESIZELISTENER_P_H

#include <QObject>

class VelMainWindow;

namespace HalvoPrivate
{
// Watches a window's dock widgets, toolbars and menu bar; any move, resize,
// show or hide of them marks the window's settings dirty, compressed.
class DockResizeListener : public QObject
{
    Q_OBJECT

public:
    explicit DockResizeListener(VelMainWindow *window);
    ~DockResizeListener() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VelMainWindow *const m_window;
};
}

#endif
