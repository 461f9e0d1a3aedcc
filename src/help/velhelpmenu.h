/*
 * Declares the object behind an application's help menu: callers fetch the QMenu or a single
 * action by MenuId, while public slots offer the same entries as direct calls. Its state sits in
 * VelHelpMenuPrivate, which is also a friend so that it can reach the private slots.
 */
#ifndef VELHELPMENU_H
#define VELHELPMENU_H

#include "ornel_export.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class VelAboutData;
class VelHelpMenuPrivate;

class ORNEL_EXPORT VelHelpMenu : public QObject
{
    Q_OBJECT

public:
    enum MenuId {
        menuHelpContents = 0,
        menuWhatsThis = 1,
        menuAboutApplication = 2,
        menuAboutHalvo = 3,
        menuReportBug = 4,
        menuSwitchLanguage = 5,
        menuDonate = 6,
    };

    explicit VelHelpMenu(QWidget *parent = nullptr, const QString &unused = QString(), bool showWhatsThis = true);
    VelHelpMenu(QWidget *parent, const VelAboutData &aboutData, bool showWhatsThis = true);
    // Must be defined where VelHelpMenuPrivate is complete, because std::unique_ptr cannot delete
    // a type that is only forward-declared.
    ~VelHelpMenu() override;

    QMenu *menu();
    QAction *action(MenuId id) const;

public Q_SLOTS:
    void appHelpActivated();
    void contextHelpActivated();
    void aboutApplication();
    void aboutHalvo();
    void reportBug();
    void switchApplicationLanguage();
    void donate();

Q_SIGNALS:
    void showAboutApplication();

private Q_SLOTS:
    void menuDestroyed();
    void dialogFinished();
    void timerExpired();

private:
    friend class VelHelpMenuPrivate; // connects the dialogs it makes to
        // dialogFinished()
    std::unique_ptr<VelHelpMenuPrivate> const d;
};

#endif
