/*
 * Filters a QTreeWidget by the words typed into a line edit. Text, tree and setting changes lead
 * to updateSearch(), which walks the rows through itemMatches() and remembers the pattern applied,
 * so that a longer one can skip rows already hidden.
 */
#ifndef VELTREEWIDGETSEARCHLINE_H
#define VELTREEWIDGETSEARCHLINE_H

#include "ornel_export.h"

#include <QLineEdit>
#include <QList>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class VelTreeWidgetSearchLinePrivate;

class ORNEL_EXPORT VelTreeWidgetSearchLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity NOTIFY caseSensitivityChanged)
    Q_PROPERTY(bool keepParentsVisible READ keepParentsVisible WRITE setKeepParentsVisible NOTIFY keepParentsVisibleChanged)

public:
    explicit VelTreeWidgetSearchLine(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    ~VelTreeWidgetSearchLine() override;

    QTreeWidget *treeWidget() const;
    void setTreeWidget(QTreeWidget *treeWidget);

    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

    // Empty means every column.
    QList<int> searchColumns() const;
    void setSearchColumns(const QList<int> &columns);

    bool keepParentsVisible() const;
    void setKeepParentsVisible(bool keep);

public Q_SLOTS:
    void updateSearch(const QString &pattern = QString());

Q_SIGNALS:
    // Sent in mid-pass, children before their parent; a slot must not remove rows, since the walk
    // runs on counts taken beforehand.
    void hiddenChanged(QTreeWidgetItem *item, bool hidden);
    void searchUpdated(const QString &pattern);
    void caseSensitivityChanged(Qt::CaseSensitivity caseSensitivity);
    void keepParentsVisibleChanged(bool keep);

protected:
    // While parents are kept visible, an override must reject for "abc" whatever it rejected for
    // "ab": typing on skips hidden rows, so one matching only the longer text would stay hidden.
    virtual bool itemMatches(const QTreeWidgetItem *item, const QString &pattern) const;
    void refilter();

private:
    friend class VelTreeWidgetSearchLinePrivate; // filters through itemMatches()
    std::unique_ptr<VelTreeWidgetSearchLinePrivate> const d;
};

#endif
