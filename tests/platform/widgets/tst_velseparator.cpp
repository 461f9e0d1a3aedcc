/*
 * Checks that a VelSeparator turns its frame line and its fixed size policy with the orientation,
 * both by setter and by constructor.
 */
#include "velseparator.h"

#include <QSignalSpy>
#include <QTest>

class tst_VelSeparator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineFollowsTheOrientation();
};

void tst_VelSeparator::lineFollowsTheOrientation()
{
    VelSeparator separator;
    QCOMPARE(separator.orientation(), Qt::Horizontal);
    QCOMPARE(separator.frameShape(), QFrame::HLine);
    // The line keeps its thickness: a horizontal one is fixed in height, a vertical one in width.
    QCOMPARE(separator.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    QSignalSpy changed(&separator, &VelSeparator::orientationChanged);
    separator.setOrientation(Qt::Vertical);
    // Repeating the value must not emit the signal again.
    separator.setOrientation(Qt::Vertical);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(separator.frameShape(), QFrame::VLine);
    QCOMPARE(separator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    const VelSeparator vertical(Qt::Vertical);
    QCOMPARE(vertical.frameShape(), QFrame::VLine);
}

QTEST_MAIN(tst_VelSeparator)
#include "tst_velseparator.moc"
