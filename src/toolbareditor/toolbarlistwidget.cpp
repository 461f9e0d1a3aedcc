/*
 * Lets toolbar entries be dragged within and between lists, while leaving the actual move to
 * whoever handles dropped(). startDrag() packs the first selected entry into mime data together
 * with a word telling whether it comes from the active list. A drop goes through dropEvent() to
 * dropMimeData(), which builds a new entry from those bytes and emits the signal. The source list
 * does not remove its own entry.
 */
#include "toolbarlistwidget_p.h"

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

using namespace HalvoPrivate;

/*
    Entries can be dragged but nothing can be dropped onto one: a drop always
    lands between two entries.
*/
ToolBarItem::ToolBarItem(QListWidget *parent, const QString &tag, const QString &name, const QString &helpText)
    : QListWidgetItem(parent)
    , m_tag(tag)
    , m_name(name)
    , m_helpText(helpText)
{
    // Drag is added and drop removed, while the default flags for selecting and enabling stay.
    setFlags((flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
}

// The order of the fields is the format and must match operator>> exactly. The icon is not
// written, so an entry read back has none from here.
QDataStream &HalvoPrivate::operator<<(QDataStream &stream, const ToolBarItem &item)
{
    stream << item.elementTag() << item.elementName() << item.helpText() << item.isSeparator() << item.isSpacer()
           << item.isTextHidden();
    return stream;
}

QDataStream &HalvoPrivate::operator>>(QDataStream &stream, ToolBarItem &item)
{
    QString tag;
    QString name;
    QString helpText;
    // Initial values keep the flags defined if the stream ends early.
    bool separator = false;
    bool spacer = false;
    bool textHidden = false;
    stream >> tag >> name >> helpText >> separator >> spacer >> textHidden;
    item.setElementTag(tag);
    item.setElementName(name);
    item.setHelpText(helpText);
    item.setSeparator(separator);
    item.setSpacer(spacer);
    item.setTextHidden(textHidden);
    return stream;
}

QString ToolBarListWidget::actionListMimeType()
{
    return QStringLiteral("application/x-halvo-action-list");
}

QString ToolBarListWidget::sourceMimeType()
{
    return QStringLiteral("application/x-halvo-source-treewidget");
}

ToolBarListWidget::ToolBarListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
}

ToolBarItem *ToolBarListWidget::currentItem() const
{
    // The unchecked casts in this class hold only while every item put into the list is a
    // ToolBarItem.
    return static_cast<ToolBarItem *>(QListWidget::currentItem());
}

ToolBarItem *ToolBarListWidget::itemAt(int row) const
{
    return static_cast<ToolBarItem *>(item(row));
}

// Walks the rows from the top and returns the first match, or null; with equal names the later
// entries are not reached.
ToolBarItem *ToolBarListWidget::findItemByName(const QString &name) const
{
    for (int row = 0; row < count(); ++row) {
        ToolBarItem *entry = itemAt(row);
        if (entry->elementName() == name) {
            return entry;
        }
    }
    return nullptr;
}

QStringList ToolBarListWidget::mimeTypes() const
{
    // Only the entry's own type is listed, which makes the view refuse other drags; the source
    // type just travels along.
    return {actionListMimeType()};
}

QMimeData *ToolBarListWidget::mimeData(const QList<QListWidgetItem *> &items) const
{
    // Null tells startDrag() that there is nothing to drag.
    if (items.isEmpty()) {
        return nullptr;
    }
    auto *payload = new QMimeData;
    QByteArray entry;
    {
        QDataStream stream(&entry, QIODevice::WriteOnly);
        // Only the first item is written, so a selection of several moves one entry.
        stream << *static_cast<ToolBarItem *>(items.constFirst());
    }
    payload->setData(actionListMimeType(), entry);
    payload->setData(sourceMimeType(), m_activeList ? QByteArrayLiteral("active") : QByteArrayLiteral("inactive"));
    return payload;
}

bool ToolBarListWidget::dropMimeData(int index, const QMimeData *payload, Qt::DropAction action)
{
    Q_UNUSED(action)
    const QByteArray entry = payload->data(actionListMimeType());
    // Data without an entry is refused before an item is created.
    if (entry.isEmpty()) {
        return false;
    }
    QDataStream stream(entry);
    // Giving the list as parent appends the item at the end at once and makes the list its owner.
    // The wanted position is only passed on as index.
    auto *item = new ToolBarItem(this);
    stream >> *item;
    const bool fromActiveList = payload->data(sourceMimeType()) == "active";
    // Whoever handles the signal has to use both the index and the source to put the entry in its
    // place.
    Q_EMIT dropped(this, index, item, fromActiveList);
    return true;
}

Qt::DropActions ToolBarListWidget::supportedDropActions() const
{
    return Qt::MoveAction;
}

void ToolBarListWidget::dropEvent(QDropEvent *event)
{
    // QListWidget would move the items itself; here the editor decides
    // through dropped() and refills the lists.
    QAbstractItemView::dropEvent(event);
}

void ToolBarListWidget::startDrag(Qt::DropActions supportedActions)
{
    // Unlike QAbstractItemView's drag, a finished move takes nothing out of
    // this list: the editor has filled both lists anew by then.
    const QList<QListWidgetItem *> items = selectedItems();
    QMimeData *payload = mimeData(items);
    if (!payload) {
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(payload);
    // The item pointers are used only before exec(), as the lists may be refilled during the drag.
    const QIcon icon = items.constFirst()->icon();
    if (!icon.isNull()) {
        // A view without an icon size of its own gives an invalid size, so 16 by 16 is used.
        drag->setPixmap(icon.pixmap(iconSize().isValid() ? iconSize() : QSize(16, 16)));
    }
    // Offers a move alone when a move is allowed. The call returns after the drop, and its result
    // is not needed.
    drag->exec(supportedActions & Qt::MoveAction ? Qt::MoveAction : supportedActions, Qt::MoveAction);
}
