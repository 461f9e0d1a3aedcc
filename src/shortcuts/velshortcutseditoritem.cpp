/*
 * Gives one action's row its data and applies shortcut edits straight to the QAction, keeping a
 * copy of the earlier list so they can be taken back. The first setKeySequence() saves that copy;
 * further edits leave it alone, and it goes again when the action's list equals it, on undo() or
 * on commit(). The presence of the copy is therefore what marks the row as modified. The name, id
 * and clash text are stored in the row and outlive the action, while shortcuts are read from the
 * action each time.
 */
#include "velshortcutseditoritem_p.h"

#include "ornel_debug_p.h"
#include "velactioncollection.h"
#include "velextendableitemdelegate.h"
#include "vellocalizedstring.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QStyle>
#include <QTreeWidget>

namespace HalvoPrivate
{

// The "%1" stays in the translated text for the constructor to fill, so a caller making many rows
// can look the translation up once.
QString VelShortcutsEditorItem::nameTemplate()
{
    return veli18ndc("ornel6", "@item:intable Action name in shortcuts configuration", "%1").toString();
}

VelShortcutsEditorItem::VelShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action, const QString &nameTemplate)
    : QTreeWidgetItem(parent, ActionItem)
    , m_action(action)
    , m_id(action->objectName())
{
    m_actionNameInTable = nameTemplate.arg(VelLocalizedString::removeAcceleratorMarker(action->text()));
    // An action without text would leave a blank row, so its object name stands in.
    if (m_actionNameInTable.isEmpty()) {
        qCWarning(ORNEL_LOG) << "Action without text!" << action->objectName();
        m_actionNameInTable = m_id;
    }
}

// Making a collator costs far more than comparing with it, and every row
// orders the same way: one serves them all.
static const QCollator &rowCollator()
{
    // Numeric mode orders "Tab 2" before "Tab 10". The collator is built on first use and keeps
    // the locale in force then.
    static const QCollator collator = [] {
        QCollator c;
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

VelShortcutsEditorItem::~VelShortcutsEditorItem() = default;

bool VelShortcutsEditorItem::isModified() const
{
    return m_oldLocalShortcut || m_oldGlobalShortcut;
}

bool VelShortcutsEditorItem::isModified(int column) const
{
    switch (column) {
    case LocalPrimary:
    case LocalAlternate:
        // Compares one position of the two lists. With {Ctrl+A} saved and {Ctrl+A, Ctrl+B} now,
        // the main column is unchanged, while the alternate differs from the empty sequence that
        // value(1) gives for the short list.
        return m_oldLocalShortcut && keySequence(column) != m_oldLocalShortcut->value(column - LocalPrimary);
    default:
        return false;
    }
}

QVariant VelShortcutsEditorItem::data(int column, int role) const
{
    // Once the action is gone, only the roles answered from the row's own members pass. The cases
    // below that use m_action without a test rely on this.
    if (!m_action && role != Qt::DisplayRole && role != ClashRole) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Name:
            return m_actionNameInTable;
        case LocalPrimary:
        case LocalAlternate:
        case GlobalPrimary:
        case GlobalAlternate:
            return QVariant::fromValue(keySequence(column));
        case Id:
            return m_id;
        default:
            break;
        }
        break;
    case Qt::DecorationRole:
        // A clash replaces the action's own icon with the warning sign, in the name column only;
        // the tool tip below appears on every column.
        if (column == Name && !m_clash.isEmpty()) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return column == Name ? m_action->icon() : QIcon();
    case Qt::ToolTipRole:
        if (!m_clash.isEmpty()) {
            return m_clash;
        }
        break;
    case ClashRole:
        return m_clash;
    case Qt::WhatsThisRole:
        return m_action->whatsThis();
    case Qt::FontRole:
        if (column == Name && m_isNameBold) {
            // Starting from the tree's font keeps its family and size, so only the weight differs
            // from the other rows.
            QFont font = treeWidget() ? treeWidget()->font() : QFont();
            font.setWeight(QFont::Bold);
            return font;
        }
        break;
    case ShortcutRole:
        // The range test needs the four shortcut columns to stay next to each other in the enum.
        if (column >= LocalPrimary && column <= GlobalAlternate) {
            return QVariant::fromValue(keySequence(column));
        }
        break;
    case DefaultShortcutRole:
        if (column == LocalPrimary || column == LocalAlternate) {
            // LocalPrimary maps to index 0 and LocalAlternate to 1; value() gives an empty
            // sequence when there is no such default.
            return QVariant::fromValue(VelActionCollection::defaultShortcuts(m_action).value(column - LocalPrimary));
        }
        break;
    case ObjectRole:
        return QVariant::fromValue(static_cast<QObject *>(m_action));
    case VelExtendableItemDelegate::ShowExtensionIndicatorRole:
        if (column == LocalPrimary || column == LocalAlternate) {
            return VelActionCollection::isShortcutsConfigurable(m_action);
        }
        return false;
    default:
        break;
    }
    return QVariant();
}

bool VelShortcutsEditorItem::operator<(const QTreeWidgetItem &other) const
{
    // A row outside a tree has no sort column to ask for and is ordered by name.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return rowCollator().compare(text(column), other.text(column)) < 0;
}

QKeySequence VelShortcutsEditorItem::keySequence(int column) const
{
    switch (column) {
    case LocalPrimary:
    case LocalAlternate:
        return m_action ? m_action->shortcuts().value(column - LocalPrimary) : QKeySequence();
    default:
        return QKeySequence();
    }
}

// Replaces one position of the action's list and leaves the other where it is. Clearing the main
// shortcut stores an empty sequence instead of removing the entry, since removal would move the
// alternate to index 0.
void VelShortcutsEditorItem::setKeySequence(int column, const QKeySequence &seq)
{
    if ((column != LocalPrimary && column != LocalAlternate) || !m_action) {
        // global columns: there is no global shortcut service to hold them
        return;
    }
    QList<QKeySequence> shortcuts = m_action->shortcuts();
    // Only the first edit saves the list; saving again later would make undo() return to a
    // half-edited state.
    if (!m_oldLocalShortcut) {
        m_oldLocalShortcut = std::make_unique<QList<QKeySequence>>(shortcuts);
    }
    if (column == LocalAlternate) {
        // An alternate needs something before it: setting Ctrl+B on an empty list passes on
        // {empty, Ctrl+B}, so it does not become the main shortcut.
        if (shortcuts.isEmpty()) {
            shortcuts.append(QKeySequence());
        }
        if (shortcuts.size() <= 1) {
            shortcuts.append(seq);
        } else {
            shortcuts[1] = seq;
        }
    } else if (shortcuts.isEmpty()) {
        shortcuts.append(seq);
    } else {
        shortcuts[0] = seq;
    }
    m_action->setShortcuts(shortcuts);
    forgetIfUnchanged();
}

void VelShortcutsEditorItem::forgetIfUnchanged()
{
    // Changing Ctrl+A to Ctrl+B and back makes the lists equal again, and the row no longer counts
    // as modified. The copy of a deleted action is dropped too, as nothing is left to restore.
    if (m_oldLocalShortcut && (!m_action || *m_oldLocalShortcut == m_action->shortcuts())) {
        m_oldLocalShortcut.reset();
    }
}

void VelShortcutsEditorItem::undo()
{
    if (m_oldLocalShortcut && m_action) {
        m_action->setShortcuts(*m_oldLocalShortcut);
        forgetIfUnchanged();
    }
}

void VelShortcutsEditorItem::commit()
{
    // The action already has the edited shortcuts, so accepting them only means forgetting the old
    // ones. The next edit saves a new starting point.
    m_oldLocalShortcut.reset();
    m_oldGlobalShortcut.reset();
}

}
