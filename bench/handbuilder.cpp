/*
 * Builds menus and toolbars from a DOM tree and can take a plug-in's share out again. walk() goes
 * through the elements, container() finds or creates the widget for each menu or toolbar, and
 * insert() places actions in it. build() comes first, since it fills the containers and anchors
 * that addPlugin() then builds on. Whatever is placed with the plugin flag set is recorded, and
 * removePlugin() works from those records.
 */
#include "handbuilder.h"

#include <QAction>
#include <QDomElement>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// The action table is kept by reference, so the caller's hash has to outlive the builder.
HandBuilder::HandBuilder(QMainWindow *w, const QHash<QString, QAction *> &a)
    : window(w)
    , actions(a)
{
}

void HandBuilder::build(const QDomElement &root, const QList<QAction *> &applicationActions)
{
    walk(root, nullptr, false);
    window->addActions(applicationActions);
}

void HandBuilder::addPlugin(const QDomElement &root, const QList<QAction *> &pluginActions)
{
    walk(root, nullptr, true);
    window->addActions(pluginActions);
}

void HandBuilder::removePlugin(const QList<QAction *> &pluginActions)
{
    // Going backwards undoes the insertions last to first, so each action is found at the index it
    // had just after it was inserted. With merge at 3, an insertion there moved it to 4; removing
    // index 3 brings it back to 3.
    for (auto it = pluginEntries.crbegin(); it != pluginEntries.crend(); ++it) {
        QWidget *target = it->first;
        const int index = target->actions().indexOf(it->second);
        target->removeAction(it->second);
        auto anchor = anchors.find(target);
        if (anchor != anchors.end()) {
            if (anchor->merge > index) {
                --anchor->merge;
            }
            if (anchor->group > index) {
                --anchor->group;
            }
        }
        // walk() creates separators as children of their target, so they are deleted here. Named
        // actions come from the caller's table and are only taken out.
        if (it->second->isSeparator() && it->second->parent() == target) {
            delete it->second;
        }
    }
    pluginEntries.clear();
    // Names and anchors are dropped while the widgets still exist, because objectName() is read
    // from them. This covers nested menus too, which the next loop deletes only through their
    // parents.
    for (QWidget *created : std::as_const(pluginCreated)) {
        containers.remove(created->objectName());
        anchors.remove(created);
    }
    pluginCreated.clear();
    for (QWidget *created : std::as_const(pluginContainers)) {
        if (auto *menu = qobject_cast<QMenu *>(created)) {
            if (auto *parent = qobject_cast<QWidget *>(menu->parent())) {
                parent->removeAction(menu->menuAction());
            }
        }
        delete created;
    }
    pluginContainers.clear();
    for (QAction *action : pluginActions) {
        window->removeAction(action);
    }
}

QWidget *HandBuilder::container(const QDomElement &element, QWidget *parent, bool plugin, bool &created)
{
    created = false;
    const QString tag = element.tagName();
    if (tag.compare(u"MenuBar", Qt::CaseInsensitive) == 0) {
        // Leaves created false, so removing a plug-in does not delete the menu bar.
        return window->menuBar();
    }
    const QString name = element.attribute(QStringLiteral("name"));
    // A plug-in menu named like one of the application's ends up here and adds its entries to that
    // menu.
    if (QWidget *existing = containers.value(name)) {
        return existing;
    }
    created = true;
    if (tag.compare(u"ToolBar", Qt::CaseInsensitive) == 0) {
        auto *bar = new QToolBar(window);
        bar->setObjectName(name);
        bar->setWindowTitle(element.firstChildElement(QStringLiteral("text")).text());
        window->addToolBar(bar);
        containers.insert(name, bar);
        return bar;
    }
    auto *menu = new QMenu(parent ? parent : window);
    menu->setObjectName(name);
    menu->setTitle(element.firstChildElement(QStringLiteral("text")).text());
    insert(parent, menu->menuAction(), false, plugin);
    containers.insert(name, menu);
    return menu;
}

void HandBuilder::insert(QWidget *target, QAction *action, bool inGroup, bool plugin)
{
    auto anchor = anchors.find(target);
    // -1 stands for no anchor and leads to appending, as insertAction() appends when given no
    // action to insert before.
    int index = -1;
    if (plugin && anchor != anchors.end()) {
        // Entries marked for a group fall back to the merge position if the container defines no
        // group.
        index = inGroup && anchor->group >= 0 ? anchor->group : anchor->merge;
    }
    const QList<QAction *> current = target->actions();
    target->insertAction(index >= 0 && index < current.size() ? current.at(index) : nullptr, action);
    if (index >= 0) {
        // Moving the position past the new action keeps plug-in entries in document order. With
        // four actions and merge at 2, the first goes in before the third action and merge becomes
        // 3, so the next one follows it.
        if (anchor->merge >= index) {
            ++anchor->merge;
        }
        if (anchor->group >= index && inGroup) {
            ++anchor->group;
        }
    }
    if (plugin) {
        pluginEntries.append({target, action});
    }
}

void HandBuilder::walk(const QDomElement &element, QWidget *target, bool plugin)
{
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag.compare(u"Action", Qt::CaseInsensitive) == 0) {
            // A name missing from the table gives null, and the element is skipped.
            if (QAction *action = actions.value(e.attribute(QStringLiteral("name")))) {
                insert(target, action, e.hasAttribute(QStringLiteral("group")), plugin);
            }
        } else if (tag.compare(u"Separator", Qt::CaseInsensitive) == 0) {
            auto *separator = new QAction(target);
            separator->setSeparator(true);
            insert(target, separator, false, plugin);
        } else if (tag.compare(u"Merge", Qt::CaseInsensitive) == 0) {
            // The count so far is the index where the next action would go: after two actions,
            // merge is 2. Application entries that follow are appended behind it and do not shift
            // it.
            anchors[target].merge = target->actions().size();
        } else if (tag.compare(u"definegroup", Qt::CaseInsensitive) == 0) {
            anchors[target].group = target->actions().size();
        } else if (tag.compare(u"Menu", Qt::CaseInsensitive) == 0 || tag.compare(u"MenuBar", Qt::CaseInsensitive) == 0
                   || tag.compare(u"ToolBar", Qt::CaseInsensitive) == 0) {
            bool created = false;
            QWidget *child = container(e, target, plugin, created);
            if (plugin && created) {
                pluginCreated.append(child);
                // Records only toolbars and menus directly in the menu bar for deletion; menus
                // nested in them are their children and go with them.
                if (!target || target == window->menuBar()) {
                    pluginContainers.append(child);
                }
            }
            walk(e, child, plugin);
        }
    }
}
