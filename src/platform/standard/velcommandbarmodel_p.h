// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCOMMANDBARMODEL_P_H
#define VELCOMMANDBARMODEL_P_H

#include "ornel_export_p.h"
#include "velcommandbar.h"
#include "velcommandbarhistory_p.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class QAction;
class QFontMetrics;

namespace HalvoPrivate
{
// The rows of the command bar: every action of the groups it was given,
// narrowed to those matching the search text. Actions run often and lately
// come first, then the better matches; disabled actions come last.
class ORNEL_TESTS_EXPORT CommandBarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TextColumn, ShortcutColumn, ColumnCount };
    enum Role {
        // QList<int>: where in the row's text the typed letters were found
        MatchedLettersRole = Qt::UserRole + 1,
        // QString: the row's menu path, empty for an action in no menu
        MenuPathRole,
    };

    explicit CommandBarModel(QObject *parent = nullptr);

    void setActionGroups(const QList<VelCommandBar::ActionGroup> &groups);
    void setFilterText(const QString &text);

    // Remembers that the action ran, for the bars opened next (this one
    // closes as the action runs).
    void recordTriggered(QAction *action);

    QAction *actionAt(int row) const;

    // The width the longest row needs, icon and margins aside.
    int widestRow(const QFontMetrics &metrics) const;

    // How well the letters of `word` (lower case) are found, in order and
    // regardless of case, in `text`; 0 when they are not. `positions` receives where they are.
    static int fuzzyScore(QStringView word, QStringView text, QList<int> *positions = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry {
        QPointer<QAction> action;
        QString text; // without accelerator marker
        QString source; // the English text when `text` is its translation
        QString path;
        QString group;
        int history = 0; // the key's weight, looked up once instead of at every key typed
    };

    int score(const Entry &entry, QList<int> *positions) const;
    QString displayText(const Entry &entry) const;

    QVector<Entry> m_entries;
    QVector<int> m_rows; // indices into m_entries
    QString m_filter;
    QStringList m_words; // of the filter, lower case
    QString m_wholeFilter; // the words joined by single blanks
    QPixmap m_blankIcon;
    CommandBarHistory m_history;
};
}

#endif
