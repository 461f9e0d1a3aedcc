#include "veltooltiphelper.h"
#include "veltooltiphelper_p.h"

#include "velcolorscheme.h"
#include "vellocalizedstring.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

/*!
    \class VelToolTipHelper
    \inmodule Ornel
    \brief Adds shortcuts, menu entry tooltips and What's This expansion to
    the application's tooltips.

    The helper is an event filter on the application object; every main
    window installs it when it is set up. It
    \list
    \li adds the keyboard shortcut to the tooltip of a tool button that
        stands for an action ("Save (Ctrl+S)");
    \li shows tooltips for menu entries whose tooltip says more than their
        text;
    \li marks a tooltip with a small "Press Shift for more" hint when the
        widget or action also has a What's This text, and shows that text
        when the user presses Shift while the tooltip is up;
    \li opens the links the user clicks in What's This texts;
    \li shows the tooltip of the menu entry under a resting mouse again
        after a submenu closed.
    \endlist

    There is one helper per process, a child of the application object.
*/

namespace
{
// Equal apart from accelerator markers and dots: "&Open..." and "Open".
bool isSimilar(const QString &a, const QString &b)
{
    const auto skipped = [](QChar c) {
        return c == u'&' || c == u'.';
    };
    int i = 0;
    int j = 0;
    for (;;) {
        while (i < a.size() && skipped(a.at(i))) {
            ++i;
        }
        while (j < b.size() && skipped(b.at(j))) {
            ++j;
        }
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (a.at(i) != b.at(j)) {
            return false;
        }
        ++i;
        ++j;
    }
}
}

VelToolTipHelperPrivate::VelToolTipHelperPrivate(VelToolTipHelper *owner)
    : q(owner)
{
    toolTipTimeout.setSingleShot(true);
    connect(&toolTipTimeout, &QTimer::timeout, this, &VelToolTipHelperPrivate::showToolTipAgain);
}

bool VelToolTipHelperPrivate::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        handleMenuHidden(watched, event);
        return false;
    case QEvent::KeyPress:
        return handleShift(static_cast<QKeyEvent *>(event));
    case QEvent::ToolTip:
        return handleToolTip(watched, static_cast<QHelpEvent *>(event));
    case QEvent::WhatsThisClicked:
        event->accept();
        QDesktopServices::openUrl(QUrl(static_cast<QWhatsThisClickedEvent *>(event)->href()));
        return true;
    default:
        return false;
    }
}

// A submenu closing over a resting mouse hides the tooltip of the parent
// menu's entry: ask for it again once the style's wake-up delay is over.
void VelToolTipHelperPrivate::handleMenuHidden(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (event->spontaneous() || !menu) {
        return;
    }
    cursorGlobalPosWhenLastMenuHid = QCursor::pos();
    toolTipTimeout.start(menu->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, menu));
}

void VelToolTipHelperPrivate::showToolTipAgain()
{
    const QPoint globalPos = QCursor::pos();
    if (globalPos != cursorGlobalPosWhenLastMenuHid) {
        return;
    }
    if (auto *menu = qobject_cast<QMenu *>(QApplication::widgetAt(globalPos))) {
        QCoreApplication::postEvent(menu, new QHelpEvent(QEvent::ToolTip, menu->mapFromGlobal(globalPos), globalPos));
    }
}

bool VelToolTipHelperPrivate::handleShift(QKeyEvent *event)
{
    if (!QToolTip::isVisible() || event->key() != Qt::Key_Shift || !widget || !lastToolTipWasExpandable) {
        return false;
    }

    QToolTip::hideText();
    // hideText() only starts a timer; the What's This text must not appear
    // under the old tooltip.
    if (QWindow *focus = QGuiApplication::focusWindow()) {
        const QWindowList windows = QGuiApplication::allWindows();
        for (QWindow *window : windows) {
            if (window->type() == Qt::ToolTip && focus->isAncestorOf(window, QWindow::IncludeTransients)) {
                window->hide();
                break;
            }
        }
    }

    if (auto *menu = qobject_cast<QMenu *>(widget.data())) {
        if (action) {
            // Anchored to the entry, so that the text does not cover it.
            auto *entry = new QWidget(menu);
            entry->setGeometry(menu->actionGeometry(action));
            connect(menu, &QMenu::aboutToHide, entry, &QObject::deleteLater);
            QWhatsThis::showText(lastExpandableToolTipGlobalPos, action->whatsThis(), entry);
        }
    } else {
        QWhatsThis::showText(lastExpandableToolTipGlobalPos, widget->whatsThis(), widget);
    }
    return true;
}

bool VelToolTipHelperPrivate::handleToolTip(QObject *watched, QHelpEvent *event)
{
    auto *watchedWidget = qobject_cast<QWidget *>(watched);
    if (!watchedWidget) {
        return false;
    }
    widget = watchedWidget;
    lastToolTipWasExpandable = false;

    bool same = isSimilar(widget->whatsThis(), widget->toolTip());
    auto *button = qobject_cast<QToolButton *>(watchedWidget);
    QAction *buttonAction = button ? button->defaultAction() : nullptr;
    if (buttonAction && !buttonAction->shortcut().isEmpty()
        && buttonAction->toolTip() != VelToolTipHelper::whatsThisHintOnly()) {
        same = isSimilar(buttonAction->whatsThis(), buttonAction->toolTip());
        // Rebuilt from the action's own tooltip each time, so it never grows.
        button->setToolTip(
            veli18ndc("ornel6", "@info:tooltip %1 is the tooltip of an action, %2 is its keyboard shorcut", "%1 (%2)")
                .subs(buttonAction->toolTip())
                .subs(buttonAction->shortcut().toString(QKeySequence::NativeText))
                .toString());
    } else if (auto *menu = qobject_cast<QMenu *>(watchedWidget)) {
        return handleMenuToolTip(menu, event);
    }

    while (widget->toolTip().isEmpty()) {
        widget = widget->parentWidget();
        if (!widget) {
            return false;
        }
    }
    if (widget->whatsThis().isEmpty() || same) {
        // The marker alone is never shown; any other tooltip Qt shows itself.
        return widget->toolTip() == VelToolTipHelper::whatsThisHintOnly();
    }
    showExpandableToolTip(event->globalPos(), widget->toolTip(), QRect());
    return true;
}

bool VelToolTipHelperPrivate::handleMenuToolTip(QMenu *menu, QHelpEvent *event)
{
    action = menu->actionAt(event->pos());
    if (!action || (action->menu() && !action->menu()->isEmpty())) {
        QToolTip::hideText();
        return false;
    }
    const QString toolTip = action->toolTip();
    const QString whatsThis = action->whatsThis();
    const bool similar = isSimilar(action->iconText(), toolTip);
    if (whatsThis.isEmpty() && similar) {
        // The entry's own text already says it all.
        QToolTip::hideText();
        return false;
    }

    // Beside the entry, at its vertical middle, so that the tooltip does not
    // hide the entries below it.
    const QRect geometry = menu->actionGeometry(action);
    const QPoint menuOrigin = event->globalPos() - event->pos();
    const int x = menuOrigin.x() + (menu->layoutDirection() == Qt::RightToLeft ? 0 : geometry.width());
    const int y = menuOrigin.y() + geometry.top() - geometry.height() / 2;
    const QPoint globalPos(x, y);

    if (similar) {
        showExpandableToolTip(globalPos, QString(), geometry);
    } else if (!whatsThis.isEmpty() && !isSimilar(whatsThis, toolTip)) {
        showExpandableToolTip(globalPos, toolTip, geometry);
    } else if (toolTip != VelToolTipHelper::whatsThisHintOnly()) {
        QToolTip::showText(globalPos, toolTip, menu, geometry);
    }
    return true;
}

void VelToolTipHelperPrivate::showExpandableToolTip(const QPoint &globalPos, const QString &text, const QRect &rect)
{
    lastExpandableToolTipGlobalPos = globalPos;
    lastToolTipWasExpandable = true;
    const QString hintColor = VelColorScheme(QPalette::Active, VelColorScheme::Tooltip)
                                  .foreground(VelColorScheme::InactiveText)
                                  .color()
                                  .name();
    QString shown;
    if (text.isEmpty() || text == VelToolTipHelper::whatsThisHintOnly()) {
        shown = veli18ndc("ornel6", "@info:tooltip",
                          "<small><font color=\"%1\">Press <b>Shift</b> for more Info.</font></small>")
                    .subs(hintColor)
                    .toString();
    } else {
        shown = QLatin1String("<qt>")
            + veli18ndc("ornel6", "@info:tooltip keep short",
                        "%1<br/><small><font color=\"%2\">Press <b>Shift</b> for more.</font></small>")
                  .subs(text)
                  .subs(hintColor)
                  .toString()
            + QLatin1String("</qt>");
    }
    QToolTip::showText(globalPos, shown, widget, rect);
}

VelToolTipHelper::VelToolTipHelper(QObject *parent)
    : QObject(parent)
    , d(new VelToolTipHelperPrivate(this))
{
}

/*!
    Destroys the helper; this happens with the application object.
*/
VelToolTipHelper::~VelToolTipHelper() = default;

/*!
    The process's helper, made on the first call as a child of the
    application object. Once the application object is gone, the next call
    makes a new one.
*/
VelToolTipHelper *VelToolTipHelper::instance()
{
    // Guarded: an application object made again after the first one was
    // destroyed gets a helper of its own instead of a dangling one.
    static QPointer<VelToolTipHelper> helper;
    if (!helper) {
        helper = new VelToolTipHelper(QCoreApplication::instance());
    }
    return helper;
}

/*!
    The marker text "tooltip bug". A widget or action with this tooltip
    shows no tooltip of its own; where it also has a What's This text, its
    tooltip is the Shift hint alone.
*/
QString VelToolTipHelper::whatsThisHintOnly()
{
    return QStringLiteral("tooltip bug");
}

/*!
    Handles the tooltip, Shift key, hide and What's This link events sent to
    \a watched; returns true where \a event was dealt with here and must not
    reach \a watched.
*/
bool VelToolTipHelper::eventFilter(QObject *watched, QEvent *event)
{
    return d->eventFilter(watched, event);
}
