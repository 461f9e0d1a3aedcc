// Opening the context menu of a menu entry in a test, and answering the
// dialogs it opens. The popup runs modally, so what the user does in it is
// done from a timer while it is open.
#ifndef ENTRYMENUSUPPORT_H
#define ENTRYMENUSUPPORT_H

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace EntryMenu
{
// Shows menu, asks for the context menu of entry (by the mouse, or by the
// keyboard with the entry highlighted) and runs act on the popup while it is
// open; closes the popup afterwards. Returns whether a popup opened.
inline bool open(QMenu *menu, QAction *entry, const std::function<void(QMenu *)> &act = {},
                 QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    menu->popup(QPoint(20, 20));
    if (!QTest::qWaitForWindowExposed(menu)) {
        return false;
    }
    bool fired = false;
    bool opened = false;
    QTimer::singleShot(0, menu, [&] {
        fired = true;
        QPointer<QMenu> popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup || popup == menu) {
            return;
        }
        opened = true;
        if (act) {
            act(popup);
        }
        if (popup) {
            popup->close();
        }
    });
    QPoint pos;
    if (reason == QContextMenuEvent::Keyboard) {
        menu->setActiveAction(entry);
    } else if (entry) {
        pos = menu->actionGeometry(entry).center();
    } else {
        pos = QPoint(menu->width() / 2, menu->height() - 2); // below the entries, if there is room
    }
    QContextMenuEvent event(reason, pos, menu->mapToGlobal(pos));
    QCoreApplication::sendEvent(menu, &event);
    const bool done = QTest::qWaitFor([&fired] {
        return fired;
    });
    menu->hide();
    return done && opened;
}

inline QAction *find(QMenu *popup, const QString &text)
{
    const QList<QAction *> actions = popup->actions();
    for (QAction *action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

inline QStringList texts(QMenu *popup)
{
    QStringList out;
    const QList<QAction *> actions = popup->actions();
    for (const QAction *action : actions) {
        out << action->text();
    }
    return out;
}

// Chooses the item of the popup's "Add to Toolbar" submenu that reads title.
inline bool addToToolBar(QMenu *popup, const QString &title)
{
    QAction *add = find(popup, QStringLiteral("Add to Toolbar"));
    if (!add || !add->menu()) {
        return false;
    }
    QAction *item = find(add->menu(), title);
    if (!item) {
        return false;
    }
    item->trigger();
    return true;
}

// Runs answer on the next modal dialog once it shows, then closes it if
// answer left it open. answered tells afterwards whether a dialog came.
inline void whenDialogShows(const std::function<void(QDialog *)> &answer, bool *answered)
{
    *answered = false;
    QTimer::singleShot(0, qApp, [answer, answered] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        *answered = true;
        answer(dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}
}

#endif
