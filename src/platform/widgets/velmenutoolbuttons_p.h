// This file is not part of the Ornel API. It may change without notice.
#ifndef VELMENUTOOLBUTTONS_P_H
#define VELMENUTOOLBUTTONS_P_H

#include <QList>
#include <QToolButton>

class QAction;
class QMenu;
class QWidgetAction;

namespace HalvoPrivate
{

// The toolbar buttons of an action that carries a menu (VelActionMenu,
// VelToolBarPopupAction, VelSelectAction). Each class keeps one of these in
// its private object and returns createButton() from createWidget(); the
// buttons behave like the toolbar's own: they follow its icon size and button
// style, and a click or a chosen menu entry reaches QToolBar::actionTriggered.
class MenuToolButtons
{
public:
    MenuToolButtons(QWidgetAction *action, QToolButton::ToolButtonPopupMode mode);

    QToolButton::ToolButtonPopupMode popupMode() const;
    // Switches the buttons already made (the action's createdWidgets(),
    // which only the action can see) as well as the next ones.
    void setPopupMode(QToolButton::ToolButtonPopupMode mode, const QList<QWidget *> &createdWidgets);

    // A button showing the action in the toolbar parent; nullptr when parent
    // is no toolbar, where the action shows as an entry with its submenu.
    QToolButton *createButton(QWidget *parent) const;

private:
    QWidgetAction *const m_action;
    QToolButton::ToolButtonPopupMode m_popupMode;
};

// Makes menu the submenu of action, its title and icon following the action's
// text and icon from now on. The action does not own the menu.
void attachFollowingMenu(QAction *action, QMenu *menu);

} // namespace HalvoPrivate

#endif
