/*
 * Keeps a checkable action's text in step with its state. The constructor connects toggled() to
 * the virtual slotToggled(), which swaps the two stored texts; setCheckedStateText() calls it
 * directly to apply a new text at once.
 */
#ifndef VELTOGGLEACTION_H
#define VELTOGGLEACTION_H

#include "ornel_export.h"

#include <QAction>

#include <memory>

class VelToggleActionPrivate;

class ORNEL_EXPORT VelToggleAction : public QAction
{
    Q_OBJECT

public:
    explicit VelToggleAction(QObject *parent);
    VelToggleAction(const QString &text, QObject *parent);
    VelToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VelToggleAction() override;

    // What the action shows while checked; the plain text returns when unchecked.
    void setCheckedStateText(const QString &checkedText);

protected Q_SLOTS:
    virtual void slotToggled(bool checked);

private:
    std::unique_ptr<VelToggleActionPrivate> const d;
};

#endif
