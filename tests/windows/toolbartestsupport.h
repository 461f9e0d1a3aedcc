// Opening a toolbar's context menu in a test: the menu runs its own event
// loop, so the inspection happens from a timer while it is open. Entries
// are found by their text with EntryMenu::find().
#ifndef TOOLBARTESTSUPPORT_H
#define TOOLBARTESTSUPPORT_H

#include "veltoolbar.h"

#include "entrymenusupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ToolBarTest
{
// Sends a context-menu event at pos (toolbar coordinates) and calls inspect
// with the menu that opened; the menu is closed afterwards. Returns whether
// a menu opened at all.
inline bool withContextMenu(VelToolBar *toolBar, const QPoint &pos, const std::function<void(QMenu *)> &inspect)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        poll.stop();
        opened = true;
        inspect(menu);
        if (QApplication::activePopupWidget()) {
            QApplication::activePopupWidget()->close();
        }
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, toolBar->mapToGlobal(pos));
    // A menu that never opens must not hang the test.
    QTimer::singleShot(5000, &poll, &QTimer::stop);
    QCoreApplication::sendEvent(toolBar, &event);
    return opened;
}

inline QMenu *subMenu(QMenu *menu, const QString &title)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

inline QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        texts << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("-") : action->text());
    }
    return texts;
}
}

#endif
