#ifndef VELACTIONCOLLECTION_H
#define VELACTIONCOLLECTION_H

#include "ornel_export.h"
#include "velstandardaction.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <type_traits>

class QActionGroup;
class QWidget;
class OrnelClient;
class VelActionCategory;
class VelConfigGroup;
class VelActionCollectionPrivate;

class ORNEL_EXPORT VelActionCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configGroup READ configGroup WRITE setConfigGroup)
    Q_PROPERTY(bool configIsGlobal READ configIsGlobal WRITE setConfigGlobal)

public:
    explicit VelActionCollection(QObject *parent, const QString &componentName = QString());
    ~VelActionCollection() override;

    static const QList<VelActionCollection *> &allCollections();

    void clear();

    void associateWidget(QWidget *widget) const;
    void addAssociatedWidget(QWidget *widget);
    void removeAssociatedWidget(QWidget *widget);
    void clearAssociatedWidgets();
    QList<QWidget *> associatedWidgets() const;

    QString configGroup() const;
    void setConfigGroup(const QString &group);
    bool configIsGlobal() const;
    void setConfigGlobal(bool global);

    void readSettings(VelConfigGroup *config = nullptr);
    bool writeSettings(VelConfigGroup *config = nullptr, bool writeDefaults = false,
                       QAction *singleAction = nullptr) const;

    // Kept for compatibility; there is no global shortcut service.
    void importGlobalShortcuts(VelConfigGroup *config = nullptr);
    void exportGlobalShortcuts(VelConfigGroup *config = nullptr, bool writeDefaults = false) const;

    int count() const;
    bool isEmpty() const;

    QAction *action(int index) const;
    Q_INVOKABLE QAction *action(const QString &name) const;
    QList<QAction *> actions() const;
    const QList<QAction *> actionsWithoutGroup() const;
    const QList<QActionGroup *> actionGroups() const;

    void setComponentName(const QString &componentName);
    QString componentName() const;
    void setComponentDisplayName(const QString &displayName);
    QString componentDisplayName() const;

    const OrnelClient *parentGUIClient() const;

    Q_INVOKABLE QAction *addAction(const QString &name, QAction *action);
    void addActions(const QList<QAction *> &actions);
    QAction *addAction(VelStandardAction::StandardAction actionType, const QObject *receiver = nullptr,
                       const char *member = nullptr);
    QAction *addAction(VelStandardAction::StandardAction actionType, const QString &name,
                       const QObject *receiver = nullptr, const char *member = nullptr);
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);

    // A new action of type ActionType owned by the collection.
    template<class ActionType>
    ActionType *add(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr)
    {
        ActionType *a = new ActionType(this);
        if (receiver && member) {
            connect(a, SIGNAL(triggered(bool)), receiver, member);
        }
        addAction(name, a);
        return a;
    }

    // The same as addAction(name), connected to a functor or member function.
    template<typename Receiver, typename Func,
             std::enable_if_t<!std::is_convertible_v<Func, const char *>, int> = 0>
    QAction *addAction(const QString &name, const Receiver *receiver, Func slot,
                       Qt::ConnectionType type = Qt::AutoConnection)
    {
        QAction *a = new QAction(this);
        connect(a, &QAction::triggered, receiver, slot, type);
        addAction(name, a);
        return a;
    }

    void removeAction(QAction *action);
    QAction *takeAction(QAction *action);

    static QKeySequence defaultShortcut(QAction *action);
    static QList<QKeySequence> defaultShortcuts(QAction *action);
    static void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    Q_INVOKABLE static void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
    static bool isShortcutsConfigurable(QAction *action);
    static void setShortcutsConfigurable(QAction *action, bool configurable);

Q_SIGNALS:
    void inserted(QAction *action);
    void changed();
    void actionHovered(QAction *action);
    void actionTriggered(QAction *action);

protected:
    void connectNotify(const QMetaMethod &signal) override;

protected Q_SLOTS:
    virtual void slotActionTriggered();

private Q_SLOTS:
    void slotActionHovered();

private:
    friend class OrnelClient; // the client-owned constructor
    friend class VelActionCollectionPrivate;
    friend class VelActionCategory; // registers itself with its collection
    explicit VelActionCollection(const OrnelClient *parent);
    void registerCategory(VelActionCategory *category);
    void unregisterCategory(VelActionCategory *category);

    std::unique_ptr<VelActionCollectionPrivate> const d;
};

#endif
