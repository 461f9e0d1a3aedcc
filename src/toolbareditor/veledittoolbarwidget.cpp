/*
 * Puts together the toolbar editor's window and turns user input into edits of the current
 * toolbar. Both constructors run setupLayout(), which makes the widgets and connects them. A
 * selection change decides which buttons are enabled and which help text shows, while arrow
 * buttons, double clicks and drops end in insertEntry(), removeEntry() or moveEntry(). Those work
 * on the document, so after an insert, a removal or a drop the lists are filled again from the
 * current toolbar element through reloadLists(). The lists thus show the document and are not the
 * place where an edit is kept.
 */
#include "veledittoolbarwidget_p.h"

#include "ornelfactory.h"
#include "toolbarlistwidget_p.h"
#include "velactioncollection.h"
#include "vellistwidgetsearchline.h"
#include "vellocalizedstring.h"
#include "velseparator.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace HalvoPrivate;

/*
    The editor's widgets and how they react; the document model behind them
    is in veledittoolbardocuments.cpp.

        Toolbar: [ combo                                   ]
        ------------------------------------------------------
        Available actions:            Current actions:
        [filter]                      [filter]
        [list          ]     ^        [list          ]
        [              ]  <     >     [              ]
        [              ]     v        [              ]
                                      [Change Icon...]  [Change Text...]
        help text of the selected entry
        ------------------------------------------------------
*/

VelEditToolBarWidgetPrivate::VelEditToolBarWidgetPrivate(VelEditToolBarWidget *widget, VelActionCollection *actions)
    : q(widget)
    , collection(actions)
{
    // actions without an icon still line up with the others
    const int size = q->style()->pixelMetric(QStyle::PM_SmallIconSize);
    // A new QPixmap has undefined content, so it must be filled before it becomes an icon.
    QPixmap transparent(size, size);
    transparent.fill(Qt::transparent);
    emptyIcon = QIcon(transparent);
}

// Makes each widget as a child of q, so Qt's parent ownership deletes them and the private object
// holds plain pointers. It must run once only, since a widget takes a single top-level layout.
void VelEditToolBarWidgetPrivate::setupLayout()
{
    comboLabel = new QLabel(veli18ndc("ornel6", "@label:listbox", "&Toolbar:").toString(), q);
    toolBarCombo = new QComboBox(q);
    comboLabel->setBuddy(toolBarCombo);
    comboSeparator = new VelSeparator(q);
    // activated is sent only when the user picks an entry. Filling the combo or setting its index
    // from code does not reach selectToolBar() through this connection.
    QObject::connect(toolBarCombo, &QComboBox::activated, q, [this](int index) {
        q->selectToolBar(index);
    });

    auto *availableLabel = new QLabel(veli18ndc("ornel6", "@label:listbox", "A&vailable actions:").toString(), q);
    availableList = new ToolBarListWidget(q);
    // A drop here takes the entry off the toolbar wherever it lands, as handleDrop() ignores the
    // index for this list. A position mark would promise an order that is not kept.
    availableList->setDropIndicatorShown(false);
    availableList->setMinimumSize(180, 200);
    availableLabel->setBuddy(availableList);
    availableFilter = new VelListWidgetSearchLine(q, availableList);
    availableFilter->setPlaceholderText(veli18ndc("ornel6", "@info:placeholder", "Filter").toString());

    auto *currentLabel = new QLabel(veli18ndc("ornel6", "@label:listbox", "Curr&ent actions:").toString(), q);
    currentList = new ToolBarListWidget(q);
    currentList->setActiveList(true);
    currentList->setMinimumSize(availableList->minimumWidth(), 100);
    currentLabel->setBuddy(currentList);
    currentFilter = new VelListWidgetSearchLine(q, currentList);
    currentFilter->setPlaceholderText(veli18ndc("ornel6", "@info:placeholder", "Filter").toString());

    const auto makeArrow = [this](const char *iconName) {
        auto *button = new QToolButton(q);
        button->setIcon(QIcon::fromTheme(QLatin1String(iconName)));
        // Holding the button down sends clicked again and again. The slots therefore check the
        // current entry and its row on each call instead of relying on the button's state.
        button->setAutoRepeat(true);
        // Nothing is selected at first; the selection handlers enable the arrows later.
        button->setEnabled(false);
        return button;
    };
    // Qt mirrors box and grid layouts in right-to-left languages, which puts the available list on
    // the right. The icons are swapped to match, so insert still points at the current list and
    // remove away from it.
    const bool leftToRight = QApplication::isLeftToRight();
    upButton = makeArrow("go-up");
    downButton = makeArrow("go-down");
    insertButton = makeArrow(leftToRight ? "go-next" : "go-previous");
    removeButton = makeArrow(leftToRight ? "go-previous" : "go-next");
    upButton->setToolTip(veli18ndc("ornel6", "@info:tooltip", "Move Up").toString());
    downButton->setToolTip(veli18ndc("ornel6", "@info:tooltip", "Move Down").toString());
    insertButton->setToolTip(veli18ndc("ornel6", "@info:tooltip", "Add to Toolbar").toString());
    removeButton->setToolTip(veli18ndc("ornel6", "@info:tooltip", "Remove from Toolbar").toString());

    changeIconButton = new QPushButton(QIcon::fromTheme(QStringLiteral("preferences-desktop-icons")),
                                       veli18ndc("ornel6", "@action:button", "Change &Icon...").toString(), q);
    changeTextButton = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-rename")),
                                       veli18ndc("ornel6", "@action:button", "Change Te&xt...").toString(), q);
    changeIconButton->setEnabled(false);
    changeTextButton->setEnabled(false);

    helpLabel = new QLabel(q);
    helpLabel->setWordWrap(true);

    auto *top = new QVBoxLayout(q);
    top->setContentsMargins(0, 0, 0, 0);
    auto *comboRow = new QHBoxLayout;
    comboRow->addWidget(comboLabel);
    comboRow->addWidget(toolBarCombo, 1);
    top->addLayout(comboRow);
    top->addWidget(comboSeparator);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(availableLabel);
    left->addWidget(availableFilter);
    left->addWidget(availableList);
    lists->addLayout(left);

    auto *arrows = new QGridLayout;
    // The empty rows 0 and 4 share the spare height equally, which keeps the cross of arrows in
    // rows 1 to 3 vertically centred beside the lists.
    arrows->setRowStretch(0, 10);
    arrows->addWidget(upButton, 1, 1);
    arrows->addWidget(removeButton, 2, 0);
    arrows->addWidget(insertButton, 2, 2);
    arrows->addWidget(downButton, 3, 1);
    arrows->setRowStretch(4, 10);
    lists->addLayout(arrows);

    auto *right = new QVBoxLayout;
    right->addWidget(currentLabel);
    right->addWidget(currentFilter);
    right->addWidget(currentList);
    auto *changeRow = new QHBoxLayout;
    changeRow->addWidget(changeIconButton);
    changeRow->addStretch();
    changeRow->addWidget(changeTextButton);
    right->addLayout(changeRow);
    lists->addLayout(right);
    // Only this row has a stretch factor, so the lists take the extra height when the dialog
    // grows, not the combo or the help text.
    top->addLayout(lists, 10);

    top->addWidget(helpLabel);
    top->addWidget(new VelSeparator(q));

    // Connected after everything is made, because the handlers use the buttons and the help label
    // without checking them for null.
    QObject::connect(availableList, &QListWidget::itemSelectionChanged, q, [this] {
        updateAvailableSelection();
    });
    QObject::connect(currentList, &QListWidget::itemSelectionChanged, q, [this] {
        updateCurrentSelection();
    });
    QObject::connect(availableList, &QListWidget::itemDoubleClicked, q, [this] {
        q->insertCurrent();
    });
    QObject::connect(currentList, &QListWidget::itemDoubleClicked, q, [this] {
        q->removeCurrent();
    });
    QObject::connect(insertButton, &QToolButton::clicked, q, &VelEditToolBarWidget::insertCurrent);
    QObject::connect(removeButton, &QToolButton::clicked, q, &VelEditToolBarWidget::removeCurrent);
    QObject::connect(upButton, &QToolButton::clicked, q, &VelEditToolBarWidget::moveCurrentUp);
    QObject::connect(downButton, &QToolButton::clicked, q, &VelEditToolBarWidget::moveCurrentDown);
    QObject::connect(changeIconButton, &QPushButton::clicked, q, &VelEditToolBarWidget::pickIcon);
    QObject::connect(changeTextButton, &QPushButton::clicked, q, &VelEditToolBarWidget::editIconText);
    // Both lists share one slot. The target list comes as an argument, and together with the
    // source flag it tells a move, an insert and a removal apart.
    QObject::connect(availableList, &ToolBarListWidget::dropped, q, &VelEditToolBarWidget::handleDrop);
    QObject::connect(currentList, &ToolBarListWidget::dropped, q, &VelEditToolBarWidget::handleDrop);
}

// Passing null stands for no selection and empties the label, so the help of an earlier entry does
// not linger.
void VelEditToolBarWidgetPrivate::showHelp(const ToolBarItem *item)
{
    if (!item) {
        helpLabel->clear();
        return;
    }
    helpLabel->setText(veli18ndc("ornel6", "@label Action tooltip in toolbar editor, below the action list", "%1")
                           .subs(item->helpText())
                           .toString());
}

void VelEditToolBarWidgetPrivate::updateAvailableSelection()
{
    const QList<QListWidgetItem *> selected = availableList->selectedItems();
    insertButton->setEnabled(!selected.isEmpty());
    // The cast is unchecked: these lists may hold ToolBarItem entries only. The same goes for the
    // current list.
    showHelp(selected.isEmpty() ? nullptr : static_cast<ToolBarItem *>(selected.constFirst()));
}

void VelEditToolBarWidgetPrivate::updateCurrentSelection()
{
    const QList<QListWidgetItem *> selected = currentList->selectedItems();
    if (selected.isEmpty()) {
        removeButton->setEnabled(false);
        changeIconButton->setEnabled(false);
        changeTextButton->setEnabled(false);
        upButton->setEnabled(false);
        downButton->setEnabled(false);
        helpLabel->clear();
        return;
    }
    auto *item = static_cast<ToolBarItem *>(selected.constFirst());
    // The row limits the moves. With three entries, row 0 can only go down (0 < 2), row 1 both
    // ways, and row 2 only up. A single entry can do neither.
    const int row = currentList->row(item);
    // Icon and text can be changed for Action elements alone; entries with another tag can still
    // be moved and removed.
    const bool isAction = item->elementTag() == QLatin1String("Action");
    removeButton->setEnabled(true);
    changeIconButton->setEnabled(isAction);
    changeTextButton->setEnabled(isAction);
    upButton->setEnabled(row > 0);
    downButton->setEnabled(row < currentList->count() - 1);
    showHelp(item);
}

// Switches the four arrows together without looking at selection or row. The finer rules of the
// two selection handlers apply again at the next selection change.
void VelEditToolBarWidgetPrivate::setArrowsEnabled(bool enabled)
{
    insertButton->setEnabled(enabled);
    removeButton->setEnabled(enabled);
    upButton->setEnabled(enabled);
    downButton->setEnabled(enabled);
}

// Fills both lists again from the current toolbar element. Don't keep item pointers across this
// call; remember the entry's name and look it up afterwards, as insertCurrent() does.
void VelEditToolBarWidgetPrivate::reloadLists()
{
    q->fillLists(currentToolBar);
}

VelEditToolBarWidget::VelEditToolBarWidget(VelActionCollection *collection, QWidget *parent)
    : QWidget(parent)
    , d(new VelEditToolBarWidgetPrivate(this, collection))
{
    // Runs in the body, when d is already set: the slots connected there reach the widgets through
    // d.
    d->setupLayout();
}

VelEditToolBarWidget::VelEditToolBarWidget(QWidget *parent)
    : QWidget(parent)
    , d(new VelEditToolBarWidgetPrivate(this, nullptr))
{
    d->setupLayout();
}

VelEditToolBarWidget::~VelEditToolBarWidget() = default;

VelActionCollection *VelEditToolBarWidget::actionCollection() const
{
    // The guarded pointer is null in factory mode and also once the given collection has been
    // destroyed; in both cases the client's own collection is used.
    return d->collection ? d->collection.data() : OrnelClient::actionCollection();
}

OrnelFactory *VelEditToolBarWidget::editedFactory() const
{
    return d->factory;
}

// Hands out the live list, not a copy, so the reference and its elements are only good until the
// list changes.
const QList<EditedDocument> &VelEditToolBarWidget::documents() const
{
    return d->documents;
}

QComboBox *VelEditToolBarWidget::toolBarCombo() const
{
    return d->toolBarCombo;
}

ToolBarListWidget *VelEditToolBarWidget::availableList() const
{
    return d->availableList;
}

ToolBarListWidget *VelEditToolBarWidget::currentList() const
{
    return d->currentList;
}

VelListWidgetSearchLine *VelEditToolBarWidget::availableFilter() const
{
    return d->availableFilter;
}

VelListWidgetSearchLine *VelEditToolBarWidget::currentFilter() const
{
    return d->currentFilter;
}

QToolButton *VelEditToolBarWidget::upButton() const
{
    return d->upButton;
}

QToolButton *VelEditToolBarWidget::downButton() const
{
    return d->downButton;
}

QToolButton *VelEditToolBarWidget::insertButton() const
{
    return d->insertButton;
}

QToolButton *VelEditToolBarWidget::removeButton() const
{
    return d->removeButton;
}

QPushButton *VelEditToolBarWidget::changeIconButton() const
{
    return d->changeIconButton;
}

QPushButton *VelEditToolBarWidget::changeTextButton() const
{
    return d->changeTextButton;
}

QLabel *VelEditToolBarWidget::helpLabel() const
{
    return d->helpLabel;
}

void VelEditToolBarWidget::insertCurrent()
{
    ToolBarItem *item = d->availableList->currentItem();
    if (!item) {
        return;
    }
    // Taken before the reload, after which item may no longer be used.
    const QString name = item->elementName();
    // The new entry is placed relative to the current one of the other list, which is null when
    // that list has no current entry.
    insertEntry(item, d->currentList->currentItem());
    Q_EMIT enableOk(true);
    d->reloadLists();
    // The refill loses the current entry, so the new one is made current by name; later inserts
    // then follow it. Nothing is selected if the name is not found.
    if (ToolBarItem *inserted = d->currentList->findItemByName(name)) {
        d->currentList->setCurrentItem(inserted);
        d->currentList->scrollToItem(inserted);
    }
}

void VelEditToolBarWidget::removeCurrent()
{
    ToolBarItem *item = d->currentList->currentItem();
    if (!item) {
        return;
    }
    removeEntry(item);
    d->reloadLists();
}

void VelEditToolBarWidget::moveCurrentUp()
{
    ToolBarItem *item = d->currentList->currentItem();
    // Without a current entry the row counts as 0, so the check below covers both that case and
    // the first row.
    const int row = item ? d->currentList->row(item) : 0;
    if (row <= 0) {
        return;
    }
    Q_EMIT enableOk(true);
    // The second argument is the entry that will stand directly ahead of the moved one. In A, B,
    // C, moving C from row 2 passes A and gives A, C, B; moving B from row 1 passes null, meaning
    // the front.
    moveEntry(item, row >= 2 ? d->currentList->itemAt(row - 2) : nullptr);
}

void VelEditToolBarWidget::moveCurrentDown()
{
    ToolBarItem *item = d->currentList->currentItem();
    if (!item) {
        return;
    }
    const int row = d->currentList->row(item);
    // The last row stays where it is, which also guarantees that row + 1 below exists.
    if (row >= d->currentList->count() - 1) {
        return;
    }
    Q_EMIT enableOk(true);
    // Here the next entry becomes the predecessor: in A, B, C, moving A from row 0 passes B and
    // gives B, A, C.
    moveEntry(item, d->currentList->itemAt(row + 1));
}

// Carries out a drop by source and target: within the current list it moves, from available to
// current it inserts, from current to available it removes. A drop from the available list onto
// itself changes no entry.
void VelEditToolBarWidget::handleDrop(ToolBarListWidget *list, int index, ToolBarItem *item, bool sourceIsActiveList)
{
    // the dropped item is a copy made from the payload, appended to list
    list->takeItem(list->row(item));
    if (list == d->currentList) {
        // The index names a gap, so the entry above it is the predecessor: index 2 gives row 1,
        // index 0 gives null for the front. This counts correctly only because the appended copy
        // has been taken out.
        ToolBarItem *before = index > 0 ? d->currentList->itemAt(index - 1) : nullptr;
        if (sourceIsActiveList) {
            // The copy is not the entry to move, so the real one is looked up by name. With the
            // copy still in the list, the lookup could find that instead.
            ToolBarItem *original = d->currentList->findItemByName(item->elementName());
            // Dropping an entry just below itself, such as row 1 at index 2, makes it its own
            // predecessor and is no move.
            if (original && original != before) {
                moveEntry(original, before);
            }
        } else {
            // The last argument tells a drop at the very top from an insert with no current entry,
            // since both pass null as the predecessor.
            insertEntry(item, before, true);
        }
    } else if (sourceIsActiveList) {
        removeEntry(item);
    }
    // takeItem() passed ownership to this function, and the copy is deleted only after its last
    // use above.
    delete item;
    Q_EMIT enableOk(true);
    d->reloadLists();
}
