/*
 * Keeps a checkable action and one toolbar's visibility in step through slotToggled() and an event
 * filter, with a shared flag stopping echoes.
 */
#ifndef VELTOGGLETOOLBARACTION_H
#define VELTOGGLETOOLBARACTION_H

#include "ornel_export.h"
#include "veltoggleaction.h"

#include <memory>

class VelToolBar;
class VelToggleToolBarActionPrivate;

class ORNEL_EXPORT VelToggleToolBarAction : public VelToggleAction
{
    Q_OBJECT

public:
    VelToggleToolBarAction(VelToolBar *toolBar, const QString &text, QObject *parent);
    /* Defined out of line because unique_ptr needs the complete private class to delete it. */
    ~VelToggleToolBarAction() override;

    VelToolBar *toolBar();

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotToggled(bool checked) override;

private:
    std::unique_ptr<VelToggleToolBarActionPrivate> const d;
};

#endif
