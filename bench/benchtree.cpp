/*
 * Turns a window's menu bar and toolbars into indented text that can be compared as a string.
 * widgetTree() finds the containers and listEntries() writes their actions, calling itself for
 * submenus. Object names identify the entries, so differing titles or icons do not show up.
 */
#include "benchtree.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QToolBar>

#include <algorithm>

namespace
{

// Indents by two spaces per level: a menu at depth 1 has two spaces before it and its entries have
// four.
void listEntries(QTextStream &out, const QWidget *container, int depth)
{
    QList<QAction *> actions = container->actions();
    // A separator ending a toolbar separates nothing; the library hides it.
    if (qobject_cast<const QToolBar *>(container)) {
        while (!actions.isEmpty() && actions.last()->isSeparator()) {
            actions.removeLast();
        }
    }
    for (const QAction *action : std::as_const(actions)) {
        // Only separators are skipped when hidden; a hidden action or menu is still listed.
        if (action->isSeparator() && !action->isVisible()) {
            continue;
        }
        out << QString(depth * 2, QLatin1Char(' '));
        if (action->isSeparator()) {
            out << "-\n";
        } else if (const QMenu *menu = action->menu()) {
            out << "menu " << menu->objectName() << '\n';
            listEntries(out, menu, depth + 1);
        } else {
            out << action->objectName() << '\n';
        }
    }
}

}

QString widgetTree(const QMainWindow *window)
{
    QString text;
    QTextStream out(&text);
    // QMainWindow::menuBar() would create a missing menu bar, so the search looks for an existing
    // one and leaves the window as it is.
    if (const QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        out << "menubar\n";
        listEntries(out, bar, 1);
    }
    QList<QToolBar *> bars = window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    // Sorting by name keeps the order in which the toolbars were created out of the result.
    std::sort(bars.begin(), bars.end(), [](const QToolBar *a, const QToolBar *b) {
        return a->objectName() < b->objectName();
    });
    for (const QToolBar *bar : std::as_const(bars)) {
        out << "toolbar " << bar->objectName() << '\n';
        listEntries(out, bar, 1);
    }
    out.flush();
    return text;
}
