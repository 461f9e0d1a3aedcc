/*
 * Opens a shortcut editing panel inside the tree, below the row that was clicked or activated by
 * key, and keeps at most one open. Activation builds the panel and records its cell in
 * m_editingIndex; a key sequence entered there leaves as shortcutChanged() with that index, and
 * activating the same cell again closes the panel. Collapsing the parent or hiding the row closes
 * it by the same toggle. Row sizes are cached in m_sizes, which has to be emptied whenever
 * something that affects a size changes.
 */
#include "velshortcutseditordelegate_p.h"

#include "shortcuteditwidget_p.h"
#include "velshortcutseditoritem_p.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace HalvoPrivate
{

// Tested both ways because matches() gives NoMatch when its argument is the shorter sequence:
// Ctrl+K against Ctrl+K, Ctrl+C is a partial match, the reverse is none. Empty sequences are ruled
// out first, as an empty one would otherwise match everything.
static bool clashes(const QKeySequence &a, const QKeySequence &b)
{
    return !a.isEmpty() && !b.isEmpty()
        && (a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch);
}

// 16 x 16 logical pixels at the tree's device pixel ratio.
static QPixmap indicator(QTreeWidget *tree, QStyle::PrimitiveElement element)
{
    // At a ratio of 1.5 the pixmap gets 24 x 24 device pixels. The ratio is set on it before the
    // painter opens, so the style still draws in a 16 x 16 logical rectangle.
    const qreal ratio = tree->devicePixelRatioF();
    const int side = qRound(16 * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.rect = QRect(0, 0, 16, 16);
    option.palette = tree->palette();
    QApplication::style()->drawPrimitive(element, &option, &painter, tree);
    return pixmap;
}

VelShortcutsEditorDelegate::VelShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts)
    : VelExtendableItemDelegate(parent)
    , m_tree(parent)
    , m_allowLetterShortcuts(allowLetterShortcuts)
{
    // The closed arrow points in the reading direction, so it is mirrored for right-to-left
    // layouts.
    setExtendPixmap(indicator(
        parent, QApplication::isLeftToRight() ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft));
    setContractPixmap(indicator(parent, QStyle::PE_IndicatorArrowDown));
    parent->installEventFilter(this);
    connect(parent, &QTreeWidget::clicked, this, &VelShortcutsEditorDelegate::itemActivated);
    connect(parent, &QTreeWidget::collapsed, this, &VelShortcutsEditorDelegate::itemCollapsed);

    QAbstractItemModel *model = parent->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &VelShortcutsEditorDelegate::forgetSizes);
    const auto forgetAll = [this] {
        m_sizes.clear();
    };
    // items that go may leave their addresses to new ones
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forgetAll);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forgetAll);
    // The cache keys contain column numbers, which shift when columns come or go.
    connect(model, &QAbstractItemModel::columnsInserted, this, forgetAll);
    connect(model, &QAbstractItemModel::columnsRemoved, this, forgetAll);
    // an extender or a bold name changes its row's size
    connect(this, &VelExtendableItemDelegate::sizeHintChanged, this, [this](const QModelIndex &index) {
        forgetSizes(index, index);
    });
}

VelShortcutsEditorDelegate::~VelShortcutsEditorDelegate()
{
    // The panel goes with the extenders, after this part of the delegate.
    if (m_editor) {
        m_editor->removeEventFilter(this);
    }
}

// The cache key is the item and column alone, so nothing in option may change a size unnoticed;
// eventFilter() clears the cache for font, style, locale and direction changes. The 4 extra pixels
// of height are added before storing, so a cached hint already has them.
QSize VelShortcutsEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPair<const void *, int> key(index.internalPointer(), index.column());
    const auto known = m_sizes.constFind(key);
    if (known != m_sizes.cend()) {
        return *known;
    }
    QSize hint = VelExtendableItemDelegate::sizeHint(option, index);
    hint.rheight() += 4;
    m_sizes.insert(key, hint);
    return hint;
}

// Drops whole rows, not just the changed columns: a change in column 1 of rows 2 to 4 in a
// six-column tree removes up to 18 entries. An invalid topLeft has no model to ask for the column
// count, hence the early return.
void VelShortcutsEditorDelegate::forgetSizes(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_sizes.isEmpty() || !topLeft.isValid()) {
        return;
    }
    const int columns = topLeft.model()->columnCount(topLeft.parent());
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const void *item = topLeft.sibling(row, 0).internalPointer();
        for (int column = 0; column < columns; ++column) {
            m_sizes.remove(qMakePair(item, column));
        }
    }
}

// Reaches the panels opened from now on; one that is already open keeps the list it was given.
void VelShortcutsEditorDelegate::setCheckActionCollections(const QList<VelActionCollection *> &checkActionCollections)
{
    m_checkActionCollections = checkActionCollections;
}

// Null while no panel is open. The cast holds because itemActivated() stores nothing but a
// ShortcutEditWidget in m_editor.
ShortcutEditWidget *VelShortcutsEditorDelegate::editor() const
{
    return static_cast<ShortcutEditWidget *>(m_editor.data());
}

// Null for an invalid index and for rows of another type, such as headings, so the cast is made
// only after the type is checked.
static VelShortcutsEditorItem *actionItem(QTreeWidget *tree, const QModelIndex &index)
{
    QTreeWidgetItem *item = tree->itemFromIndex(index);
    return item && item->type() == ActionItem ? static_cast<VelShortcutsEditorItem *>(item) : nullptr;
}

// The name and the extender are both found through m_editingIndex, so it is reset after they are
// dealt with. Clearing m_editor is what tells the other handlers that no panel is open.
void VelShortcutsEditorDelegate::closeEditor()
{
    if (VelShortcutsEditorItem *item = actionItem(m_tree, m_editingIndex)) {
        item->setNameBold(false);
    }
    contractItem(m_editingIndex);
    m_editingIndex = QPersistentModelIndex();
    m_editor = nullptr;
}

// Works as a toggle: a closed cell is opened, the open one is closed. itemCollapsed() and
// hiddenBySearchLine() depend on this.
void VelShortcutsEditorDelegate::itemActivated(const QModelIndex &activated)
{
    VelShortcutsEditorItem *item = actionItem(m_tree, activated);
    if (!item) {
        return;
    }
    QModelIndex index = activated;
    if (index.column() == Name) {
        // the name stands for its row: open its first shown shortcut
        if (!m_tree->header()->isSectionHidden(LocalPrimary)) {
            index = index.sibling(index.row(), LocalPrimary);
        } else if (!m_tree->header()->isSectionHidden(GlobalPrimary)) {
            index = index.sibling(index.row(), GlobalPrimary);
        }
        m_tree->selectionModel()->select(index, QItemSelectionModel::SelectCurrent);
    }
    // Cells that show no extension indicator have no panel to open. An already open panel
    // elsewhere stays as it is.
    if (!index.data(ShowExtensionIndicatorRole).toBool()) {
        return;
    }

    // This test comes before the one for another open panel; the other way round, a second click
    // would close the panel and at once build it again.
    if (isExtended(index)) {
        closeEditor();
        m_tree->selectionModel()->select(index, QItemSelectionModel::Clear);
        return;
    }
    if (m_editingIndex.isValid()) {
        closeEditor();
    }
    // Held as a persistent index, so it still refers to the same cell after rows are inserted or
    // moved around it.
    m_editingIndex = index;
    auto *editor = new ShortcutEditWidget(m_tree->viewport(), index.data(DefaultShortcutRole).value<QKeySequence>(),
                                          index.data(ShortcutRole).value<QKeySequence>(), m_allowLetterShortcuts);
    editor->setAction(index.data(ObjectRole).value<QObject *>());
    editor->setCheckActionCollections(m_checkActionCollections);
    connect(editor, &ShortcutEditWidget::keySequenceChanged, this, &VelShortcutsEditorDelegate::keySequenceChanged);
    connect(editor, &ShortcutEditWidget::stealShortcut, this, &VelShortcutsEditorDelegate::stealShortcut);
    editor->installEventFilter(this);
    m_editor = editor;
    item->setNameBold(true);
    extendItem(editor, index);
}

// Activating the open cell again closes its panel. Panels under other parents are left alone.
void VelShortcutsEditorDelegate::itemCollapsed(const QModelIndex &parent)
{
    if (m_editor && m_editingIndex.parent() == parent) {
        itemActivated(m_editingIndex);
    }
}

void VelShortcutsEditorDelegate::hiddenBySearchLine(QTreeWidgetItem *item, bool hidden)
{
    if (hidden && m_editor && item == m_tree->itemFromIndex(m_editingIndex)) {
        itemActivated(m_editingIndex);
    }
}

void VelShortcutsEditorDelegate::keySequenceChanged(const QKeySequence &seq)
{
    Q_EMIT shortcutChanged(QVariant::fromValue(seq), m_editingIndex);
}

// Takes seq away from the row that shows action, clearing just the slots that clash. With Ctrl+K
// and F5 set, stealing Ctrl+K, Ctrl+C empties the primary and keeps F5. Nothing happens if no leaf
// row shows the action.
void VelShortcutsEditorDelegate::stealShortcut(const QKeySequence &seq, QAction *action)
{
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        if ((*it)->type() != ActionItem || (*it)->data(0, ObjectRole).value<QObject *>() != action) {
            continue;
        }
        auto *item = static_cast<VelShortcutsEditorItem *>(*it);
        // Both slots are read before either is cleared, so the second test does not depend on what
        // the first clearing does to the action's list. A missing entry comes back as an empty
        // sequence, which clashes() rejects.
        const QList<QKeySequence> shortcuts = action->shortcuts();
        const QKeySequence primary = shortcuts.value(0);
        const QKeySequence alternate = shortcuts.value(1);
        if (clashes(primary, seq)) {
            item->setKeySequence(LocalPrimary, QKeySequence());
        }
        if (clashes(alternate, seq)) {
            item->setKeySequence(LocalAlternate, QKeySequence());
        }
        item->updateView();
        return;
    }
}

// Serves two watched objects, the tree and the open panel. Tree events that merely empty the size
// cache are not consumed and go on to the base class.
bool VelShortcutsEditorDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
            m_sizes.clear();
            break;
        default:
            break;
        }
    }
    if (m_editor && watched == m_editor) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // clicks on the panel's background must not reach the tree
            return true;
        default:
            return false;
        }
    }
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        switch (keyEvent->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            // Space and Select do what a click on the current cell does, so they also close an
            // open panel.
            itemActivated(m_tree->currentIndex());
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const QModelIndex current = m_tree->currentIndex();
            const int step = keyEvent->key() == Qt::Key_Left ? -1 : 1;
            // Past the first or last column the sibling is invalid and the current cell stays. The
            // key is consumed all the same, which keeps the tree from collapsing or expanding the
            // row with it.
            const QModelIndex next = current.sibling(current.row(), current.column() + step);
            if (next.isValid()) {
                m_tree->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
                m_tree->scrollTo(next, QAbstractItemView::PositionAtCenter);
            }
            return true;
        }
        default:
            break;
        }
    }
    return VelExtendableItemDelegate::eventFilter(watched, event);
}

}
