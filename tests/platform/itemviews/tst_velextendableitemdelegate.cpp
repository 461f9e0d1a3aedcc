// A widget shown under a row of a tree: where it sits, what moves it and
// what takes it away.

#include <VelExtendableItemDelegate>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace
{
// Makes the widget without a parent; extendItem() puts it into the viewport. The fixed height
// makes the growth of the row predictable: 40 by default, so a row ends up at its plain height +
// 40.
QWidget *makeExtender(int height = 40)
{
    auto *widget = new QWidget;
    widget->setFixedHeight(height);
    return widget;
}

// The extender covers the lower part of its row, from the row's first
// column to the viewport's right edge.
bool sitsUnder(QTreeWidget &tree, QTreeWidgetItem *item, QWidget *extender)
{
    // Both rectangles are in viewport coordinates, since the extender is a child of the viewport,
    // and can be compared directly.
    const QRect row = tree.visualItemRect(item);
    const QRect geometry = extender->geometry();
    // QRect::right() is the last pixel inside the rectangle, so in a viewport 280 wide the right
    // edge is 279.
    return extender->isVisible() && geometry.bottom() == row.bottom() && geometry.height() == extender->height()
        && geometry.left() == row.left() && geometry.right() == tree.viewport()->width() - 1;
}
}

// Each test works on a fresh, shown tree built by init(). Row heights and extender positions may
// be settled later from the event loop, so the tests poll for them with QTRY macros and compare
// directly where a result is due at once.
class TstVelExtendableItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void extenderSitsUnderItsRowWhichGrowsByItsHeight();
    void extenderFollowsItsRowWhenTheViewSortsAndScrolls();
    void extenderHidesWhileItsRowIsNotShown_data();
    void extenderHidesWhileItsRowIsNotShown();
    void contractingDeletesTheExtenderAndShrinksTheRow();
    void extendingACellAgainReplacesItsExtender();
    void removingTheRowTakesItsExtenderAway();
    void deletingAnExtenderGivesItsRowBack();
    void viewGoesWithAnOpenExtender();
    void onlyCellsAskingForItGetTheIndicator();

private:
    // Owned by the test. It must be null after being deleted, because cleanup() deletes it again.
    QTreeWidget *tree = nullptr;
    // A child of the tree and deleted with it, so it is valid only as long as the tree is. The
    // same goes for the parent item below.
    VelExtendableItemDelegate *delegate = nullptr;
    QTreeWidgetItem *parent = nullptr;
};

void TstVelExtendableItemDelegate::init()
{
    tree = new QTreeWidget;
    tree->setColumnCount(2);
    delegate = new VelExtendableItemDelegate(tree);
    tree->setItemDelegate(delegate);
    parent = new QTreeWidgetItem(tree, {QStringLiteral("parent")});
    // Sixty rows do not fit into a view 300 high, which gives the scrolling test something to
    // scroll.
    for (int i = 0; i < 60; ++i) {
        // The number is padded to two digits so that sorting by text gives the numeric order: "row
        // 05" comes before "row 10".
        new QTreeWidgetItem(parent, {QStringLiteral("row %1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i)});
    }
    tree->expandAll();
    tree->resize(300, 300);
    tree->show();
    // Visibility and geometry mean little before the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(tree));
}

void TstVelExtendableItemDelegate::cleanup()
{
    delete tree;
    tree = nullptr;
    // Also catches an extender that was left behind as a window of its own.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstVelExtendableItemDelegate::extenderSitsUnderItsRowWhichGrowsByItsHeight()
{
    QTreeWidgetItem *item = parent->child(2);
    // Has to be taken before extending, as the row grows afterwards.
    const int plainHeight = tree->visualItemRect(item).height();
    QWidget *extender = makeExtender();
    QSignalSpy created(delegate, &VelExtendableItemDelegate::extenderCreated);
    const QModelIndex cell = tree->indexFromItem(item, 1);
    delegate->extendItem(extender, cell);

    QCOMPARE(created.count(), 1);
    QVERIFY(delegate->isExtended(cell));
    // The extension belongs to one cell; the other column of the same row does not count as
    // extended.
    QVERIFY(!delegate->isExtended(tree->indexFromItem(item, 0)));
    QCOMPARE(delegate->extender(cell), extender);
    QCOMPARE(extender->parentWidget(), tree->viewport());
    QTRY_COMPARE(tree->visualItemRect(item).height(), plainHeight + 40);
    QTRY_VERIFY(sitsUnder(*tree, item, extender));
    // the rows below moved down with it
    QCOMPARE(tree->visualItemRect(parent->child(3)).top(), tree->visualItemRect(item).bottom() + 1);

    // The row stays where it is, but the viewport gets wider, so the extender's right edge has to
    // follow.
    tree->resize(400, 300);
    QTRY_VERIFY(sitsUnder(*tree, item, extender));
}

void TstVelExtendableItemDelegate::extenderFollowsItsRowWhenTheViewSortsAndScrolls()
{
    QTreeWidgetItem *item = parent->child(5);
    QWidget *extender = makeExtender();
    delegate->extendItem(extender, tree->indexFromItem(item, 1));
    QTRY_VERIFY(sitsUnder(*tree, item, extender));

    tree->sortItems(0, Qt::DescendingOrder);
    // Descending order mirrors the 60 rows: the item at 5 moves to 59 - 5 = 54.
    QCOMPARE(parent->indexOfChild(item), 54);
    tree->scrollToItem(item);
    QTRY_VERIFY(sitsUnder(*tree, item, extender));
    const int top = extender->y();

    // The item was just scrolled into view from far down the list, so there is room to go back by
    // three steps.
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->value() - 3);
    // Compared without waiting: the extender has to move along within setValue(), not at some
    // later layout.
    QVERIFY(extender->y() != top);
    QTRY_VERIFY(sitsUnder(*tree, item, extender));
    // The index is looked up again because sorting gave the item another row; the extension stays
    // with the item, not with the old position.
    QVERIFY(delegate->isExtended(tree->indexFromItem(item, 1)));
}

void TstVelExtendableItemDelegate::extenderHidesWhileItsRowIsNotShown_data()
{
    QTest::addColumn<bool>("collapseParent");
    QTest::newRow("row hidden") << false;
    QTest::newRow("parent collapsed") << true;
}

void TstVelExtendableItemDelegate::extenderHidesWhileItsRowIsNotShown()
{
    QFETCH(bool, collapseParent);
    QTreeWidgetItem *item = parent->child(1);
    QWidget *extender = makeExtender();
    delegate->extendItem(extender, tree->indexFromItem(item, 1));
    QTRY_VERIFY(sitsUnder(*tree, item, extender));

    if (collapseParent) {
        parent->setExpanded(false);
    } else {
        item->setHidden(true);
    }
    // The row can vanish in two ways, by itself or with its parent, and both have to hide the
    // extender, which would otherwise float over other rows.
    QTRY_VERIFY(!extender->isVisible());

    if (collapseParent) {
        parent->setExpanded(true);
    } else {
        item->setHidden(false);
    }
    // The same widget comes back, so hiding must not delete it or end the extension.
    QTRY_VERIFY(sitsUnder(*tree, item, extender));
}

void TstVelExtendableItemDelegate::contractingDeletesTheExtenderAndShrinksTheRow()
{
    QTreeWidgetItem *item = parent->child(0);
    const int plainHeight = tree->visualItemRect(item).height();
    // The QPointer turns null when the widget is deleted, which is how the test sees it go.
    QPointer<QWidget> extender = makeExtender();
    const QModelIndex cell = tree->indexFromItem(item, 1);
    delegate->extendItem(extender, cell);
    QTRY_COMPARE(tree->visualItemRect(item).height(), plainHeight + 40);

    QSignalSpy destroyed(delegate, &VelExtendableItemDelegate::extenderDestroyed);
    delegate->contractItem(cell);
    // The signal and the loss of the extended state are expected within contractItem(); the widget
    // and the row height may follow later, hence the QTRY checks below.
    QCOMPARE(destroyed.count(), 1);
    // The row still exists here, so the signal names the cell. Compare the removed row further
    // down, where the index is invalid.
    QCOMPARE(destroyed.at(0).at(1).toModelIndex(), cell);
    QVERIFY(!delegate->isExtended(cell));
    QTRY_VERIFY(!extender);
    QTRY_COMPARE(tree->visualItemRect(item).height(), plainHeight);

    // contractAll takes every one
    delegate->extendItem(makeExtender(), tree->indexFromItem(parent->child(1), 1));
    // Another column than the cell before, so contractAll() has to cover both columns.
    delegate->extendItem(makeExtender(), tree->indexFromItem(parent->child(3), 0));
    delegate->contractAll();
    // The spy still holds the signal from contractItem() above: 1 + 2 = 3.
    QCOMPARE(destroyed.count(), 3);
    QVERIFY(!delegate->isExtended(tree->indexFromItem(parent->child(3), 0)));
}

void TstVelExtendableItemDelegate::extendingACellAgainReplacesItsExtender()
{
    const QModelIndex cell = tree->indexFromItem(parent->child(4), 1);
    QPointer<QWidget> first = makeExtender();
    delegate->extendItem(first, cell);
    // The different height tells the two apart: the row must make room for 25, not for the 40 of
    // the first.
    QWidget *second = makeExtender(25);
    delegate->extendItem(second, cell);
    QTRY_VERIFY(!first);
    QCOMPARE(delegate->extender(cell), second);
    QTRY_VERIFY(sitsUnder(*tree, parent->child(4), second));
}

void TstVelExtendableItemDelegate::removingTheRowTakesItsExtenderAway()
{
    QTreeWidgetItem *item = parent->child(7);
    QPointer<QWidget> extender = makeExtender();
    delegate->extendItem(extender, tree->indexFromItem(item, 1));
    QSignalSpy destroyed(delegate, &VelExtendableItemDelegate::extenderDestroyed);
    // Deleting the item removes its row from the model without any call to the delegate, which has
    // to notice by itself.
    delete item;
    QTRY_VERIFY(!extender);
    QCOMPARE(destroyed.count(), 1);
    // The row is gone by the time of the signal, so its index is invalid and a receiver cannot
    // learn from it which row it was.
    QVERIFY(!destroyed.at(0).at(1).toModelIndex().isValid());
}

void TstVelExtendableItemDelegate::deletingAnExtenderGivesItsRowBack()
{
    QTreeWidgetItem *item = parent->child(3);
    const int plainHeight = tree->visualItemRect(item).height();
    const QModelIndex cell = tree->indexFromItem(item, 1);
    QWidget *extender = makeExtender();
    delegate->extendItem(extender, cell);
    QTRY_COMPARE(tree->visualItemRect(item).height(), plainHeight + 40);
    QSignalSpy destroyed(delegate, &VelExtendableItemDelegate::extenderDestroyed);
    // The widget is deleted behind the delegate's back. The cell must stop counting as extended at
    // once, before the event loop runs, or extender() could hand out a dead pointer.
    delete extender;
    QVERIFY(!delegate->isExtended(cell));
    QTRY_COMPARE(destroyed.count(), 1);
    // The room made for the extender is given back as well, as after contractItem().
    QTRY_COMPARE(tree->visualItemRect(item).height(), plainHeight);
}

void TstVelExtendableItemDelegate::viewGoesWithAnOpenExtender()
{
    QPointer<QWidget> extender = makeExtender();
    delegate->extendItem(extender, tree->indexFromItem(parent->child(0), 1));
    QTRY_VERIFY(extender->isVisible());
    delete tree;
    // Keeps cleanup() from deleting the tree a second time.
    tree = nullptr;
    // Checked without waiting, since the extender must go in the course of the tree's destruction.
    QVERIFY(!extender);
}

// The indicator is drawn before the contents, so the cell asks for its room.
void TstVelExtendableItemDelegate::onlyCellsAskingForItGetTheIndicator()
{
    QTreeWidgetItem *item = parent->child(0);
    const QModelIndex plain = tree->indexFromItem(item, 1);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    const int before = delegate->sizeHint(option, plain).width();

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    delegate->setExtendPixmap(pixmap);
    delegate->setContractPixmap(pixmap);
    // Setting the pixmaps alone costs no room; the cell has to ask through the role as well.
    QCOMPARE(delegate->sizeHint(option, plain).width(), before);
    item->setData(1, VelExtendableItemDelegate::ShowExtensionIndicatorRole, true);
    // At least the 16 pixels of the pixmap are added; a lower bound leaves space for a margin.
    QVERIFY(delegate->sizeHint(option, plain).width() >= before + 16);
}

QTEST_MAIN(TstVelExtendableItemDelegate)
#include "tst_velextendableitemdelegate.moc"
