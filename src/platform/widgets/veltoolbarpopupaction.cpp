#include "veltoolbarpopupaction.h"

#include "velmenutoolbuttons_p.h"

#include <QMenu>

/*!
    \class VelToolBarPopupAction
    \brief An action that shows on toolbars as a button with a popup menu.

    In menus it is an ordinary entry with the popup menu as submenu.
*/

/*!
    \property VelToolBarPopupAction::popupMode
    \brief how the toolbar button opens the popup menu; also for the buttons
    already shown. QToolButton::MenuButtonPopup by default.
*/

class VelToolBarPopupActionPrivate
{
public:
    explicit VelToolBarPopupActionPrivate(VelToolBarPopupAction *action)
        : buttons(action, QToolButton::MenuButtonPopup)
    {
    }

    std::unique_ptr<QMenu> menu;
    HalvoPrivate::MenuToolButtons buttons;
};

/*!
    Creates the action with \a icon and \a text, owned by \a parent, and its
    empty popup menu.
*/
VelToolBarPopupAction::VelToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelToolBarPopupActionPrivate(this))
{
    setIcon(icon);
    setText(text);
    d->menu = std::make_unique<QMenu>();
    setMenu(d->menu.get());
}

/*!
    Destroys the action and its popup menu.
*/
VelToolBarPopupAction::~VelToolBarPopupAction()
{
    setMenu(static_cast<QMenu *>(nullptr));
}

/*!
    Returns the popup menu, owned by the action.
*/
QMenu *VelToolBarPopupAction::popupMenu() const
{
    return d->menu.get();
}

QToolButton::ToolButtonPopupMode VelToolBarPopupAction::popupMode() const
{
    return d->buttons.popupMode();
}

void VelToolBarPopupAction::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    d->buttons.setPopupMode(mode, createdWidgets());
}

/*!
    \reimp

    Makes the tool button shown for this action in the toolbar \a parent; in
    any other container the action shows as an entry with its submenu.
*/
QWidget *VelToolBarPopupAction::createWidget(QWidget *parent)
{
    return d->buttons.createButton(parent);
}
