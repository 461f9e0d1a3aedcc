// This file is not part of the Ornel API. It may change without notice.
#ifndef VELTOOLTIPHELPER_P_H
#define VELTOOLTIPHELPER_P_H

#include <QAction>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QHelpEvent;
class QKeyEvent;
class QMenu;
class VelToolTipHelper;

class VelToolTipHelperPrivate : public QObject
{
    Q_OBJECT

public:
    explicit VelToolTipHelperPrivate(VelToolTipHelper *owner);

    bool eventFilter(QObject *watched, QEvent *event) override;

    VelToolTipHelper *const q;
    // the menu entry under the mouse at the last menu tooltip request
    QPointer<QAction> action;
    QPoint lastExpandableToolTipGlobalPos;
    // the widget whose tooltip was handled last
    QPointer<QWidget> widget;
    bool lastToolTipWasExpandable = false;
    QPoint cursorGlobalPosWhenLastMenuHid;
    QTimer toolTipTimeout;

private:
    void handleMenuHidden(QObject *watched, QEvent *event);
    bool handleShift(QKeyEvent *event);
    bool handleToolTip(QObject *watched, QHelpEvent *event);
    bool handleMenuToolTip(QMenu *menu, QHelpEvent *event);
    void showExpandableToolTip(const QPoint &globalPos, const QString &text, const QRect &rect);
    void showToolTipAgain();
};

#endif
