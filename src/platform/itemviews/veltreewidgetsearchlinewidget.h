/*
 * A widget that gives access to a search line for a tree widget and lets subclasses supply their
 * own.
 */
#ifndef VELTREEWIDGETSEARCHLINEWIDGET_H
#define VELTREEWIDGETSEARCHLINEWIDGET_H

#include "ornel_export.h"

#include <QWidget>

#include <memory>

class QTreeWidget;
class VelTreeWidgetSearchLine;
class VelTreeWidgetSearchLineWidgetPrivate;

class ORNEL_EXPORT VelTreeWidgetSearchLineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VelTreeWidgetSearchLineWidget(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    /* Must be defined where the private class is complete, because d deletes it. */
    ~VelTreeWidgetSearchLineWidget() override;

    VelTreeWidgetSearchLine *searchLine() const;

protected:
    /* A call made while the base constructor runs does not reach an override. */
    virtual VelTreeWidgetSearchLine *createSearchLine(QTreeWidget *treeWidget) const;

private:
    std::unique_ptr<VelTreeWidgetSearchLineWidgetPrivate> const d;
};

#endif
