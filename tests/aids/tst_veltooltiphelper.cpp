/*
 * Sends made-up tooltip, key and What's This events to widgets and menus and compares what Qt then
 * shows with strings and pictures built by the helpers below. Before each test init() puts the
 * shared VelToolTipHelper on the application as an event filter, so it sees every event sent
 * through QApplication::sendEvent() ahead of the receiver. The tooltip and the What's This window
 * exist once per application, so cleanup() hides both and waits until no window is left. A test
 * for Shift has to ask for a tooltip first, because the key is tried on the tooltip that is
 * showing.
 */
#include "velcolorscheme.h"
#include "velmainwindow.h"
#include "veltooltiphelper.h"

#include "testconfigfiles.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace
{
// Reads the colour from the scheme on each call and gives it as "#rrggbb", the form the font tag
// takes, so the expected strings follow the palette in use instead of a fixed colour.
QString hintColor()
{
    return VelColorScheme(QPalette::Active, VelColorScheme::Tooltip)
        .foreground(VelColorScheme::InactiveText)
        .color()
        .name();
}

// Both arguments go in with one arg() call, so a "%2" inside text would stay as it is and not be
// taken for the colour. "Colour panel" becomes that text, a line break and the small Shift line.
QString expandable(const QString &text)
{
    return QStringLiteral("<qt>%1<br/><small><font color=\"%2\">Press <b>Shift</b> for more.</font></small></qt>")
        .arg(text, hintColor());
}

// The wording differs from expandable(): it ends in "more Info." and has no qt tag around it. The
// tests compare whole strings, so the two can't share one template.
QString hintAlone()
{
    return QStringLiteral("<small><font color=\"%1\">Press <b>Shift</b> for more Info.</font></small>")
        .arg(hintColor());
}

// Shortcuts read differently on each platform, so expected tooltips are put together at run time
// and not written out as "Ctrl+S".
QString nativeShortcut(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// Asks for the tooltip at a widget's point, as Qt does when the mouse rests.
bool requestToolTip(QWidget *widget, const QPoint &pos)
{
    // sendEvent() delivers before it returns, so the event can live on the stack and the result
    // tells whether the filter or the widget took it.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    return QApplication::sendEvent(widget, &event);
}

bool requestToolTip(QWidget *widget)
{
    return requestToolTip(widget, widget->rect().center());
}

// The entry's rectangle is in the menu's own coordinates and depends on its layout, so callers
// wait until the menu is exposed.
bool requestToolTip(QMenu *menu, QAction *action)
{
    return requestToolTip(menu, menu->actionGeometry(action).center());
}

bool pressShift(QWidget *widget)
{
    // The event goes straight to the widget and needs no keyboard focus.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    return QApplication::sendEvent(widget, &event);
}

// Compares class names as strings because Qt's tooltip and What's This windows are private
// classes. Hidden windows are passed over: Qt may keep one for a while after it was closed.
QWidget *visibleWindowOf(const char *className)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits(className) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QWidget *whatsThisWindow()
{
    return visibleWindowOf("QWhatsThat");
}

// What the What's This window shows, as a picture: Qt keeps its text to itself.
QImage whatsThisPicture()
{
    QWidget *window = whatsThisWindow();
    return window ? window->grab().toImage() : QImage();
}

// Makes the reference picture for a text by letting Qt show it directly, without the helper. The
// window is hidden again so that the next picture starts afresh. A caller has to take its own
// picture before this, since there is only one What's This window.
QImage pictureOfWhatsThis(const QString &text, QWidget *widget)
{
    QWhatsThis::showText(QPoint(10, 10), text, widget);
    const QImage picture = whatsThisPicture();
    QWhatsThis::hideText();
    return picture;
}

// A window with a tool button for a Save action.
struct ButtonWindow {
    // The order of the members matters: the button is built as a child of window, so window has to
    // come first. On the way out save goes before window, and window then deletes the button.
    QWidget window;
    QAction save{QStringLiteral("&Save")};
    QToolButton *button = new QToolButton(&window);

    ButtonWindow()
    {
        save.setToolTip(QStringLiteral("Save"));
        save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        // The button takes text and tooltip from the action here and follows later changes of it,
        // so a test can still give save a What's This text after construction.
        button->setDefaultAction(&save);
        window.resize(200, 100);
        window.show();
    }
};

// A popped-up menu in which each entry stands for one case of tooltip and What's This text. Menu,
// entries and submenu belong to window through their parents; menu has to be declared before the
// entries that are added to it.
struct MenuFixture {
    QWidget window;
    QMenu *menu = new QMenu(&window);
    QAction *open = menu->addAction(QStringLiteral("&Open..."));
    QAction *print = menu->addAction(QStringLiteral("&Print"));
    QAction *exportAction = menu->addAction(QStringLiteral("&Export"));
    QAction *mail = menu->addAction(QStringLiteral("&Mail"));
    QAction *secret = menu->addAction(QStringLiteral("&Secret"));
    QMenu *submenu = menu->addMenu(QStringLiteral("&More"));

    MenuFixture()
    {
        // Same as the entry's text "&Open..." once the mnemonic mark and the dots are gone, so it
        // tells the user nothing new and no tooltip is expected.
        open->setToolTip(QStringLiteral("Open"));
        print->setToolTip(QStringLiteral("Print the document"));
        exportAction->setToolTip(QStringLiteral("Export"));
        // The tooltip again repeats the text, but here there is more to read, so the Shift hint
        // alone is expected.
        exportAction->setWhatsThis(QStringLiteral("Writes the document in another format."));
        mail->setToolTip(QStringLiteral("Send by mail"));
        mail->setWhatsThis(QStringLiteral("Opens the mail program with the document attached."));
        // The marker asks for the hint only. This entry has no What's This text to point to, so
        // nothing may show.
        secret->setToolTip(VelToolTipHelper::whatsThisHintOnly());
        submenu->addAction(QStringLiteral("Deeper"));
        window.resize(300, 200);
        window.show();
        menu->popup(window.mapToGlobal(QPoint(20, 20)));
    }
};
}

class tst_VelToolTipHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyMainWindowInstallsTheHelper();
    void toolButtonShowsItsShortcut();
    void toolButtonWithWhatsThisShowsAnExpandableTooltip();
    void widgetWithoutTooltipShowsItsParentsExpandableTooltip();
    void markerTooltip_data();
    void markerTooltip();
    void menuEntryTooltips_data();
    void menuEntryTooltips();
    void shiftShowsTheWhatsThisText();
    void shiftShowsTheMenuEntrysWhatsThisText();
    void shiftOverAPlainTooltipDoesNothing();
    void menuEntryTooltipComesBackAfterASubmenuCloses_data();
    void menuEntryTooltipComesBackAfterASubmenuCloses();
    void linksInWhatsThisTextsAreOpened();

public Q_SLOTS:
    // Called by name from QDesktopServices, so it has to be a slot. It stays out of the private
    // slots, where Qt Test looks for its test functions.
    void openUrl(const QUrl &url);

private:
    QList<QUrl> m_openedUrls;
};

void tst_VelToolTipHelper::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(removeTestConfigFiles());
}

void tst_VelToolTipHelper::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_VelToolTipHelper::init()
{
    // Installing a filter that is already there only moves it to the front, so repeating this
    // before each test never makes it run twice for an event.
    QCoreApplication::instance()->installEventFilter(VelToolTipHelper::instance());
}

void tst_VelToolTipHelper::cleanup()
{
    QWhatsThis::hideText();
    QToolTip::hideText();
    // QToolTip::hideText() hides after a short delay, so the state is polled. A tooltip still up
    // would be taken for the next test's result.
    QTRY_VERIFY(!QToolTip::isVisible());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_VelToolTipHelper::everyMainWindowInstallsTheHelper()
{
    // Takes off the filter from init() to get the plain case first: Qt alone shows "Save", without
    // the shortcut.
    QCoreApplication::instance()->removeEventFilter(VelToolTipHelper::instance());
    ButtonWindow window;
    requestToolTip(window.button);
    QCOMPARE(QToolTip::text(), QStringLiteral("Save"));
    QToolTip::hideText();

    // The window is gone at once, yet the filter has to stay: the next request shows the shortcut,
    // and the helper's parent is the application, not the window.
    delete new VelMainWindow(nullptr, Qt::WindowFlags());
    requestToolTip(window.button);
    QCOMPARE(QToolTip::text(), QStringLiteral("Save (%1)").arg(nativeShortcut(window.save.shortcut())));
    QCOMPARE(VelToolTipHelper::instance()->parent(), QCoreApplication::instance());
}

void tst_VelToolTipHelper::toolButtonShowsItsShortcut()
{
    ButtonWindow window;
    const QString expected = QStringLiteral("Save (%1)").arg(nativeShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)));
    // The second request starts with the button's tooltip already changed by the first. Building
    // on that would give "Save (Ctrl+S) (Ctrl+S)".
    for (int request = 0; request < 2; ++request) {
        requestToolTip(window.button);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), expected);
        // built from the action's tooltip each time, so it never grows
        QCOMPARE(window.button->toolTip(), expected);
    }
}

void tst_VelToolTipHelper::toolButtonWithWhatsThisShowsAnExpandableTooltip()
{
    ButtonWindow window;
    window.save.setWhatsThis(QStringLiteral("Saves the document under its name."));
    QVERIFY(requestToolTip(window.button));
    QCOMPARE(QToolTip::text(), expandable(QStringLiteral("Save (%1)").arg(nativeShortcut(window.save.shortcut()))));
}

void tst_VelToolTipHelper::widgetWithoutTooltipShowsItsParentsExpandableTooltip()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    panel->setToolTip(QStringLiteral("Colour panel"));
    panel->setWhatsThis(QStringLiteral("Pick the colour of the pen here."));
    auto *swatch = new QWidget(panel);
    swatch->resize(20, 20);
    panel->resize(100, 100);
    window.show();

    // The swatch has neither tooltip nor What's This text, so both parts of the expected string
    // have to come from panel.
    QVERIFY(requestToolTip(swatch));
    QCOMPARE(QToolTip::text(), expandable(QStringLiteral("Colour panel")));
}

void tst_VelToolTipHelper::markerTooltip_data()
{
    QTest::addColumn<QString>("whatsThis");
    QTest::addColumn<QString>("shown");
    // An empty "shown" means that no tooltip may be visible; the test functions turn it into that
    // check.
    QTest::newRow("without What's This: nothing") << QString() << QString();
    QTest::newRow("with What's This: the hint alone") << QStringLiteral("All about it.") << hintAlone();
}

void tst_VelToolTipHelper::markerTooltip()
{
    QFETCH(QString, whatsThis);
    QFETCH(QString, shown);
    QWidget window;
    window.setToolTip(VelToolTipHelper::whatsThisHintOnly());
    window.setWhatsThis(whatsThis);
    window.show();

    // The event counts as handled in both rows, even when nothing is shown, so the marker text
    // itself never reaches the screen.
    QVERIFY(requestToolTip(&window));
    QCOMPARE(QToolTip::isVisible(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(QToolTip::text(), shown);
    }
}

void tst_VelToolTipHelper::menuEntryTooltips_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tooltip like the text: none") << QStringLiteral("&Open...") << QString();
    QTest::newRow("tooltip that says more") << QStringLiteral("&Print") << QStringLiteral("Print the document");
    QTest::newRow("tooltip like the text, with What's This: the hint") << QStringLiteral("&Export") << hintAlone();
    QTest::newRow("tooltip and What's This") << QStringLiteral("&Mail") << expandable(QStringLiteral("Send by mail"));
    QTest::newRow("marker without What's This: none") << QStringLiteral("&Secret") << QString();
    QTest::newRow("submenu: none") << QStringLiteral("&More") << QString();
}

void tst_VelToolTipHelper::menuEntryTooltips()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    MenuFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(fixture.menu));
    const QList<QAction *> actions = fixture.menu->actions();
    // The data rows are made before any menu exists, so they name an entry by its text, mnemonic
    // mark included, and the action is looked up here.
    const auto it = std::find_if(actions.cbegin(), actions.cend(), [&entry](QAction *action) {
        return action->text() == entry;
    });
    QVERIFY(it != actions.cend());

    requestToolTip(fixture.menu, *it);
    QCOMPARE(QToolTip::isVisible(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(QToolTip::text(), shown);
        // beside the entry, not over it
        const QRect entryRect = fixture.menu->actionGeometry(*it).translated(fixture.menu->mapToGlobal(QPoint()));
        const QWidget *tip = visibleWindowOf("QTipLabel");
        QVERIFY(tip);
        // QRect::right() is the last column inside the rectangle: an entry at x 20 with width 100
        // gives 119, so the tooltip may start at 119 or further right.
        QVERIFY(tip->geometry().left() >= entryRect.right());
    }
    fixture.menu->hide();
}

void tst_VelToolTipHelper::shiftShowsTheWhatsThisText()
{
    QWidget window;
    window.setToolTip(QStringLiteral("Colour panel"));
    window.setWhatsThis(QStringLiteral("Pick the colour of the pen here."));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(requestToolTip(&window));
    QVERIFY(QToolTip::isVisible());

    QVERIFY(pressShift(&window));
    // The window need not be there when the key event returns, so the test polls for it before
    // taking the picture.
    QTRY_VERIFY(whatsThisWindow());
    const QImage shown = whatsThisPicture();
    QWhatsThis::hideText();
    QCOMPARE(shown, pictureOfWhatsThis(window.whatsThis(), &window));
    // Shows that the comparison can fail: if pictures of different texts came out equal, the match
    // above would prove nothing.
    QVERIFY(shown != pictureOfWhatsThis(QStringLiteral("Something else."), &window));
}

void tst_VelToolTipHelper::shiftShowsTheMenuEntrysWhatsThisText()
{
    MenuFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(fixture.menu));
    QVERIFY(requestToolTip(fixture.menu, fixture.mail));
    QVERIFY(QToolTip::isVisible());

    // Shift goes to the menu, not to the entry, so the text found has to be that of the entry
    // whose tooltip was asked for last.
    QVERIFY(pressShift(fixture.menu));
    QTRY_VERIFY(whatsThisWindow());
    const QImage shown = whatsThisPicture();
    QWhatsThis::hideText();
    QCOMPARE(shown, pictureOfWhatsThis(fixture.mail->whatsThis(), fixture.menu));
    fixture.menu->hide();
}

void tst_VelToolTipHelper::shiftOverAPlainTooltipDoesNothing()
{
    QWidget window;
    window.setToolTip(QStringLiteral("Colour panel"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Either answer is allowed, as the plain tooltip may be left to Qt. Only an event reported as
    // handled with no tooltip on screen fails; the next line checks the text in both cases.
    QVERIFY(!requestToolTip(&window) || QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Colour panel"));

    pressShift(&window);
    QVERIFY(!whatsThisWindow());
    QVERIFY(QToolTip::isVisible());
}

void tst_VelToolTipHelper::menuEntryTooltipComesBackAfterASubmenuCloses_data()
{
    QTest::addColumn<bool>("mouseMoves");
    QTest::newRow("mouse rests") << false;
    QTest::newRow("mouse moves") << true;
}

void tst_VelToolTipHelper::menuEntryTooltipComesBackAfterASubmenuCloses()
{
    QFETCH(bool, mouseMoves);
    MenuFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(fixture.menu));
    // The style's own delay before a tooltip shows; the waits below add 100 ms to it to be past
    // that moment.
    const int delay = fixture.menu->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, fixture.menu);
    const QPoint onPrint = fixture.menu->mapToGlobal(fixture.menu->actionGeometry(fixture.print).center());
    // Qt's own tooltip for the resting mouse comes and goes first
    QCursor::setPos(onPrint);
    QTest::qWait(delay + 100);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QMenu submenu;
    submenu.addAction(QStringLiteral("Deeper"));
    // Opens 300 pixels to the right of the pointer, so the mouse still rests on the Print entry
    // when this menu closes.
    submenu.popup(onPrint + QPoint(300, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&submenu));
    submenu.hide();
    if (mouseMoves) {
        // away from every window, where Qt asks nobody for a tooltip
        QCursor::setPos(QPoint(-500, -500));
        QTest::qWait(delay + 100);
        // After the full delay nothing may have come up, since the pointer has left the entry. In
        // the other row the tooltip has to return without a new request from the test.
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Print the document"));
    }
    fixture.menu->hide();
}

void tst_VelToolTipHelper::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
}

void tst_VelToolTipHelper::linksInWhatsThisTextsAreOpened()
{
    // Links with this scheme come to openUrl() instead of going to a program on the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("ornel-test"), this, "openUrl");
    QWidget widget;
    QWhatsThisClickedEvent event(QStringLiteral("ornel-test:handbook/page"));
    QVERIFY(QApplication::sendEvent(&widget, &event));
    // Taken back before the comparison, because a failing QCOMPARE leaves the function at once and
    // the handler would stay registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("ornel-test"));
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl(QStringLiteral("ornel-test:handbook/page"))});
}

QTEST_MAIN(tst_VelToolTipHelper)
#include "tst_veltooltiphelper.moc"
