#include "velcommandbarmodel_p.h"

#include "vellocalizedstring.h"

#include <QAction>
#include <QIcon>

#include <algorithm>

namespace HalvoPrivate
{
namespace
{
// Where a word sits in a text: at the very start, at the start of a word,
// or somewhere inside.
enum class Hit { None, Inside, WordStart, Start };

Hit find(const QString &haystack, const QString &word)
{
    Hit best = Hit::None;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = haystack.indexOf(word, from, Qt::CaseInsensitive);
        if (at < 0) {
            return best;
        }
        if (at == 0) {
            return Hit::Start;
        }
        if (!haystack.at(at - 1).isLetterOrNumber()) {
            best = Hit::WordStart;
        } else if (best == Hit::None) {
            best = Hit::Inside;
        }
        from = at + 1;
    }
}
}

CommandBarModel::CommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_blankIcon(16, 16)
{
    m_blankIcon.fill(Qt::transparent);
}

void CommandBarModel::setActionGroups(const QList<VelCommandBar::ActionGroup> &groups)
{
    beginResetModel();
    m_entries.clear();
    for (const VelCommandBar::ActionGroup &group : groups) {
        for (QAction *action : group.actions) {
            if (!action || action->isSeparator() || action->text().isEmpty()) {
                continue;
            }
            m_entries.append({action, VelLocalizedString::removeAcceleratorMarker(group.name),
                              VelLocalizedString::removeAcceleratorMarker(action->text())});
        }
    }
    m_rows.clear();
    endResetModel();
    setFilterText(m_filter);
}

/*!
    Every word of \a words must be found in the action's text or its group's
    name. Words found in the text count for more than words found in the
    group, and a word at the start of a word counts for more than one inside
    a word, so "sav as" puts "Save As…" before "Autosave Settings".
*/
int CommandBarModel::matchScore(const QStringList &words, const QString &text, const QString &group)
{
    int score = 0;
    for (const QString &word : words) {
        switch (find(text, word)) {
        case Hit::Start:
            score += 100;
            continue;
        case Hit::WordStart:
            score += 60;
            continue;
        case Hit::Inside:
            score += 30;
            continue;
        case Hit::None:
            break;
        }
        switch (find(group, word)) {
        case Hit::Start:
        case Hit::WordStart:
            score += 15;
            continue;
        case Hit::Inside:
            score += 10;
            continue;
        case Hit::None:
            return 0;
        }
    }
    const QString whole = words.join(u' ');
    if (text.compare(whole, Qt::CaseInsensitive) == 0) {
        score += 200;
    } else if (text.startsWith(whole, Qt::CaseInsensitive)) {
        score += 50;
    }
    return score;
}

void CommandBarModel::setFilterText(const QString &text)
{
    m_filter = text;
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);

    QVector<std::pair<int, int>> scored; // score, entry
    scored.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (!entry.action) {
            continue;
        }
        if (words.isEmpty()) {
            scored.append({0, i});
            continue;
        }
        const int score = matchScore(words, entry.text, entry.group);
        if (score > 0) {
            scored.append({score, i});
        }
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });

    beginResetModel();
    m_rows.clear();
    for (const auto &s : std::as_const(scored)) {
        m_rows.append(s.second);
    }
    endResetModel();
}

QAction *CommandBarModel::actionAt(int row) const
{
    if (row < 0 || row >= m_rows.size()) {
        return nullptr;
    }
    return m_entries.at(m_rows.at(row)).action;
}

int CommandBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CommandBarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return QVariant();
    }
    const Entry &entry = m_entries.at(m_rows.at(index.row()));
    QAction *action = entry.action;
    if (!action) {
        return QVariant();
    }
    if (index.column() == ShortcutColumn) {
        switch (role) {
        case Qt::DisplayRole:
            return action->shortcut().toString(QKeySequence::NativeText);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return entry.group.isEmpty() ? entry.text : entry.group + QStringLiteral(": ") + entry.text;
    case Qt::DecorationRole:
        // a blank keeps the texts of rows without an icon in line
        return action->icon().isNull() ? QVariant(m_blankIcon) : QVariant(action->icon());
    case Qt::ToolTipRole:
        return action->toolTip();
    case Qt::CheckStateRole:
        if (action->isCheckable()) {
            return action->isChecked() ? Qt::Checked : Qt::Unchecked;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CommandBarModel::flags(const QModelIndex &index) const
{
    QAction *action = actionAt(index.row());
    if (!action) {
        return Qt::NoItemFlags;
    }
    // disabled actions stay visible, greyed out and out of reach
    return action->isEnabled() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::ItemNeverHasChildren;
}
}
