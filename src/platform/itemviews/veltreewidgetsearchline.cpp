#include "veltreewidgetsearchline.h"

#include "vellocalizedstring.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QVarLengthArray>

#include <optional>

/*!
    \class VelTreeWidgetSearchLine
    \inmodule Ornel
    \brief A line edit that filters the rows of a QTreeWidget as the user
    types.

    The text is split into words at white space; a row matches when every
    word is found in one of its searched columns (all shown columns unless
    setSearchColumns() says otherwise), ignoring case unless
    caseSensitivity() says otherwise. Rows that do not match are hidden,
    except, while keepParentsVisible() is true (the default), rows with a
    matching row below them. An empty text shows every row.

    Each row the filter hides or shows again is reported with
    hiddenChanged(); rows whose state stays the same are not. Rows added to
    the tree while a filter is set are filtered when the event loop next
    runs.
*/

/*!
    \fn void VelTreeWidgetSearchLine::hiddenChanged(QTreeWidgetItem *item, bool hidden)
    Emitted when the filter hides \a item (\a hidden true) or shows it again.
*/

/*!
    \fn void VelTreeWidgetSearchLine::searchUpdated(const QString &pattern)
    Emitted after the tree has been filtered with \a pattern.
*/

/*!
    \fn void VelTreeWidgetSearchLine::caseSensitivityChanged(Qt::CaseSensitivity caseSensitivity)
    Emitted when the case sensitivity changes to \a caseSensitivity.
*/

/*!
    \fn void VelTreeWidgetSearchLine::keepParentsVisibleChanged(bool keep)
    Emitted when keepParentsVisible changes to \a keep.
*/

class VelTreeWidgetSearchLinePrivate
{
public:
    explicit VelTreeWidgetSearchLinePrivate(VelTreeWidgetSearchLine *line)
        : q(line)
    {
    }

    bool filter(QTreeWidgetItem *item, const QString &searched, bool narrowing);
    void setHidden(QTreeWidgetItem *item, bool hidden);
    void connectTree();

    VelTreeWidgetSearchLine *const q;
    QPointer<QTreeWidget> tree;
    QList<int> columns;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    bool keepParentsVisible = true;
    bool refilterQueued = false;
    QString pattern;
    QStringList words;
    // The pattern the rows are filtered by, unless a setting changed since.
    std::optional<QString> applied;
};

void VelTreeWidgetSearchLinePrivate::setHidden(QTreeWidgetItem *item, bool hidden)
{
    if (item->isHidden() != hidden) {
        item->setHidden(hidden);
        Q_EMIT q->hiddenChanged(item, hidden);
    }
}

// Returns whether the item stays visible. While narrowing, a row the
// previous pattern hid cannot match, and neither can its children.
bool VelTreeWidgetSearchLinePrivate::filter(QTreeWidgetItem *item, const QString &searched, bool narrowing)
{
    if (narrowing && item->isHidden()) {
        return false;
    }
    const bool matches = q->itemMatches(item, searched);
    bool childShown = false;
    const int count = item->childCount();
    for (int i = 0; i < count; ++i) {
        childShown = filter(item->child(i), searched, narrowing) || childShown;
    }
    const bool shown = matches || (keepParentsVisible && childShown);
    setHidden(item, !shown);
    return shown;
}

void VelTreeWidgetSearchLinePrivate::connectTree()
{
    QAbstractItemModel *model = tree->model();
    // A row whose text changed may match what it did not before.
    QObject::connect(model, &QAbstractItemModel::dataChanged, q, [this] {
        applied.reset();
    });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, [this] {
        // new rows may sit under rows the filter hid
        applied.reset();
        if (pattern.isEmpty() || refilterQueued) {
            return;
        }
        refilterQueued = true;
        QTimer::singleShot(0, q, [this] {
            refilterQueued = false;
            q->updateSearch(pattern);
        });
    });
}

namespace
{
QStringList searchWords(const QString &pattern)
{
    return pattern.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}
}

/*!
    Constructs a search line with \a parent that filters \a treeWidget, if
    given.
*/
VelTreeWidgetSearchLine::VelTreeWidgetSearchLine(QWidget *parent, QTreeWidget *treeWidget)
    : QLineEdit(parent)
    , d(new VelTreeWidgetSearchLinePrivate(this))
{
    setClearButtonEnabled(true);
    setPlaceholderText(veli18ndc("ornel6", "@info:placeholder", "Search…").toString());
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        updateSearch(text);
    });
    setTreeWidget(treeWidget);
}

/*!
    Destroys the search line; the rows keep their state.
*/
VelTreeWidgetSearchLine::~VelTreeWidgetSearchLine() = default;

/*!
    Returns the tree this line filters, or null.
*/
QTreeWidget *VelTreeWidgetSearchLine::treeWidget() const
{
    return d->tree;
}

/*!
    Makes the line filter \a treeWidget (null for none) and filters it at
    once with the current text.
*/
void VelTreeWidgetSearchLine::setTreeWidget(QTreeWidget *treeWidget)
{
    if (d->tree == treeWidget) {
        return;
    }
    if (d->tree) {
        disconnect(d->tree->model(), nullptr, this, nullptr);
    }
    d->tree = treeWidget;
    d->applied.reset();
    setEnabled(treeWidget != nullptr);
    if (treeWidget) {
        d->connectTree();
        updateSearch(text());
    }
}

/*!
    \property VelTreeWidgetSearchLine::caseSensitivity
    \brief whether the words must match in case; Qt::CaseInsensitive by
    default.
*/
Qt::CaseSensitivity VelTreeWidgetSearchLine::caseSensitivity() const
{
    return d->caseSensitivity;
}

void VelTreeWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (d->caseSensitivity == caseSensitivity) {
        return;
    }
    d->caseSensitivity = caseSensitivity;
    refilter();
    Q_EMIT caseSensitivityChanged(caseSensitivity);
}

/*!
    Returns the columns searched; empty means all of them.
*/
QList<int> VelTreeWidgetSearchLine::searchColumns() const
{
    return d->columns;
}

/*!
    Searches only \a columns; an empty list searches every column.
*/
void VelTreeWidgetSearchLine::setSearchColumns(const QList<int> &columns)
{
    if (d->columns == columns) {
        return;
    }
    d->columns = columns;
    refilter();
}

/*!
    \property VelTreeWidgetSearchLine::keepParentsVisible
    \brief whether a row stays visible while a row below it matches; true
    by default.
*/
bool VelTreeWidgetSearchLine::keepParentsVisible() const
{
    return d->keepParentsVisible;
}

void VelTreeWidgetSearchLine::setKeepParentsVisible(bool keep)
{
    if (d->keepParentsVisible == keep) {
        return;
    }
    d->keepParentsVisible = keep;
    refilter();
    Q_EMIT keepParentsVisibleChanged(keep);
}

/*!
    Filters the tree with \a pattern, or with the line's text when \a
    pattern is empty, and emits searchUpdated().
*/
void VelTreeWidgetSearchLine::updateSearch(const QString &pattern)
{
    d->pattern = pattern.isEmpty() ? text() : pattern;
    d->words = searchWords(d->pattern);
    if (!d->tree) {
        return;
    }
    // Typing on narrows the match: every word typed so far is still there,
    // the last one perhaps longer. Rows hidden already stay hidden then, and
    // so do their children, which holds only where a parent with a matching
    // child is kept visible.
    const bool narrowing =
        d->keepParentsVisible && d->applied && !d->applied->isEmpty() && d->pattern.startsWith(*d->applied);
    // One layout pass for the whole filter instead of one per row.
    const bool updates = d->tree->updatesEnabled();
    d->tree->setUpdatesEnabled(false);
    const int count = d->tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        d->filter(d->tree->topLevelItem(i), d->pattern, narrowing);
    }
    d->tree->setUpdatesEnabled(updates);
    d->applied = d->pattern;
    Q_EMIT searchUpdated(d->pattern);
}

/*!
    Filters every row anew with the line's text. A subclass calls it when
    its itemMatches() answers differently for the same text, since typing on
    otherwise only looks at the rows still shown.
*/
void VelTreeWidgetSearchLine::refilter()
{
    d->applied.reset();
    updateSearch(text());
}

/*!
    Returns whether \a item matches \a pattern: every word of the pattern
    is found in one of the searched columns. Reimplement it to match in
    another way.
*/
bool VelTreeWidgetSearchLine::itemMatches(const QTreeWidgetItem *item, const QString &pattern) const
{
    const QStringList &words = pattern == d->pattern ? d->words : searchWords(pattern);
    if (words.isEmpty()) {
        return true;
    }
    QVarLengthArray<int, 16> columns;
    if (d->columns.isEmpty()) {
        // the item's own count omits columns it computes in data()
        const int count = d->tree ? d->tree->columnCount() : item->columnCount();
        for (int column = 0; column < count; ++column) {
            // what the user cannot see cannot explain why a row is shown
            if (!d->tree || !d->tree->isColumnHidden(column)) {
                columns.append(column);
            }
        }
    } else {
        columns.append(d->columns.constData(), d->columns.size());
    }
    // Texts are asked for only when needed: most rows that match do so in
    // their first column, and a text may be costly to make.
    QVarLengthArray<std::optional<QString>, 16> texts(columns.size());
    for (const QString &word : words) {
        bool found = false;
        for (int i = 0; i < columns.size() && !found; ++i) {
            if (!texts[i]) {
                texts[i] = item->text(columns[i]);
            }
            found = texts[i]->contains(word, d->caseSensitivity);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
