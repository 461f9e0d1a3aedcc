/*
 * Checks a search line that hides the items of a list widget whose text does not contain what was
 * typed. The tests change the text, the items, the case sensitivity or the list, and then compare
 * the items left visible with a part of the same three fruit names. The results are compared
 * straight away, so the filter has to act within the call that causes it.
 */
#include "vellistwidgetsearchline.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

class tst_VelListWidgetSearchLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingHidesWhatDoesNotMatch_data();
    void typingHidesWhatDoesNotMatch();
    void itemsAddedLaterAreFiltered();
    void caseSensitivityFiltersAgainAndNotifiesOnce();
    void anotherListTakesOverTheFilter();
};

namespace
{
// Reads the hidden flag of the items, so the list itself need not be shown.
QStringList visible(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        if (!list.item(row)->isHidden()) {
            texts << list.item(row)->text();
        }
    }
    return texts;
}

// The order matters to the tests: mid(0, 2) gives the two names with "ap" and mid(2) gives Banana
// alone.
const QStringList fruits{QStringLiteral("Apple"), QStringLiteral("apricot"), QStringLiteral("Banana")};
}

void tst_VelListWidgetSearchLine::typingHidesWhatDoesNotMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing") << QString() << fruits;
    QTest::newRow("any case") << QStringLiteral("AP") << fruits.mid(0, 2);
    QTest::newRow("inside the text") << QStringLiteral("nan") << fruits.mid(2);
    QTest::newRow("no match") << QStringLiteral("cherry") << QStringList();
}

void tst_VelListWidgetSearchLine::typingHidesWhatDoesNotMatch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QListWidget list;
    list.addItems(fruits);
    VelListWidgetSearchLine line(nullptr, &list);
    // The keys arrive one by one, so the filter runs for each prefix, such as "n", "na" and "nan",
    // and the last run has to win.
    QTest::keyClicks(&line, typed);
    QCOMPARE(visible(list), shown);
    line.clear();
    QCOMPARE(visible(list), fruits);
}

void tst_VelListWidgetSearchLine::itemsAddedLaterAreFiltered()
{
    QListWidget list;
    VelListWidgetSearchLine line(nullptr, &list);
    // Set while the list is still empty, so the result can only come from filtering the items as
    // they are added.
    line.setText(QStringLiteral("an"));
    list.addItems(fruits);
    list.insertItem(0, QStringLiteral("Mango"));
    QCOMPARE(visible(list), (QStringList{QStringLiteral("Mango"), QStringLiteral("Banana")}));
}

void tst_VelListWidgetSearchLine::caseSensitivityFiltersAgainAndNotifiesOnce()
{
    QListWidget list;
    list.addItems(fruits);
    VelListWidgetSearchLine line(nullptr, &list);
    line.setText(QStringLiteral("Ap"));
    QSignalSpy changed(&line, &VelListWidgetSearchLine::caseSensitivityChanged);
    line.setCaseSensitivity(Qt::CaseSensitive);
    // "Ap" no longer matches "apricot". The text did not change, so the setter itself has to
    // filter again.
    QCOMPARE(visible(list), QStringList{QStringLiteral("Apple")});
    // Setting the value it already has must not emit the signal a second time.
    line.setCaseSensitivity(Qt::CaseSensitive);
    QCOMPARE(changed.count(), 1);
}

void tst_VelListWidgetSearchLine::anotherListTakesOverTheFilter()
{
    QListWidget first;
    QListWidget second;
    first.addItems(fruits);
    second.addItems(fruits);
    VelListWidgetSearchLine line(nullptr, &first);
    line.setText(QStringLiteral("ban"));
    // The text typed before is applied to the new list at once.
    line.setListWidget(&second);
    QCOMPARE(line.listWidget(), &second);
    QCOMPARE(visible(second), fruits.mid(2));
    // Would hide Banana in the first list if the line still filtered it.
    line.setText(QStringLiteral("apple"));
    QCOMPARE(visible(first), fruits.mid(2)); // left as it was
    line.setListWidget(nullptr);
    // Without a list there is nothing to filter, so the line disables itself.
    QVERIFY(!line.isEnabled());
}

QTEST_MAIN(tst_VelListWidgetSearchLine)
#include "tst_vellistwidgetsearchline.moc"
