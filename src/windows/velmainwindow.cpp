#include "velmainwindow.h"
#include "velmainwindow_p.h"

VelMainWindowPrivate::VelMainWindowPrivate() = default;
VelMainWindowPrivate::~VelMainWindowPrivate() = default;

VelMainWindow::VelMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : VelMainWindow(*new VelMainWindowPrivate, parent, flags)
{
}

VelMainWindow::VelMainWindow(VelMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(&dd)
{
    d->q = this;
}

VelMainWindow::~VelMainWindow() = default;

bool VelMainWindow::canBeRestored(int) { return false; }
QString VelMainWindow::classNameOfToplevel(int) { return QString(); }
QList<VelMainWindow *> VelMainWindow::memberList() { return {}; }
bool VelMainWindow::restore(int, bool) { return false; }
bool VelMainWindow::hasMenuBar() const { return false; }
VelToolBar *VelMainWindow::toolBar(const QString &) { return nullptr; }
QList<VelToolBar *> VelMainWindow::toolBars() const { return {}; }
void VelMainWindow::setAutoSaveSettings(const QString &, bool) {}
void VelMainWindow::setAutoSaveSettings(const VelConfigGroup &, bool) {}
void VelMainWindow::resetAutoSaveSettings() {}
bool VelMainWindow::autoSaveSettings() const { return false; }
QString VelMainWindow::autoSaveGroup() const { return QString(); }
void VelMainWindow::setStateConfigGroup(const QString &) {}
void VelMainWindow::saveMainWindowSettings(VelConfigGroup &) {}
void VelMainWindow::applyMainWindowSettings(const VelConfigGroup &) {}
QString VelMainWindow::dbusName() const { return QString(); }
bool VelMainWindow::settingsDirty() const { return false; }
void VelMainWindow::setCaption(const QString &caption) { setPlainCaption(caption); }
void VelMainWindow::setCaption(const QString &caption, bool) { setPlainCaption(caption); }
void VelMainWindow::setPlainCaption(const QString &caption) { setWindowTitle(caption); }
void VelMainWindow::appHelpActivated() {}
void VelMainWindow::setSettingsDirty() {}
bool VelMainWindow::event(QEvent *event) { return QMainWindow::event(event); }
void VelMainWindow::keyPressEvent(QKeyEvent *event) { QMainWindow::keyPressEvent(event); }
void VelMainWindow::closeEvent(QCloseEvent *event) { QMainWindow::closeEvent(event); }
bool VelMainWindow::queryClose() { return true; }
void VelMainWindow::saveInstanceProperties(VelConfigGroup &) {}
void VelMainWindow::readInstanceProperties(const VelConfigGroup &) {}
void VelMainWindow::saveGlobalProperties(VelConfig *) {}
void VelMainWindow::readGlobalProperties(VelConfig *) {}
void VelMainWindow::savePropertiesInternal(VelConfig *, int) {}
bool VelMainWindow::readPropertiesInternal(VelConfig *, int) { return false; }
void VelMainWindow::saveAutoSaveSettings() {}
void VelMainWindow::_vel_slotSettingsChanged(int) {}
void VelMainWindow::_vel_slotSaveAutoSaveSize() {}
void VelMainWindow::_vel_slotSaveAutoSavePosition() {}
