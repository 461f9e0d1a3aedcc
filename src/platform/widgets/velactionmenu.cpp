#include "velactionmenu.h"

#include "velmenutoolbuttons_p.h"

#include <QMenu>

/*!
    \class VelActionMenu
    \brief An action holding a menu: a submenu in a menu, a button with a
    popup in a toolbar.

    The action owns its menu. In a toolbar the button follows popupMode():
    InstantPopup (the default) opens the menu on a click; the other modes
    trigger the action itself and open the menu on a hold or from the arrow.
*/

/*!
    \property VelActionMenu::popupMode
    \brief how a toolbar button of the action opens its menu; also for the
    buttons already shown. QToolButton::InstantPopup by default.
*/

class VelActionMenuPrivate
{
public:
    explicit VelActionMenuPrivate(VelActionMenu *action)
        : buttons(action, QToolButton::InstantPopup)
    {
    }

    std::unique_ptr<QMenu> menu;
    HalvoPrivate::MenuToolButtons buttons;
};

/*!
    Creates an action menu without text, owned by \a parent.
*/
VelActionMenu::VelActionMenu(QObject *parent)
    : VelActionMenu(QIcon(), QString(), parent)
{
}

/*!
    Creates an action menu with \a text, owned by \a parent.
*/
VelActionMenu::VelActionMenu(const QString &text, QObject *parent)
    : VelActionMenu(QIcon(), text, parent)
{
}

/*!
    Creates an action menu with \a icon and \a text, owned by \a parent; the
    menu's title and icon follow the action's.
*/
VelActionMenu::VelActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelActionMenuPrivate(this))
{
    setIcon(icon);
    setText(text);
    // a QMenu needs a widget parent; the action keeps it alive instead
    d->menu.reset(new QMenu);
    HalvoPrivate::attachFollowingMenu(this, d->menu.get());
}

/*!
    Destroys the action and its menu.
*/
VelActionMenu::~VelActionMenu()
{
    // the menu must not outlive the action that refers to it, nor call back into it
    setMenu(static_cast<QMenu *>(nullptr));
}

/*!
    Appends \a action to the menu.
*/
void VelActionMenu::addAction(QAction *action)
{
    d->menu->addAction(action);
}

/*!
    Appends a separator to the menu and returns it.
*/
QAction *VelActionMenu::addSeparator()
{
    return d->menu->addSeparator();
}

/*!
    Inserts a separator into the menu before \a before and returns it.
*/
QAction *VelActionMenu::insertSeparator(QAction *before)
{
    return d->menu->insertSeparator(before);
}

/*!
    Inserts \a action into the menu before \a before.
*/
void VelActionMenu::insertAction(QAction *before, QAction *action)
{
    d->menu->insertAction(before, action);
}

/*!
    Takes \a action out of the menu.
*/
void VelActionMenu::removeAction(QAction *action)
{
    d->menu->removeAction(action);
}

QToolButton::ToolButtonPopupMode VelActionMenu::popupMode() const
{
    return d->buttons.popupMode();
}

void VelActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    d->buttons.setPopupMode(mode, createdWidgets());
}

/*!
    Makes the tool button shown for this action in a toolbar; in any other
    container the action shows as a plain entry with its submenu.
*/
QWidget *VelActionMenu::createWidget(QWidget *parent)
{
    return d->buttons.createButton(parent);
}
