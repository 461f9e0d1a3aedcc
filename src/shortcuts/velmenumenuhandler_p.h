// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMENUMENUHANDLER_P_H
#define VELMENUMENUHANDLER_P_H

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class OrnelBuilder;
class VelMainWindow;
class VelSelectAction;

namespace HalvoPrivate
{
// The context menu of the entries of the menus a builder makes: configure
// the entry's shortcut, or put the entry on a toolbar of the main window.
// The builder owns it and installs it as event filter on each of its menus.
class VelMenuMenuHandler : public QObject
{
    Q_OBJECT

public:
    explicit VelMenuMenuHandler(OrnelBuilder *builder);
    ~VelMenuMenuHandler() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotSetShortcut();
    void buildToolbarAction();
    void slotAddToToolBar(int index);

private:
    void showActionPopupMenu(QMenu *menu, const QPoint &pos);
    VelMainWindow *mainWindow() const;

    OrnelBuilder *const m_builder;
    VelSelectAction *const m_toolbarAction;
    QMenu *m_contextMenu = nullptr;
    QAction *m_popupAction = nullptr;
    QMenu *m_popupMenu = nullptr;
};
}

#endif
