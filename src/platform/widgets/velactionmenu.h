#ifndef VELACTIONMENU_H
#define VELACTIONMENU_H

#include "ornel_export.h"

#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class QMenu;
class VelActionMenuPrivate;

// An action that opens a menu of further actions: a submenu in menus, a
// button with a popup menu in toolbars.
class ORNEL_EXPORT VelActionMenu : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    explicit VelActionMenu(QObject *parent);
    VelActionMenu(const QString &text, QObject *parent);
    VelActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~VelActionMenu() override;

    void addAction(QAction *action);
    QAction *addSeparator();
    QAction *insertSeparator(QAction *before);
    void insertAction(QAction *before, QAction *action);
    void removeAction(QAction *action);

    QToolButton::ToolButtonPopupMode popupMode() const;
    void setPopupMode(QToolButton::ToolButtonPopupMode mode);

    QWidget *createWidget(QWidget *parent) override;

private:
    std::unique_ptr<VelActionMenuPrivate> const d;
};

#endif
