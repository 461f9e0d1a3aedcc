#include "velshortcutseditor.h"
#include "velshortcutseditor_p.h"

#include "ornel_debug_p.h"
#include "ornel_shortcutentry_p.h"
#include "shortcutsaving_p.h"
#include "shortcutssearchline_p.h"
#include "velactioncategory.h"
#include "velactioncollection.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velshortcutseditordelegate_p.h"
#include "velshortcutseditoritem_p.h"
#include "veltreewidgetsearchline.h"
#include "veltreewidgetsearchlinewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace HalvoPrivate;

/*!
    \class VelShortcutsEditor
    \inmodule Ornel
    \brief A widget in which the user edits the shortcuts of the actions of
    one or more action collections.

    The editor shows a tree with one row per collection (by its title), one
    row per action category below it and one row per action, with the
    action's shortcut and alternate shortcut. A click on a shortcut opens a
    panel under the row, where the user takes the default shortcut or
    records another one; a search line above the tree filters the rows.
    "Show conflicts" beside it leaves only the actions whose shortcuts clash
    with another action's that can be active at the same time
    (VelShortcutConflicts), each marked with what it clashes with; the user
    fixes them in the same panel, and a fixed row loses its mark at once.

    Edits change the actions at once. The editor remembers the shortcuts
    each action had before its first edit: undo() puts them back, and so
    does destroying the editor, while save() writes the collections'
    settings and forgets them. Actions that are not configurable
    (VelActionCollection::isShortcutsConfigurable()) and actions without a
    proper name get no row.

    \sa VelShortcutsDialog
*/

/*!
    \enum VelShortcutsEditor::ActionType
    Which kinds of action the editor shows and reads or writes.
    \value WidgetAction Actions whose shortcuts work in their widget.
    \value WindowAction Actions whose shortcuts work in their window.
    \value GlobalAction Actions with global shortcuts; there is no global
           shortcut service, so their columns stay empty.
    \value ApplicationAction Actions whose shortcuts work in the whole
           application.
    \value LocalAction All kinds but global ones; the editor treats them
           alike.
    \value AllActions Every kind.
*/

/*!
    \typedef VelShortcutsEditor::ActionTypes

    A combination of ActionType values.
*/

/*!
    \enum VelShortcutsEditor::LetterShortcuts
    \value LetterShortcutsDisallowed Recorded shortcuts need a modifier.
    \value LetterShortcutsAllowed A bare key, such as a letter, may be
           recorded as a shortcut.
*/

/*!
    \fn void VelShortcutsEditor::keyChange()
    Emitted for every change of a shortcut made through the editor.
*/

/*!
    \fn void VelShortcutsEditor::actionTypesChanged(VelShortcutsEditor::ActionTypes actionTypes)
    Emitted when the kinds of action shown change to \a actionTypes.
*/

VelShortcutsEditorPrivate::VelShortcutsEditorPrivate(VelShortcutsEditor *editor)
    : q(editor)
{
}

void VelShortcutsEditorPrivate::initGUI(VelShortcutsEditor::ActionTypes types,
                                        VelShortcutsEditor::LetterShortcuts allowLetterShortcuts)
{
    actionTypes = types;
    if (q->objectName().isEmpty()) {
        q->setObjectName(QStringLiteral("VelShortcutsDialog"));
    }
    q->resize(761, 549);

    auto *layout = new QVBoxLayout(q);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    list = new QTreeWidget(q);
    searchFilter = new ShortcutsSearchLineWidget(q, list);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    searchFilter->setWhatsThis(veli18nd("ornel6",
                                        "Search interactively for shortcut names (e.g. Copy) or combination "
                                        "of keys (e.g. Ctrl+C) by typing them here.")
                                   .toString());
    auto *filters = new QHBoxLayout;
    filters->addWidget(searchFilter, 1);
    clashesOnly = new QCheckBox(veli18ndc("ornel6", "@option:check", "Show conflicts").toString(), q);
    clashesOnly->setObjectName(QStringLiteral("showConflicts"));
    clashesOnly->setToolTip(
        veli18ndc("ornel6", "@info:tooltip", "List only the actions whose shortcuts clash with another's").toString());
    filters->addWidget(clashesOnly);
    layout->addLayout(filters);
    QObject::connect(clashesOnly, &QCheckBox::toggled, q, [this](bool on) {
        showClashesOnly(on);
    });
    // A fixed clash loses its mark at once; its row stays until the filter
    // is applied again, so the panel the user edits in does not vanish.
    QObject::connect(q, &VelShortcutsEditor::keyChange, q, [this] {
        if (!clashesOnly->isChecked()) {
            return;
        }
        if (bulkChanges > 0) {
            clashMarksPending = true;
        } else {
            markClashes();
        }
    });

    list->setObjectName(QStringLiteral("list"));
    list->setRootIsDecorated(true);
    list->setSortingEnabled(true);
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAlternatingRowColors(true);
    list->setWhatsThis(veli18nd("ornel6",
                                "Here you can see a list of key bindings, i.e. associations between actions "
                                "(e.g. 'Copy') shown in the left column and keys or combination of keys "
                                "(e.g. Ctrl+V) shown in the right column.")
                           .toString());
    list->setHeaderLabels({veli18nd("ornel6", "Action").toString(), veli18nd("ornel6", "Shortcut").toString(),
                           veli18nd("ornel6", "Alternate").toString(), veli18nd("ornel6", "Global").toString(),
                           veli18nd("ornel6", "Global Alternate").toString(),
                           veli18nd("ornel6", "Mouse Button Gesture").toString(),
                           veli18nd("ornel6", "Mouse Shape Gesture").toString(), QString()});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSortIndicator(Name, Qt::AscendingOrder);
    layout->addWidget(list);

    list->header()->hideSection(RockerGesture);
    list->header()->hideSection(ShapeGesture);
    list->header()->hideSection(GlobalPrimary);
    list->header()->hideSection(GlobalAlternate);

    delegate = new VelShortcutsEditorDelegate(list, allowLetterShortcuts == VelShortcutsEditor::LetterShortcutsAllowed);
    list->setItemDelegate(delegate);
    QObject::connect(delegate, &VelShortcutsEditorDelegate::shortcutChanged, q,
                     [this](const QVariant &newShortcut, const QModelIndex &index) {
                         capturedShortcut(newShortcut, index);
                     });
    QObject::connect(searchFilter->searchLine(), &VelTreeWidgetSearchLine::hiddenChanged, delegate,
                     &VelShortcutsEditorDelegate::hiddenBySearchLine);
    // the line exists now and takes the focus for the filter
    searchFilter->setFocus(Qt::OtherFocusReason);
}

/*!
    Constructs an editor with \a parent for the actions of \a collection of
    the kinds \a actionTypes; \a allowLetterShortcuts says whether shortcuts
    without a modifier may be recorded.
*/
VelShortcutsEditor::VelShortcutsEditor(VelActionCollection *collection, QWidget *parent, ActionTypes actionTypes,
                                       LetterShortcuts allowLetterShortcuts)
    : VelShortcutsEditor(parent, actionTypes, allowLetterShortcuts)
{
    addCollection(collection);
}

/*!
    Constructs an editor with \a parent and no collection yet, for actions
    of the kinds \a actionTypes; \a allowLetterShortcuts says whether
    shortcuts without a modifier may be recorded.
    \sa addCollection()
*/
VelShortcutsEditor::VelShortcutsEditor(QWidget *parent, ActionTypes actionTypes, LetterShortcuts allowLetterShortcuts)
    : QWidget(parent)
    , d(new VelShortcutsEditorPrivate(this))
{
    d->initGUI(actionTypes, allowLetterShortcuts);
}

/*!
    Destroys the editor; every edit not saved is undone first.
*/
VelShortcutsEditor::~VelShortcutsEditor()
{
    undo();
}

void VelShortcutsEditorPrivate::markClashes()
{
    // Unticked, every mark goes.
    clashes =
        clashesOnly->isChecked() ? HalvoPrivate::describeClashes(actionCollections) : QHash<const QAction *, QString>();
    const QList<VelShortcutsEditorItem *> items = actionItems();
    for (VelShortcutsEditorItem *item : items) {
        item->setClash(clashes.value(item->action()));
        item->updateView();
    }
}

void VelShortcutsEditorPrivate::showClashesOnly(bool on)
{
    markClashes();
    searchFilter->shortcutsSearchLine()->setOnly(on ? &clashes : nullptr);
}

QTreeWidgetItem *VelShortcutsEditorPrivate::findOrMakeRow(QTreeWidgetItem *parent, const QString &title)
{
    const int count = parent ? parent->childCount() : list->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *row = parent ? parent->child(i) : list->topLevelItem(i);
        if (row->type() == NonActionItem && row->text(Name) == title) {
            return row;
        }
    }
    QTreeWidgetItem *row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(list);
    row->setText(Name, title);
    row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
    row->setExpanded(true);
    return row;
}

HalvoPrivate::VelShortcutsEditorItem *VelShortcutsEditorPrivate::makeActionRow(QAction *action,
                                                                               const QString &nameTemplate)
{
    const QString name = action->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("unnamed-"))) {
        qCCritical(ORNEL_LOG) << "Skipping action without name " << action->text() << "," << name << "!";
        return nullptr;
    }
    if (!VelActionCollection::isShortcutsConfigurable(action)) {
        return nullptr;
    }
    hasAnyLocalShortcut = true;
    return new VelShortcutsEditorItem(nullptr, action, nameTemplate);
}

/*!
    Adds the actions of \a collection under a row titled \a title, or the
    collection's component display name when \a title is empty. A
    collection without actions is ignored; collections under the same
    title share one row.
*/
void VelShortcutsEditor::addCollection(VelActionCollection *collection, const QString &title)
{
    if (!collection || collection->isEmpty()) {
        return;
    }
    setUpdatesEnabled(false);
    const VelShortcutsEditorPrivate::BulkChange bulk(d.get());
    // Sorting once at the end instead of at every row added.
    d->list->setSortingEnabled(false);
    d->actionCollections.append(collection);
    d->delegate->setCheckActionCollections(d->actionCollections);

    QTreeWidgetItem *component =
        d->findOrMakeRow(nullptr, title.isEmpty() ? collection->componentDisplayName() : title);

    const QString nameTemplate = VelShortcutsEditorItem::nameTemplate();
    QSet<QAction *> seen;
    const QList<VelActionCategory *> categories =
        collection->findChildren<VelActionCategory *>(QString(), Qt::FindDirectChildrenOnly);
    for (VelActionCategory *category : categories) {
        QTreeWidgetItem *categoryRow = d->findOrMakeRow(component, category->text());
        QList<QTreeWidgetItem *> rows;
        const QList<QAction *> actions = category->actions();
        for (QAction *action : actions) {
            seen.insert(action);
            if (QTreeWidgetItem *row = d->makeActionRow(action, nameTemplate)) {
                rows.append(row);
            }
        }
        categoryRow->addChildren(rows);
    }
    QList<QTreeWidgetItem *> rows;
    const QList<QAction *> actions = collection->actions();
    for (QAction *action : actions) {
        if (!seen.contains(action)) {
            if (QTreeWidgetItem *row = d->makeActionRow(action, nameTemplate)) {
                rows.append(row);
            }
        }
    }
    component->addChildren(rows);

    d->list->header()->setSortIndicator(Name, Qt::AscendingOrder);
    d->list->setSortingEnabled(true);
    d->list->header()->hideSection(GlobalPrimary);
    d->list->header()->hideSection(GlobalAlternate);
    d->list->header()->setSectionHidden(LocalPrimary, !d->hasAnyLocalShortcut);
    d->list->header()->setSectionHidden(LocalAlternate, !d->hasAnyLocalShortcut);
    setUpdatesEnabled(true);
    d->queueResizeColumns();
}

VelShortcutsEditorPrivate::BulkChange::BulkChange(VelShortcutsEditorPrivate *editor)
    : m_editor(editor)
{
    ++editor->bulkChanges;
    editor->list->header()->setSectionResizeMode(QHeaderView::Interactive);
}

VelShortcutsEditorPrivate::BulkChange::~BulkChange()
{
    if (--m_editor->bulkChanges == 0 && m_editor->clashMarksPending) {
        m_editor->clashMarksPending = false;
        if (m_editor->clashesOnly->isChecked()) {
            m_editor->markClashes();
        }
    }
    m_editor->list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void VelShortcutsEditorPrivate::queueResizeColumns()
{
    QTimer::singleShot(0, q, &VelShortcutsEditor::resizeColumns);
}

/*!
    Takes every collection out of the editor and empties the tree. Edits
    already made stay on the actions.
*/
void VelShortcutsEditor::clearCollections()
{
    d->delegate->contractAll();
    d->list->clear();
    d->actionCollections.clear();
    d->queueResizeColumns();
}

void VelShortcutsEditor::resizeColumns()
{
    // Sections the header sizes to their contents are fitted already, and
    // measuring thousands of rows once more is what opening the dialog
    // would spend most of its time on.
    const QHeaderView *header = d->list->header();
    for (int column = 0; column < d->list->columnCount(); ++column) {
        if (header->sectionResizeMode(column) != QHeaderView::ResizeToContents) {
            d->list->resizeColumnToContents(column);
        }
    }
}

/*!
    \property VelShortcutsEditor::actionTypes
    \brief which kinds of action the editor shows and reads or writes.
*/
VelShortcutsEditor::ActionTypes VelShortcutsEditor::actionTypes() const
{
    return d->actionTypes;
}

void VelShortcutsEditor::setActionTypes(ActionTypes actionTypes)
{
    if (d->actionTypes == actionTypes) {
        return;
    }
    d->actionTypes = actionTypes;
    const bool global = actionTypes & GlobalAction;
    const bool local = actionTypes & ~ActionTypes(GlobalAction);
    d->list->header()->setSectionHidden(GlobalPrimary, !global);
    d->list->header()->setSectionHidden(GlobalAlternate, !global);
    d->list->header()->setSectionHidden(LocalPrimary, !local);
    d->list->header()->setSectionHidden(LocalAlternate, !local);
    Q_EMIT actionTypesChanged(actionTypes);
}

QList<HalvoPrivate::VelShortcutsEditorItem *> VelShortcutsEditorPrivate::actionItems(bool leavesOnly) const
{
    QList<VelShortcutsEditorItem *> items;
    const auto flags = leavesOnly ? QTreeWidgetItemIterator::NoChildren : QTreeWidgetItemIterator::All;
    for (QTreeWidgetItemIterator it(list, flags); *it; ++it) {
        if ((*it)->type() == ActionItem) {
            items.append(static_cast<VelShortcutsEditorItem *>(*it));
        }
    }
    return items;
}

void VelShortcutsEditorPrivate::changeKeyShortcut(VelShortcutsEditorItem *item, int column, const QKeySequence &seq)
{
    if (seq == item->keySequence(column)) {
        return;
    }
    item->setKeySequence(column, seq);
    Q_EMIT q->keyChange();
    // The row computes its texts; setting one makes the view repaint it.
    // Only that column is reported changed: a change reported for the name
    // column would have the sorted tree look for the row's place anew.
    item->setText(column, seq.toString(QKeySequence::NativeText));
}

void VelShortcutsEditorPrivate::capturedShortcut(const QVariant &newShortcut, const QModelIndex &index)
{
    if (!index.isValid()) {
        return;
    }
    const int column = index.column();
    if (column < LocalPrimary || column > GlobalAlternate) {
        return;
    }
    QTreeWidgetItem *item = list->itemFromIndex(index);
    if (item && item->type() == ActionItem) {
        changeKeyShortcut(static_cast<VelShortcutsEditorItem *>(item), column, newShortcut.value<QKeySequence>());
    }
}

/*!
    Returns whether an edit has not been saved or undone yet.
*/
bool VelShortcutsEditor::isModified() const
{
    const QList<VelShortcutsEditorItem *> items = d->actionItems(true);
    return std::any_of(items.cbegin(), items.cend(), [](const VelShortcutsEditorItem *item) {
        return item->isModified();
    });
}

/*!
    Puts back the shortcuts every action had before its first edit since
    the last save().
*/
void VelShortcutsEditor::undo()
{
    const QList<VelShortcutsEditorItem *> items = d->actionItems();
    for (VelShortcutsEditorItem *item : items) {
        item->undo();
    }
}

/*!
    Writes the shortcuts of every collection to where the collection keeps
    them (its client's local document, or its configuration group) and
    makes the edits final.

    Returns true when every collection was written. On false the edits are
    final all the same, and stay in effect until the application quits;
    telling the user is left to the caller.
    \sa undo(), writeConfiguration()
*/
bool VelShortcutsEditor::save()
{
    const bool written = writeConfiguration();
    const QList<VelShortcutsEditorItem *> items = d->actionItems();
    for (VelShortcutsEditorItem *item : items) {
        item->commit();
    }
    return written;
}

/*!
    Writes the shortcuts of every collection into \a config, or where each
    collection keeps them when \a config is null; only shortcuts that
    differ from their defaults are written. Returns true when every
    collection was written; one that fails does not stop the others.
*/
bool VelShortcutsEditor::writeConfiguration(VelConfigGroup *config) const
{
    if (!config) {
        return HalvoPrivate::writeShortcuts(d->actionCollections);
    }
    bool written = true;
    for (const VelActionCollection *collection : std::as_const(d->actionCollections)) {
        written = collection->writeSettings(config) && written;
    }
    return written;
}

/*!
    Gives every action its default shortcuts again.
*/
void VelShortcutsEditor::allDefault()
{
    const VelShortcutsEditorPrivate::BulkChange bulk(d.get());
    const QList<VelShortcutsEditorItem *> items = d->actionItems();
    for (VelShortcutsEditorItem *item : items) {
        QAction *action = item->action();
        if (!action) {
            continue;
        }
        const QList<QKeySequence> defaults = VelActionCollection::defaultShortcuts(action);
        if (action->shortcuts() != defaults) {
            d->changeKeyShortcut(item, LocalPrimary, defaults.value(0));
            d->changeKeyShortcut(item, LocalAlternate, defaults.value(1));
        }
    }
}

/*!
    Gives the actions the shortcuts stored in \a config, in its group
    "Shortcuts", as written by exportConfiguration(). Actions without an
    entry keep theirs.
*/
void VelShortcutsEditor::importConfiguration(VelConfigBase *config)
{
    if (!config) {
        return;
    }
    // Global shortcuts have no service to go to: a "Global Shortcuts" group
    // is left alone rather than put on the local shortcuts.
    if (!(d->actionTypes & ~ActionTypes(GlobalAction))) {
        return;
    }
    const VelConfigGroup group(config, QStringLiteral("Shortcuts"));
    const VelShortcutsEditorPrivate::BulkChange bulk(d.get());
    const QList<VelShortcutsEditorItem *> items = d->actionItems();
    for (VelShortcutsEditorItem *item : items) {
        const QString id = item->data(Id, Qt::DisplayRole).toString();
        if (!group.hasKey(id)) {
            continue;
        }
        // "none" is what an export writes for an action without shortcuts
        const QList<QKeySequence> shortcuts = shortcutsFromConfigEntry(group.readEntry(id, QString()));
        d->changeKeyShortcut(item, LocalPrimary, shortcuts.value(0));
        d->changeKeyShortcut(item, LocalAlternate, shortcuts.value(1));
    }
}

/*!
    Writes the shortcuts of every configurable named action into \a config,
    group "Shortcuts", defaults included ("none" for an action without).
*/
void VelShortcutsEditor::exportConfiguration(VelConfigBase *config) const
{
    if (!config) {
        return;
    }
    if (d->actionTypes & GlobalAction) {
        VelConfigGroup group(config, QStringLiteral("Global Shortcuts"));
        for (VelActionCollection *collection : std::as_const(d->actionCollections)) {
            collection->exportGlobalShortcuts(&group, true);
        }
    }
    if (d->actionTypes & ~ActionTypes(GlobalAction)) {
        VelConfigGroup group(config, QStringLiteral("Shortcuts"));
        for (VelActionCollection *collection : std::as_const(d->actionCollections)) {
            collection->writeSettings(&group, true);
        }
    }
}
