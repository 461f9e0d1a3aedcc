#include "velcommandbar.h"
#include "velcommandbarmodel_p.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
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
    void rowsShowGroupTextAndShortcut();
    void deletedActionsDropOut();

private:
    VelCommandBar *openBar();
    QAction *makeAction(const QString &text, const QKeySequence &shortcut = QKeySequence());

    QMainWindow *m_window = nullptr;
    QList<QAction *> m_file;
    QList<QAction *> m_edit;
};

void tst_VelCommandBar::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

QAction *tst_VelCommandBar::makeAction(const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, m_window);
    action->setShortcut(shortcut);
    return action;
}

void tst_VelCommandBar::init()
{
    m_window = new QMainWindow;
    m_window->resize(800, 600);
    m_file = {makeAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)),
              makeAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
              makeAction(QStringLiteral("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
              makeAction(QStringLiteral("Autosave Settings"))};
    m_edit = {makeAction(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
              makeAction(QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A))};
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void tst_VelCommandBar::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

VelCommandBar *tst_VelCommandBar::openBar()
{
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

    QTest::keyClicks(line, QStringLiteral("sa as"));
    QTest::keyClick(line, Qt::Key_Return);

    QCOMPARE(triggered.count(), 1);
    QTRY_VERIFY(!bar); // closed and gone
}

void tst_VelCommandBar::wordsMatchInAnyOrderIgnoringCase_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one word") << QStringLiteral("undo") << QStringList{QStringLiteral("Edit: Undo")};
    QTest::newRow("upper case") << QStringLiteral("UNDO") << QStringList{QStringLiteral("Edit: Undo")};
    QTest::newRow("reversed words") << QStringLiteral("all select") << QStringList{QStringLiteral("Edit: Select All")};
    QTest::newRow("group word") << QStringLiteral("edit und") << QStringList{QStringLiteral("Edit: Undo")};
    QTest::newRow("all words needed") << QStringLiteral("save undo") << QStringList{};
    QTest::newRow("accelerator ignored") << QStringLiteral("save as")
                                         << QStringList{QStringLiteral("File: Save As…")};
    QTest::newRow("blank shows all") << QStringLiteral("   ")
                                     << QStringList{QStringLiteral("File: New"), QStringLiteral("File: Save"),
                                                    QStringLiteral("File: Save As…"),
                                                    QStringLiteral("File: Autosave Settings"),
                                                    QStringLiteral("Edit: Undo"), QStringLiteral("Edit: Select All")};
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

    QCOMPARE(view->currentIndex().row(), 0);
    QTest::keyClick(line, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Up);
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
    QSignalSpy triggered(m_file.at(0), &QAction::triggered);

    QTest::keyClick(line, Qt::Key_Escape);

    QVERIFY(!bar->isVisible());
    QTRY_VERIFY(!bar);
    QCOMPARE(triggered.count(), 0);
}

void tst_VelCommandBar::rowsShowGroupTextAndShortcut()
{
    HalvoPrivate::CommandBarModel model;
    m_file.at(1)->setIcon(QIcon(QPixmap(16, 16)));
    model.setActionGroups({{QStringLiteral("&File"), m_file}});
    const QModelIndex text = model.index(1, HalvoPrivate::CommandBarModel::TextColumn);
    const QModelIndex shortcut = model.index(1, HalvoPrivate::CommandBarModel::ShortcutColumn);
    QCOMPARE(text.data().toString(), QStringLiteral("File: Save"));
    QVERIFY(text.data(Qt::DecorationRole).canConvert<QIcon>());
    QCOMPARE(shortcut.data().toString(), QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
}

void tst_VelCommandBar::deletedActionsDropOut()
{
    HalvoPrivate::CommandBarModel model;
    model.setActionGroups({{QStringLiteral("Edit"), m_edit}});
    delete m_edit.takeFirst();
    model.setFilterText(QString());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.actionAt(0), m_edit.at(0));
}

QTEST_MAIN(tst_VelCommandBar)
#include "tst_velcommandbar.moc"
