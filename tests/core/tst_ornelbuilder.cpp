// The container builder on its own: containers and custom elements made from
// document elements, and their removal.

#include "testconfigfiles.h"
#include "tst_ornelmerge_helpers.h"

#include <VelConfigGroup>
#include <VelSharedConfig>

#include <QDomDocument>
#include <QStatusBar>
#include <QTest>
#include <QWidgetAction>

// Most tests follow one pattern: parse a fragment with element(), pass it to a builder made for a
// fresh window or plain widget, then compare describe() of the parent with an expected string. In
// those strings a bar is a separator, m[] a submenu without entries, =Section a title, and an
// underscore the entry that stands in when the element has no better form in that kind of
// container.
class TstOrnelBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each data row as well as after each plain test.
    void cleanup();

    void tagListsInOrder();
    void deletedContainerCreatesNothing_data();
    void deletedContainerCreatesNothing();
    void menuGetsCaptionIconAndPlace_data();
    void menuGetsCaptionIconAndPlace();
    void topLevelMenuIsPopupOfTheWindow();
    void forbiddenMenuIsNotCreated();
    void toolBarIsReusedByName();
    void toolBarRemovalKeepsItsState();
    void toolBarOutsideMainWindowIsEmptiedAndHidden();
    void menuBarAndStatusBarOfTheWindowAreHiddenNotDeleted();
    void mainWindowTagIsTheWindow();
    void unknownContainerRemovalWarns();
    void customElements_data();
    void customElements();
    void customElementAtIndexZeroGoesFirst();
};

void TstOrnelBuilder::initTestCase()
{
    // From here on writableLocation() names test-only folders. This has to come first, because
    // forbiddenMenuIsNotCreated() writes global settings and cleanupTestCase() deletes files,
    // neither of which may touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TstOrnelBuilder::cleanupTestCase()
{
    // This matches names that begin with the application's name, so the shared file, named
    // differently, needs the separate removal below. That result is not checked: the file may not
    // exist when a single test was run.
    QVERIFY(removeTestConfigFiles());
    // The restriction tests write into the settings shared by all applications.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/ornelglobals"));
}

void TstOrnelBuilder::cleanup()
{
    // Widgets may be deleted through the event loop, so this keeps processing events until none is
    // left or the time runs out. A top-level widget that a test leaks, even a hidden one, is thus
    // reported against that test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Wraps the fragment in a gui document and returns its first child. The document stays with the
// caller and a further call replaces its content, so an element from an earlier call no longer
// belongs to it.
static QDomElement element(QDomDocument &doc, const QString &xml)
{
    doc.setContent(gui(QStringLiteral("builder"), xml));
    return doc.documentElement().firstChildElement();
}

void TstOrnelBuilder::tagListsInOrder()
{
    // The lists do not depend on a widget, so null will do. Comparing whole lists pins order and
    // count: a new tag has to be entered here too. The names are lower case although the fragments
    // elsewhere write Menu or ToolBar, since tags match in either case.
    OrnelBuilder builder(nullptr);
    QCOMPARE(builder.containerTags(),
             (QStringList{QStringLiteral("menu"), QStringLiteral("toolbar"), QStringLiteral("mainwindow"),
                          QStringLiteral("menubar"), QStringLiteral("statusbar")}));
    QCOMPARE(builder.customTags(), (QStringList{QStringLiteral("separator"), QStringLiteral("spacer"),
                                                QStringLiteral("tearoffhandle"), QStringLiteral("title")}));
}

void TstOrnelBuilder::deletedContainerCreatesNothing_data()
{
    // The odd capitals show that the value of deleted is compared without regard to case. The
    // third row has no such attribute: an unknown tag alone must give the same result.
    QTest::addColumn<QString>("xml");
    QTest::newRow("menu") << QStringLiteral("<Menu name=\"m\" deleted=\"tRuE\"/>");
    QTest::newRow("toolbar") << QStringLiteral("<ToolBar name=\"t\" deleted=\"TRUE\"/>");
    QTest::newRow("unknown tag") << QStringLiteral("<Gadget name=\"g\"/>");
}

void TstOrnelBuilder::deletedContainerCreatesNothing()
{
    QFETCH(QString, xml);
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    // The action pointer starts out non-null on purpose. Only then does the later comparison with
    // null prove that createContainer() resets its output argument when it makes nothing.
    QAction dummy;
    QAction *containerAction = &dummy;
    QCOMPARE(builder.createContainer(nullptr, -1, element(doc, xml), containerAction), nullptr);
    QCOMPARE(containerAction, nullptr);
    QVERIFY(window.findChildren<QToolBar *>().isEmpty());
}

void TstOrnelBuilder::menuGetsCaptionIconAndPlace_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("order");

    // The parent holds two actions, so 0 to 2 are real places. -1, -5 and 7 lie outside and
    // append: "a b m[]". Index 1 gives "a m[] b".
    QTest::newRow("text, appended") << QStringLiteral("<Menu name=\"m\"><text>&amp;Menu</text></Menu>") << -1
                                    << QStringLiteral("&Menu") << QStringLiteral("a b m[]");
    QTest::newRow("Text spelling, at 0") << QStringLiteral("<Menu name=\"m\"><Text>Other</Text></Menu>") << 0
                                         << QStringLiteral("Other") << QStringLiteral("m[] a b");
    // The capitalised element comes first in the document, so taking the first caption found would
    // give B and fail this row.
    QTest::newRow("text wins over Text") << QStringLiteral("<Menu name=\"m\"><Text>B</Text><text>A</text></Menu>") << 1
                                         << QStringLiteral("A") << QStringLiteral("a m[] b");
    QTest::newRow("no text") << QStringLiteral("<Menu name=\"m\"/>") << 7 << QStringLiteral("No text")
                             << QStringLiteral("a b m[]");
    QTest::newRow("context") << QStringLiteral("<Menu name=\"m\"><text context=\"@title:menu\">Go</text></Menu>") << -5
                             << QStringLiteral("Go") << QStringLiteral("a b m[]");
}

void TstOrnelBuilder::menuGetsCaptionIconAndPlace()
{
    QFETCH(QString, xml);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, order);

    VelMainWindow window;
    OrnelBuilder builder(&window);
    QMenu parent;
    parent.addAction(QStringLiteral("a"))->setObjectName(QStringLiteral("a"));
    parent.addAction(QStringLiteral("b"))->setObjectName(QStringLiteral("b"));

    QDomDocument doc;
    // Kept in a variable because the same element is handed back to removeContainer() below.
    QDomElement e = element(doc, xml);
    QAction *containerAction = nullptr;
    auto *menu = qobject_cast<QMenu *>(builder.createContainer(&parent, index, e, containerAction));
    QVERIFY(menu);
    QCOMPARE(menu->parent(), &parent);
    QCOMPARE(menu->objectName(), QStringLiteral("m"));
    // The caller gets the menu's own action, which is the entry sitting in the parent. Handing it
    // back on removal is what lets the builder take that entry out again.
    QCOMPARE(containerAction, menu->menuAction());
    QCOMPARE(containerAction->objectName(), QStringLiteral("m"));
    QCOMPARE(containerAction->text(), caption);
    QCOMPARE(describe(&parent), order);

    builder.removeContainer(menu, &parent, e, containerAction);
    // The two entries that were there before must survive in their order.
    QCOMPARE(describe(&parent), QStringLiteral("a b"));
}

void TstOrnelBuilder::topLevelMenuIsPopupOfTheWindow()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    QAction *containerAction = nullptr;
    // Without a parent container there is nothing to insert an entry into. The menu then hangs on
    // the builder's widget, the action stays null, and the caption from the document is not used
    // as a title.
    QWidget *menu = builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<Menu name=\"popup\" icon=\"edit-copy\"><text>Popup</text></Menu>")),
                                            containerAction);
    QVERIFY(qobject_cast<QMenu *>(menu));
    QCOMPARE(menu->parentWidget(), &window);
    QCOMPARE(containerAction, nullptr);
    QVERIFY(static_cast<QMenu *>(menu)->title().isEmpty());
}

void TstOrnelBuilder::forbiddenMenuIsNotCreated()
{
    VelConfigGroup restrictions(VelSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
    // The value false under the menu's name forbids it. It has to be stored before the menus are
    // made, as the builder consults the restrictions at creation.
    restrictions.writeEntry("forbidden", QStringLiteral("false"), VelConfigGroup::Persistent | VelConfigGroup::Global);
    QVERIFY(restrictions.sync());

    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    QAction *containerAction = nullptr;
    const QWidget *forbidden = builder.createContainer(window.menuBar(), -1, element(doc, QStringLiteral("<Menu name=\"forbidden\"/>")),
                                                       containerAction);
    const QWidget *allowed = builder.createContainer(window.menuBar(), -1, element(doc, QStringLiteral("<Menu name=\"allowed\"/>")),
                                                     containerAction);

    // Taken back before the first check, since a failing QCOMPARE leaves the function at once and
    // the restriction would stay in the settings for later tests.
    restrictions.deleteEntry("forbidden", VelConfigGroup::Persistent | VelConfigGroup::Global);
    QVERIFY(restrictions.sync());
    QCOMPARE(forbidden, nullptr);
    QVERIFY(allowed);
    QCOMPARE(describe(window.menuBar()), QStringLiteral("allowed[]"));
}

void TstOrnelBuilder::toolBarIsReusedByName()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    // Made by hand before the builder is asked, so equal pointers and a count of one show that the
    // bar was found by its object name and not made again.
    auto *existing = new VelToolBar(QStringLiteral("mainToolBar"), &window, false);
    QDomDocument doc;
    QAction *containerAction = nullptr;
    QWidget *bar = builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<ToolBar name=\"mainToolBar\" hidden=\"true\"/>")),
                                           containerAction);
    QCOMPARE(bar, existing);
    QVERIFY(existing->isHidden());
    QCOMPARE(window.findChildren<VelToolBar *>().size(), 1);

    QWidget *other = builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<ToolBar name=\"second\"/>")), containerAction);
    QVERIFY(qobject_cast<VelToolBar *>(other));
    QCOMPARE(other->parentWidget(), &window);
    QCOMPARE(window.findChildren<VelToolBar *>().size(), 2);

    // Without a name only an unnamed toolbar is the same one.
    QWidget *unnamed = builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<ToolBar/>")), containerAction);
    QVERIFY(unnamed != existing && unnamed != other);
    QCOMPARE(window.findChildren<VelToolBar *>().size(), 3);
    // An empty name counts as no name, so this finds the unnamed bar from the call before instead
    // of adding a fourth.
    QCOMPARE(builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<ToolBar name=\"\"/>")), containerAction), unnamed);
}

void TstOrnelBuilder::toolBarRemovalKeepsItsState()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    QDomElement e = element(doc, QStringLiteral("<ToolBar name=\"bar\"/>"));
    QAction *containerAction = nullptr;
    // A QPointer turns null when its widget is destroyed. No events are processed before the check
    // after the removal, so the bar must be deleted at once and not later.
    QPointer<QWidget> bar = builder.createContainer(nullptr, -1, e, containerAction);
    QVERIFY(bar);
    // Moved and hidden after its creation, so the attributes checked below must come from the
    // bar's state at removal and not from the document or a default.
    window.addToolBar(Qt::LeftToolBarArea, static_cast<QToolBar *>(bar.data()));
    bar->hide();
    builder.removeContainer(bar, nullptr, e, nullptr);
    QVERIFY(!bar);
    // The element is a handle on the document's node, so what the builder writes into it is
    // visible here and is there for the next time the bar is made.
    QCOMPARE(e.attribute(QStringLiteral("position")), QStringLiteral("left"));
    QCOMPARE(e.attribute(QStringLiteral("hidden")), QStringLiteral("true"));
    QCOMPARE(e.attribute(QStringLiteral("tempXml")), QStringLiteral("true"));
}

void TstOrnelBuilder::toolBarOutsideMainWindowIsEmptiedAndHidden()
{
    QWidget host;
    OrnelBuilder builder(&host);
    QDomDocument doc;
    QDomElement e = element(doc, QStringLiteral("<ToolBar name=\"bar\"/>"));
    QAction *containerAction = nullptr;
    QPointer<QWidget> bar = builder.createContainer(nullptr, -1, e, containerAction);
    QVERIFY(bar);
    QVERIFY(!bar->isHidden());
    bar->addAction(QStringLiteral("x"));
    builder.removeContainer(bar, nullptr, e, nullptr);
    // With a plain widget as host the bar is not deleted. It has to be emptied and hidden instead,
    // or the old entry x would turn up when the bar is used again.
    QVERIFY(bar);
    QVERIFY(bar->isHidden());
    QVERIFY(bar->actions().isEmpty());
}

void TstOrnelBuilder::menuBarAndStatusBarOfTheWindowAreHiddenNotDeleted()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    QAction *containerAction = nullptr;

    QDomElement menuBarElement = element(doc, QStringLiteral("<MenuBar/>"));
    QPointer<QWidget> menuBar = builder.createContainer(nullptr, -1, menuBarElement, containerAction);
    QCOMPARE(menuBar.data(), window.menuBar());
    // The window is not shown in this test, so isVisible() would be false throughout. isHidden()
    // reads the bar's own flag and can tell the two states apart.
    QVERIFY(!menuBar->isHidden());
    builder.removeContainer(menuBar, nullptr, menuBarElement, nullptr);
    QVERIFY(menuBar);
    QVERIFY(menuBar->isHidden());

    QDomElement statusElement = element(doc, QStringLiteral("<StatusBar/>"));
    QPointer<QWidget> status = builder.createContainer(nullptr, -1, statusElement, containerAction);
    QCOMPARE(status.data(), window.statusBar());
    builder.removeContainer(status, nullptr, statusElement, nullptr);
    QVERIFY(status);
    QVERIFY(status->isHidden());

    // Elsewhere the status bar is the builder's own.
    QWidget host;
    OrnelBuilder other(&host);
    // The element from above serves again, because the outcome depends on the builder's host: here
    // the bar is a new child of the host, and removal destroys it.
    QPointer<QWidget> own = other.createContainer(nullptr, -1, statusElement, containerAction);
    QVERIFY(qobject_cast<QStatusBar *>(own));
    QCOMPARE(own->parentWidget(), &host);
    other.removeContainer(own, nullptr, statusElement, nullptr);
    QVERIFY(!own);
}

void TstOrnelBuilder::mainWindowTagIsTheWindow()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QDomDocument doc;
    QAction *containerAction = nullptr;
    QCOMPARE(builder.createContainer(nullptr, -1, element(doc, QStringLiteral("<MainWindow/>")), containerAction), &window);

    QWidget host;
    OrnelBuilder plain(&host);
    // The tag creates nothing. It stands for the builder's own widget, so a host that is no main
    // window yields null.
    QCOMPARE(plain.createContainer(nullptr, -1, element(doc, QStringLiteral("<MainWindow/>")), containerAction), nullptr);
}

void TstOrnelBuilder::unknownContainerRemovalWarns()
{
    QWidget host;
    OrnelBuilder builder(&host);
    QWidget *odd = new QWidget(&host);
    QDomElement none;
    // An expected message that does not arrive fails the test, so the warning itself is checked
    // too. The widget is left alone and goes with its parent.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled container to remove : QWidget");
    builder.removeContainer(odd, nullptr, none, nullptr);
    QCOMPARE(odd->parentWidget(), &host);
}

void TstOrnelBuilder::customElements_data()
{
    QTest::addColumn<QString>("containerKind");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("separator in menu") << QStringLiteral("menu") << QStringLiteral("<Separator/>") << QStringLiteral("a | b");
    QTest::newRow("separator in menu bar") << QStringLiteral("menubar") << QStringLiteral("<separator/>") << QStringLiteral("a | b");
    QTest::newRow("separator in toolbar") << QStringLiteral("toolbar") << QStringLiteral("<Separator/>") << QStringLiteral("a | b");
    // A plain widget has no separators, yet an action still takes the slot between a and b.
    QTest::newRow("separator in plain widget") << QStringLiteral("widget") << QStringLiteral("<Separator/>") << QStringLiteral("a _ b");
    QTest::newRow("spacer in toolbar") << QStringLiteral("toolbar") << QStringLiteral("<Spacer/>") << QStringLiteral("a spacer b");
    QTest::newRow("spacer in menu") << QStringLiteral("menu") << QStringLiteral("<Spacer/>") << QStringLiteral("a _ b");
    // The handle turns on the menu's tear-off mode, which customElements() appends as a word at
    // the end. The underscore is the action returned for it.
    QTest::newRow("tear-off handle") << QStringLiteral("menu") << QStringLiteral("<tearoffhandle/>") << QStringLiteral("a _ b tearoff");
    QTest::newRow("title") << QStringLiteral("menu") << QStringLiteral("<title>Section</title>") << QStringLiteral("a =Section b");
    QTest::newRow("empty title") << QStringLiteral("menu") << QStringLiteral("<title/>") << QStringLiteral("a =No text b");
    QTest::newRow("title in toolbar") << QStringLiteral("toolbar") << QStringLiteral("<title>Section</title>") << QStringLiteral("a _ b");
    QTest::newRow("unknown tag") << QStringLiteral("menu") << QStringLiteral("<Gizmo/>") << QStringLiteral("a _ b");
}

void TstOrnelBuilder::customElements()
{
    QFETCH(QString, containerKind);
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    VelMainWindow window;
    OrnelBuilder builder(&window);
    QWidget *parent = nullptr;
    if (containerKind == u"menu") {
        parent = new QMenu(&window);
    } else if (containerKind == u"menubar") {
        parent = window.menuBar();
    } else if (containerKind == u"toolbar") {
        parent = new VelToolBar(QStringLiteral("bar"), &window, false);
    } else {
        parent = new QWidget(&window);
    }
    parent->addAction(QStringLiteral("a"))->setObjectName(QStringLiteral("a"));
    parent->addAction(QStringLiteral("b"))->setObjectName(QStringLiteral("b"));

    QDomDocument doc;
    QAction *item = builder.createCustomElement(parent, 1, element(doc, xml));
    // Even an element that means nothing in this container must return an action that was really
    // inserted, so that the slot stays accounted for.
    QVERIFY(item);
    QVERIFY(parent->actions().contains(item));
    // Among these rows a spacer in a toolbar is the one item made as a widget action. It is named
    // here, before describe() runs, so that it shows up as "spacer" in the result.
    if (qobject_cast<QWidgetAction *>(item)) {
        QWidget *spacer = static_cast<QWidgetAction *>(item)->defaultWidget();
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        item->setObjectName(QStringLiteral("spacer"));
    }
    QString result = describe(parent);
    if (auto *menu = qobject_cast<QMenu *>(parent); menu && menu->isTearOffEnabled()) {
        result += QStringLiteral(" tearoff");
    }
    QCOMPARE(result, expected);
}

void TstOrnelBuilder::customElementAtIndexZeroGoesFirst()
{
    VelMainWindow window;
    OrnelBuilder builder(&window);
    QMenu menu;
    menu.addAction(QStringLiteral("a"))->setObjectName(QStringLiteral("a"));
    QDomDocument doc;
    builder.createCustomElement(&menu, 0, element(doc, QStringLiteral("<Separator/>")));
    // Index 9 lies beyond the two entries present by now and appends, while index 0 before it must
    // not be mistaken for "no position". Together they give "| a |".
    builder.createCustomElement(&menu, 9, element(doc, QStringLiteral("<Separator/>")));
    QCOMPARE(describe(&menu), QStringLiteral("| a |"));
}

QTEST_MAIN(TstOrnelBuilder)
#include "tst_ornelbuilder.moc"
