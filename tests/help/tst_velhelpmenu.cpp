/*
 * Exercises the help menu as a whole: which entries it offers, what triggering them does, and who
 * owns the menu and the dialogs. Most tests build a VelHelpMenu from data that differs only in its
 * bug address, then inspect menu() or trigger an action taken from action(). Restrictions reach
 * the menu through the global settings file, so restrict() has to run before the object is built,
 * and cleanup() removes the file after each test. Opened links are recorded by a catcher, and
 * dialogs are found as children of the parent widget.
 */
#include "velaboutapplicationdialog.h"
#include "velaboutdata.h"
#include "velabouthalvodialog_p.h"
#include "velbugreport.h"
#include "velcommunityaddresses_p.h"
#include "velconfig.h"
#include "velconfiggroup.h"
#include "velhelpmenu.h"
#include "velsharedconfig.h"
#include "velswitchlanguagedialog_p.h"

#include "helptestsupport.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>
#include <QWhatsThis>

namespace
{
// The bug address decides which entries appear: the community's address brings both the report and
// the donation entry, another address only the report entry, and an empty one neither. The name
// "tester" comes back in the donation link.
VelAboutData dataWithBugAddress(const QString &bugAddress)
{
    VelAboutData data(QStringLiteral("tester"), QStringLiteral("Tester"), QStringLiteral("1.0"));
    data.setBugAddress(bugAddress);
    return data;
}

// The menu as names, a separator as "-".
QStringList layout(QMenu *menu)
{
    // Object names are compared rather than texts, since those carry accelerators and can be
    // translated.
    QStringList names;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return names;
}

// Restrictions live in the global settings; each test that writes some removes them.
void restrict(const QStringList &names)
{
    VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
    VelConfigGroup restrictions(&globals, QStringLiteral("Action Restrictions"));
    for (const QString &name : names) {
        // A value of false forbids the action of that name; an action without an entry stays
        // allowed.
        restrictions.writeEntry(name, false);
    }
    // The menu reads the restrictions through another configuration object, so they have to be on
    // disk before it is built.
    QVERIFY(globals.sync());
}

// The configuration object serves only to find the path of the file. QFile::remove() merely
// returns false when there is no file, so this may also run after tests that restricted nothing.
void liftRestrictions()
{
    VelConfig globals(VelConfig::globalsConfigName(), VelConfig::SimpleConfig);
    QFile::remove(globals.filePath());
}
}

class tst_VelHelpMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this after a failed test too, so restrictions cannot leak into the next one.
    // They are lifted first because a failing QTRY_VERIFY returns from the function at once.
    void cleanup()
    {
        liftRestrictions();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The rows show that a separator belongs to its group: without the donation entry one
    // separator disappears, and without a bug address the report group goes with its separator as
    // well.
    void menuHoldsWhatTheApplicationHas_data()
    {
        QTest::addColumn<QString>("bugAddress");
        QTest::addColumn<bool>("whatsThis");
        QTest::addColumn<QStringList>("menu");
        const QString submission = HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission);
        QTest::newRow("community application") << submission << true
                                               << QStringList{QStringLiteral("help_contents"),
                                                              QStringLiteral("help_whats_this"),
                                                              QStringLiteral("-"),
                                                              QStringLiteral("help_report_bug"),
                                                              QStringLiteral("-"),
                                                              QStringLiteral("help_donate"),
                                                              QStringLiteral("-"),
                                                              QStringLiteral("switch_application_language"),
                                                              QStringLiteral("-"),
                                                              QStringLiteral("help_about_app"),
                                                              QStringLiteral("help_about_halvo")};
        QTest::newRow("own bug address") << QStringLiteral("bugs@example.org") << true
                                         << QStringList{QStringLiteral("help_contents"),
                                                        QStringLiteral("help_whats_this"),
                                                        QStringLiteral("-"),
                                                        QStringLiteral("help_report_bug"),
                                                        QStringLiteral("-"),
                                                        QStringLiteral("switch_application_language"),
                                                        QStringLiteral("-"),
                                                        QStringLiteral("help_about_app"),
                                                        QStringLiteral("help_about_halvo")};
        QTest::newRow("no bug address, no What's This") << QString() << false
                                                        << QStringList{QStringLiteral("help_contents"),
                                                                       QStringLiteral("-"),
                                                                       QStringLiteral("switch_application_language"),
                                                                       QStringLiteral("-"),
                                                                       QStringLiteral("help_about_app"),
                                                                       QStringLiteral("help_about_halvo")};
    }

    void menuHoldsWhatTheApplicationHas()
    {
        QFETCH(QString, bugAddress);
        QFETCH(bool, whatsThis);
        QFETCH(QStringList, menu);
        // Declared before the help menu and therefore destroyed after it, as the menu is a child
        // of this widget.
        QWidget parent;
        VelHelpMenu help(&parent, dataWithBugAddress(bugAddress), whatsThis);
        QCOMPARE(layout(help.menu()), menu);
        QCOMPARE(help.menu()->title(), QStringLiteral("&Help"));
        QCOMPARE(help.menu()->parentWidget(), &parent);
        // action() returns null for an entry that is not offered, so the pointer's truth value
        // says whether it exists.
        QCOMPARE(bool(help.action(VelHelpMenu::menuWhatsThis)), whatsThis);
        QCOMPARE(bool(help.action(VelHelpMenu::menuReportBug)), !bugAddress.isEmpty());
        // Numbers that stand for no entry, above and below the range, have to give null as well.
        QVERIFY(!help.action(VelHelpMenu::MenuId(7)));
        QVERIFY(!help.action(VelHelpMenu::MenuId(-1)));
    }

    void onlyForbiddenActionsAreLeftOut()
    {
        // The two entries test different cases. What's This shares its group with the contents
        // entry, so that group and its separator remain; the language entry is alone in its group,
        // so its separator must vanish with it.
        restrict({QStringLiteral("help_whats_this"), QStringLiteral("switch_application_language")});
        VelHelpMenu help(nullptr, dataWithBugAddress(QStringLiteral("bugs@example.org")));
        QCOMPARE(
            layout(help.menu()),
            (QStringList{QStringLiteral("help_contents"), QStringLiteral("-"), QStringLiteral("help_report_bug"),
                         QStringLiteral("-"), QStringLiteral("help_about_app"), QStringLiteral("help_about_halvo")}));
        // Without a parent widget the menu is a top-level window, so it is deleted here before
        // cleanup() looks for leftovers. menu() returns the menu already built, not a new one.
        delete help.menu();
    }

    void everythingForbiddenLeavesAnEmptyMenu()
    {
        restrict({QStringLiteral("help_contents"), QStringLiteral("help_whats_this"), QStringLiteral("help_report_bug"),
                  QStringLiteral("help_donate"), QStringLiteral("switch_application_language"),
                  QStringLiteral("help_about_app"), QStringLiteral("help_about_halvo")});
        VelHelpMenu help(
            nullptr, dataWithBugAddress(HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission)));
        QMenu *menu = help.menu();
        // Separators are actions too, so an empty list also rules out a stray separator. The menu
        // itself still has to exist and keep its title.
        QVERIFY(menu->actions().isEmpty());
        QCOMPARE(menu->title(), QStringLiteral("&Help"));
        // Walks the ids by counting, which relies on the enumerators being consecutive, with
        // contents first and donation last.
        for (int id = VelHelpMenu::menuHelpContents; id <= VelHelpMenu::menuDonate; ++id) {
            QVERIFY(!help.action(VelHelpMenu::MenuId(id)));
        }
        delete menu;
    }

    void aDeletedMenuIsBuiltAgainFromTheSameActions()
    {
        VelHelpMenu help(nullptr, dataWithBugAddress(QString()));
        // The guarded pointer becomes null when the menu is deleted. The comparison after it shows
        // that a second call returns the same menu as long as that one lives.
        QPointer<QMenu> first = help.menu();
        QCOMPARE(help.menu(), first.data());
        // Copied before the deletion, because the menu's own list goes with it. Afterwards only
        // the count and the pointer values are used.
        const QList<QAction *> actions = first->actions();
        delete first.data();
        QMenu *second = help.menu();
        QVERIFY(second);
        QCOMPARE(second->actions().size(), actions.size());
        // The first action is the contents entry, not a separator. Finding the same pointer again
        // means the actions outlive a menu that someone else deleted.
        QCOMPARE(second->actions().constFirst(), actions.constFirst());
        delete second;
    }

    void linksOpenThroughTheDesktop()
    {
        // Has to be in place before the first trigger. Addresses are recorded in the order they
        // were opened, so index 0 is the contents entry and index 1 the donation.
        HelpTest::UrlCatcher catcher;
        VelHelpMenu help(
            nullptr, dataWithBugAddress(HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission)));
        help.action(VelHelpMenu::menuHelpContents)->trigger();
        help.action(VelHelpMenu::menuDonate)->trigger();
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.at(0), QUrl(QStringLiteral("help:/")));
        const QUrl donate = catcher.urls.at(1);
        QVERIFY2(donate.toString().endsWith(QStringLiteral("/donate?app=tester")), qPrintable(donate.toString()));
        QVERIFY(
            donate.toString().startsWith(HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::DonationSite)));
    }

    void addressesAreSettings()
    {
        VelConfigGroup group = VelSharedConfig::openConfig()->group(QStringLiteral("Ornel"));
        const QString key = HalvoPrivate::communityAddressKey(HalvoPrivate::CommunityAddress::DonationSite);
        // The address ends in a slash, and the expected link has just one slash before "donate",
        // so joining the two must not double it.
        group.writeEntry(key, QStringLiteral("https://give.example.org/halvo/"));
        QCOMPARE(HalvoPrivate::donationUrl(QStringLiteral("tester")),
                 QUrl(QStringLiteral("https://give.example.org/halvo/donate?app=tester")));
        // an entry left empty would send the user nowhere
        group.writeEntry(key, QString());
        // With the entry empty the lookup has to fall back to some address; which one is left open
        // here.
        QVERIFY(!HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::DonationSite).isEmpty());
        // Delete, sync, then remove the file: the other way round, the sync could bring the file
        // back.
        group.deleteEntry(key);
        VelSharedConfig::openConfig()->sync();
        QFile::remove(VelSharedConfig::openConfig()->filePath());
    }

    void whatsThisModeIsEntered()
    {
        // Built without arguments, which shows that the What's This entry is offered by default.
        VelHelpMenu help;
        help.action(VelHelpMenu::menuWhatsThis)->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // The mode is global to the application and would otherwise still be on in the tests that
        // follow.
        QWhatsThis::leaveWhatsThisMode();
    }

    void aConnectedReceiverReplacesTheAboutDialog()
    {
        QWidget parent;
        VelHelpMenu help(&parent, dataWithBugAddress(QString()));
        // The spy is an ordinary connection to the signal, and that alone has to keep the built-in
        // dialog from appearing. The "about" row of the test below has no such connection and does
        // get the dialog.
        QSignalSpy spy(&help, &VelHelpMenu::showAboutApplication);
        help.action(VelHelpMenu::menuAboutApplication)->trigger();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!parent.findChild<VelAboutApplicationDialog *>());
    }

    // The class is given as text because one test body serves four dialog types. className()
    // includes the namespace, hence the prefix on two of the names.
    void eachDialogIsShownOnceUntilClosed_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("className");
        QTest::newRow("about") << int(VelHelpMenu::menuAboutApplication) << QStringLiteral("VelAboutApplicationDialog");
        QTest::newRow("halvo") << int(VelHelpMenu::menuAboutHalvo)
                               << QStringLiteral("HalvoPrivate::VelAboutHalvoDialog");
        QTest::newRow("bug") << int(VelHelpMenu::menuReportBug) << QStringLiteral("VelBugReport");
        QTest::newRow("language") << int(VelHelpMenu::menuSwitchLanguage)
                                  << QStringLiteral("HalvoPrivate::VelSwitchLanguageDialog");
    }

    void eachDialogIsShownOnceUntilClosed()
    {
        QFETCH(int, id);
        QFETCH(QString, className);
        QWidget parent;
        // A bug address is needed for the row "bug": without one the report action would be null
        // and could not be triggered.
        VelHelpMenu help(&parent, dataWithBugAddress(QStringLiteral("bugs@example.org")));
        // Searches afresh on each call, so that the test sees dialogs come and go. Only direct
        // children count, and the class name has to match exactly, so a subclass is not found.
        auto dialogs = [&parent, &className] {
            QList<QDialog *> found;
            const QList<QDialog *> all = parent.findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
            for (QDialog *dialog : all) {
                if (QString::fromLatin1(dialog->metaObject()->className()) == className) {
                    found.append(dialog);
                }
            }
            return found;
        };
        QAction *action = help.action(VelHelpMenu::MenuId(id));
        action->trigger();
        QCOMPARE(dialogs().size(), 1);
        QPointer<QDialog> first = dialogs().constFirst();
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        // Triggering again while the dialog is open has to bring back the same object, not a
        // second one.
        action->trigger();
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().constFirst(), first.data());

        first->reject();
        QVERIFY(first); // not inside its own finished()
        // The dialog is expected to go only once control returns to the event loop, which
        // QTRY_VERIFY runs while it waits. The guarded pointer turning null is the sign that it is
        // gone.
        QTRY_VERIFY(!first);
        // After the deletion the menu must not hold on to the old dialog: the same action has to
        // create and show a new one.
        action->trigger();
        QCOMPARE(dialogs().size(), 1);
        QVERIFY(dialogs().constFirst()->isVisible());
    }

    void deletingTheMenuObjectTakesItsDialogs()
    {
        QWidget parent;
        // Created on the heap so that it can be deleted while the parent widget still lives. The
        // dialog and the menu are children of that widget and would otherwise stay until it goes,
        // so their disappearance has to come from the destructor.
        auto *help = new VelHelpMenu(&parent, dataWithBugAddress(QString()));
        help->aboutHalvo();
        QPointer<QDialog> dialog = parent.findChild<HalvoPrivate::VelAboutHalvoDialog *>();
        QVERIFY(dialog);
        // This first call builds the menu, so there is something for the deletion below to take
        // away.
        QPointer<QMenu> menu = help->menu();
        delete help;
        QVERIFY(!dialog);
        QVERIFY(!menu);
    }
};

QTEST_MAIN(tst_VelHelpMenu)
#include "tst_velhelpmenu.moc"
