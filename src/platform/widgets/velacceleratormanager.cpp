#include "velacceleratormanager.h"

#include "velacceleratorassigner_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <vector>

/*!
    \class VelAcceleratorManager
    \inmodule Ornel
    \brief Gives the texts of a window's widgets, menus and menu entries
    accelerator letters that do not clash.

    manage() walks everything under a widget that can carry an accelerator
    ('&' letter): push buttons, check boxes and radio buttons, group box
    titles, tab titles, labels with a buddy, the titles of a menu bar and the
    entries of every menu. Texts that share a scope, and so would answer to
    the same Alt key, get different letters:

    \list
    \li the widgets of a window and the titles of its menu bar form one scope;
    \li each page of a tab widget or stacked widget is a scope of its own,
        which also avoids the letters of the scopes around it, while pages
        beside each other may reuse the same letters;
    \li the entries of each menu form a scope of their own.
    \endlist

    A letter that is already unique stays as it is, also where the
    application chose it. The others get the best free letter: the first
    letter of the text, then the first letters of its other words, then the
    remaining letters, earlier and capital ones first. Where letters run
    short they are shared out so that as many texts as possible get one; a
    text that finds none keeps its text, or loses a clashing marker. Tool
    buttons and toolbars are left alone: their texts are their actions' and
    their icons speak for them.

    Menus change while they are closed, so a managed menu assigns its
    entries again each time it is about to show.

    last_manage() tells what the last manage() call added, changed and
    removed, as rows for an HTML table, with each accelerator underlined.
*/

namespace
{
const char noAccelProperty[] = "_vel_noAccel";
const char menuWatchedProperty[] = "_vel_acceleratorsWatched";

// One text that takes part: a widget's, an action's or a tab's title.
struct Entry {
    QPointer<QObject> object;
    int tab = -1;

    QString text() const
    {
        if (!object) {
            return QString();
        }
        if (auto *action = qobject_cast<QAction *>(object)) {
            return action->text();
        }
        if (auto *bar = qobject_cast<QTabBar *>(object)) {
            return bar->tabText(tab);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            return button->text();
        }
        if (auto *box = qobject_cast<QGroupBox *>(object)) {
            return box->title();
        }
        if (auto *label = qobject_cast<QLabel *>(object)) {
            return label->text();
        }
        return QString();
    }

    void setText(const QString &text) const
    {
        if (!object) {
            return;
        }
        if (auto *action = qobject_cast<QAction *>(object)) {
            action->setText(text);
        } else if (auto *bar = qobject_cast<QTabBar *>(object)) {
            bar->setTabText(tab, text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            button->setText(text);
        } else if (auto *box = qobject_cast<QGroupBox *>(object)) {
            box->setTitle(text);
        } else if (auto *label = qobject_cast<QLabel *>(object)) {
            label->setText(text);
        }
    }
};

struct Scope {
    QList<Entry> entries;
    std::vector<Scope> children;
};

struct Report {
    QString added;
    QString changed;
    QString removed;
};

Report &lastReport()
{
    static Report report;
    return report;
}

bool excluded(const QObject *object)
{
    return object->property(noAccelProperty).toBool();
}

void addAction(QAction *action, Scope &scope)
{
    if (action->isSeparator() || !action->isVisible() || action->text().isEmpty() || excluded(action)
        || qobject_cast<QWidgetAction *>(action)) {
        return;
    }
    scope.entries.append(Entry{action});
}

// The widget's own texts, if it has any that take an accelerator.
void addOwnTexts(QWidget *widget, Scope &scope)
{
    if (excluded(widget) || qobject_cast<QToolButton *>(widget)) {
        return;
    }
    if (auto *bar = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabVisible(i) && !bar->tabText(i).isEmpty()) {
                scope.entries.append(Entry{bar, i});
            }
        }
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        const QList<QAction *> actions = menuBar->actions();
        for (QAction *action : actions) {
            addAction(action, scope);
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (!button->text().isEmpty()) {
            scope.entries.append(Entry{button});
        }
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        if (!box->title().isEmpty()) {
            scope.entries.append(Entry{box});
        }
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Qt gives only plain-text labels with a buddy a mnemonic.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->buddy() && !rich && !label->text().isEmpty()) {
            scope.entries.append(Entry{label});
        }
    }
}

void collect(QWidget *parent, Scope &scope, QList<QMenu *> &menus);

void visit(QWidget *widget, Scope &scope, QList<QMenu *> &menus)
{
    addOwnTexts(widget, scope);
    if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        const QList<QAction *> actions = menuBar->actions();
        for (QAction *action : actions) {
            if (action->menu() && action->isVisible()) {
                menus.append(action->menu());
            }
        }
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        // Only one page shows at a time: each is a scope of its own,
        // hidden pages included, so that switching pages finds them ready.
        for (int i = 0; i < stack->count(); ++i) {
            Scope page;
            visit(stack->widget(i), page, menus);
            scope.children.push_back(std::move(page));
        }
        return;
    }
    collect(widget, scope, menus);
}

void collect(QWidget *parent, Scope &scope, QList<QMenu *> &menus)
{
    const QObjectList children = parent->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget) {
            continue;
        }
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            menus.append(menu);
            continue;
        }
        // Other windows are managed when they are active; explicitly hidden
        // widgets do not answer to their letters.
        if (widget->isWindow() || widget->isHidden() || qobject_cast<QToolBar *>(widget)) {
            continue;
        }
        visit(widget, scope, menus);
    }
}

void appendRow(QString &rows, const QString &first, const QString &second = QString())
{
    rows += QLatin1String("<tr><td>") + HalvoPrivate::acceleratorHtml(first) + QLatin1String("</td>");
    if (!second.isNull()) {
        rows += QLatin1String("<td>") + HalvoPrivate::acceleratorHtml(second) + QLatin1String("</td>");
    }
    rows += QLatin1String("</tr>");
}

void assignScope(const Scope &scope, const QSet<QChar> &taken, bool apply, Report *report)
{
    QStringList texts;
    texts.reserve(scope.entries.size());
    for (const Entry &entry : scope.entries) {
        texts.append(entry.text());
    }
    const QList<HalvoPrivate::AcceleratorResult> results = HalvoPrivate::assignAccelerators(texts, taken);
    QSet<QChar> inner = taken;
    for (int i = 0; i < results.size(); ++i) {
        const HalvoPrivate::AcceleratorResult &result = results.at(i);
        const QChar letter = HalvoPrivate::acceleratorOf(result.text);
        if (!letter.isNull()) {
            inner.insert(letter);
        }
        if (result.change == HalvoPrivate::AcceleratorResult::Unchanged) {
            continue;
        }
        if (report) {
            switch (result.change) {
            case HalvoPrivate::AcceleratorResult::Added:
                appendRow(report->added, result.text);
                break;
            case HalvoPrivate::AcceleratorResult::Changed:
                appendRow(report->changed, texts.at(i), result.text);
                break;
            case HalvoPrivate::AcceleratorResult::Removed:
                appendRow(report->removed, texts.at(i));
                break;
            case HalvoPrivate::AcceleratorResult::Unchanged:
                break;
            }
        }
        if (apply) {
            scope.entries.at(i).setText(result.text);
        }
    }
    for (const Scope &child : scope.children) {
        assignScope(child, inner, apply, report);
    }
}

void assignMenuEntries(QMenu *menu, bool apply, Report *report)
{
    Scope scope;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        addAction(action, scope);
    }
    assignScope(scope, QSet<QChar>(), apply, report);
}

void manageMenu(QMenu *menu, bool apply, Report *report, QSet<QMenu *> &done)
{
    if (done.contains(menu)) {
        return;
    }
    done.insert(menu);
    assignMenuEntries(menu, apply, report);
    if (apply && !menu->property(menuWatchedProperty).toBool()) {
        menu->setProperty(menuWatchedProperty, true);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
            assignMenuEntries(menu, true, nullptr);
        });
    }
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->isVisible()) {
            manageMenu(action->menu(), apply, report, done);
        }
    }
}
}

/*!
    Gives the texts under \a widget unique accelerators, as the class
    description tells. With \a programmersMode the manager only works out
    what it would do, for last_manage() to tell, and leaves every text as it
    is.
*/
void VelAcceleratorManager::manage(QWidget *widget, bool programmersMode)
{
    Report report;
    if (widget) {
        const bool apply = !programmersMode;
        Scope root;
        QList<QMenu *> menus;
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            menus.append(menu);
        } else if (qobject_cast<QMenuBar *>(widget)) {
            visit(widget, root, menus);
        } else {
            collect(widget, root, menus);
        }
        assignScope(root, QSet<QChar>(), apply, &report);
        QSet<QMenu *> done;
        for (QMenu *menu : std::as_const(menus)) {
            manageMenu(menu, apply, &report, done);
        }
    }
    lastReport() = report;
}

/*!
    Gives what the last manage() call did, each as rows of an HTML table:
    \a added the texts that got an accelerator ("<tr><td>new</td></tr>"),
    \a changed the texts whose clashing accelerator moved to another letter
    ("<tr><td>old</td><td>new</td></tr>"), \a removed the texts that lost a
    clashing accelerator and found no other ("<tr><td>old</td></tr>"). Each
    is empty when nothing of its kind happened.
*/
void VelAcceleratorManager::last_manage(QString &added, QString &changed, QString &removed)
{
    added = lastReport().added;
    changed = lastReport().changed;
    removed = lastReport().removed;
}

/*!
    Leaves the text of \a widget out of every later manage() call, for
    widgets whose texts must stay exactly as the application wrote them. The
    widgets inside it are still managed.
*/
void VelAcceleratorManager::setNoAccel(QWidget *widget)
{
    if (widget) {
        widget->setProperty(noAccelProperty, true);
    }
}
