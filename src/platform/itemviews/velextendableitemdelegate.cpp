#include "velextendableitemdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

/*!
    \class VelExtendableItemDelegate
    \inmodule Ornel
    \brief An item delegate that can show a widget (an extender) under a row
    of its view.

    extendItem() puts a widget under the row of an index; the row grows by
    the widget's height, and the widget spans the row from its first column
    to the right edge of the viewport. The widget follows its row when the
    view scrolls, is resized, sorts or lays its rows out again, and it is
    hidden while its row is not shown (collapsed parent, hidden row). When
    the row is removed from the model, the extender goes with it. Nothing is
    animated: the row grows and the widget appears at once.

    Cells whose ShowExtensionIndicatorRole data is true get a small
    indicator before their contents: the extend pixmap, or the contract
    pixmap while the cell is extended. Without pixmaps no indicator is drawn.

    The delegate must be given the view it serves as its parent.
*/

/*!
    \enum VelExtendableItemDelegate::ExtenderRole
    \value ShowExtensionIndicatorRole A bool: whether the cell shows the
           extend or contract indicator.
*/

/*!
    \fn void VelExtendableItemDelegate::extenderCreated(QWidget *extender, const QModelIndex &index)
    Emitted when \a extender has been put under the row of \a index.
*/

/*!
    \fn void VelExtendableItemDelegate::extenderDestroyed(QWidget *extender, const QModelIndex &index)
    Emitted when \a extender has been taken away from \a index; the index is
    invalid when its row was removed from the model. The widget is deleted
    later and must not be used any more; it is null when someone else
    deleted it.
*/

namespace
{
struct Extender {
    QPersistentModelIndex index;
    QPointer<QWidget> widget;
};

constexpr int indicatorMargin = 2;
}

class VelExtendableItemDelegatePrivate
{
public:
    explicit VelExtendableItemDelegatePrivate(VelExtendableItemDelegate *delegate, QAbstractItemView *itemView)
        : q(delegate)
        , view(itemView)
        , viewObject(itemView)
        , viewport(itemView->viewport())
    {
    }

    const Extender *findCell(const QModelIndex &index) const;
    const Extender *findRow(const QModelIndex &index) const;
    void remove(QWidget *widget, bool deleteWidget);
    void forgetDeletedExtenders();
    void watchModel();
    void scheduleGeometryUpdate();
    void updateGeometries();
    static int extenderHeight(const QWidget *widget);

    VelExtendableItemDelegate *const q;
    QPointer<QAbstractItemView> view;
    // The event filter sees the view while it is destroyed, when it is no
    // QAbstractItemView any more: it compares with these, never with view.
    QPointer<QObject> viewObject;
    QPointer<QWidget> viewport;
    QPointer<QAbstractItemModel> model;
    QList<Extender> extenders;
    QPixmap extendPixmap;
    QPixmap contractPixmap;
    bool updatePending = false;
};

const Extender *VelExtendableItemDelegatePrivate::findCell(const QModelIndex &index) const
{
    for (const Extender &extender : extenders) {
        if (extender.widget && extender.index == index) {
            return &extender;
        }
    }
    return nullptr;
}

const Extender *VelExtendableItemDelegatePrivate::findRow(const QModelIndex &index) const
{
    for (const Extender &extender : extenders) {
        if (extender.widget && extender.index.row() == index.row() && extender.index.parent() == index.parent()
            && extender.index.model() == index.model()) {
            return &extender;
        }
    }
    return nullptr;
}

int VelExtendableItemDelegatePrivate::extenderHeight(const QWidget *widget)
{
    return widget ? qMax(widget->sizeHint().height(), widget->minimumHeight()) : 0;
}

void VelExtendableItemDelegatePrivate::remove(QWidget *widget, bool deleteWidget)
{
    for (int i = 0; i < extenders.size(); ++i) {
        if (extenders.at(i).widget != widget) {
            continue;
        }
        const QPersistentModelIndex index = extenders.at(i).index;
        extenders.removeAt(i);
        if (widget && deleteWidget) {
            QObject::disconnect(widget, nullptr, q, nullptr);
            widget->removeEventFilter(q);
            widget->hide();
            widget->deleteLater();
        }
        if (index.isValid()) {
            Q_EMIT q->sizeHintChanged(index);
        }
        Q_EMIT q->extenderDestroyed(widget, index);
        scheduleGeometryUpdate();
        return;
    }
}

void VelExtendableItemDelegatePrivate::forgetDeletedExtenders()
{
    for (int i = extenders.size() - 1; i >= 0; --i) {
        if (extenders.at(i).widget) {
            continue;
        }
        const QPersistentModelIndex index = extenders.takeAt(i).index;
        if (index.isValid()) {
            Q_EMIT q->sizeHintChanged(index);
        }
        Q_EMIT q->extenderDestroyed(nullptr, index);
    }
    scheduleGeometryUpdate();
}

void VelExtendableItemDelegatePrivate::watchModel()
{
    if (!view || view->model() == model) {
        return;
    }
    if (model) {
        QObject::disconnect(model, nullptr, q, nullptr);
    }
    model = view->model();
    if (!model) {
        return;
    }
    const auto later = [this] {
        scheduleGeometryUpdate();
    };
    QObject::connect(model, &QAbstractItemModel::layoutChanged, q, later);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, later);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, q, later);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, q, later);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, q, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, q, later);
}

// Views lay their rows out later too; visualRect() catches up first, so a
// queued update sees the rows where they will be painted.
void VelExtendableItemDelegatePrivate::scheduleGeometryUpdate()
{
    if (updatePending || extenders.isEmpty()) {
        return;
    }
    updatePending = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            updatePending = false;
            updateGeometries();
        },
        Qt::QueuedConnection);
}

void VelExtendableItemDelegatePrivate::updateGeometries()
{
    if (!view) {
        return;
    }
    const QList<Extender> current = extenders;
    for (const Extender &extender : current) {
        QWidget *widget = extender.widget;
        if (!widget) {
            continue;
        }
        if (!extender.index.isValid()) {
            // its row left the model
            remove(widget, true);
            continue;
        }
        const QRect cell = view->visualRect(extender.index);
        if (cell.isEmpty()) {
            widget->hide();
            continue;
        }
        const QRect first = view->visualRect(extender.index.sibling(extender.index.row(), 0));
        const QRect start = first.isEmpty() ? cell : first;
        const int height = extenderHeight(widget);
        const int viewportWidth = view->viewport()->width();
        QRect geometry;
        if (view->layoutDirection() == Qt::RightToLeft) {
            geometry = QRect(0, cell.bottom() + 1 - height, start.right() + 1, height);
        } else {
            geometry = QRect(start.left(), cell.bottom() + 1 - height, viewportWidth - start.left(), height);
        }
        geometry.setWidth(qMax(geometry.width(), widget->minimumSizeHint().width()));
        if (widget->geometry() != geometry) {
            widget->setGeometry(geometry);
        }
        if (widget->isHidden()) {
            widget->show();
        }
    }
}

/*!
    Constructs a delegate for \a parent, the view it serves.
*/
VelExtendableItemDelegate::VelExtendableItemDelegate(QAbstractItemView *parent)
    : QStyledItemDelegate(parent)
    , d(new VelExtendableItemDelegatePrivate(this, parent))
{
    if (!parent) {
        return;
    }
    const auto now = [this] {
        d->updateGeometries();
    };
    const auto later = [this] {
        d->scheduleGeometryUpdate();
    };
    connect(parent->verticalScrollBar(), &QScrollBar::valueChanged, this, now);
    connect(parent->horizontalScrollBar(), &QScrollBar::valueChanged, this, now);
    QHeaderView *header = nullptr;
    if (auto *tree = qobject_cast<QTreeView *>(parent)) {
        header = tree->header();
        connect(tree, &QTreeView::expanded, this, later);
        connect(tree, &QTreeView::collapsed, this, later);
    } else if (auto *table = qobject_cast<QTableView *>(parent)) {
        header = table->horizontalHeader();
    }
    if (header) {
        connect(header, &QHeaderView::sectionResized, this, later);
        connect(header, &QHeaderView::sectionMoved, this, later);
        connect(header, &QHeaderView::sortIndicatorChanged, this, later);
    }
    parent->viewport()->installEventFilter(this);
}

/*!
    Destroys the delegate and the extenders it still shows.
*/
VelExtendableItemDelegate::~VelExtendableItemDelegate()
{
    const QList<Extender> extenders = d->extenders;
    d->extenders.clear();
    for (const Extender &extender : extenders) {
        if (extender.widget) {
            // a half-destroyed delegate must not see the extender's last events
            disconnect(extender.widget, nullptr, this, nullptr);
            extender.widget->removeEventFilter(this);
            delete extender.widget;
        }
    }
}

/*!
    Shows \a extender under the row of \a index; the delegate takes the
    widget over and deletes it when the cell is contracted. A cell that is
    already extended gives up its previous extender first, and a widget that
    extends another cell moves here.
    \sa contractItem(), isExtended()
*/
void VelExtendableItemDelegate::extendItem(QWidget *extender, const QModelIndex &index)
{
    if (!extender || !index.isValid() || !d->view) {
        return;
    }
    if (const Extender *previous = d->findCell(index)) {
        if (previous->widget == extender) {
            return;
        }
        d->remove(previous->widget, true);
    }
    d->remove(extender, false);
    d->watchModel();

    extender->setParent(d->view->viewport());
    extender->installEventFilter(this);
    // Deleted by someone else: its entry goes when the event loop next runs,
    // since the view itself may be in the middle of its own destruction.
    connect(
        extender, &QObject::destroyed, this,
        [this] {
            d->forgetDeletedExtenders();
        },
        Qt::QueuedConnection);
    d->extenders.append(Extender{QPersistentModelIndex(index), extender});
    Q_EMIT sizeHintChanged(index);
    d->scheduleGeometryUpdate();
    Q_EMIT extenderCreated(extender, index);
}

/*!
    Takes the extender away from \a index and deletes it.
    \sa extendItem(), contractAll()
*/
void VelExtendableItemDelegate::contractItem(const QModelIndex &index)
{
    if (const Extender *extender = d->findCell(index)) {
        d->remove(extender->widget, true);
    }
}

/*!
    Takes every extender away.
*/
void VelExtendableItemDelegate::contractAll()
{
    const QList<Extender> extenders = d->extenders;
    for (const Extender &extender : extenders) {
        d->remove(extender.widget, true);
    }
}

/*!
    Returns whether \a index shows an extender under its row.
*/
bool VelExtendableItemDelegate::isExtended(const QModelIndex &index) const
{
    return index.isValid() && d->findCell(index);
}

/*!
    Returns the extender of \a index, or null.
*/
QWidget *VelExtendableItemDelegate::extender(const QModelIndex &index) const
{
    const Extender *extender = d->findCell(index);
    return extender ? extender->widget.data() : nullptr;
}

/*!
    Returns the indicator of cells that can be extended.
*/
QPixmap VelExtendableItemDelegate::extendPixmap() const
{
    return d->extendPixmap;
}

/*!
    Sets the indicator of cells that can be extended to \a pixmap.
*/
void VelExtendableItemDelegate::setExtendPixmap(const QPixmap &pixmap)
{
    d->extendPixmap = pixmap;
}

/*!
    Returns the indicator of extended cells.
*/
QPixmap VelExtendableItemDelegate::contractPixmap() const
{
    return d->contractPixmap;
}

/*!
    Sets the indicator of extended cells to \a pixmap.
*/
void VelExtendableItemDelegate::setContractPixmap(const QPixmap &pixmap)
{
    d->contractPixmap = pixmap;
}

static QSize logicalSize(const QPixmap &pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

/*!
    \reimp
    Adds room for the indicator and, in the extended cell, the extender's
    height.
*/
QSize VelExtendableItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    if (!d->extendPixmap.isNull() && index.data(ShowExtensionIndicatorRole).toBool()) {
        const QSize indicator = logicalSize(d->extendPixmap).expandedTo(logicalSize(d->contractPixmap));
        hint.rwidth() += indicator.width() + 2 * indicatorMargin;
        hint.setHeight(qMax(hint.height(), indicator.height()));
    }
    if (!d->extenders.isEmpty()) {
        if (const Extender *extender = d->findCell(index)) {
            hint.rheight() += VelExtendableItemDelegatePrivate::extenderHeight(extender->widget);
        }
    }
    return hint;
}

/*!
    \reimp
    Paints the cell above the extender of its row, with the indicator when
    the cell asks for one.
*/
void VelExtendableItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    if (!d->extenders.isEmpty()) {
        if (const Extender *extender = d->findRow(index)) {
            opt.rect.setHeight(opt.rect.height() - VelExtendableItemDelegatePrivate::extenderHeight(extender->widget));
        }
    }
    if (d->extendPixmap.isNull() || !index.data(ShowExtensionIndicatorRole).toBool()) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }

    QStyleOptionViewItem background(opt);
    initStyleOption(&background, index);
    QStyle *style = background.widget ? background.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, background.widget);

    const QPixmap &pixmap = isExtended(index) && !d->contractPixmap.isNull() ? d->contractPixmap : d->extendPixmap;
    const QSize size = logicalSize(pixmap);
    const int room = size.width() + 2 * indicatorMargin;
    const int y = opt.rect.top() + (opt.rect.height() - size.height()) / 2;
    if (opt.direction == Qt::RightToLeft) {
        painter->drawPixmap(opt.rect.right() + 1 - indicatorMargin - size.width(), y, pixmap);
        opt.rect.setRight(opt.rect.right() - room);
    } else {
        painter->drawPixmap(opt.rect.left() + indicatorMargin, y, pixmap);
        opt.rect.setLeft(opt.rect.left() + room);
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

/*!
    \reimp
*/
bool VelExtendableItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (d->viewport && watched == d->viewport) {
        if (!d->extenders.isEmpty()) {
            if (event->type() == QEvent::Resize) {
                d->updateGeometries();
            } else if (event->type() == QEvent::Paint) {
                // rows hidden or shown leave no other trace
                d->scheduleGeometryUpdate();
            }
        }
        return false;
    }
    if (watched == d->viewObject) {
        // the view is no cell editor either
        return false;
    }
    for (const Extender &extender : std::as_const(d->extenders)) {
        if (extender.widget == watched) {
            if (event->type() == QEvent::LayoutRequest) {
                // the extender's own height changed
                Q_EMIT sizeHintChanged(extender.index);
                d->scheduleGeometryUpdate();
            }
            // an extender is no cell editor: the base would close it on Tab
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
