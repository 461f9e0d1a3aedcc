/*
 * Declares a widget that edits an action's main and alternate shortcut side by side and signals
 * each change as a list, main first.
 */
#ifndef VELSHORTCUTWIDGET_H
#define VELSHORTCUTWIDGET_H

#include "ornel_export.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class VelActionCollection;
class VelShortcutWidgetPrivate;

class ORNEL_EXPORT VelShortcutWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)

public:
    explicit VelShortcutWidget(QWidget *parent = nullptr);
    ~VelShortcutWidget() override;

    void setModifierlessAllowed(bool allow);
    bool isModifierlessAllowed() const;

    void setClearButtonsShown(bool show);

    // This has two entries even when the list sent by shortcutChanged() is shorter, so compare the
    // two with care.
    QList<QKeySequence> shortcut() const;

    void setCheckActionCollections(const QList<VelActionCollection *> &actionCollections);

Q_SIGNALS:
    void shortcutChanged(const QList<QKeySequence> &cut);

public Q_SLOTS:
    void setShortcut(const QList<QKeySequence> &cut);
    void clearShortcut();
    void applyStealShortcut();

private:
    friend class VelShortcutWidgetPrivate; // reports the editors' changes
    // The private class is incomplete here, so the destructor has to be defined where it is
    // complete.
    std::unique_ptr<VelShortcutWidgetPrivate> const d;
};

#endif
