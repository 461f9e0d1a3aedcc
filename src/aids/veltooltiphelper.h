/*
 * Filters application events for tooltips; a private object does the work and keeps the state
 * between events.
 */
#ifndef VELTOOLTIPHELPER_H
#define VELTOOLTIPHELPER_H

#include "ornel_export.h"

#include <QObject>

#include <memory>

class VelToolTipHelperPrivate;

class ORNEL_EXPORT VelToolTipHelper : public QObject
{
    Q_OBJECT

public:
    static VelToolTipHelper *instance();
    static QString whatsThisHintOnly();

    /* Defined where VelToolTipHelperPrivate is complete, which unique_ptr needs to delete it. */
    ~VelToolTipHelper() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VelToolTipHelper(QObject *parent);

    std::unique_ptr<VelToolTipHelperPrivate> const d;
};

#endif
