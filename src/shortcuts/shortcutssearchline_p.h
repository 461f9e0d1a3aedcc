// This file is not part of the Ornel API. It may change without notice.
#ifndef SHORTCUTSSEARCHLINE_P_H
#define SHORTCUTSSEARCHLINE_P_H

#include "veltreewidgetsearchline.h"
#include "veltreewidgetsearchlinewidget.h"

#include <QHash>
#include <QString>

class QAction;
class VelActionCollection;

namespace HalvoPrivate
{
// The shortcuts editor's search line. Asked to, it leaves only the rows of
// actions whose shortcuts clash, besides matching the words typed.
class ShortcutsSearchLine : public VelTreeWidgetSearchLine
{
public:
    using VelTreeWidgetSearchLine::VelTreeWidgetSearchLine;

    // Only the rows of these actions match; null for every row.
    void setOnly(const QHash<const QAction *, QString> *actions);

protected:
    bool itemMatches(const QTreeWidgetItem *item, const QString &pattern) const override;

private:
    const QHash<const QAction *, QString> *m_only = nullptr;
};

class ShortcutsSearchLineWidget : public VelTreeWidgetSearchLineWidget
{
public:
    using VelTreeWidgetSearchLineWidget::VelTreeWidgetSearchLineWidget;

    ShortcutsSearchLine *shortcutsSearchLine() const { return static_cast<ShortcutsSearchLine *>(searchLine()); }

protected:
    VelTreeWidgetSearchLine *createSearchLine(QTreeWidget *treeWidget) const override;
};

// For every action of the collections whose shortcut clashes with another
// action's that can be active at the same time: what it clashes with, in a
// line per key, for the user.
QHash<const QAction *, QString> describeClashes(const QList<VelActionCollection *> &collections);
}

#endif
