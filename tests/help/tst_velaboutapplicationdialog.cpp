/*
 * Drives the about dialog from its data to its painted pixels: the tests fill a VelAboutData,
 * build the dialog or one of its models, and read the outcome from child widgets, model rows and
 * signals. A common set of data, a lookup of pages by tab title and a reader of model rows are
 * shared by the tests. Pictures come from a server on the loopback address that records requests
 * and counts connections, so loading, failing and aborting can be seen from both ends. Loading and
 * item widgets need the event loop, hence the waiting checks; after every test the cleanup waits
 * until no top-level widget is left.
 */
#include "velaboutapplicationdelegates_p.h"
#include "velaboutapplicationdialog.h"
#include "velaboutapplicationmodels_p.h"
#include "velaboutdata.h"
#include "velaboutpagebuilder_p.h"
#include "velcommunityaddresses_p.h"
#include "vellicensedialog_p.h"
#include "veltitlewidget.h"
#include "veltoolbar.h"

#include "helptestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace HalvoPrivate;
using HelpTest::tabTitles;

namespace
{
// Looks a page up by its visible title and gives null if no tab has it. Callers use the result
// directly, so the title must fit the data: one author makes "Author", two make "Authors".
QWidget *tabPage(const QWidget &dialog, const QString &title)
{
    const auto *tabs = dialog.findChild<QTabWidget *>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title) {
            return tabs->widget(i);
        }
    }
    return nullptr;
}

// The smallest useful data: one licence and a homepage, but no authors, credits, translators or
// components of its own. A dialog made from it has just the tabs "About" and "Components"; each
// test adds what it needs.
VelAboutData editorData()
{
    VelAboutData data(QStringLiteral("editor"), QStringLiteral("Editor"), QStringLiteral("2.0"),
                      QStringLiteral("Edits text."), VelAboutLicense::GPL_V3, QStringLiteral("(c) 2026 The Editors"),
                      QString(), QStringLiteral("https://editor.example.org/"));
    return data;
}

// Reads column 0 of each row in the display role. A row whose variant holds another type comes out
// as a default-constructed profile, so a wrong type shows up as failed comparisons of the fields.
template<typename Profile>
QList<Profile> profiles(const QAbstractItemModel *model)
{
    QList<Profile> list;
    for (int row = 0; row < model->rowCount(); ++row) {
        list.append(model->index(row, 0).data().value<Profile>());
    }
    return list;
}
}

class tst_VelAboutApplicationDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Sends the standard paths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // the pictures come from this machine, whatever proxy the environment names
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    // Licence dialogs are deleted on close, which happens later through the event loop, so this
    // waits instead of checking once. A dialog left open by one test makes its cleanup fail
    // instead of disturbing the next test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void tabsFollowTheData_data()
    {
        QTest::addColumn<int>("authors");
        QTest::addColumn<bool>("credits");
        QTest::addColumn<bool>("translators");
        // The flags travel as a plain int and are turned back into Options when the dialog is
        // made.
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("nobody") << 0 << false << false << 0
                                << QStringList{QStringLiteral("About"), QStringLiteral("Components")};
        QTest::newRow("one author") << 1 << false << false << 0
                                    << QStringList{QStringLiteral("About"), QStringLiteral("Components"),
                                                   QStringLiteral("Author")};
        QTest::newRow("everyone") << 2 << true << true << 0
                                  << QStringList{QStringLiteral("About"), QStringLiteral("Components"),
                                                 QStringLiteral("Authors"), QStringLiteral("Thanks To"),
                                                 QStringLiteral("Translation")};
        // The same people as in "everyone", so the options alone explain the change: of five tabs,
        // hiding the libraries removes "Components" and hiding the translators removes
        // "Translation", which leaves three.
        QTest::newRow("both hidden") << 2 << true << true
                                     << int(VelAboutApplicationDialog::HideTranslators
                                            | VelAboutApplicationDialog::HideLibraries)
                                     << QStringList{QStringLiteral("About"), QStringLiteral("Authors"),
                                                    QStringLiteral("Thanks To")};
    }

    void tabsFollowTheData()
    {
        QFETCH(int, authors);
        QFETCH(bool, credits);
        QFETCH(bool, translators);
        QFETCH(int, options);
        QFETCH(QStringList, tabs);
        VelAboutData data = editorData();
        for (int i = 0; i < authors; ++i) {
            data.addAuthor(QStringLiteral("Author %1").arg(i));
        }
        if (credits) {
            data.addCredit(QStringLiteral("Helper"));
        }
        if (translators) {
            data.setTranslator(QStringLiteral("Übersetzer"), QStringLiteral("t@example.org"));
        }
        VelAboutApplicationDialog dialog(data, VelAboutApplicationDialog::Options(options));
        QCOMPARE(tabTitles(dialog), tabs);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Editor"));
    }

    void titleShowsTheLogoNameAndVersion()
    {
        // Larger than the 48 by 48 expected below, so the check shows that the title sets its own
        // icon size instead of taking the logo's.
        QImage logo(64, 64, QImage::Format_ARGB32);
        logo.fill(Qt::green);
        VelAboutData data = editorData();
        data.setProgramLogo(logo);
        VelAboutApplicationDialog dialog(data);
        auto *title = dialog.findChild<VelTitleWidget *>();
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("<html><font size=\"5\">Editor</font><br />Version 2.0</html>"));
        QCOMPARE(title->iconSize(), QSize(48, 48));
        QCOMPARE(title->imageAlignment(), VelTitleWidget::ImageLeft);
        // A single pixel well inside the icon is enough, because the logo is one flat colour.
        QCOMPARE(title->icon().pixmap(QSize(48, 48)).toImage().pixelColor(10, 10), QColor(Qt::green));
    }

    void aboutPageJoinsTheTextsAndLinksTheLicences()
    {
        VelAboutData data = editorData();
        data.setOtherText(QStringLiteral("More."));
        data.addLicense(VelAboutLicense::MIT);
        VelAboutApplicationDialog dialog(data);
        const QWidget *page = tabPage(dialog, QStringLiteral("About"));
        auto *text = page->findChild<QLabel *>(QStringLiteral("aboutText"));
        QCOMPARE(text->text(),
                 QStringLiteral("Edits text.<br /><br />More.<br /><br />(c) 2026 The Editors<br /><br />"
                                "<a href=\"https://editor.example.org/\">https://editor.example.org/</a>"));
        // The homepage link is opened by the label itself. The licence links below are handled
        // through linkActivated instead.
        QVERIFY(text->openExternalLinks());
        const QList<QLabel *> licences = page->findChildren<QLabel *>(QStringLiteral("licenseLink"));
        // One licence comes from editorData and one was added above. Each link carries its
        // position as its address, so "1" means the second, the MIT licence.
        QCOMPARE(licences.size(), 2);
        QCOMPARE(licences.at(1)->text(), QStringLiteral("<a href=\"1\">License: MIT License</a>"));

        // Emitting the signal stands in for a click and needs neither a shown dialog nor the
        // link's position on screen.
        Q_EMIT licences.at(1)->linkActivated(QStringLiteral("1"));
        auto *licenceDialog = dialog.findChild<VelLicenseDialog *>();
        QVERIFY(licenceDialog);
        // Nobody keeps a pointer to the licence dialog here, so closing it has to be enough to get
        // rid of it.
        QVERIFY(licenceDialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(licenceDialog->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("MIT License")));
        licenceDialog->close();
    }

    void licenceDialogIsWideEnoughForItsLongestLine()
    {
        // 300 characters without a space leave no place to break between words, and the short
        // second line shows that the longest line counts, not the last.
        const QString wide = QString(300, u'x');
        VelLicenseDialog dialog(VelAboutLicense::custom(wide + QStringLiteral("\nshort")));
        // Measured in the browser's own font, as the text is shown in it. The dialog has to be
        // strictly wider than the bare line.
        const int lineWidth = QFontMetrics(dialog.findChild<QTextBrowser *>()->font()).horizontalAdvance(wide);
        QVERIFY2(dialog.width() > lineWidth, qPrintable(QString::number(dialog.width())));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("License Agreement"));
    }

    void componentsStartWithTheFrameworksAndTheWindowingSystem()
    {
        VelAboutData data = editorData();
        {
            // The inner block ends this dialog before a component is added to the data for the
            // second one.
            VelAboutApplicationDialog dialog(data);
            const QListView *view = tabPage(dialog, QStringLiteral("Components"))->findChild<QListView *>();
            const auto list = profiles<VelAboutApplicationComponentProfile>(view->model());
            // Three entries exist without any component in the data. The program's own components
            // follow them, so the first one is at row 3; other tests rely on these rows.
            QCOMPARE(list.size(), 3);
            QCOMPARE(list.at(0).name, QStringLiteral("Halvo Frameworks"));
            QCOMPARE(list.at(0).webAddress, communityAddress(CommunityAddress::FrameworksProduct));
            QCOMPARE(list.at(1).name, QStringLiteral("Qt"));
            // qVersion() tells the library loaded at run time and QT_VERSION_STR the headers used
            // at build time. The two can differ, so both are shown.
            QCOMPARE(list.at(1).version,
                     QStringLiteral("%1 (built against %2)")
                         .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
            QCOMPARE(list.at(2).name,
                     QStringLiteral("The <em>%1</em> windowing system").arg(QGuiApplication::platformName()));
            QVERIFY(list.at(2).webAddress.isEmpty());
        }
        data.addComponent(QStringLiteral("Parser"), QStringLiteral("Reads files."), QStringLiteral("1.1"),
                          QStringLiteral("https://parser.example.org/"), VelAboutLicense::BSD_3_Clause);
        VelAboutApplicationDialog dialog(data);
        const QListView *view = tabPage(dialog, QStringLiteral("Components"))->findChild<QListView *>();
        const auto list = profiles<VelAboutApplicationComponentProfile>(view->model());
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(3).name, QStringLiteral("Parser"));
        QCOMPARE(list.at(3).license.key(), VelAboutLicense::BSD_3_Clause);
    }

    void componentItemsLinkTheirHomepageAndLicence()
    {
        VelAboutData data = editorData();
        data.addComponent(QStringLiteral("Parser"), QStringLiteral("Reads files."), QStringLiteral("1.1"),
                          QStringLiteral("https://parser.example.org/"), VelAboutLicense::BSD_3_Clause);
        VelAboutApplicationDialog dialog(data, VelAboutApplicationDialog::NoOptions);
        dialog.resize(600, 800);
        dialog.show();
        auto *tabs = dialog.findChild<QTabWidget *>();
        // Tab 1 is "Components", after "About". It must be the current page, since the view on a
        // hidden page is not shown.
        tabs->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = tabs->currentWidget()->findChild<QListView *>();
        auto *delegate = qobject_cast<VelWidgetItemDelegate *>(view->itemDelegate());
        // The item widgets are there only some time after the view is shown. Row 3 is the parser,
        // behind the three fixed entries; its two widgets are the label and the toolbar.
        QTRY_COMPARE(delegate->itemWidgets(view->model()->index(3, 0)).size(), 2);
        const QList<QWidget *> widgets = delegate->itemWidgets(view->model()->index(3, 0));
        auto *label = qobject_cast<QLabel *>(widgets.at(0));
        // The label can exist before its text is filled in, so the text is waited for separately
        // before the exact comparison.
        QTRY_VERIFY(label->text().startsWith(QStringLiteral("<b>Parser</b>")));
        QCOMPARE(label->text(),
                 QStringLiteral("<b>Parser</b>\n<br><i>Version 1.1</i>\n<br>Reads files.\n<br>"
                                "<a href=\"#\">License: BSD 3-Clause License</a>"));
        QAction *homepage = widgets.at(1)->actions().constFirst();
        QVERIFY(homepage->isVisible());
        QCOMPARE(homepage->toolTip(), QStringLiteral("Visit components's homepage\nhttps://parser.example.org/"));
        // Must be alive before the action is triggered; otherwise the address would be handed to
        // the desktop's browser.
        HelpTest::UrlCatcher catcher;
        // The signal is emitted on the toolbar, not on the action, because the handling under test
        // is reached through the toolbar.
        Q_EMIT qobject_cast<QToolBar *>(widgets.at(1))->actionTriggered(homepage);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://parser.example.org/"))});

        // Each item has a single licence link, so its address is just "#" and no index as on the
        // about page. This licence dialog is looked for below the view.
        Q_EMIT label->linkActivated(QStringLiteral("#"));
        auto *licenceDialog = view->findChild<VelLicenseDialog *>();
        QVERIFY(licenceDialog);
        licenceDialog->close();

        // the windowing system has no address: its action stays hidden
        const QList<QWidget *> system = delegate->itemWidgets(view->model()->index(2, 0));
        // The action is still in the list and merely invisible, so the positions of actions are
        // the same for every item checked here.
        QVERIFY(!system.at(1)->actions().constFirst()->isVisible());
    }

    void authorsPageTellsWhereBugsGo_data()
    {
        QTest::addColumn<QString>("bugAddress");
        QTest::addColumn<QString>("text");
        const QString tracker = communityAddress(CommunityAddress::BugTracker);
        // Both places marked %1 are filled by the one arg() call, so the tracker's address is the
        // link and its text.
        const QString community = QStringLiteral("Please use <a href=\"%1\">%1</a> to report bugs.\n").arg(tracker);
        QTest::newRow("none") << QString() << community;
        // Naming the community's own submission address counts as naming none: both rows expect
        // the same sentence.
        QTest::newRow("the community's") << communityAddress(CommunityAddress::BugSubmission) << community;
        // A bare mail address gets "mailto:" in the link but not in the shown text; the web
        // address in the next row is used unchanged for both.
        QTest::newRow("plain e-mail") << QStringLiteral("bugs@editor.example.org")
                                      << QStringLiteral(
                                             "Please report bugs to <a href=\"mailto:bugs@editor.example.org\">"
                                             "bugs@editor.example.org</a>.\n");
        QTest::newRow("web address") << QStringLiteral("https://editor.example.org/bugs")
                                     << QStringLiteral(
                                            "Please report bugs to <a href=\"https://editor.example.org/bugs\">"
                                            "https://editor.example.org/bugs</a>.\n");
    }

    void authorsPageTellsWhereBugsGo()
    {
        QFETCH(QString, bugAddress);
        QFETCH(QString, text);
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Ada"));
        data.setBugAddress(bugAddress);
        VelAboutApplicationDialog dialog(data);
        // With exactly one author the page is titled in the singular.
        auto *label = tabPage(dialog, QStringLiteral("Author"))->findChild<QLabel *>(QStringLiteral("bugText"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->contentsMargins(), QMargins(4, 2, 0, 4));
    }

    void customAuthorTextReplacesTheBugLine()
    {
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Ada"));
        // The two variants differ on purpose, so the comparison below shows that the label takes
        // the rich one.
        data.setCustomAuthorText(QStringLiteral("plain"), QStringLiteral("<b>Thanks</b>"));
        {
            VelAboutApplicationDialog dialog(data);
            auto *label = tabPage(dialog, QStringLiteral("Author"))->findChild<QLabel *>(QStringLiteral("bugText"));
            QCOMPARE(label->text(), QStringLiteral("<b>Thanks</b>"));
        }
        // Two empty texts are not the same as never setting any: the label is left out altogether
        // instead of falling back to the bug line.
        data.setCustomAuthorText(QString(), QString());
        VelAboutApplicationDialog dialog(data);
        QVERIFY(!tabPage(dialog, QStringLiteral("Author"))->findChild<QLabel *>(QStringLiteral("bugText")));
    }

    void pictureBoxIsOfferedOnlyWhereSomeoneHasAPicture()
    {
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Ada"));
        // The box is never ticked in this test, so the address needs no server behind it.
        data.addCredit(QStringLiteral("Ben"), QString(), QString(), QString(),
                       QUrl(QStringLiteral("http://127.0.0.1:1/b.png")));
        VelAboutApplicationDialog dialog(data);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tabs = dialog.findChild<QTabWidget *>();
        // A widget on a page that is not current counts as invisible anyway. Bringing the page to
        // the front first makes the check below say something about the box itself.
        tabs->setCurrentWidget(tabPage(dialog, QStringLiteral("Author")));
        QVERIFY(!tabPage(dialog, QStringLiteral("Author"))->findChild<QCheckBox *>()->isVisible());
        tabs->setCurrentWidget(tabPage(dialog, QStringLiteral("Thanks To")));
        auto *check = tabPage(dialog, QStringLiteral("Thanks To"))->findChild<QCheckBox *>();
        QVERIFY(check->isVisible());
        QCOMPARE(check->text(), QStringLiteral("Show author photos"));
    }

    void personItemsOfferMailAndHomepage()
    {
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Ada"), QStringLiteral("Maintainer"), QStringLiteral("ada@example.org"),
                       QStringLiteral("https://ada.example.org/"));
        data.addAuthor(QStringLiteral("Ben"));
        VelAboutApplicationDialog dialog(data);
        dialog.resize(600, 600);
        dialog.show();
        auto *tabs = dialog.findChild<QTabWidget *>();
        tabs->setCurrentWidget(tabPage(dialog, QStringLiteral("Authors")));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = tabs->currentWidget()->findChild<QListView *>();
        auto *delegate = qobject_cast<VelWidgetItemDelegate *>(view->itemDelegate());
        // Waits for the last row's widgets, then for the first row's text, before any action is
        // read.
        QTRY_COMPARE(delegate->itemWidgets(view->model()->index(1, 0)).size(), 2);
        QTRY_COMPARE(qobject_cast<QLabel *>(delegate->itemWidgets(view->model()->index(0, 0)).at(0))->text(),
                     QStringLiteral("<b>Ada</b>\n<br><i>Maintainer</i>"));
        const QList<QAction *> ada = delegate->itemWidgets(view->model()->index(0, 0)).at(1)->actions();
        // Action 0 is mail and action 1 the homepage. The data holds the address to open, with
        // "mailto:", while the tooltip shows the plain one.
        QCOMPARE(ada.at(0)->data().toString(), QStringLiteral("mailto:ada@example.org"));
        QCOMPARE(ada.at(0)->toolTip(), QStringLiteral("Email contributor\nada@example.org"));
        QVERIFY(ada.at(0)->isVisible());
        QCOMPARE(ada.at(1)->data().toString(), QStringLiteral("https://ada.example.org/"));
        const QList<QAction *> ben = delegate->itemWidgets(view->model()->index(1, 0)).at(1)->actions();
        // Ben has neither address: both actions exist but are hidden, so indexes 0 and 1 stay
        // valid for him too.
        QVERIFY(!ben.at(0)->isVisible());
        QVERIFY(!ben.at(1)->isVisible());
    }

    void badIndexesAreReported()
    {
        VelAboutApplicationPersonModel people({VelAboutPerson(QStringLiteral("Ada"))});
        VelAboutApplicationComponentModel components({});
        // Has to be set before the call that warns. It silences the message and also demands it:
        // the test fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "ERROR: invalid index");
        QVERIFY(!people.data(QModelIndex()).isValid());
        QVERIFY(people.data(people.index(0, 0)).canConvert<VelAboutApplicationPersonProfile>());
        // A valid row still answers with nothing in a role the model does not serve.
        QVERIFY(!people.data(people.index(0, 0), Qt::DecorationRole).isValid());
        // Enabled only: the people cannot be selected or edited.
        QCOMPARE(people.flags(people.index(0, 0)), Qt::ItemIsEnabled);
        QCOMPARE(people.columnCount(), 1);
        // a row the model never had: made by hand, as a stale index would be
        auto *other = new VelAboutApplicationPersonModel({VelAboutPerson(), VelAboutPerson()}, &people);
        QTest::ignoreMessage(QtWarningMsg, "ERROR: index out of bounds");
        // Row 1 exists in the other model, which has two people, so the index is valid in itself,
        // but this model ends at row 0. It is the row check that must refuse it, not the validity
        // check.
        QVERIFY(!people.data(other->index(1, 0)).isValid());
        QCOMPARE(components.rowCount(), 0);
    }

    void picturesArriveFromTheServer()
    {
        HelpTest::PictureServer server;
        QVERIFY(server.listen());
        // Covers the four outcomes in order: a real picture, a 404, a successful answer that is no
        // picture, and a person without an address.
        VelAboutApplicationPersonModel model({
            VelAboutPerson(QStringLiteral("Pic"), QString(), QString(), QString(),
                           server.url(QStringLiteral("/picture.png"))),
            VelAboutPerson(QStringLiteral("Missing"), QString(), QString(), QString(),
                           server.url(QStringLiteral("/missing.png"))),
            VelAboutPerson(QStringLiteral("Text"), QString(), QString(), QString(),
                           server.url(QStringLiteral("/text.png"))),
            VelAboutPerson(QStringLiteral("Nobody")),
        });
        QVERIFY(model.hasAnyAvatars());
        QSignalSpy changed(&model, &VelAboutApplicationPersonModel::showRemoteAvatarsChanged);
        model.setShowRemoteAvatars(true);
        // Setting the value it already has must do nothing: no second signal and no second round
        // of requests.
        model.setShowRemoteAvatars(true);
        QCOMPARE(changed.count(), 1);
        // Read before the event loop runs again, so none can have finished: three people have an
        // address, and all three requests start at once.
        QCOMPARE(model.runningRequests(), 3);
        QTRY_COMPARE(model.runningRequests(), 0);
        QVERIFY(model.hasAvatarPixmaps());
        const auto list = profiles<VelAboutApplicationPersonProfile>(&model);
        // Only the first avatar is filled. The failed request and the unreadable text both end as
        // a null picture, like the person who never had an address.
        QCOMPARE(list.at(0).avatar.size(), QSize(20, 20));
        QVERIFY(list.at(1).avatar.isNull());
        QVERIFY(list.at(2).avatar.isNull());
        QVERIFY(list.at(3).avatar.isNull());
        QCOMPARE(server.requested.size(), 3);

        // pictures loaded stay; showing them again asks nobody
        model.setShowRemoteAvatars(false);
        // Created after hiding, so it counts only what showing the pictures again brings about.
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        model.setShowRemoteAvatars(true);
        // Checked without waiting: the picture already held is announced for row 0 during the call
        // itself.
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.constFirst().constFirst().toModelIndex().row(), 0);
        // Whether the two failed addresses are asked for again is left open. Anything running is
        // waited for, and only the requests for the good picture are counted, which must still be
        // one.
        QTRY_COMPARE(model.runningRequests(), 0);
        QCOMPARE(server.requested.count(QStringLiteral("/picture.png")), 1);
    }

    void picturesAreDrawnBesideTheirPeople()
    {
        HelpTest::PictureServer server;
        QVERIFY(server.listen());
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Pic"), QString(), QString(), QString(),
                       server.url(QStringLiteral("/picture.png")));
        data.addAuthor(QStringLiteral("Missing"), QString(), QString(), QString(),
                       server.url(QStringLiteral("/missing.png")));
        VelAboutApplicationDialog dialog(data);
        dialog.resize(500, 500);
        dialog.show();
        auto *page = tabPage(dialog, QStringLiteral("Authors"));
        dialog.findChild<QTabWidget *>()->setCurrentWidget(page);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = page->findChild<QListView *>();
        auto *model = qobject_cast<VelAboutApplicationPersonModel *>(view->model());
        // Grabs the viewport and searches the item's rectangle, from its top to its bottom line
        // inclusive, for one pixel in the server's pure blue within the given number of pixels
        // from the left edge.
        auto hasBlueLeftOf = [view](int row, int width) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            const QImage image = view->viewport()->grab().toImage();
            for (int y = item.top(); y <= item.bottom(); ++y) {
                for (int x = 0; x < width; ++x) {
                    if (image.pixelColor(x, y) == QColor(Qt::blue)) {
                        return true;
                    }
                }
            }
            return false;
        };
        // Before the box is ticked there must be no blue, or the later search would prove nothing.
        QVERIFY(!hasBlueLeftOf(0, 60));
        page->findChild<QCheckBox *>()->setChecked(true);
        QTRY_VERIFY(model->hasAvatarPixmaps());
        // The model can have the picture before the view has painted it, so the pixels are waited
        // for as well.
        QTRY_VERIFY(hasBlueLeftOf(0, 60));
        // The person whose picture was not found gets no blue: the first picture is not drawn in
        // the wrong row.
        QVERIFY(!hasBlueLeftOf(1, 60));
        // the labels moved right of the picture column
        auto *delegate = qobject_cast<VelWidgetItemDelegate *>(view->itemDelegate());
        // Moving the label follows from a later layout of the item, so it is waited for too.
        QTRY_VERIFY(delegate->itemWidgets(view->model()->index(0, 0)).constFirst()->x() >= 50);
    }

    void noServerMeansNoPictures()
    {
        HelpTest::PictureServer server;
        QVERIFY(server.listen());
        // Taken while the server still listens, because the port is part of the address. Closing
        // it then leaves a local port where nothing answers.
        const QUrl first = server.url(QStringLiteral("/picture.png"));
        server.close();
        VelAboutApplicationPersonModel model({
            VelAboutPerson(QStringLiteral("A"), QString(), QString(), QString(), first),
            VelAboutPerson(QStringLiteral("B"), QString(), QString(), QString(),
                           first.resolved(QUrl(QStringLiteral("b.png")))),
        });
        model.setShowRemoteAvatars(true);
        // A failure is reported through the event loop, so both requests still count as running
        // here; the next check waits until both have been given up.
        QCOMPARE(model.runningRequests(), 2);
        QTRY_COMPARE(model.runningRequests(), 0);
        QVERIFY(!model.hasAvatarPixmaps());
        for (const auto &profile : profiles<VelAboutApplicationPersonProfile>(&model)) {
            QVERIFY(profile.avatar.isNull());
        }
    }

    void untickingAbortsWhatIsRunning()
    {
        HelpTest::PictureServer server;
        QVERIFY(server.listen());
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Slow"), QString(), QString(), QString(),
                       server.url(QStringLiteral("/slow.png")));
        VelAboutApplicationDialog dialog(data);
        dialog.show();
        auto *page = tabPage(dialog, QStringLiteral("Author"));
        dialog.findChild<QTabWidget *>()->setCurrentWidget(page);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *check = page->findChild<QCheckBox *>();
        auto *model = qobject_cast<VelAboutApplicationPersonModel *>(page->findChild<QListView *>()->model());
        check->setChecked(true);
        QVERIFY(model->showRemoteAvatars());
        QCOMPARE(model->runningRequests(), 1);
        // Waits until the request has reached the server. Unticking earlier might stop it before
        // there is an open connection to watch.
        QTRY_COMPARE(server.requested, QStringList{QStringLiteral("/slow.png")});
        QCOMPARE(server.openConnections(), 1);
        check->setChecked(false);
        QVERIFY(!model->showRemoteAvatars());
        // Checked at once and not waited for: aborted requests must leave the count during the
        // call.
        QCOMPARE(model->runningRequests(), 0);
        // the connection closes without an answer ever coming
        QTRY_COMPARE(server.openConnections(), 0);
    }

    void closingTheDialogWhileFetchingIsSafe()
    {
        HelpTest::PictureServer server;
        QVERIFY(server.listen());
        VelAboutData data = editorData();
        data.addAuthor(QStringLiteral("Slow"), QString(), QString(), QString(),
                       server.url(QStringLiteral("/slow.png")));
        // On the heap, so it can be deleted in the middle of the test while the server lives on to
        // watch the connection.
        auto *dialog = new VelAboutApplicationDialog(data);
        // Only one page lists people here, so the first check box found is the one for its
        // pictures.
        dialog->findChild<QCheckBox *>()->setChecked(true);
        // Makes sure the fetch is really under way when the dialog is destroyed.
        QTRY_COMPARE(server.requested.size(), 1);
        delete dialog;
        // The dialog's end has to take its request along; the server notices the closed connection
        // only once events are handled.
        QTRY_COMPARE(server.openConnections(), 0);
    }
};

// Provides main with the application object that widgets need. The moc file is included after it
// because the test class is declared in a source file, not a header.
QTEST_MAIN(tst_VelAboutApplicationDialog)
#include "tst_velaboutapplicationdialog.moc"
