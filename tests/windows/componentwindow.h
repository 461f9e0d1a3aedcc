// A window whose component brings a toolbar of its own, as the demo's
// statistics panel does; the component layout test writes its layout in one
// process and reads it in the next.
#ifndef COMPONENTWINDOW_H
#define COMPONENTWINDOW_H

#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelwindow.h"
#include "velactioncollection.h"
#include "veltoolbar.h"

#include <QAction>

namespace ComponentWindow
{
class Component : public OrnelClient
{
public:
    Component()
    {
        setComponentName(QStringLiteral("layoutcomponent"), QStringLiteral("Layout Component"));
        actionCollection()->addAction(QStringLiteral("component_run"))->setText(QStringLiteral("Run"));
        setXML(QStringLiteral("<!DOCTYPE gui><gui name=\"layoutcomponent\" version=\"1\">"
                              "<ToolBar name=\"componentToolBar\"><text>Component</text>"
                              "<Action name=\"component_run\"/></ToolBar></gui>"));
    }
};

inline OrnelWindow *create()
{
    auto *window = new OrnelWindow;
    window->setupGUI(OrnelWindow::Default, QStringLiteral(ORNEL_TEST_DATA_DIR "/singleui.rc"));
    return window;
}

inline VelToolBar *componentBar(OrnelWindow *window)
{
    return window->findChild<VelToolBar *>(QStringLiteral("componentToolBar"));
}
}

#endif
