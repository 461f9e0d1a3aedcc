#include "veltoolbarpopupaction.h"

#include <QMenu>
#include <QPointer>
#include <QToolBar>

/*!
    \class VelToolBarPopupAction
    \brief An action that shows on toolbars as a button with a popup menu.

    In menus it is an ordinary entry with the popup menu as submenu.
*/

class VelToolBarPopupActionPrivate
{
public:
    std::unique_ptr<QMenu> menu;
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::MenuButtonPopup;
};

VelToolBarPopupAction::VelToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelToolBarPopupActionPrivate)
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
    return d->popupMode;
}

void VelToolBarPopupAction::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    d->popupMode = mode;
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            button->setPopupMode(mode);
        }
    }
}

QWidget *VelToolBarPopupAction::createWidget(QWidget *parent)
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar) {
        return QWidgetAction::createWidget(parent);
    }
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    button->setDefaultAction(this);
    button->setPopupMode(d->popupMode);
    connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
    return button;
}
