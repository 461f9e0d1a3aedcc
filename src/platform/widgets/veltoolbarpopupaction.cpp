#include "veltoolbarpopupaction.h"

#include "velmenutoolbuttons_p.h"

#include <QMenu>

/*!
    \class VelToolBarPopupAction
    \brief An action that shows on toolbars as a button with a popup menu.

    In menus it is an ordinary entry with the popup menu as submenu.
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

VelToolBarPopupAction::VelToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelToolBarPopupActionPrivate(this))
{
    setIcon(icon);
    setText(text);
    d->menu = std::make_unique<QMenu>();
    setMenu(d->menu.get());
}

VelToolBarPopupAction::~VelToolBarPopupAction()
{
    setMenu(static_cast<QMenu *>(nullptr));
}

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

QWidget *VelToolBarPopupAction::createWidget(QWidget *parent)
{
    return d->buttons.createButton(parent);
}
