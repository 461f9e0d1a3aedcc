/*
 * Couples an action with a popup menu it creates and owns, and leaves making toolbar buttons and
 * keeping their popup mode to a helper in the private data.
 */
#ifndef VELTOOLBARPOPUPACTION_H
#define VELTOOLBARPOPUPACTION_H

#include "ornel_export.h"

#include <QToolButton>
#include <QWidgetAction>

#include <memory>

class QMenu;
class VelToolBarPopupActionPrivate;

class ORNEL_EXPORT VelToolBarPopupAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    VelToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent);
    // Unsets the menu first, so the action no longer refers to it when the private data deletes
    // it.
    ~VelToolBarPopupAction() override;

    // Owned by the action.
    QMenu *popupMenu() const;

    QToolButton::ToolButtonPopupMode popupMode() const;
    void setPopupMode(QToolButton::ToolButtonPopupMode mode);

    QWidget *createWidget(QWidget *parent) override;

private:
    std::unique_ptr<VelToolBarPopupActionPrivate> const d;
};

#endif
