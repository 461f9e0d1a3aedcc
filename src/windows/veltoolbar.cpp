#include "veltoolbar.h"
#include "velmainwindow.h"

class VelToolBarPrivate
{
};

VelToolBar::VelToolBar(QWidget *parent, bool, bool)
    : QToolBar(parent)
    , d(new VelToolBarPrivate)
{
}

VelToolBar::VelToolBar(const QString &objectName, QWidget *parent, bool)
    : QToolBar(parent)
    , d(new VelToolBarPrivate)
{
    setObjectName(objectName);
}

VelToolBar::VelToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea, bool, bool, bool)
    : QToolBar(parent)
    , d(new VelToolBarPrivate)
{
    setObjectName(objectName);
}

VelToolBar::~VelToolBar() = default;

VelMainWindow *VelToolBar::mainWindow() const { return qobject_cast<VelMainWindow *>(parentWidget()); }
void VelToolBar::setIconDimensions(int size) { setIconSize(QSize(size, size)); }
int VelToolBar::iconSizeDefault() const { return 22; }
void VelToolBar::saveSettings(VelConfigGroup &) {}
void VelToolBar::applySettings(const VelConfigGroup &) {}
void VelToolBar::addOrnelClient(OrnelClient *) {}
void VelToolBar::removeOrnelClient(OrnelClient *) {}
void VelToolBar::loadState(const QDomElement &) {}
void VelToolBar::saveState(QDomElement &) const {}
bool VelToolBar::toolBarsEditable() { return false; }
void VelToolBar::setToolBarsEditable(bool) {}
bool VelToolBar::toolBarsLocked() { return false; }
void VelToolBar::setToolBarsLocked(bool) {}
void VelToolBar::emitToolbarStyleChanged() {}
void VelToolBar::slotMovableChanged(bool) {}
bool VelToolBar::eventFilter(QObject *watched, QEvent *event) { return QToolBar::eventFilter(watched, event); }
void VelToolBar::contextMenuEvent(QContextMenuEvent *event) { QToolBar::contextMenuEvent(event); }
void VelToolBar::actionEvent(QActionEvent *event) { QToolBar::actionEvent(event); }
void VelToolBar::dragEnterEvent(QDragEnterEvent *event) { QToolBar::dragEnterEvent(event); }
void VelToolBar::dragMoveEvent(QDragMoveEvent *event) { QToolBar::dragMoveEvent(event); }
void VelToolBar::dragLeaveEvent(QDragLeaveEvent *event) { QToolBar::dragLeaveEvent(event); }
void VelToolBar::dropEvent(QDropEvent *event) { QToolBar::dropEvent(event); }
void VelToolBar::mousePressEvent(QMouseEvent *event) { QToolBar::mousePressEvent(event); }
void VelToolBar::mouseMoveEvent(QMouseEvent *event) { QToolBar::mouseMoveEvent(event); }
void VelToolBar::mouseReleaseEvent(QMouseEvent *event) { QToolBar::mouseReleaseEvent(event); }
void VelToolBar::slotAppearanceChanged() {}
void VelToolBar::slotContextRight() {}
void VelToolBar::slotContextTextRight() {}
