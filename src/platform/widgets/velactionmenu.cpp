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

VelActionMenu::VelActionMenu(QObject *parent)
    : VelActionMenu(QIcon(), QString(), parent)
{
}

VelActionMenu::VelActionMenu(const QString &text, QObject *parent)
    : VelActionMenu(QIcon(), text, parent)
{
}

VelActionMenu::VelActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelActionMenuPrivate(this))
{
    setIcon(icon);
    setText(text);
    // a QMenu needs a widget parent; the action keeps it alive instead
    d->menu.reset(new QMenu);
    d->menu->setTitle(text);
    d->menu->setIcon(icon);
    setMenu(d->menu.get());
    connect(this, &QAction::changed, this, [this] {
        d->menu->setTitle(this->text());
        d->menu->setIcon(this->icon());
    });
}

VelActionMenu::~VelActionMenu()
{
    // the menu must not outlive the action that refers to it, nor call back into it
    setMenu(static_cast<QMenu *>(nullptr));
}

void VelActionMenu::addAction(QAction *action)
{
    d->menu->addAction(action);
}

QAction *VelActionMenu::addSeparator()
{
    return d->menu->addSeparator();
}

QAction *VelActionMenu::insertSeparator(QAction *before)
{
    return d->menu->insertSeparator(before);
}

void VelActionMenu::insertAction(QAction *before, QAction *action)
{
    d->menu->insertAction(before, action);
}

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
