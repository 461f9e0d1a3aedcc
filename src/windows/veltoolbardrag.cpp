// Dragging buttons within and between toolbars while the toolbar editor is open.

#include "veltoolbar.h"
#include "veltoolbar_p.h"

#include "velactioncollection.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>

namespace
{
Qt::DropAction runPlatformDrag(QDrag *drag, QObject **target)
{
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    *target = drag->target();
    return result;
}

HalvoPrivate::ToolBarDragRunner dragRunner = runPlatformDrag;
}

void HalvoPrivate::setToolBarDragRunner(ToolBarDragRunner runner)
{
    dragRunner = runner ? runner : runPlatformDrag;
}

QString HalvoPrivate::toolBarActionListMimeType()
{
    return QStringLiteral("application/x-halvo-action-list");
}

void VelToolBarPrivate::startDrag()
{
    // The drag runs its own event loop: the action may go meanwhile.
    const QPointer<QAction> dragged = pressedAction;
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << QStringList{dragged->objectName()};
    }
    auto *mimeData = new QMimeData;
    mimeData->setData(HalvoPrivate::toolBarActionListMimeType(), payload);

    auto *drag = new QDrag(q);
    drag->setMimeData(mimeData);
    QObject *target = nullptr;
    const Qt::DropAction result = dragRunner(drag, &target);
    if (result == Qt::MoveAction && target != q && dragged) {
        q->removeAction(dragged);
    }
    drag->deleteLater();
    pressedAction = nullptr;
}

void VelToolBarPrivate::removeDropMarker()
{
    delete dropMarkerAction;
    dropMarkerAction = nullptr;
    incomingActions.clear();
}

/*!
    \reimp

    While toolbars are editable, a left press (\a event) on a button may
    start dragging it.
*/
void VelToolBar::mousePressEvent(QMouseEvent *event)
{
    if (VelToolBarPrivate::s_toolBarsEditable && event->button() == Qt::LeftButton) {
        if (QAction *action = actionAt(event->position().toPoint())) {
            d->pressedAction = action;
            d->pressPosition = event->position().toPoint();
            event->accept();
            return;
        }
    }
    QToolBar::mousePressEvent(event);
}

/*!
    \reimp

    Starts dragging the pressed button once the mouse (\a event) has moved
    far enough.
*/
void VelToolBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!VelToolBarPrivate::s_toolBarsEditable || !d->pressedAction) {
        QToolBar::mouseMoveEvent(event);
        return;
    }
    if ((event->position().toPoint() - d->pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        event->accept();
        return;
    }
    d->startDrag();
}

/*!
    \reimp

    Ends a press (\a event) that did not become a drag.
*/
void VelToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->pressedAction) {
        d->pressedAction = nullptr;
        event->accept();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}

/*!
    \reimp

    Accepts actions dragged from a toolbar or the toolbar editor (\a event)
    while toolbars are editable, and shows where they would go.
*/
void VelToolBar::dragEnterEvent(QDragEnterEvent *event)
{
    const QString format = HalvoPrivate::toolBarActionListMimeType();
    if (VelToolBarPrivate::s_toolBarsEditable && (event->possibleActions() & Qt::MoveAction)
        && event->mimeData()->hasFormat(format)) {
        QStringList names;
        {
            QDataStream stream(event->mimeData()->data(format));
            stream >> names;
        }
        d->removeDropMarker();
        const QList<VelActionCollection *> &collections = VelActionCollection::allCollections();
        for (const QString &name : std::as_const(names)) {
            for (VelActionCollection *collection : collections) {
                if (QAction *action = collection->action(name)) {
                    d->incomingActions.append(action);
                    break;
                }
            }
        }
        if (!d->incomingActions.isEmpty()) {
            auto *marker = new QFrame(this);
            marker->setFrameShape(QFrame::VLine);
            marker->setLineWidth(3);
            marker->setFixedSize(8, qMax(1, height() - 4));
            d->dropMarkerAction = insertWidget(actionAt(event->position().toPoint()), marker);
            event->acceptProposedAction();
            return;
        }
    }
    QToolBar::dragEnterEvent(event);
}

/*!
    \reimp

    Moves the drop marker along with the mouse (\a event).
*/
void VelToolBar::dragMoveEvent(QDragMoveEvent *event)
{
    if (VelToolBarPrivate::s_toolBarsEditable && d->dropMarkerAction) {
        const QList<QAction *> all = actions();
        const int cursorX = event->position().toPoint().x();
        QAction *before = nullptr;
        for (QAction *action : all) {
            const QWidget *widget = widgetForAction(action);
            if (widget && widget->geometry().center().x() > cursorX) {
                before = action;
                break;
            }
        }
        if (before == d->dropMarkerAction) {
            event->accept();
            return;
        }
        const int markerIndex = int(all.indexOf(d->dropMarkerAction));
        QAction *afterMarker = markerIndex + 1 < all.size() ? all.at(markerIndex + 1) : nullptr;
        if (afterMarker != before) {
            QAction *marker = d->dropMarkerAction;
            removeAction(marker);
            insertAction(before, marker);
            event->accept();
            return;
        }
    }
    QToolBar::dragMoveEvent(event);
}

/*!
    \reimp

    Takes the drop marker away (\a event).
*/
void VelToolBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    d->removeDropMarker();
    QToolBar::dragLeaveEvent(event);
}

/*!
    \reimp

    Inserts the dropped actions (\a event) at the marker.
*/
void VelToolBar::dropEvent(QDropEvent *event)
{
    if (d->dropMarkerAction) {
        QAction *marker = d->dropMarkerAction;
        const QList<QPointer<QAction>> dropped = d->incomingActions;
        for (QAction *action : dropped) {
            if (!action) {
                continue;
            }
            if (actions().contains(action)) {
                removeAction(action);
            }
            insertAction(marker, action);
        }
    }
    d->removeDropMarker();
    if (VelToolBarPrivate::s_toolBarsEditable) {
        event->acceptProposedAction();
        return;
    }
    QToolBar::dropEvent(event);
}
