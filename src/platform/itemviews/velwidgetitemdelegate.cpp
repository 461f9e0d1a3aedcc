#include "velwidgetitemdelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>

/*!
    \class VelWidgetItemDelegate
    \inmodule Ornel
    \brief An item delegate that puts real widgets (labels, buttons,
    toolbars) over the visible items of a view.

    A subclass creates an item's widgets once in makeItemWidgets() and
    places and fills them in layoutItemWidgets() whenever the item's place
    may have changed: after scrolling, resizing, and changes of the model.
    Widgets of items scrolled out of sight are hidden and kept; those of
    removed items are deleted. The subclass still paints the item's
    background and answers sizeHint().

    \sa makeItemWidgets(), layoutItemWidgets()
*/

class VelWidgetItemDelegatePrivate : public QObject
{
public:
    explicit VelWidgetItemDelegatePrivate(VelWidgetItemDelegate *delegate)
        : q(delegate)
    {
    }

    void watchModel();
    void scheduleLayout();
    void layoutNow();
    void dropWidgets(const QPersistentModelIndex &index);
    void dropAllWidgets();
    void collect(const QModelIndex &parent, QList<QModelIndex> &out) const;

    VelWidgetItemDelegate *q;
    // The view is watched as a QObject: a delegate that is its child is
    // destroyed while the view is no QAbstractItemView any more.
    QAbstractItemView *liveView() const { return viewGuard ? view : nullptr; }
    QAbstractItemView *view = nullptr;
    QPointer<QObject> viewGuard;
    // apart from the view: while the view is destroyed its viewport goes first
    QPointer<QWidget> viewport;
    QPointer<QAbstractItemModel> model;
    QList<QMetaObject::Connection> modelConnections;
    QHash<QPersistentModelIndex, QList<QPointer<QWidget>>> widgets;
    QTimer layoutTimer;
    bool layingOut = false;
};

void VelWidgetItemDelegatePrivate::watchModel()
{
    if (liveView() && model == view->model()) {
        return;
    }
    for (const QMetaObject::Connection &connection : std::as_const(modelConnections)) {
        QObject::disconnect(connection);
    }
    modelConnections.clear();
    dropAllWidgets();
    model = liveView() ? view->model() : nullptr;
    if (!model) {
        return;
    }
    auto schedule = [this] {
        scheduleLayout();
    };
    modelConnections = {
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule),
        connect(model, &QAbstractItemModel::rowsRemoved, this, schedule),
        connect(model, &QAbstractItemModel::rowsMoved, this, schedule),
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule),
        connect(model, &QAbstractItemModel::dataChanged, this, schedule),
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] {
                    dropAllWidgets();
                    scheduleLayout();
                }),
    };
}

void VelWidgetItemDelegatePrivate::scheduleLayout()
{
    if (!layoutTimer.isActive()) {
        layoutTimer.start();
    }
}

void VelWidgetItemDelegatePrivate::dropWidgets(const QPersistentModelIndex &index)
{
    const QList<QPointer<QWidget>> list = widgets.take(index);
    for (const QPointer<QWidget> &widget : list) {
        delete widget.data();
    }
}

void VelWidgetItemDelegatePrivate::dropAllWidgets()
{
    const QList<QPersistentModelIndex> indexes = widgets.keys();
    for (const QPersistentModelIndex &index : indexes) {
        dropWidgets(index);
    }
}

void VelWidgetItemDelegatePrivate::collect(const QModelIndex &parent, QList<QModelIndex> &out) const
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        out.append(index);
        if (model->hasChildren(index)) {
            collect(index, out);
        }
    }
}

void VelWidgetItemDelegatePrivate::layoutNow()
{
    layoutTimer.stop();
    if (!liveView() || !viewport || layingOut) {
        return;
    }
    watchModel();
    if (!model) {
        return;
    }
    layingOut = true;

    // Items that went away take their widgets with them.
    const QList<QPersistentModelIndex> known = widgets.keys();
    for (const QPersistentModelIndex &index : known) {
        if (!index.isValid()) {
            dropWidgets(index);
        }
    }

    const QRect visibleArea = viewport->rect();
    QList<QModelIndex> indexes;
    collect(QModelIndex(), indexes);
    for (const QModelIndex &index : std::as_const(indexes)) {
        const QRect rect = view->visualRect(index);
        const QPersistentModelIndex persistent(index);
        const bool visible = rect.isValid() && rect.intersects(visibleArea);
        auto found = widgets.find(persistent);
        if (!visible) {
            if (found != widgets.end()) {
                for (const QPointer<QWidget> &widget : std::as_const(*found)) {
                    if (widget) {
                        widget->hide();
                    }
                }
            }
            continue;
        }
        if (found == widgets.end()) {
            QList<QPointer<QWidget>> made;
            const QList<QWidget *> created = q->makeItemWidgets(index);
            for (QWidget *widget : created) {
                widget->setParent(viewport);
                made.append(widget);
            }
            found = widgets.insert(persistent, made);
        }
        QList<QWidget *> list;
        for (const QPointer<QWidget> &widget : std::as_const(*found)) {
            if (widget) {
                list.append(widget);
            }
        }
        QStyleOptionViewItem option;
        option.initFrom(viewport);
        option.rect = rect;
        option.font = view->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.showDecorationSelected = true;
        if (view->selectionModel() && view->selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        q->layoutItemWidgets(list, option, persistent);
        for (QWidget *widget : std::as_const(list)) {
            widget->show();
        }
    }
    layingOut = false;
}

/*!
    Constructs a delegate for \a itemView with the given QObject \a parent.
    The delegate does not install itself: call
    QAbstractItemView::setItemDelegate() with it.
*/
VelWidgetItemDelegate::VelWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent)
    : QAbstractItemDelegate(parent)
    , d(new VelWidgetItemDelegatePrivate(this))
{
    d->view = itemView;
    d->viewGuard = itemView;
    d->viewport = itemView ? itemView->viewport() : nullptr;
    d->layoutTimer.setSingleShot(true);
    d->layoutTimer.setInterval(0);
    connect(&d->layoutTimer, &QTimer::timeout, d.get(), [this] {
        d->layoutNow();
    });
    if (!itemView) {
        return;
    }
    itemView->viewport()->installEventFilter(this);
    itemView->installEventFilter(this);
    auto schedule = [this] {
        d->scheduleLayout();
    };
    for (QScrollBar *bar : {itemView->verticalScrollBar(), itemView->horizontalScrollBar()}) {
        // scrolling moves the widgets with the viewport at once; this puts
        // in the ones that came into sight
        connect(bar, &QScrollBar::valueChanged, d.get(), schedule);
        connect(bar, &QScrollBar::rangeChanged, d.get(), schedule);
    }
    connect(this, &QAbstractItemDelegate::sizeHintChanged, d.get(), schedule);
    d->scheduleLayout();
}

/*!
    Deletes the widgets the delegate placed.
*/
VelWidgetItemDelegate::~VelWidgetItemDelegate()
{
    if (d->viewport) {
        d->viewport->removeEventFilter(this);
    }
    if (d->viewGuard) {
        d->viewGuard->removeEventFilter(this);
    }
    d->dropAllWidgets();
}

/*!
    Returns the view the delegate places widgets in.
*/
QAbstractItemView *VelWidgetItemDelegate::itemView() const
{
    return d->liveView();
}

/*!
    Returns the widgets placed over the item at \a index, in the order
    makeItemWidgets() gave them; empty when the item has none yet.
*/
QList<QWidget *> VelWidgetItemDelegate::itemWidgets(const QModelIndex &index) const
{
    QList<QWidget *> result;
    const QList<QPointer<QWidget>> list = d->widgets.value(QPersistentModelIndex(index));
    for (const QPointer<QWidget> &widget : list) {
        if (widget) {
            result.append(widget);
        }
    }
    return result;
}

/*!
    \reimp
    Lays the widgets out again when the view or its viewport is shown,
    resized or laid out, and just before the viewport paints.
*/
bool VelWidgetItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (d->viewGuard && (watched == d->viewGuard || watched == d->viewport)) {
        switch (event->type()) {
        case QEvent::Paint:
            // the view lays its items out lazily; when it paints, their
            // places are known
            if (watched == d->viewport) {
                d->layoutNow();
            }
            break;
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
            d->scheduleLayout();
            break;
        default:
            break;
        }
    }
    return QAbstractItemDelegate::eventFilter(watched, event);
}

/*!
    \fn QList<QWidget *> VelWidgetItemDelegate::makeItemWidgets(const
   QModelIndex &index) const

    Returns new widgets for the item at \a index. Called once per item,
    when it first comes into sight; the delegate makes the widgets children
    of the view's viewport.
*/

/*!
    \fn void VelWidgetItemDelegate::layoutItemWidgets(const QList<QWidget *>
   &widgets, const QStyleOptionViewItem &option, const QPersistentModelIndex
   &index) const

    Places and fills \a widgets, the item widgets of \a index, for the
    item's \a option; its rectangle is in viewport coordinates.
*/
