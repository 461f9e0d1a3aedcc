/*
 * Declares an item delegate that pairs model indexes with extender widgets: extendItem() takes
 * both, isExtended() and extender() are asked by index, and two signals carry the same pair. Its
 * parent has to be a QAbstractItemView.
 */
#ifndef VELEXTENDABLEITEMDELEGATE_H
#define VELEXTENDABLEITEMDELEGATE_H

#include "ornel_export.h"

#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;
class VelExtendableItemDelegatePrivate;

class ORNEL_EXPORT VelExtendableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum ExtenderRole {
        // Qt::UserRole is 256, so this role is 456; a model shown through the delegate must not
        // use that number for other data.
        ShowExtensionIndicatorRole = Qt::UserRole + 200,
    };
    Q_ENUM(ExtenderRole)

    explicit VelExtendableItemDelegate(QAbstractItemView *parent);
    // Defined out of line because unique_ptr can delete the private class only where its full
    // definition is visible.
    ~VelExtendableItemDelegate() override;

    void extendItem(QWidget *extender, const QModelIndex &index);
    void contractItem(const QModelIndex &index);
    void contractAll();
    bool isExtended(const QModelIndex &index) const;
    QWidget *extender(const QModelIndex &index) const;

    QPixmap extendPixmap() const;
    void setExtendPixmap(const QPixmap &pixmap);
    QPixmap contractPixmap() const;
    void setContractPixmap(const QPixmap &pixmap);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void extenderCreated(QWidget *extender, const QModelIndex &index);
    void extenderDestroyed(QWidget *extender, const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class VelExtendableItemDelegatePrivate; // its slots reach the view through this
    std::unique_ptr<VelExtendableItemDelegatePrivate> const d;
};

#endif
