/*
 * Keeps a heading and an ordered list of borrowed action pointers. The constructor registers the
 * category with its parent collection, which calls unlistAction() when one of its actions is taken
 * out or destroyed, so that no stale pointer stays listed.
 */
#ifndef VELACTIONCATEGORY_H
#define VELACTIONCATEGORY_H

#include "ornel_export.h"
#include "velstandardaction.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class VelActionCollection;
class VelActionCategoryPrivate;

class ORNEL_EXPORT VelActionCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit VelActionCategory(const QString &text, VelActionCollection *parent);
    // Defined out of line because the unique_ptr member needs the complete private class to delete
    // it.
    ~VelActionCategory() override;

    VelActionCollection *collection() const;

    QString text() const;
    void setText(const QString &text);

    const QList<QAction *> actions() const;

    // Ignores null and already listed actions, so a repeat keeps its first position.
    void addAction(QAction *action);
    // This and the following overloads dereference collection(), so they need a non-null parent.
    QAction *addAction(const QString &name, QAction *action);
    QAction *addAction(VelStandardAction::StandardAction actionType, const QObject *receiver = nullptr,
                       const char *member = nullptr);
    QAction *addAction(VelStandardAction::StandardAction actionType, const QString &name,
                       const QObject *receiver = nullptr, const char *member = nullptr);
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);

private:
    friend class VelActionCollectionPrivate; // unlists taken and destroyed actions
    void unlistAction(QAction *action);

    std::unique_ptr<VelActionCategoryPrivate> const d;
};

#endif
