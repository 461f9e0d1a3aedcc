/*
 * Hides the rows of a QListWidget that do not match the typed text. Text changes and a newly set
 * list lead to updateSearch(), which goes over the rows; inserted rows are tested on their own.
 */
#ifndef VELLISTWIDGETSEARCHLINE_H
#define VELLISTWIDGETSEARCHLINE_H

#include "ornel_export.h"

#include <QLineEdit>

#include <memory>

class QListWidget;
class QListWidgetItem;
class VelListWidgetSearchLinePrivate;

class ORNEL_EXPORT VelListWidgetSearchLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(
        Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity NOTIFY caseSensitivityChanged)

public:
    explicit VelListWidgetSearchLine(QWidget *parent = nullptr, QListWidget *listWidget = nullptr);
    ~VelListWidgetSearchLine() override;

    QListWidget *listWidget() const;

    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);

public Q_SLOTS:
    void setListWidget(QListWidget *listWidget);
    // An empty argument falls back to the line's text: with "ab" typed, updateSearch() filters by
    // "ab" again.
    void updateSearch(const QString &search = QString());

Q_SIGNALS:
    void caseSensitivityChanged(Qt::CaseSensitivity sensitivity);

protected:
    // Not asked while the search is empty, so an override cannot hide rows then.
    virtual bool itemMatches(const QListWidgetItem *item, const QString &search) const;

private:
    friend class VelListWidgetSearchLinePrivate; // filters with itemMatches()
    std::unique_ptr<VelListWidgetSearchLinePrivate> const d;
};

#endif
