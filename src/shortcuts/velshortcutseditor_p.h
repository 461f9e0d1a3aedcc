// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSEDITOR_P_H
#define VELSHORTCUTSEDITOR_P_H

#include "ornel_export_p.h"
#include "velshortcutseditor.h"

#include <QHash>
#include <QList>

class QAction;
class QCheckBox;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;

namespace HalvoPrivate
{
class ShortcutsSearchLineWidget;
class VelShortcutsEditorDelegate;
class VelShortcutsEditorItem;

// The shortcut list of the tree as a document for printing: one heading and
// table per component row.
ORNEL_TESTS_EXPORT void fillShortcutsDocument(QTextDocument *document, QTreeWidget *tree);
}

class VelShortcutsEditorPrivate
{
public:
    // While one lives, the columns are not fitted to their contents at each
    // change: with every section sized to its contents, each changed row made
    // the header measure the column anew. They are fitted once at the end,
    // and the clash marks, which each change would otherwise search for
    // among all the actions again, are renewed once then too.
    class BulkChange
    {
    public:
        explicit BulkChange(VelShortcutsEditorPrivate *editor);
        ~BulkChange();

    private:
        Q_DISABLE_COPY(BulkChange)
        VelShortcutsEditorPrivate *const m_editor;
    };

    explicit VelShortcutsEditorPrivate(VelShortcutsEditor *editor);

    void initGUI(VelShortcutsEditor::ActionTypes types, VelShortcutsEditor::LetterShortcuts allowLetterShortcuts);
    QTreeWidgetItem *findOrMakeRow(QTreeWidgetItem *parent, const QString &title);
    HalvoPrivate::VelShortcutsEditorItem *makeActionRow(QAction *action, const QString &nameTemplate);
    void changeKeyShortcut(HalvoPrivate::VelShortcutsEditorItem *item, int column, const QKeySequence &seq);
    void capturedShortcut(const QVariant &newShortcut, const QModelIndex &index);
    QList<HalvoPrivate::VelShortcutsEditorItem *> actionItems(bool leavesOnly = false) const;
    void showColumns();
    void queueResizeColumns();
    void showClashesOnly(bool on);
    void markClashes();

    VelShortcutsEditor *const q;
    QList<VelActionCollection *> actionCollections;
    QTreeWidget *list = nullptr;
    HalvoPrivate::ShortcutsSearchLineWidget *searchFilter = nullptr;
    QCheckBox *clashesOnly = nullptr;
    // the clashing actions and what they clash with, while clashesOnly is on
    QHash<const QAction *, QString> clashes;
    VelShortcutsEditor::ActionTypes actionTypes;
    HalvoPrivate::VelShortcutsEditorDelegate *delegate = nullptr;
    int bulkChanges = 0;
    bool clashMarksPending = false; // a change in a bulk change left the marks stale
    bool hasAnyLocalShortcut = false;
    // There is no global shortcut service, so this stays false.
    bool hasAnyGlobalShortcut = false;
};

#endif
