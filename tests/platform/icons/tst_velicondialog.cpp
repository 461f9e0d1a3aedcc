/*
 * Checks which icons a theme offers and how the icon dialog lets the user pick one. The queries
 * run against small fixture themes, "pickable" with its parent "pickbase" and "inheriting", which
 * replace the system's search paths so that results do not depend on the machine. The dialog is
 * then tested in two ways: set up without being shown, to read its list, size and search line, and
 * run through getIcon(), which blocks until the dialog closes. For the latter a callback is
 * registered beforehand and operates the dialog from inside its modal loop.
 */
#include "velicondialog.h"
#include "velicontheme.h"
#include "vellistwidgetsearchline.h"

#include "modaltestsupport.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

class tst_VelIconDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void themeListsItsOwnAndInheritedIcons_data();
    void themeListsItsOwnAndInheritedIcons();
    void ownIconHidesTheInheritedOneAndTheClosestSizeIsTaken();
    void fallbackThemeLendsWhatTheThemeLacks();
    void typingNarrowsTheList();
    void getIconAnswersTheChosenNameOrNothing_data();
    void getIconAnswersTheChosenNameOrNothing();
    void browsingAnswersTheImageFile();
};

namespace
{
QString fixture(const QString &relative)
{
    return QStringLiteral(ORNEL_TEST_DATA_DIR "/icons/") + relative;
}

// Names the rows still shown, in list order. The search line hides rows rather than removing them,
// so count() alone would not tell what the user sees.
QStringList visibleNames(QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden()) {
            names << list->item(row)->text();
        }
    }
    return names;
}
}

void tst_VelIconDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Replaces the search paths instead of adding to them: an icon from the system or from the
    // built-in resources would otherwise turn up in the lists compared below.
    QIcon::setThemeSearchPaths({QStringLiteral(ORNEL_TEST_DATA_DIR "/icons")});
    QIcon::setThemeName(QStringLiteral("pickable"));
}

// Test mode, switched on in initTestCase(), makes the configuration location a separate one, so
// the file removed here is not the one the user's own programs write.
void tst_VelIconDialog::cleanupTestCase()
{
    // where the file dialog keeps the folder it showed last
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/QtProject.conf"));
}

void tst_VelIconDialog::cleanup()
{
    // Keeps processing events for a while until the last window is gone, which gives deferred
    // deletions time to happen. A dialog left behind is reported against the test that left it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelIconDialog::themeListsItsOwnAndInheritedIcons_data()
{
    QTest::addColumn<VelIconLoader::Context>("context");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QStringList>("names");
    const QStringList actions{QStringLiteral("document-save"), QStringLiteral("edit-copy"),
                              QStringLiteral("edit-paste"), QStringLiteral("zoom-in")};
    QTest::newRow("actions, any size") << VelIconLoader::Action << 22 << false << actions;
    // Exactly 22 leaves out "zoom-in", which comes from the 32-pixel folder of "pickbase". The
    // first three names remain.
    QTest::newRow("actions of exactly 22") << VelIconLoader::Action << 22 << true << actions.mid(0, 3);
    // Of the four, just "document-save" exists in 16 pixels.
    QTest::newRow("actions of exactly 16") << VelIconLoader::Action << 16 << true << actions.mid(0, 1);
    QTest::newRow("applications") << VelIconLoader::Application << 22 << false
                                  << QStringList{QStringLiteral("text-editor")};
    QTest::newRow("any context") << VelIconLoader::Any << 22 << false
                                 << QStringList{QStringLiteral("document-save"), QStringLiteral("edit-copy"),
                                                QStringLiteral("edit-paste"), QStringLiteral("text-editor"),
                                                QStringLiteral("zoom-in")};
    QTest::newRow("nothing of the context") << VelIconLoader::Emote << 22 << false << QStringList();
}

void tst_VelIconDialog::themeListsItsOwnAndInheritedIcons()
{
    QFETCH(VelIconLoader::Context, context);
    QFETCH(int, size);
    QFETCH(bool, strict);
    QFETCH(QStringList, names);
    QStringList themeNames = VelIconTheme().queryIcons(size, context, strict).keys();
    themeNames.sort();
    QCOMPARE(themeNames, names);

    // The dialog has to list the same names as the theme query. Mind the argument order: setup()
    // takes strict before size, queryIcons() takes size first and strict last.
    VelIconDialog dialog;
    dialog.setup(VelIconLoader::Toolbar, context, strict, size);
    QCOMPARE(dialog.iconSize(), size);
    QCOMPARE(dialog.iconNames(), names);
}

void tst_VelIconDialog::ownIconHidesTheInheritedOneAndTheClosestSizeIsTaken()
{
    // "document-save" exists in 16 and 22 pixels, so 16 is matched exactly. "edit-copy" has no
    // 16-pixel picture in "pickable", and its 22-pixel one is taken although "pickbase" has an
    // icon of that name too.
    const QMap<QString, QString> at16 = VelIconTheme().queryIcons(16, VelIconLoader::Action);
    QCOMPARE(at16.value(QStringLiteral("document-save")),
             fixture(QStringLiteral("pickable/16x16/actions/document-save.png")));
    QCOMPARE(at16.value(QStringLiteral("edit-copy")), fixture(QStringLiteral("pickable/22x22/actions/edit-copy.png")));
    // For 30 the 22-pixel "document-save" is 8 away and the 16-pixel one 14, so 22 wins. "zoom-in"
    // is missing from "pickable" and comes from its parent.
    const QMap<QString, QString> at30 = VelIconTheme().queryIcons(30, VelIconLoader::Action);
    QCOMPARE(at30.value(QStringLiteral("document-save")),
             fixture(QStringLiteral("pickable/22x22/actions/document-save.png")));
    QCOMPARE(at30.value(QStringLiteral("zoom-in")), fixture(QStringLiteral("pickbase/32x32/actions/zoom-in.png")));
}

void tst_VelIconDialog::fallbackThemeLendsWhatTheThemeLacks()
{
    const QString oldFallback = QIcon::fallbackThemeName();
    // The fallback theme applies to the whole process, and the guard restores it even when the
    // comparison below fails and returns early.
    auto restore = qScopeGuard([&] {
        QIcon::setFallbackThemeName(oldFallback);
    });
    QIcon::setFallbackThemeName(QStringLiteral("pickbase"));
    // "inheriting" has no action icons, nor have the themes it inherits
    QStringList names = VelIconTheme(QStringLiteral("inheriting")).queryIcons(22, VelIconLoader::Action).keys();
    QCOMPARE(names,
             (QStringList{QStringLiteral("edit-copy"), QStringLiteral("edit-paste"), QStringLiteral("zoom-in")}));
}

void tst_VelIconDialog::typingNarrowsTheList()
{
    VelIconDialog dialog;
    dialog.setup(VelIconLoader::Toolbar, VelIconLoader::Action);
    QCOMPARE(dialog.iconSize(), 22); // the toolbar group's size
    auto *search = dialog.findChild<VelListWidgetSearchLine *>();
    auto *list = dialog.findChild<QListWidget *>();
    QVERIFY(search && list);
    // Capital letters must find the lower-case names. The text typed next is appended, so the
    // search is then for "EDIT-p", which leaves "edit-paste" alone.
    QTest::keyClicks(search, QStringLiteral("EDIT"));
    QCOMPARE(visibleNames(list), (QStringList{QStringLiteral("edit-copy"), QStringLiteral("edit-paste")}));
    QTest::keyClicks(search, QStringLiteral("-p"));
    QCOMPARE(visibleNames(list), QStringList{QStringLiteral("edit-paste")});
    // An empty search has to bring all four rows back, which shows that they were hidden and not
    // lost.
    search->clear();
    QCOMPARE(visibleNames(list).size(), 4);
}

void tst_VelIconDialog::getIconAnswersTheChosenNameOrNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::newRow("chosen") << true << QStringLiteral("zoom-in");
    QTest::newRow("cancelled") << false << QString();
}

void tst_VelIconDialog::getIconAnswersTheChosenNameOrNothing()
{
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QString title;
    // Must be registered before getIcon() is called, as that call does not return until the dialog
    // is closed. Capturing locals by reference works because the callback runs during that call,
    // while they still exist.
    const auto answered = ModalTest::whenModal<VelIconDialog>([&](VelIconDialog *dialog) {
        title = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>();
        QTest::keyClicks(dialog->findChild<VelListWidgetSearchLine *>(), QStringLiteral("zoom"));
        // If the name is not found, value(0) gives a null item and nothing is selected, so the
        // test fails on the answer instead of reading past an empty list.
        list->setCurrentItem(list->findItems(QStringLiteral("zoom-in"), Qt::MatchExactly).value(0));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // "zoom-in" is selected in both rows, so the empty answer after Cancel shows that a
        // selection is dropped when the dialog is not accepted.
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const QString icon = VelIconDialog::getIcon(VelIconLoader::Toolbar, VelIconLoader::Action, false, 0, nullptr,
                                                QStringLiteral("Change Icon"));
    // If the dialog had not appeared, the "cancelled" row would pass anyway with its empty answer.
    // This makes sure the callback really ran.
    QVERIFY(*answered);
    QCOMPARE(title, QStringLiteral("Change Icon"));
    QCOMPARE(icon, answer);
}

void tst_VelIconDialog::browsingAnswersTheImageFile()
{
    const QString image = fixture(QStringLiteral("pickable/48x48/apps/text-editor.png"));
    // Assigned inside the outer callback and still null if that did not run, hence the double
    // check after getIcon() returns.
    std::shared_ptr<bool> fileAnswered;
    const auto answered = ModalTest::whenModal<VelIconDialog>([&](VelIconDialog *dialog) {
        // The same order applies one level down: the handler for the file dialog has to be in
        // place before the click on "Browse", which does not return until that dialog is closed.
        fileAnswered = ModalTest::whenModal<QFileDialog>([&](QFileDialog *files) {
            files->selectFile(image);
            static_cast<QDialog *>(files)->accept(); // public in QDialog
        });
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == QStringLiteral("&Browse…")) {
                button->click();
            }
        }
    });
    const QString icon = VelIconDialog::getIcon(VelIconLoader::Toolbar, VelIconLoader::Action);
    QVERIFY(*answered);
    QVERIFY(fileAnswered && *fileAnswered);
    // OK is not pressed anywhere in this test, so choosing a file must by itself close the icon
    // dialog and give the file's path as the answer.
    QCOMPARE(icon, image);
    // The answer may thus be a theme name or a file path, and the icon loader has to accept the
    // path just as well.
    QVERIFY(!VelIconLoader::global()->loadIcon(icon, VelIconLoader::Toolbar).isNull());
}

QTEST_MAIN(tst_VelIconDialog)
#include "tst_velicondialog.moc"
