/*
 * Makes toolbar buttons for an action that carries a menu, and keeps a menu's title and icon equal
 * to its action's. The class holds no list of its buttons, so setPopupMode() is handed the
 * existing ones, while createButton() gives later ones the stored mode.
 */
#include "velmenutoolbuttons_p.h"

#include <QMenu>
#include <QToolBar>
#include <QWidgetAction>

namespace HalvoPrivate
{

MenuToolButtons::MenuToolButtons(QWidgetAction *action, QToolButton::ToolButtonPopupMode mode)
    : m_action(action)
    , m_popupMode(mode)
{
}

QToolButton::ToolButtonPopupMode MenuToolButtons::popupMode() const
{
    return m_popupMode;
}

void MenuToolButtons::setPopupMode(QToolButton::ToolButtonPopupMode mode, const QList<QWidget *> &createdWidgets)
{
    m_popupMode = mode;
    for (QWidget *widget : createdWidgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            button->setPopupMode(mode);
        }
    }
}

QToolButton *MenuToolButtons::createButton(QWidget *parent) const
{
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    // A null parent ends here too, as qobject_cast passes null through.
    if (!toolBar) {
        return nullptr;
    }
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    button->setDefaultAction(m_action);
    // Must follow setDefaultAction(), which switches the button to MenuButtonPopup when the action
    // brings a menu; set earlier, the stored mode would be lost.
    button->setPopupMode(m_popupMode);
    QObject::connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    QObject::connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    // The toolbar connects its own buttons so; widget actions' buttons it leaves alone.
    QObject::connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
    return button;
}

void attachFollowingMenu(QAction *action, QMenu *menu)
{
    menu->setTitle(action->text());
    menu->setIcon(action->icon());
    action->setMenu(menu);
    // The signal reports only later changes, hence the copies above. With menu as context, the
    // connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::changed, menu, [action, menu] {
        menu->setTitle(action->text());
        menu->setIcon(action->icon());
    });
}

} // namespace HalvoPrivate
