#include "velcommandbarmodel_p.h"

#include "menupath_p.h"
#include "vellocalizedstring.h"
#include "vellocalizedstring_p.h"

#include <QAction>
#include <QFontMetrics>
#include <QIcon>
#include <QSet>

#include <algorithm>
#include <vector>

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

// Lower case letter by letter, so that positions in the result are
// positions in the text (QString::toLower may change the length).
QString lowered(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        c = c.toLower();
    }
    return result;
}

// Scores of one letter found: at the start, at a word's start ("Save As",
// "saveAs"), elsewhere; and the bonus for following the letter before.
constexpr int textStartScore = 16;
constexpr int wordStartScore = 11;
constexpr int letterScore = 1;
constexpr int followScore = 10;

int letterValue(QStringView text, qsizetype at)
{
    if (at == 0) {
        return textStartScore;
    }
    const QChar before = text.at(at - 1);
    const QChar here = text.at(at);
    if (!before.isLetterOrNumber() || (before.isLower() && here.isUpper())) {
        return wordStartScore;
    }
    return letterScore;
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
    // An action in two groups (a submenu's and its collection's) would show
    // as two identical rows: it is listed at its first place.
    QSet<const QAction *> listed;
    for (const VelCommandBar::ActionGroup &group : groups) {
        const QString groupName = VelLocalizedString::removeAcceleratorMarker(group.name);
        for (QAction *action : group.actions) {
            if (!action || action->isSeparator() || action->text().isEmpty() || listed.contains(action)) {
                continue;
            }
            listed.insert(action);
            Entry entry;
            entry.action = action;
            entry.text = VelLocalizedString::removeAcceleratorMarker(action->text());
            const QString source = Catalog::sourceText(action->text());
            if (!source.isEmpty()) {
                entry.source = VelLocalizedString::removeAcceleratorMarker(source);
            }
            entry.path = menuPath(action);
            entry.group = groupName;
            entry.history = m_history.weight(CommandBarHistory::keyOf(action));
            m_entries.append(entry);
        }
    }
    m_rows.clear();
    endResetModel();
    setFilterText(m_filter);
}

/*!
    Finds the letters of \a word, in order, in \a text: the best of all the
    ways to do so, where a letter at the start of a word counts for more
    than one inside a word, and a letter right after the one before for more
    than one after a gap. So "sa" finds "Save" and "Save As", and "svas"
    finds "Save As" too, but "ss" finds only "Save As".
*/
int CommandBarModel::fuzzyScore(QStringView word, QStringView text, QList<int> *positions)
{
    const qsizetype m = word.size();
    const qsizetype n = text.size();
    if (m == 0 || m > n) {
        return 0;
    }
    // Most texts lack the letters: find that out before the full search.
    qsizetype at = 0;
    for (const QChar c : word) {
        while (at < n && text.at(at).toLower() != c) {
            ++at;
        }
        if (at == n) {
            return 0;
        }
        ++at;
    }

    // best[i * n + j]: the best score of the first i + 1 letters with letter
    // i found at j; -1 where it cannot be found there.
    thread_local std::vector<int> best;
    best.assign(size_t(m * n), -1);
    for (qsizetype i = 0; i < m; ++i) {
        int beforeGap = -1; // best of letter i - 1 at j - 2 or earlier
        for (qsizetype j = i; j < n; ++j) {
            if (i > 0 && j >= 2) {
                beforeGap = std::max(beforeGap, best[size_t((i - 1) * n + j - 2)]);
            }
            if (text.at(j).toLower() != word.at(i)) {
                continue;
            }
            int from = 0;
            if (i > 0) {
                from = beforeGap;
                const int follows = best[size_t((i - 1) * n + j - 1)];
                if (follows >= 0) {
                    from = std::max(from, follows + followScore);
                }
                if (from < 0) {
                    continue;
                }
            }
            best[size_t(i * n + j)] = from + letterValue(text, j);
        }
    }

    qsizetype end = -1;
    int result = -1;
    for (qsizetype j = m - 1; j < n; ++j) {
        if (best[size_t((m - 1) * n + j)] > result) {
            result = best[size_t((m - 1) * n + j)];
            end = j;
        }
    }
    if (result < 0) {
        return 0;
    }
    if (positions) {
        // walk back the choices that gave the best score
        QList<int> found(m);
        qsizetype j = end;
        for (qsizetype i = m - 1; i >= 0; --i) {
            found[i] = int(j);
            if (i == 0) {
                break;
            }
            const int before = best[size_t(i * n + j)] - letterValue(text, j);
            const int follows = best[size_t((i - 1) * n + j - 1)];
            if (follows >= 0 && follows + followScore == before) {
                j = j - 1;
                continue;
            }
            qsizetype k = j - 2;
            while (best[size_t((i - 1) * n + k)] != before) {
                --k;
            }
            j = k;
        }
        positions->append(found);
    }
    return result;
}

/*!
    Every word typed must be found: its letters, in order, in the action's
    text (or the English text it was translated from), or the word itself
    in its menu path or group. Letters in the text count for more than a
    word in the path, and a text that starts with all that was typed for
    more still.
*/
int CommandBarModel::score(const Entry &entry, QList<int> *positions) const
{
    int total = 0;
    for (const QString &word : m_words) {
        QList<int> here;
        const int inText = fuzzyScore(word, entry.text, positions ? &here : nullptr);
        const int inSource = entry.source.isEmpty() ? 0 : fuzzyScore(word, entry.source);
        if (inText > 0 || inSource > 0) {
            total += std::max(inText, inSource);
            if (positions) {
                positions->append(here);
            }
            continue;
        }
        Hit hit = find(entry.path, word);
        if (hit == Hit::None) {
            hit = find(entry.group, word);
        }
        switch (hit) {
        case Hit::Start:
        case Hit::WordStart:
            total += 15;
            continue;
        case Hit::Inside:
            total += 10;
            continue;
        case Hit::None:
            return 0;
        }
    }
    for (const QString *text : {&entry.text, &entry.source}) {
        if (text->isEmpty()) {
            continue;
        }
        if (text->compare(m_wholeFilter, Qt::CaseInsensitive) == 0) {
            return total + 200;
        }
        if (text->startsWith(m_wholeFilter, Qt::CaseInsensitive)) {
            return total + 50;
        }
    }
    return total;
}

void CommandBarModel::setFilterText(const QString &text)
{
    m_filter = text;
    m_words = lowered(text).simplified().split(u' ', Qt::SkipEmptyParts);
    m_wholeFilter = m_words.join(u' ');

    struct Rank {
        bool enabled;
        int history;
        int score;
        int entry;
    };
    std::vector<Rank> ranked;
    ranked.reserve(size_t(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (!entry.action) {
            continue;
        }
        const int score = m_words.isEmpty() ? 0 : this->score(entry, nullptr);
        if (!m_words.isEmpty() && score == 0) {
            continue;
        }
        ranked.push_back({entry.action->isEnabled(), entry.history, score, i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Rank &a, const Rank &b) {
        if (a.enabled != b.enabled) {
            return a.enabled;
        }
        if (a.history != b.history) {
            return a.history > b.history;
        }
        return a.score > b.score;
    });

    beginResetModel();
    m_rows.clear();
    m_rows.reserve(qsizetype(ranked.size()));
    for (const Rank &rank : ranked) {
        m_rows.append(rank.entry);
    }
    endResetModel();
}

void CommandBarModel::recordTriggered(QAction *action)
{
    m_history.record(CommandBarHistory::keyOf(action));
}

QAction *CommandBarModel::actionAt(int row) const
{
    if (row < 0 || row >= m_rows.size()) {
        return nullptr;
    }
    return m_entries.at(m_rows.at(row)).action;
}

QString CommandBarModel::displayText(const Entry &entry) const
{
    return entry.path.isEmpty() ? entry.text : entry.path + menuPathSeparator() + entry.text;
}

int CommandBarModel::widestRow(const QFontMetrics &metrics) const
{
    // Measuring every row took most of the time to open a bar over
    // thousands of actions. The widest row is among the longest ones, so
    // only those are measured; a key of a shortcut counts as a few letters.
    constexpr qsizetype measured = 64;
    std::vector<std::pair<qsizetype, const Entry *>> lengths;
    lengths.reserve(size_t(m_entries.size()));
    for (const Entry &entry : m_entries) {
        if (entry.action) {
            const qsizetype length = entry.path.size() + entry.text.size() + 6 * entry.action->shortcut().count();
            lengths.emplace_back(length, &entry);
        }
    }
    const auto end = lengths.size() > size_t(measured) ? lengths.begin() + measured : lengths.end();
    std::partial_sort(lengths.begin(), end, lengths.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });
    int widest = 0;
    for (auto it = lengths.begin(); it != end; ++it) {
        const Entry &entry = *it->second;
        const QString shortcut = entry.action->shortcut().toString(QKeySequence::NativeText);
        widest = std::max(widest, metrics.horizontalAdvance(displayText(entry)) + metrics.horizontalAdvance(shortcut));
    }
    return widest;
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
        return displayText(entry);
    case MenuPathRole:
        return entry.path;
    case MatchedLettersRole: {
        QList<int> positions;
        score(entry, &positions);
        const int offset = entry.path.isEmpty() ? 0 : int(entry.path.size() + menuPathSeparator().size());
        for (int &position : positions) {
            position += offset;
        }
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        return QVariant::fromValue(positions);
    }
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
