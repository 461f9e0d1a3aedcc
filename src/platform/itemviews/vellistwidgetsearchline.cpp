#include "vellistwidgetsearchline.h"

#include <QListWidget>
#include <QPointer>

/*!
    \class VelListWidgetSearchLine
    \inmodule Ornel
    \brief A line edit that hides the items of a list widget not matching
    what the user types.

    Each change of the text filters the list at once: an item stays visible
    when its text contains the search text (case-insensitive by default).
    Items added to the list later are filtered as they arrive, so a list that
    is refilled keeps showing only what matches. An empty search shows every
    item.
*/

class VelListWidgetSearchLinePrivate
{
public:
    void filterRows(VelListWidgetSearchLine *q, int first, int last) const;

    QPointer<QListWidget> list;
    QMetaObject::Connection rowsInserted;
    QString search;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
};

void VelListWidgetSearchLinePrivate::filterRows(VelListWidgetSearchLine *q, int first, int last) const
{
    if (!list) {
        return;
    }
    for (int row = first; row <= last; ++row) {
        QListWidgetItem *item = list->item(row);
        if (item) {
            item->setHidden(!search.isEmpty() && !q->itemMatches(item, search));
        }
    }
}

/*!
    Constructs a search line with the given \a parent that filters
    \a listWidget, which may be null and set later.
*/
VelListWidgetSearchLine::VelListWidgetSearchLine(QWidget *parent, QListWidget *listWidget)
    : QLineEdit(parent)
    , d(new VelListWidgetSearchLinePrivate)
{
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        updateSearch(text);
    });
    setListWidget(listWidget);
}

/*!
    Destroys the search line; the list widget keeps its items as they are.
*/
VelListWidgetSearchLine::~VelListWidgetSearchLine() = default;

/*!
    Returns the list widget being filtered, or null.
*/
QListWidget *VelListWidgetSearchLine::listWidget() const
{
    return d->list;
}

/*!
    Filters \a listWidget from now on, with the current text. The list
    filtered before keeps the visibility its items had.
*/
void VelListWidgetSearchLine::setListWidget(QListWidget *listWidget)
{
    if (d->list == listWidget) {
        return;
    }
    disconnect(d->rowsInserted);
    d->list = listWidget;
    setEnabled(listWidget != nullptr);
    if (!listWidget) {
        return;
    }
    d->rowsInserted = connect(listWidget->model(), &QAbstractItemModel::rowsInserted, this,
                              [this](const QModelIndex &parent, int first, int last) {
                                  if (!parent.isValid()) {
                                      d->filterRows(this, first, last);
                                  }
                              });
    updateSearch(text());
}

/*!
    \property VelListWidgetSearchLine::caseSensitivity
    \brief whether matching tells upper from lower case; Qt::CaseInsensitive
    by default.
    \sa caseSensitivityChanged()
*/
Qt::CaseSensitivity VelListWidgetSearchLine::caseSensitivity() const
{
    return d->caseSensitivity;
}

void VelListWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    if (sensitivity == d->caseSensitivity) {
        return;
    }
    d->caseSensitivity = sensitivity;
    updateSearch(text());
    Q_EMIT caseSensitivityChanged(sensitivity);
}

/*!
    Filters the list with \a search, or with the current text when
    \a search is empty.
*/
void VelListWidgetSearchLine::updateSearch(const QString &search)
{
    d->search = search.isEmpty() ? text() : search;
    if (d->list) {
        d->filterRows(this, 0, d->list->count() - 1);
    }
}

/*!
    Returns whether \a item is to stay visible for \a search. The default
    looks for \a search in the item's text; subclasses may match other data.
*/
bool VelListWidgetSearchLine::itemMatches(const QListWidgetItem *item, const QString &search) const
{
    return item->text().contains(search, d->caseSensitivity);
}

/*!
    \fn void VelListWidgetSearchLine::caseSensitivityChanged(Qt::CaseSensitivity sensitivity)
    Emitted when matching changes to \a sensitivity.
*/
