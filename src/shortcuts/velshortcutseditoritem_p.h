// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSEDITORITEM_P_H
#define VELSHORTCUTSEDITORITEM_P_H

#include "ornel_export_p.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QTreeWidgetItem>

#include <memory>

class QAction;

namespace HalvoPrivate
{

// The tree's columns and the data its action rows give.
enum ShortcutsEditorColumn {
    Name = 0,
    LocalPrimary,
    LocalAlternate,
    GlobalPrimary,
    GlobalAlternate,
    RockerGesture,
    ShapeGesture,
    Id,
};

enum ShortcutsEditorRole {
    ShortcutRole = Qt::UserRole,
    DefaultShortcutRole,
    ObjectRole,
    // QString: what the action's shortcuts clash with; empty when nothing
    ClashRole,
};

enum ShortcutsEditorItemType {
    NonActionItem = 0,
    ActionItem = 1,
};

// One action's row. It remembers the action's shortcuts from before the
// first edit that is not committed yet, so that the edits can be undone.
class ORNEL_TESTS_EXPORT VelShortcutsEditorItem : public QTreeWidgetItem
{
public:
    // nameTemplate: the translated "%1" the action's text is put into.
    VelShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action, const QString &nameTemplate);
    static QString nameTemplate();
    ~VelShortcutsEditorItem() override;

    QVariant data(int column, int role = Qt::DisplayRole) const override;
    bool operator<(const QTreeWidgetItem &other) const override;

    QKeySequence keySequence(int column) const;
    void setKeySequence(int column, const QKeySequence &seq);
    bool isModified() const;
    bool isModified(int column) const;
    void undo();
    void commit();

    QAction *action() const { return m_action.data(); }
    void setNameBold(bool flag) { m_isNameBold = flag; }
    // Marks the row as clashing, with the text the user is shown; an empty
    // text takes the mark away.
    void setClash(const QString &description) { m_clash = description; }
    // Repaints the row after its action changed behind the view's back.
    void updateView() { emitDataChanged(); }

private:
    void forgetIfUnchanged();

    // The application may delete an action while the editor shows it; its row
    // then shows nothing and changes nothing.
    QPointer<QAction> m_action;
    bool m_isNameBold = false;
    std::unique_ptr<QList<QKeySequence>> m_oldLocalShortcut;
    // There is no global shortcut service; kept so the modified test is whole.
    std::unique_ptr<QList<QKeySequence>> m_oldGlobalShortcut;
    QString m_actionNameInTable;
    QString m_id;
    QString m_clash;
};

}

#endif
