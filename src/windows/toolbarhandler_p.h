// This file is not part of the Ornel API. It may change without notice.
#ifndef TOOLBARHANDLER_P_H
#define TOOLBARHANDLER_P_H

#include "ornel_export_p.h"
#include "ornelclient.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class OrnelWindow;
class VelToolBar;

namespace HalvoPrivate
{
// The window's toolbar list: one show/hide entry per toolbar, plugged into
// the Settings menu and rebuilt whenever the set of toolbars changes.
class ORNEL_TESTS_EXPORT ToolBarHandler : public QObject, public OrnelClient
{
    Q_OBJECT

public:
    explicit ToolBarHandler(OrnelWindow *window);
    ~ToolBarHandler() override;

    QAction *toolBarMenuAction();

public Q_SLOTS:
    void setupActions();
    void clientAdded(OrnelClient *client);

private:
    void discardActions();

    QPointer<OrnelWindow> m_window;
    QList<QAction *> m_pluggedActions;
    QList<QAction *> m_madeActions; // the toggles and the menu, owned
    QList<QPointer<VelToolBar>> m_listedToolBars;
};
}

#endif
