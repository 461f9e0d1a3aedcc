#include "velhelpmenu.h"

#include "velaboutapplicationdialog.h"
#include "velaboutdata.h"
#include "velabouthalvodialog_p.h"
#include "velauthorized.h"
#include "velbugreport.h"
#include "velcommunityaddresses_p.h"
#include "vellocalizedstring.h"
#include "velstandardaction.h"
#include "velswitchlanguagedialog_p.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWhatsThis>

/*!
    \class VelHelpMenu
    \inmodule Ornel
    \brief The application's standard Help menu and the dialogs it opens.

    The object owns up to seven standard actions: the handbook, What's
    This, "Report Bug...", "Donate", "Switch Application Language", "About
    <application>" and "About Halvo". An action is left out when an
    administrator forbids it; "Report Bug..." needs a bug address in the
    about data, and "Donate" only belongs to the framework's own
    applications, whose bug address is the community's.

    An OrnelWindow makes one in createGUI() and puts its actions in its
    action collection, so that the standard containers document places
    them in the Help and Settings menus. Other windows can take the whole
    menu:

    \code
    auto *help = new VelHelpMenu(this, VelAboutData::applicationData());
    menuBar()->addMenu(help->menu());
    \endcode

    The dialogs are made at the first request, shown without blocking, and
    deleted once they are closed. An application that has its own about
    dialog connects to showAboutApplication().

    The community's addresses are settings of the group "Ornel" in the
    application's configuration, where the global settings may set them for
    every application: "BugSubmissionAddress" (the bug address that marks
    the framework's own applications), "BugTrackerAddress",
    "DonationSiteAddress" (the donation page is "/donate?app=<component>"
    below it), "CommunityHomePageAddress", "GetInvolvedAddress",
    "FreeSoftwareAddress", "DeveloperDocumentationAddress",
    "AssociationAddress", "DonationsAddress", "FrameworksProductAddress" and
    "QtProjectAddress".
*/

/*!
    \enum VelHelpMenu::MenuId

    The standard actions of the menu, with their action names.

    \value menuHelpContents the handbook, "help_contents"
    \value menuWhatsThis What's This mode, "help_whats_this"
    \value menuAboutApplication the about-application dialog, "help_about_app"
    \value menuAboutHalvo the about-community dialog, "help_about_halvo"
    \value menuReportBug the bug report dialog, "help_report_bug"
    \value menuSwitchLanguage the application language dialog,
           "switch_application_language"
    \value menuDonate the community's donation page, "help_donate"
*/

class VelHelpMenuPrivate
{
public:
    VelHelpMenuPrivate(VelHelpMenu *helpMenu, QWidget *parentWidget, const VelAboutData &data, bool whatsThis)
        : q(helpMenu)
        , parent(parentWidget)
        , aboutData(data)
        , showWhatsThis(whatsThis)
    {
    }

    void createActions();
    template<typename Dialog, typename... Args>
    void showDialog(QPointer<QDialog> &dialog, Args &&...args);

    VelHelpMenu *q;
    QPointer<QMenu> menu;
    QPointer<QDialog> aboutApp;
    QPointer<QDialog> aboutHalvo;
    QPointer<QDialog> bugReport;
    QPointer<QDialog> switchLanguage;
    QWidget *parent;
    VelAboutData aboutData;
    bool showWhatsThis;
    bool actionsCreated = false;
    QAction *actions[VelHelpMenu::menuDonate + 1] = {};
};

void VelHelpMenuPrivate::createActions()
{
    if (actionsCreated) {
        return;
    }
    actionsCreated = true;

    struct Entry {
        VelHelpMenu::MenuId id;
        VelStandardAction::StandardAction kind;
        void (VelHelpMenu::*slot)();
        bool wanted;
    };
    const QString bugAddress = aboutData.bugAddress();
    const Entry entries[] = {
        {VelHelpMenu::menuHelpContents, VelStandardAction::HelpContents, &VelHelpMenu::appHelpActivated, true},
        {VelHelpMenu::menuWhatsThis, VelStandardAction::WhatsThis, &VelHelpMenu::contextHelpActivated, showWhatsThis},
        {VelHelpMenu::menuReportBug, VelStandardAction::ReportBug, &VelHelpMenu::reportBug, !bugAddress.isEmpty()},
        {VelHelpMenu::menuDonate, VelStandardAction::Donate, &VelHelpMenu::donate,
         bugAddress == HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission)},
        {VelHelpMenu::menuSwitchLanguage, VelStandardAction::SwitchApplicationLanguage,
         &VelHelpMenu::switchApplicationLanguage, true},
        {VelHelpMenu::menuAboutApplication, VelStandardAction::AboutApp, &VelHelpMenu::aboutApplication, true},
        {VelHelpMenu::menuAboutHalvo, VelStandardAction::AboutHalvo, &VelHelpMenu::aboutHalvo, true},
    };
    for (const Entry &entry : entries) {
        if (!entry.wanted || !VelAuthorized::authorizeAction(VelStandardAction::name(entry.kind))) {
            continue;
        }
        actions[entry.id] = VelStandardAction::create(entry.kind, q, entry.slot, q);
    }
}

// A dialog lives from its first request until it is closed; requests in
// between show the same one.
template<typename Dialog, typename... Args>
void VelHelpMenuPrivate::showDialog(QPointer<QDialog> &dialog, Args &&...args)
{
    if (!dialog) {
        dialog = new Dialog(std::forward<Args>(args)...);
        QObject::connect(dialog, &QDialog::finished, q, &VelHelpMenu::dialogFinished);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

/*!
    Constructs the help menu of the application's about data
    (VelAboutData::applicationData()); \a parent becomes the parent of the
    object, the menu and the dialogs. With \a showWhatsThis false there is
    no What's This action. The QString argument has no effect.
*/
VelHelpMenu::VelHelpMenu(QWidget *parent, const QString &unused, bool showWhatsThis)
    : VelHelpMenu(parent, VelAboutData::applicationData(), showWhatsThis)
{
    Q_UNUSED(unused)
}

/*!
    Constructs the help menu of \a aboutData, a copy of which it keeps;
    \a parent becomes the parent of the object, the menu and the dialogs.
    With \a showWhatsThis false there is no What's This action.
*/
VelHelpMenu::VelHelpMenu(QWidget *parent, const VelAboutData &aboutData, bool showWhatsThis)
    : QObject(parent)
    , d(new VelHelpMenuPrivate(this, parent, aboutData, showWhatsThis))
{
    d->createActions();
}

/*!
    Deletes the menu and the dialogs still open; the actions go with the object.
*/
VelHelpMenu::~VelHelpMenu()
{
    delete d->menu.data();
    for (QPointer<QDialog> *dialog : {&d->aboutApp, &d->aboutHalvo, &d->bugReport, &d->switchLanguage}) {
        delete dialog->data();
    }
}

/*!
    Returns the menu, made from the actions at the first call. A menu that
    was deleted is made anew at the next call, holding the same actions.
*/
QMenu *VelHelpMenu::menu()
{
    if (d->menu) {
        return d->menu;
    }
    d->menu = new QMenu(d->parent);
    connect(d->menu, &QObject::destroyed, this, &VelHelpMenu::menuDestroyed);
    d->menu->setTitle(veli18nd("ornel6", "&Help").toString());
    d->createActions();

    bool separatorDue = false;
    for (MenuId id : {menuHelpContents, menuWhatsThis}) {
        if (QAction *entry = d->actions[id]) {
            d->menu->addAction(entry);
            separatorDue = true;
        }
    }
    for (MenuId id : {menuReportBug, menuDonate, menuSwitchLanguage}) {
        if (QAction *entry = d->actions[id]) {
            if (separatorDue) {
                d->menu->addSeparator();
            }
            d->menu->addAction(entry);
            separatorDue = true;
        }
    }
    if (separatorDue) {
        d->menu->addSeparator();
    }
    for (MenuId id : {menuAboutApplication, menuAboutHalvo}) {
        if (QAction *entry = d->actions[id]) {
            d->menu->addAction(entry);
        }
    }
    return d->menu;
}

/*!
    Returns the action of \a id; null when it was not made (forbidden, not
    wanted) or \a id is no MenuId.
*/
QAction *VelHelpMenu::action(MenuId id) const
{
    if (id < menuHelpContents || id > menuDonate) {
        return nullptr;
    }
    return d->actions[id];
}

/*!
    Opens the application's handbook ("help:/").
*/
void VelHelpMenu::appHelpActivated()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("help:/")));
}

/*!
    Enters What's This mode.
*/
void VelHelpMenu::contextHelpActivated()
{
    QWhatsThis::enterWhatsThisMode();
}

/*!
    Shows the about-application dialog, or emits showAboutApplication()
    instead when anything is connected to it.
*/
void VelHelpMenu::aboutApplication()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&VelHelpMenu::showAboutApplication))) {
        Q_EMIT showAboutApplication();
        return;
    }
    d->showDialog<VelAboutApplicationDialog>(d->aboutApp, d->aboutData, d->parent);
}

/*!
    Shows the dialog about the Halvo community.
*/
void VelHelpMenu::aboutHalvo()
{
    d->showDialog<HalvoPrivate::VelAboutHalvoDialog>(d->aboutHalvo, d->parent);
}

/*!
    Shows the bug report dialog.
*/
void VelHelpMenu::reportBug()
{
    d->showDialog<VelBugReport>(d->bugReport, d->aboutData, d->parent);
}

/*!
    Shows the dialog that chooses the application's languages.
*/
void VelHelpMenu::switchApplicationLanguage()
{
    d->showDialog<HalvoPrivate::VelSwitchLanguageDialog>(d->switchLanguage, d->parent);
}

/*!
    Opens the community's donation page for this application.
*/
void VelHelpMenu::donate()
{
    QDesktopServices::openUrl(HalvoPrivate::donationUrl(d->aboutData.componentName()));
}

void VelHelpMenu::menuDestroyed()
{
    d->menu = nullptr;
}

void VelHelpMenu::dialogFinished()
{
    // not inside the dialog's own finished(): deleting it there would pull
    // the object out from under its caller
    QTimer::singleShot(0, this, &VelHelpMenu::timerExpired);
}

void VelHelpMenu::timerExpired()
{
    for (QPointer<QDialog> *dialog : {&d->aboutHalvo, &d->bugReport, &d->switchLanguage, &d->aboutApp}) {
        if (*dialog && !(*dialog)->isVisible()) {
            delete dialog->data();
            *dialog = nullptr;
        }
    }
}

/*!
    \fn void VelHelpMenu::showAboutApplication()

    Emitted by aboutApplication() instead of showing the dialog, when a
    receiver is connected: the application shows its own.
*/
