#ifndef VELSELECTACTION_H
#define VELSELECTACTION_H

#include "ornel_export.h"

#include <QStringList>
#include <QWidgetAction>

#include <memory>

class VelSelectActionPrivate;

// An action that offers a list of items, one of which may be current: a
// submenu of checkable entries in menus, a button with that menu in toolbars.
class ORNEL_EXPORT VelSelectAction : public QWidgetAction
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem NOTIFY currentItemChanged)

public:
    explicit VelSelectAction(QObject *parent);
    VelSelectAction(const QString &text, QObject *parent);
    VelSelectAction(const QIcon &icon, const QString &text, QObject *parent);
    ~VelSelectAction() override;

    QStringList items() const;
    void setItems(const QStringList &items);

    int currentItem() const;
    QString currentText() const;
    void setCurrentItem(int index);

    // The entries of the submenu, one per item, owned by the select action.
    QList<QAction *> itemActions() const;

    QWidget *createWidget(QWidget *parent) override;

Q_SIGNALS:
    void indexTriggered(int index);
    void textTriggered(const QString &text);
    void itemsChanged(const QStringList &items);
    void currentItemChanged(int index);

private:
    std::unique_ptr<VelSelectActionPrivate> const d;
};

#endif
