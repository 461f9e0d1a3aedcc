#include "velactionmenu.h"

#include <QMenu>
#include <QToolBar>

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
    std::unique_ptr<QMenu> menu;
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::InstantPopup;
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
    , d(new VelActionMenuPrivate)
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
    return d->popupMode;
}

void VelActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    d->popupMode = mode;
}

/*!
    Makes the tool button shown for this action in a toolbar; in any other
    container the action shows as a plain entry with its submenu.
*/
QWidget *VelActionMenu::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return nullptr;
    }
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    button->setDefaultAction(this);
    button->setPopupMode(d->popupMode);
    return button;
}
