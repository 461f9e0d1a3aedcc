#ifndef HANDBUILDER_H
#define HANDBUILDER_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class QAction;
class QDomElement;
class QMainWindow;
class QMenu;
class QWidget;

// The yardstick: the same widgets as the documents describe, built with plain
// Qt calls and only the bookkeeping any hand-written design needs (menus by
// name, insertion indices for the places other code fills later).
class HandBuilder
{
public:
    HandBuilder(QMainWindow *window, const QHash<QString, QAction *> &actions);

    void build(const QDomElement &root, const QList<QAction *> &applicationActions);
    void addPlugin(const QDomElement &root, const QList<QAction *> &pluginActions);
    void removePlugin(const QList<QAction *> &pluginActions);

private:
    struct Anchors {
        int merge = -1;
        int group = -1;
    };

    void walk(const QDomElement &element, QWidget *container, bool plugin);
    QWidget *container(const QDomElement &element, QWidget *parent, bool plugin, bool &created);
    void insert(QWidget *container, QAction *action, bool inGroup, bool plugin);

    QMainWindow *const window;
    const QHash<QString, QAction *> &actions;
    QHash<QString, QWidget *> containers;
    QHash<QWidget *, Anchors> anchors;

    // what the plug-in put where, to take it out again
    QList<QPair<QWidget *, QAction *>> pluginEntries;
    QList<QWidget *> pluginContainers; // the outermost ones, deleted on removal
    QList<QWidget *> pluginCreated;
};

#endif
