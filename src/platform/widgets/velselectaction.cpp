#include "velselectaction.h"

#include "velmenutoolbuttons_p.h"

#include <QActionGroup>
#include <QMenu>

/*!
    \class VelSelectAction
    \inmodule Ornel
    \brief An action that offers a list of items to choose one from.

    In a menu the action is an entry with a submenu holding one checkable
    entry per item; in a toolbar it is a button that opens that submenu.
    Choosing an item makes it the current one and emits indexTriggered() and
    textTriggered().
*/

class VelSelectActionPrivate
{
public:
    explicit VelSelectActionPrivate(QWidgetAction *action)
        : buttons(action, QToolButton::InstantPopup)
    {
    }

    HalvoPrivate::MenuToolButtons buttons;
    std::unique_ptr<QMenu> menu;
    QActionGroup *group = nullptr; // child of the action, holds the item entries
    QStringList items;
    int current = -1;

    // Checks the entry at index alone, or none for an index out of range.
    void check(int index)
    {
        const QList<QAction *> entries = group->actions();
        if (index >= 0 && index < entries.size()) {
            entries.at(index)->setChecked(true);
        } else if (QAction *checked = group->checkedAction()) {
            // an exclusive group keeps its checked entry otherwise
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
            checked->setChecked(false);
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        current = index >= 0 && index < entries.size() ? index : -1;
    }
};

/*!
    Makes a select action without text and items, with \a parent.
*/
VelSelectAction::VelSelectAction(QObject *parent)
    : VelSelectAction(QIcon(), QString(), parent)
{
}

/*!
    Makes a select action with \a text and no items, with \a parent.
*/
VelSelectAction::VelSelectAction(const QString &text, QObject *parent)
    : VelSelectAction(QIcon(), text, parent)
{
}

/*!
    Makes a select action with \a icon, \a text and no items, with \a parent.
*/
VelSelectAction::VelSelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d(new VelSelectActionPrivate(this))
{
    setIcon(icon);
    setText(text);
    d->group = new QActionGroup(this);
    d->group->setExclusive(true);
    // a QMenu needs a widget parent; the action keeps it alive instead
    d->menu = std::make_unique<QMenu>();
    HalvoPrivate::attachFollowingMenu(this, d->menu.get());
    connect(d->group, &QActionGroup::triggered, this, [this](QAction *item) {
        const int index = int(d->group->actions().indexOf(item));
        if (index != d->current) {
            d->current = index;
            Q_EMIT currentItemChanged(index);
        }
        Q_EMIT indexTriggered(index);
        Q_EMIT textTriggered(d->items.value(index));
    });
}

/*!
    Destroys the action with its submenu and item entries.
*/
VelSelectAction::~VelSelectAction()
{
    // the menu must not outlive the action that refers to it
    setMenu(static_cast<QMenu *>(nullptr));
}

/*!
    \property VelSelectAction::items
    \brief the texts of the items offered, in their order.

    Setting the items replaces the entries of the submenu; no item is current
    afterwards.
    \sa itemsChanged()
*/
/*!
    Returns the texts of the items offered.
*/
QStringList VelSelectAction::items() const
{
    return d->items;
}

void VelSelectAction::setItems(const QStringList &items)
{
    if (items == d->items) {
        return;
    }
    const QList<QAction *> old = d->group->actions();
    for (QAction *item : old) {
        d->group->removeAction(item);
        delete item;
    }
    d->items = items;
    for (const QString &text : items) {
        auto *item = new QAction(text, d->group);
        item->setCheckable(true);
        d->menu->addAction(item);
    }
    Q_EMIT itemsChanged(d->items);
    if (d->current != -1) {
        d->current = -1;
        Q_EMIT currentItemChanged(-1);
    }
}

/*!
    \property VelSelectAction::currentItem
    \brief the index of the current item, -1 when none is.
    \sa currentText(), currentItemChanged()
*/
/*!
    Returns the index of the current item, -1 when none is current.
*/
int VelSelectAction::currentItem() const
{
    return d->current;
}

/*!
    Returns the text of the current item, empty when none is current.
*/
QString VelSelectAction::currentText() const
{
    return d->items.value(currentItem());
}

void VelSelectAction::setCurrentItem(int index)
{
    const int before = d->current;
    d->check(index);
    if (d->current != before) {
        Q_EMIT currentItemChanged(d->current);
    }
}

/*!
    Returns the entries of the submenu, one per item in the order of items().
*/
QList<QAction *> VelSelectAction::itemActions() const
{
    return d->group->actions();
}

/*!
    \reimp
    Makes the button shown for the action in a toolbar; it opens the submenu
    on a click.
*/
QWidget *VelSelectAction::createWidget(QWidget *parent)
{
    return d->buttons.createButton(parent);
}

/*!
    \fn void VelSelectAction::indexTriggered(int index)
    Emitted when the user chooses the item at \a index.
*/

/*!
    \fn void VelSelectAction::textTriggered(const QString &text)
    Emitted when the user chooses an item, with its \a text, right after
    indexTriggered().
*/

/*!
    \fn void VelSelectAction::itemsChanged(const QStringList &items)
    Emitted when the \a items offered change.
*/

/*!
    \fn void VelSelectAction::currentItemChanged(int index)
    Emitted when the current item changes, to the one at \a index (-1 for
    none).
*/
