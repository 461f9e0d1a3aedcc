/*
 * Checks a delegate that places real widgets over the items of a view. A small delegate gives each
 * item one label, and a fixture puts it on a list of 50 rows of which about ten fit. The tests
 * then scroll, change, remove or reset rows and look at whether each label exists, is visible and
 * lies over its item. Placement may happen later from the event loop, so they first wait until one
 * label is in place.
 */
#include "velwidgetitemdelegate.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTest>

namespace
{
constexpr int rowHeight = 30;

// One label per item, showing the item's text.
class LabelDelegate : public VelWidgetItemDelegate
{
public:
    using VelWidgetItemDelegate::VelWidgetItemDelegate;

    // Draws nothing, so what is seen of an item comes from its label.
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override { }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(100, rowHeight); }

    // Counts the calls of makeItemWidgets(), which is const, hence mutable. The tests use it to
    // tell reused widgets from new ones.
    mutable int made = 0;

protected:
    QList<QWidget *> makeItemWidgets(const QModelIndex &) const override
    {
        ++made;
        // Made without a parent; the base class has to put it into the viewport.
        return {new QLabel};
    }

    void layoutItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
                           const QPersistentModelIndex &index) const override
    {
        // The cast relies on makeItemWidgets() returning exactly one QLabel.
        auto *label = static_cast<QLabel *>(widgets.constFirst());
        label->setText(index.data().toString());
        // The inset of 2 pixels is repeated in placedOverItsItem(); the two must change together.
        label->setGeometry(option.rect.adjusted(2, 2, -2, -2));
    }
};

QStringList rows(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("row %1").arg(i);
    }
    return list;
}

// The order of the members matters. The delegate needs the view as its parent and is made after
// it, and the view is destroyed before the model it shows.
struct Fixture {
    Fixture()
        : model(rows(50))
    {
        view.setModel(&model);
        // Makes the scroll bar count pixels, so a test can scroll to row * rowHeight.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setItemDelegate(delegate);
        view.resize(200, 10 * rowHeight);
        view.show();
    }

    QLabel *labelOf(int row) const
    {
        const QList<QWidget *> widgets = delegate->itemWidgets(model.index(row));
        // Null means that the item has no widgets so far, which is normal for a row not yet shown.
        return widgets.isEmpty() ? nullptr : static_cast<QLabel *>(widgets.constFirst());
    }

    bool placedOverItsItem(int row) const
    {
        QLabel *label = labelOf(row);
        return label && label->isVisible() && label->text() == model.index(row).data().toString()
            && label->geometry() == view.visualRect(model.index(row)).adjusted(2, 2, -2, -2);
    }

    QStringListModel model;
    QListView view;
    LabelDelegate *delegate = new LabelDelegate(&view, &view);
};
} // namespace

class tst_VelWidgetItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void onlyVisibleItemsGetWidgets()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QTRY_VERIFY(f.placedOverItsItem(0));
        QVERIFY(f.placedOverItsItem(5));
        QVERIFY(!f.labelOf(40));
        // Ten rows fit; the bound allows a few extra at the edges but not labels for all 50.
        QVERIFY(f.delegate->made < 15);
        QCOMPARE(f.labelOf(0)->parentWidget(), f.view.viewport());
    }

    void widgetsFollowTheirItemsWhileScrolling()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QTRY_VERIFY(f.placedOverItsItem(0));
        // 35 * 30 + 7 = 1057 pixels: row 35 is cut off by 7 pixels at the top and still needs its
        // label, in the right place.
        f.view.verticalScrollBar()->setValue(35 * rowHeight + 7);
        QTRY_VERIFY(f.placedOverItsItem(38));
        QVERIFY(f.placedOverItsItem(35));
        // scrolled out of sight: kept, hidden
        QVERIFY(f.labelOf(0));
        QVERIFY(!f.labelOf(0)->isVisible());
        const int made = f.delegate->made;
        f.view.verticalScrollBar()->setValue(0);
        QTRY_VERIFY(f.placedOverItsItem(0));
        // Scrolling back shows the kept labels again and makes no new ones.
        QCOMPARE(f.delegate->made, made);
    }

    void widgetsGoWithTheirItems()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QTRY_VERIFY(f.placedOverItsItem(1));
        // Guarded, because the label must be deleted with its row and not passed on to the row
        // that moves up.
        QPointer<QLabel> first = f.labelOf(0);
        f.model.removeRows(0, 1);
        QTRY_VERIFY(!first);
        // the former second item is now first, with its widget
        QTRY_VERIFY(f.placedOverItsItem(0));
        QCOMPARE(f.labelOf(0)->text(), QStringLiteral("row 1"));

        QPointer<QLabel> any = f.labelOf(3);
        // Replaces the whole list, which resets the model, so labels of the old rows have to go
        // even though new rows follow.
        f.model.setStringList(rows(3));
        QTRY_VERIFY(!any);
        QTRY_VERIFY(f.placedOverItsItem(2));
    }

    void changedDataIsShown()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QTRY_VERIFY(f.placedOverItsItem(2));
        f.model.setData(f.model.index(2), QStringLiteral("renamed"));
        QTRY_COMPARE(f.labelOf(2)->text(), QStringLiteral("renamed"));
    }

    void deletingTheDelegateTakesItsWidgets()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QTRY_VERIFY(f.placedOverItsItem(0));
        QPointer<QLabel> label = f.labelOf(0);
        // The view is still open. From here on f.delegate dangles, so the fixture's helpers must
        // not be called.
        delete f.delegate;
        QVERIFY(!label);
        // the view and its model go on without it
        f.model.removeRows(0, 5);
        // Runs the event loop for a moment, so work still queued for the deleted delegate would
        // show up here.
        QTest::qWait(10);
    }
};

QTEST_MAIN(tst_VelWidgetItemDelegate)
#include "tst_velwidgetitemdelegate.moc"
