// Filtering a tree as the user types: which rows stay, and what is reported.

#include <VelTreeWidgetSearchLine>
#include <VelTreeWidgetSearchLineWidget>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

// Each test puts a search line on the small tree from init(). The tree is never shown; the tests
// look at the hidden flags of its items, which are set all the same.
class TstVelTreeWidgetSearchLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rowsStayWhenEveryWordMatches_data();
    void rowsStayWhenEveryWordMatches();
    void onlyRowsThatChangeAreReported();
    void rowsAddedWhileFilteringAreFiltered();
    void rowsChangedWhileFilteringAreLookedAtAgain();
    void typingOnWithoutKeptParentsFiltersTheChildren();
    void hiddenColumnsAreNotSearched();
    void widgetFiltersItsTreeThroughItsLine();

private:
    // Gives the first-column texts of the rows not hidden themselves, each parent before its
    // children.
    QStringList visibleRows() const;

    QTreeWidget *tree = nullptr;
};

// edit
//   Copy         Ctrl+C
//   Cut          Ctrl+X
//   Paste Text   Ctrl+V
// file
//   Open         Ctrl+O
//   Save As      Ctrl+Shift+S
void TstVelTreeWidgetSearchLine::init()
{
    tree = new QTreeWidget;
    tree->setColumnCount(2);
    const struct {
        const char *category;
        QList<QPair<const char *, const char *>> rows;
    } table[] = {
        {"edit", {{"Copy", "Ctrl+C"}, {"Cut", "Ctrl+X"}, {"Paste Text", "Ctrl+V"}}},
        {"file", {{"Open", "Ctrl+O"}, {"Save As", "Ctrl+Shift+S"}}},
    };
    for (const auto &category : table) {
        // The top rows have no text in the second column, so a shortcut pattern can keep them only
        // through their children.
        auto *top = new QTreeWidgetItem(tree, {QString::fromLatin1(category.category)});
        for (const auto &row : category.rows) {
            new QTreeWidgetItem(top, {QString::fromLatin1(row.first), QString::fromLatin1(row.second)});
        }
    }
}

void TstVelTreeWidgetSearchLine::cleanup()
{
    delete tree;
    tree = nullptr;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QStringList TstVelTreeWidgetSearchLine::visibleRows() const
{
    QStringList rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // isHidden() tells about the item's own flag, not its parent's. A child left unhidden
        // below a hidden parent is therefore still listed, which the test without kept parents
        // relies on.
        if (!(*it)->isHidden()) {
            rows << (*it)->text(0);
        }
    }
    return rows;
}

void TstVelTreeWidgetSearchLine::rowsStayWhenEveryWordMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("visible");
    const QStringList all{QStringLiteral("edit"), QStringLiteral("Copy"), QStringLiteral("Cut"),
                          QStringLiteral("Paste Text"), QStringLiteral("file"), QStringLiteral("Open"),
                          QStringLiteral("Save As")};
    QTest::newRow("empty shows all") << QString() << all;
    QTest::newRow("blanks show all") << QStringLiteral("   ") << all;
    QTest::newRow("case is ignored") << QStringLiteral("cOPY") << QStringList{QStringLiteral("edit"), QStringLiteral("Copy")};
    QTest::newRow("second column") << QStringLiteral("ctrl+x") << QStringList{QStringLiteral("edit"), QStringLiteral("Cut")};
    // "save" is found in the first column and "shift" in the second, so the words are looked for
    // across the whole row.
    QTest::newRow("words in different columns")
        << QStringLiteral("save shift") << QStringList{QStringLiteral("file"), QStringLiteral("Save As")};
    // "Save As" has the first word and "Copy" the second, but no single row has both.
    QTest::newRow("every word must match") << QStringLiteral("save ctrl+c") << QStringList{};
    QTest::newRow("word order is free") << QStringLiteral("text paste")
                                        << QStringList{QStringLiteral("edit"), QStringLiteral("Paste Text")};
    // Neither "edit" nor "file" contains the pattern; they stay because children of theirs do.
    QTest::newRow("parents in both branches")
        << QStringLiteral("ctrl+") << all;
    // It works in one direction only: a matching parent does not keep children that do not match.
    QTest::newRow("a matching parent alone") << QStringLiteral("fil") << QStringList{QStringLiteral("file")};
}

void TstVelTreeWidgetSearchLine::rowsStayWhenEveryWordMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, visible);
    VelTreeWidgetSearchLine line(nullptr, tree);
    // Hides the whole tree first, so the rows expected below have to be brought back and are not
    // merely left alone.
    line.setText(QStringLiteral("something else first"));
    line.setText(pattern);
    QCOMPARE(visibleRows(), visible);
}

void TstVelTreeWidgetSearchLine::onlyRowsThatChangeAreReported()
{
    VelTreeWidgetSearchLine line(nullptr, tree);
    QStringList reported;
    // Notes a row that gets hidden as "Copy-" and one that is shown again as "Copy+".
    connect(&line, &VelTreeWidgetSearchLine::hiddenChanged, this, [&reported](QTreeWidgetItem *item, bool hidden) {
        reported << item->text(0) + (hidden ? u'-' : u'+');
    });
    QSignalSpy updated(&line, &VelTreeWidgetSearchLine::searchUpdated);
    QTest::keyClicks(&line, QStringLiteral("cu"));
    // every row has a "c" in its shortcut: only "cu" hides rows, children first
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.last().at(0).toString(), QStringLiteral("cu"));
    // "file" comes last because it can be hidden only once both of its children are known to be.
    // "edit" is not reported, as "Cut" keeps it.
    QCOMPARE(reported, (QStringList{QStringLiteral("Copy-"), QStringLiteral("Paste Text-"), QStringLiteral("Open-"),
                                    QStringLiteral("Save As-"), QStringLiteral("file-")}));

    // going back a letter widens the filter again
    reported.clear();
    QTest::keyClick(&line, Qt::Key_Backspace);
    // Back at "c" the same five rows return, and nothing is reported for the two that had stayed.
    QCOMPARE(reported.size(), 5);
    QCOMPARE(visibleRows().size(), 7);
    // The line now holds "cop", which leaves "Copy" and its parent and hides five rows.
    QTest::keyClicks(&line, QStringLiteral("op"));
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("edit"), QStringLiteral("Copy")}));

    reported.clear();
    line.clear();
    // Exactly the five rows hidden by "cop" are reported; the two already visible are not.
    QCOMPARE(reported.size(), 5);
    QVERIFY(reported.contains(QStringLiteral("file+")));
    QCOMPARE(visibleRows().size(), 7);
}

void TstVelTreeWidgetSearchLine::rowsAddedWhileFilteringAreFiltered()
{
    VelTreeWidgetSearchLine line(nullptr, tree);
    line.setText(QStringLiteral("open"));
    auto *added = new QTreeWidgetItem(tree->topLevelItem(0), {QStringLiteral("Undo"), QStringLiteral("Ctrl+Z")});
    // Its parent "edit" is hidden by "open" at this point and has to come back along with this
    // row.
    auto *matching = new QTreeWidgetItem(tree->topLevelItem(0), {QStringLiteral("Open Recent")});
    // New rows may be filtered a little later from the event loop, so this polls; once one is done
    // the other is expected to be as well.
    QTRY_VERIFY(added->isHidden());
    QVERIFY(!matching->isHidden());
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("edit"), QStringLiteral("Open Recent"), QStringLiteral("file"),
                                         QStringLiteral("Open")}));
}

void TstVelTreeWidgetSearchLine::rowsChangedWhileFilteringAreLookedAtAgain()
{
    VelTreeWidgetSearchLine line(nullptr, tree);
    QTest::keyClicks(&line, QStringLiteral("cu"));
    QTreeWidgetItem *copy = tree->topLevelItem(0)->child(0);
    QVERIFY(copy->isHidden());
    // a hidden row that now matches, as when a shortcut moves to another action
    copy->setText(0, QStringLiteral("Cut Below"));
    // "cut" extends "cu", so it might seem enough to look again at the rows still visible. The
    // renamed row is hidden and would be missed that way.
    QTest::keyClick(&line, Qt::Key_T);
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("edit"), QStringLiteral("Cut Below"), QStringLiteral("Cut")}));
}

void TstVelTreeWidgetSearchLine::typingOnWithoutKeptParentsFiltersTheChildren()
{
    VelTreeWidgetSearchLine line(nullptr, tree);
    line.setKeepParentsVisible(false);
    QTest::keyClicks(&line, QStringLiteral("c"));
    QVERIFY(tree->topLevelItem(0)->isHidden()); // "edit" has no c; its children do
    // "edit" is already hidden, but its children are not. Going on to "co" must still look below
    // it to hide "Cut" and "Paste Text".
    QTest::keyClick(&line, Qt::Key_O);
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("Copy")}));
}

void TstVelTreeWidgetSearchLine::hiddenColumnsAreNotSearched()
{
    VelTreeWidgetSearchLine line(nullptr, tree);
    // Without chosen columns the search covers the visible ones, so the shortcut is out of reach
    // now.
    tree->setColumnHidden(1, true);
    line.setText(QStringLiteral("ctrl+x"));
    QVERIFY(visibleRows().isEmpty());
    // A column named explicitly is searched even while hidden, and the filter runs again without a
    // change of the text.
    line.setSearchColumns({1});
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("edit"), QStringLiteral("Cut")}));
}

void TstVelTreeWidgetSearchLine::widgetFiltersItsTreeThroughItsLine()
{
    VelTreeWidgetSearchLineWidget widget(nullptr, tree);
    VelTreeWidgetSearchLine *line = widget.searchLine();
    QVERIFY(line);
    // Asking a second time must give the same line, not a new one.
    QCOMPARE(widget.searchLine(), line);
    QCOMPARE(line->treeWidget(), tree);
    // The line belongs to the widget and goes with it, so the test does not delete it.
    QCOMPARE(line->parentWidget(), &widget);
    line->setText(QStringLiteral("save"));
    QCOMPARE(visibleRows(), (QStringList{QStringLiteral("file"), QStringLiteral("Save As")}));
}

QTEST_MAIN(TstVelTreeWidgetSearchLine)
#include "tst_veltreewidgetsearchline.moc"
