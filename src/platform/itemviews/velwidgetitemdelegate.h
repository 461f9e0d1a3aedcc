#ifndef VELWIDGETITEMDELEGATE_H
#define VELWIDGETITEMDELEGATE_H

#include "ornel_export.h"

#include <QAbstractItemDelegate>
#include <QList>
#include <QPersistentModelIndex>

#include <memory>

class QAbstractItemView;
class QStyleOptionViewItem;
class VelWidgetItemDelegatePrivate;

class ORNEL_EXPORT VelWidgetItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit VelWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);
    ~VelWidgetItemDelegate() override;

    QAbstractItemView *itemView() const;
    // The widgets placed over the item; empty while it is not visible.
    QList<QWidget *> itemWidgets(const QModelIndex &index) const;

protected:
    // Creates the widgets of one item, once; the delegate makes them
    // children of the view's viewport and deletes them with the item.
    virtual QList<QWidget *> makeItemWidgets(const QModelIndex &index) const = 0;
    // Places and fills the widgets of \a index; option.rect is the item's
    // rectangle in viewport coordinates.
    virtual void layoutItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                                   const QPersistentModelIndex &index) const = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class VelWidgetItemDelegatePrivate; // lays the widgets out for it
    std::unique_ptr<VelWidgetItemDelegatePrivate> const d;
};

#endif
