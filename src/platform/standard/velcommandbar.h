#ifndef VELCOMMANDBAR_H
#define VELCOMMANDBAR_H

#include "ornel_export.h"

#include <QFrame>
#include <QList>
#include <QString>

#include <memory>

class QAction;
class VelCommandBarPrivate;

// The "Find Action" popup: a search line over a list of a window's actions.
class ORNEL_EXPORT VelCommandBar : public QFrame
{
    Q_OBJECT

public:
    struct ActionGroup {
        QString name;
        QList<QAction *> actions;
    };

    explicit VelCommandBar(QWidget *parent);
    ~VelCommandBar() override;

    void setActions(const QList<ActionGroup> &actions);

    // Places the bar over its parent window, shows it and gives it focus.
    void show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class VelCommandBarPrivate; // slots run from the private object's connections
    std::unique_ptr<VelCommandBarPrivate> const d;
};

#endif
