/*
 * Checks a command bar that lists the actions of a window, narrows them as the user types and runs
 * the chosen one. Some tests drive the bar itself through key presses in its search line; others
 * set groups and filter text on its model directly and read the rows. The actions run are
 * remembered in a stored history that changes the order of the rows, so cleanup() removes it after
 * each test.
 */
#include "velcommandbar.h"
#include "velcommandbarhistory_p.h"
#include "velcommandbarmodel_p.h"

#include "testconfigfiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

class tst_VelCommandBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void typedLettersFindAndTriggerAnAction();
    void wordsMatchInAnyOrderIgnoringCase_data();
    void wordsMatchInAnyOrderIgnoringCase();
    void bestMatchesComeFirst();
    void arrowKeysMoveAndEnterTriggers();
    void disabledActionsAreListedButNotTriggered();
    void escapeClosesWithoutTriggering();
    void rowsShowMenuPathTextAndShortcut();
    void deletedActionsDropOut();
    void lettersInOrderFindAnAction_data();
    void lettersInOrderFindAnAction();
    void foundLettersAreMarked();
    void nothingFoundSaysSo();
    void actionsRunLatelyAndOftenComeFirst();
    void historyIsBoundedAndKept();
    void disabledActionsComeLast();
    void barIsAsWideAsItsLongestRowWithinTheWindow();

private:
    VelCommandBar *openBar();
    QAction *makeAction(const QString &text, const QKeySequence &shortcut = QKeySequence());

    QMainWindow *m_window = nullptr;
    // These lists do not own the actions; the window does. Tests address them by position, so the
    // order in init() matters.
    QList<QAction *> m_file;
    QList<QAction *> m_edit;
};

void tst_VelCommandBar::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

QAction *tst_VelCommandBar::makeAction(const QString &text, const QKeySequence &shortcut)
{
    // The window is the parent, so deleting it in cleanup() deletes the actions too.
    auto *action = new QAction(text, m_window);
    action->setShortcut(shortcut);
    return action;
}

void tst_VelCommandBar::init()
{
    m_window = new QMainWindow;
    // The width test depends on these 800 pixels.
    m_window->resize(800, 600);
    // Positions used below: 0 New, 1 Save, 2 Save As, 3 Autosave Settings. The "&" marks must
    // neither show in the rows nor disturb the search.
    m_file = {makeAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)),
              makeAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
              makeAction(QStringLiteral("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
              makeAction(QStringLiteral("Autosave Settings"))};
    m_edit = {makeAction(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
              makeAction(QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A))};
    m_window->show();
    m_window->activateWindow();
    // The search line can get the keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_VelCommandBar::cleanup()
{
    // Removes what the bars have stored, or actions run in one test would move up in the next.
    QVERIFY(removeTestConfigFiles());
    delete m_window;
    m_window = nullptr;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

VelCommandBar *tst_VelCommandBar::openBar()
{
    // The bar deletes itself some time after it closes, so a test that looks at it afterwards
    // holds it in a QPointer.
    auto *bar = new VelCommandBar(m_window);
    bar->setActions({{QStringLiteral("&File"), m_file}, {QStringLiteral("Edit"), m_edit}});
    bar->show();
    return bar;
}

void tst_VelCommandBar::typedLettersFindAndTriggerAnAction()
{
    QPointer<VelCommandBar> bar = openBar();
    QSignalSpy triggered(m_file.at(2), &QAction::triggered);
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    QVERIFY(line);
    QTRY_VERIFY(line->hasFocus());

    // "Autosave Settings" has the letters of both words too, so Return runs the right action only
    // if "Save As…" is the better match and stands first.
    QTest::keyClicks(line, QStringLiteral("sa as"));
    QTest::keyClick(line, Qt::Key_Return);

    QCOMPARE(triggered.count(), 1);
    QTRY_VERIFY(!bar); // closed and gone
}

void tst_VelCommandBar::wordsMatchInAnyOrderIgnoringCase_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // the actions are in no menu: the rows show their texts alone
    QTest::newRow("one word") << QStringLiteral("undo") << QStringList{QStringLiteral("Undo")};
    QTest::newRow("upper case") << QStringLiteral("UNDO") << QStringList{QStringLiteral("Undo")};
    QTest::newRow("reversed words") << QStringLiteral("all select") << QStringList{QStringLiteral("Select All")};
    // "edit" is just the title of the group and not part of the row text, yet it counts in the
    // search.
    QTest::newRow("group word") << QStringLiteral("edit und") << QStringList{QStringLiteral("Undo")};
    QTest::newRow("all words needed") << QStringLiteral("save undo") << QStringList{};
    // "Autosave Settings" holds the letters too, apart
    QTest::newRow("accelerator ignored") << QStringLiteral(
        "save as") << QStringList{QStringLiteral("Save As…"), QStringLiteral("Autosave Settings")};
    QTest::newRow("blank shows all") << QStringLiteral("   ")
                                     << QStringList{QStringLiteral("New"),      QStringLiteral("Save"),
                                                    QStringLiteral("Save As…"), QStringLiteral("Autosave Settings"),
                                                    QStringLiteral("Undo"),     QStringLiteral("Select All")};
}

void tst_VelCommandBar::wordsMatchInAnyOrderIgnoringCase()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("&File"), m_file}, {QStringLiteral("Edit"), m_edit}});
    model.setFilterText(query);
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The expected lists are in row order, so this checks the ranking as well as the matches.
        rows << model.index(row, 0).data().toString();
    }
    QCOMPARE(rows, expected);
}

void tst_VelCommandBar::bestMatchesComeFirst()
{
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("File"), m_file}});
    model.setFilterText(QStringLiteral("sav"));
    // "Save" and "Save As…" start with the word, "Autosave" only holds it
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.actionAt(0), m_file.at(1));
    QCOMPARE(model.actionAt(1), m_file.at(2));
    QCOMPARE(model.actionAt(2), m_file.at(3));

    // The second word turns the order round: "Save As…" moves up from second place to first.
    model.setFilterText(QStringLiteral("save as"));
    QCOMPARE(model.actionAt(0), m_file.at(2));
}

void tst_VelCommandBar::arrowKeysMoveAndEnterTriggers()
{
    VelCommandBar *bar = openBar();
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    auto *view = bar->findChild<QTreeView *>(QStringLiteral("actionList"));
    QSignalSpy newTriggered(m_file.at(0), &QAction::triggered);
    QSignalSpy saveTriggered(m_file.at(1), &QAction::triggered);

    // The first row is current from the start, so Enter works without an arrow key.
    QCOMPARE(view->currentIndex().row(), 0);
    // The keys go to the search line, which keeps the focus; it has to pass the arrows on to the
    // list.
    QTest::keyClick(line, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Up);
    // Down, down and up again ends at row 1, which is Save.
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(line, Qt::Key_Enter);

    QCOMPARE(newTriggered.count(), 0);
    QCOMPARE(saveTriggered.count(), 1);
}

void tst_VelCommandBar::disabledActionsAreListedButNotTriggered()
{
    QAction *undo = m_edit.at(0);
    undo->setEnabled(false);
    QSignalSpy triggered(undo, &QAction::triggered);
    QPointer<VelCommandBar> bar = openBar();
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    auto *view = bar->findChild<QTreeView *>(QStringLiteral("actionList"));

    QTest::keyClicks(line, QStringLiteral("undo"));
    QCOMPARE(view->model()->rowCount(), 1);
    QVERIFY(!(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEnabled));
    // The disabled action is the only row and so the obvious target. Return must neither run it
    // nor close the bar.
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(triggered.count(), 0);

    // clicking the greyed row does not run it either
    const QRect rect = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(triggered.count(), 0);
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
}

void tst_VelCommandBar::escapeClosesWithoutTriggering()
{
    QPointer<VelCommandBar> bar = openBar();
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    // New is the first and current row, the one a wrongly handled key would run.
    QSignalSpy triggered(m_file.at(0), &QAction::triggered);

    QTest::keyClick(line, Qt::Key_Escape);

    // Hidden at once, while the deletion may come later.
    QVERIFY(!bar->isVisible());
    QTRY_VERIFY(!bar);
    QCOMPARE(triggered.count(), 0);
}

void tst_VelCommandBar::rowsShowMenuPathTextAndShortcut()
{
    // The path shown in a row comes from the menus that hold the action, not from the group it was
    // passed in. New goes into the submenu, Save into File, and Save As into none.
    QMenu *file = m_window->menuBar()->addMenu(QStringLiteral("&File"));
    QMenu *recent = file->addMenu(QStringLiteral("Open &Recent"));
    file->addAction(m_file.at(1));
    recent->addAction(m_file.at(0));
    HalvoPrivate::CommandBarModel model;
    m_file.at(1)->setIcon(QIcon(QPixmap(16, 16)));
    model.setActionGroups({{QStringLiteral("&MyApp"), m_file}});
    const QModelIndex text = model.index(1, HalvoPrivate::CommandBarModel::TextColumn);
    const QModelIndex shortcut = model.index(1, HalvoPrivate::CommandBarModel::ShortcutColumn);
    QCOMPARE(text.data().toString(), QStringLiteral("File > Save"));
    QVERIFY(text.data(Qt::DecorationRole).canConvert<QIcon>());
    // The shortcut has a column of its own, in the platform's notation.
    QCOMPARE(shortcut.data().toString(), QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("File > Open Recent > New"));
    // the group, here the application, is not shown but found
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("Save As…"));
    // "myapp" is found in the group title and "new" in the text, so words may match in different
    // places.
    model.setFilterText(QStringLiteral("myapp new"));
    QCOMPARE(model.rowCount(), 1);
    // and so is the menu
    model.setFilterText(QStringLiteral("recent"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.actionAt(0), m_file.at(0));
}

void tst_VelCommandBar::deletedActionsDropOut()
{
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("Edit"), m_edit}});
    // Taken out of the list as well, so no dead pointer stays in m_edit; "Select All" is then at
    // 0. The model was told nothing and has to notice the deletion itself.
    delete m_edit.takeFirst();
    model.setFilterText(QString());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.actionAt(0), m_edit.at(0));
}

void tst_VelCommandBar::lettersInOrderFindAnAction_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // The letters may lie apart but must keep their order: S, v, A, s. "Autosave Settings" has no
    // "a" after its "v" and drops out.
    QTest::newRow("word starts") << QStringLiteral("svas") << QStringList{QStringLiteral("Save As…")};
    QTest::newRow("letters apart") << QStringLiteral("ss")
                                   << QStringList{QStringLiteral("Save As…"), QStringLiteral("Autosave Settings")};
    // "Select All" has just the two letters at its word starts and still comes before "Autosave
    // Settings", which has them together inside a word.
    QTest::newRow("word starts before inside")
        << QStringLiteral("sa")
        << QStringList{QStringLiteral("Save"), QStringLiteral("Save As…"), QStringLiteral("Select All"),
                       QStringLiteral("Autosave Settings")};
    QTest::newRow("out of order") << QStringLiteral("evas") << QStringList{};
    // A letter of the text can be used once: "New" has three letters for the six typed.
    QTest::newRow("more letters than the text") << QStringLiteral("newnew") << QStringList{};
}

void tst_VelCommandBar::lettersInOrderFindAnAction()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("File"), m_file}, {QStringLiteral("Edit"), m_edit}});
    model.setFilterText(query);
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.index(row, 0).data().toString();
    }
    QCOMPARE(rows, expected);
}

void tst_VelCommandBar::foundLettersAreMarked()
{
    QMenu *edit = m_window->menuBar()->addMenu(QStringLiteral("&Edit"));
    auto *tabs = new QAction(QStringLiteral("Set &Tab Position"), m_window);
    edit->addAction(tabs);
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QString(), {tabs}}});

    model.setFilterText(QStringLiteral("stpn"));
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data().toString(), QStringLiteral("Edit > Set Tab Position"));
    // S, T and P start their words; n is the last letter of the text, the
    // positions count from the start of the row, path included
    const int offset = int(QStringLiteral("Edit > ").size());
    // The path takes 7 characters, so the positions are 7, 11, 15 and 22. The "t" at the end of
    // "Set" comes earlier but is passed over for the one that starts "Tab".
    QCOMPARE(row.data(HalvoPrivate::CommandBarModel::MatchedLettersRole).value<QList<int>>(),
             (QList<int>{offset + 0, offset + 4, offset + 8, offset + 15}));

    // two words: the letters of both, in the order of the text
    model.setFilterText(QStringLiteral("pos tab"));
    // "tab" gives 4 to 6 and "pos" 8 to 10, sorted by position although "pos" was typed first.
    QCOMPARE(model.index(0, 0).data(HalvoPrivate::CommandBarModel::MatchedLettersRole).value<QList<int>>(),
             (QList<int>{offset + 4, offset + 5, offset + 6, offset + 8, offset + 9, offset + 10}));
}

void tst_VelCommandBar::nothingFoundSaysSo()
{
    VelCommandBar *bar = openBar();
    auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
    auto *view = bar->findChild<QTreeView *>(QStringLiteral("actionList"));
    auto *nothing = bar->findChild<QLabel *>(QStringLiteral("nothingFound"));
    QVERIFY(nothing);
    QVERIFY(!nothing->isVisible());

    QTest::keyClicks(line, QStringLiteral("qqq"));
    QVERIFY(nothing->isVisible());
    QCOMPARE(nothing->text(), QStringLiteral("No matching actions"));
    // The message takes the place of the list; the two are not shown together.
    QVERIFY(!view->isVisible());

    // Three keys take back the three letters, so the filter is empty again.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Backspace);
    QVERIFY(view->isVisible());
    QVERIFY(!nothing->isVisible());
}

void tst_VelCommandBar::actionsRunLatelyAndOftenComeFirst()
{
    // This action has an object name and "Autosave Settings" has none, so the history must
    // recognise actions of both kinds.
    m_edit.at(1)->setObjectName(QStringLiteral("edit_select_all"));
    // Opens a new bar for each run, so what was run has to be remembered beyond a single bar.
    const auto run = [this](const QString &letters) {
        VelCommandBar *bar = openBar();
        auto *line = bar->findChild<QLineEdit *>(QStringLiteral("searchLine"));
        QTest::keyClicks(line, letters);
        QTest::keyClick(line, Qt::Key_Return);
    };
    run(QStringLiteral("select all"));
    run(QStringLiteral("select all"));
    run(QStringLiteral("autosave"));

    // Made after the runs, and sharing nothing with the bars here but the stored history.
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("File"), m_file}, {QStringLiteral("Edit"), m_edit}});
    // run twice before beats run once lately; the others follow in order
    QCOMPARE(model.actionAt(0), m_edit.at(1));
    QCOMPARE(model.actionAt(1), m_file.at(3));
    QCOMPARE(model.actionAt(2), m_file.at(0));
    // the history comes before the quality of the match
    model.setFilterText(QStringLiteral("sa"));
    // Without a history "sa" puts Save first, as the test for letters in order shows. Here it
    // comes third, after the two actions already run.
    QCOMPARE(model.actionAt(0), m_edit.at(1));
    QCOMPARE(model.actionAt(1), m_file.at(3));
    QCOMPARE(model.actionAt(2), m_file.at(1));
}

void tst_VelCommandBar::historyIsBoundedAndKept()
{
    {
        // The inner block ends this object before the next one is made, so the second can know the
        // keys only from what was stored.
        HalvoPrivate::CommandBarHistory history;
        QVERIFY(history.keys().isEmpty());
        // Ten more than fit, so the oldest ten, action_0 to action_9, have to drop out.
        for (int i = 0; i < HalvoPrivate::CommandBarHistory::maximumSize + 10; ++i) {
            history.record(QStringLiteral("action_%1").arg(i));
        }
        QCOMPARE(history.keys().size(), HalvoPrivate::CommandBarHistory::maximumSize);
    }
    const HalvoPrivate::CommandBarHistory again;
    QCOMPARE(again.keys().size(), HalvoPrivate::CommandBarHistory::maximumSize);
    // The newest key comes first; the loop ended at maximumSize + 9.
    QCOMPARE(again.keys().first(), QStringLiteral("action_%1").arg(HalvoPrivate::CommandBarHistory::maximumSize + 9));
    // A forgotten key weighs 0, the same as having no history.
    QCOMPARE(again.weight(QStringLiteral("action_0")), 0);
    // Each key was recorded once, so the difference in weight comes from how recent it is.
    QVERIFY(again.weight(again.keys().first()) > again.weight(again.keys().last()));
}

void tst_VelCommandBar::disabledActionsComeLast()
{
    m_file.at(1)->setEnabled(false);
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("File"), m_file}});
    model.setFilterText(QStringLiteral("save"));
    QCOMPARE(model.rowCount(), 3);
    // Save matches "save" best and would be first if enabled; being disabled counts for more than
    // the match.
    QCOMPARE(model.actionAt(0), m_file.at(2));
    QCOMPARE(model.actionAt(1), m_file.at(3));
    QCOMPARE(model.actionAt(2), m_file.at(1));
}

void tst_VelCommandBar::barIsAsWideAsItsLongestRowWithinTheWindow()
{
    VelCommandBar *bar = openBar();
    const int narrow = bar->width();
    QVERIFY(narrow >= 300);
    // The limit is the window's width less 20, here 780. Staying below it shows that the rows set
    // the width, not the window.
    QVERIFY(narrow < m_window->width() - 20);
    bar->close();

    const QString longText = QStringLiteral("A rather long text for an action that needs much room");
    m_edit.append(makeAction(longText));
    // A bar takes its actions when it is opened, so a new one is needed to see the longer text.
    bar = openBar();
    const int wide = bar->width();
    QVERIFY(wide > narrow);
    QVERIFY(wide > bar->fontMetrics().horizontalAdvance(longText));
    bar->close();

    // Three times the text is meant to exceed the 780 pixels, so the bar must stop exactly at the
    // limit.
    m_edit.append(makeAction(longText + longText + longText));
    bar = openBar();
    QCOMPARE(bar->width(), m_window->width() - 20);
}

QTEST_MAIN(tst_VelCommandBar)
#include "tst_velcommandbar.moc"
