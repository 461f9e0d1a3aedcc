// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSEDITORDELEGATE_P_H
#define VELSHORTCUTSEDITORDELEGATE_P_H

#include "ornel_export_p.h"
#include "velextendableitemdelegate.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class VelActionCollection;

namespace HalvoPrivate
{

class ShortcutEditWidget;

// Opens the edit panel under a shortcut cell that is clicked, at most one at
// a time, and passes what the user chose on as shortcutChanged().
class ORNEL_TESTS_EXPORT VelShortcutsEditorDelegate : public VelExtendableItemDelegate
{
    Q_OBJECT

public:
    VelShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts);
    ~VelShortcutsEditorDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setCheckActionCollections(const QList<VelActionCollection *> &checkActionCollections);
    // The open panel, or null.
    ShortcutEditWidget *editor() const;
    QModelIndex editedIndex() const { return m_editingIndex; }

Q_SIGNALS:
    void shortcutChanged(const QVariant &newShortcut, const QModelIndex &index);

public Q_SLOTS:
    void hiddenBySearchLine(QTreeWidgetItem *item, bool hidden);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void itemActivated(const QModelIndex &index);
    void itemCollapsed(const QModelIndex &index);
    void stealShortcut(const QKeySequence &seq, QAction *action);
    void keySequenceChanged(const QKeySequence &seq);

private:
    void closeEditor();
    void forgetSizes(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // Each layout pass of the tree measures every shown cell again, for its
    // columns sized to their contents; text layout made that most of the
    // time spent opening and filtering. Sizes are kept until the cell's
    // data, its extender or the tree's font or style change.
    mutable QHash<QPair<const void *, int>, QSize> m_sizes;
    QTreeWidget *m_tree;
    QPersistentModelIndex m_editingIndex;
    // A plain widget pointer: the panel is still compared with while it is
    // being destroyed, when it is no ShortcutEditWidget any more.
    QPointer<QWidget> m_editor;
    bool m_allowLetterShortcuts;
    QList<VelActionCollection *> m_checkActionCollections;
};

}

#endif
