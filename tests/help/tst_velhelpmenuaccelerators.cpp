// Built twice: in the source language and, with HELP_MENU_GERMAN, against the
// German catalog, since a translation can make two entries share a letter.

#include "velaboutdata.h"
#include "velacceleratorassigner_p.h"
#include "velcommunityaddresses_p.h"
#include "velhelpmenu.h"

#include "testlanguage.h"

#include <QMenu>
#include <QTest>

namespace
{
#ifdef HELP_MENU_GERMAN
const bool s_environmentReady = setTestLanguage("de");
const QString s_helpTitle = QStringLiteral("&Hilfe");
#else
const bool s_environmentReady = setTestLanguage("en_US");
const QString s_helpTitle = QStringLiteral("&Help");
#endif
}

class tst_VelHelpMenuAccelerators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryHasALetterOfItsOwn()
    {
        QVERIFY(s_environmentReady);
        // With the community's bug address the menu holds every entry it can.
        VelAboutData data(QStringLiteral("tester"), QStringLiteral("Tester"), QStringLiteral("1.0"));
        data.setBugAddress(HalvoPrivate::communityAddress(HalvoPrivate::CommunityAddress::BugSubmission));
        QWidget parent;
        VelHelpMenu help(&parent, data, true);
        QCOMPARE(help.menu()->title(), s_helpTitle);

        QHash<QChar, QString> owners;
        const QList<QAction *> actions = help.menu()->actions();
        for (const QAction *action : actions) {
            if (action->isSeparator()) {
                continue;
            }
            const QChar letter = HalvoPrivate::acceleratorOf(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(action->text() + QStringLiteral(" has no accelerator")));
            QVERIFY2(!owners.contains(letter),
                     qPrintable(action->text() + QStringLiteral(" shares its letter with ") + owners.value(letter)));
            owners.insert(letter, action->text());
        }
        QCOMPARE(owners.size(), 7);
    }
};

QTEST_MAIN(tst_VelHelpMenuAccelerators)
#include "tst_velhelpmenuaccelerators.moc"
