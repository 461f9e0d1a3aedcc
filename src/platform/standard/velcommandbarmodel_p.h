// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCOMMANDBARMODEL_P_H
#define VELCOMMANDBARMODEL_P_H

#include "ornel_export_p.h"
#include "velcommandbar.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class QAction;

namespace HalvoPrivate
{
// The rows of the command bar: every action of the groups it was given,
// narrowed to those matching the search text, best matches first.
class ORNEL_TESTS_EXPORT CommandBarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TextColumn, ShortcutColumn, ColumnCount };

    explicit CommandBarModel(QObject *parent = nullptr);

    void setActionGroups(const QList<VelCommandBar::ActionGroup> &groups);
    void setFilterText(const QString &text);

    QAction *actionAt(int row) const;

    // How well an entry matches the search words; 0 is no match.
    static int matchScore(const QStringList &words, const QString &text, const QString &group);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry {
        QPointer<QAction> action;
        QString group;
        QString text; // without accelerator marker
    };

    QVector<Entry> m_entries;
    QVector<int> m_rows; // indices into m_entries
    QString m_filter;
    QPixmap m_blankIcon;
};
}

#endif
