/*
 * Tests dragging buttons on and between toolbars by sending the drag events by hand instead of
 * using a real platform drag. A test fills in the shared plan and then simulates a mouse drag; the
 * runner installed in initTestCase() plays enter, move and drop on the planned target and records
 * what it saw. The plan must therefore be complete before the mouse moves. Tests about refusal and
 * leaving skip the mouse and send drag events straight to a toolbar.
 */
#include "velactioncollection.h"
#include "velmainwindow.h"
#include "veltoolbar.h"
#include "veltoolbar_p.h"
#include "windowtestsupport.h"

#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Where the replayed drag drops: the toolbar and the point inside it.
struct DropPlan {
    // Null makes replayDrop() count the drag, record its payload and then ignore it.
    VelToolBar *target = nullptr;
    QPoint enterPos;
    QPoint dropPos;
    int runs = 0;
    QStringList payload;
    bool markerSeen = false;
    QSize markerSize;
    int heightAtEnter = 0;
};
// replayDrop() is handed just the drag and an output pointer, so positions and results travel
// through this shared object. init() resets it so that no test sees an earlier one's results.
DropPlan plan;

QStringList decode(const QMimeData *data)
{
    QStringList names;
    QDataStream stream(data->data(HalvoPrivate::toolBarActionListMimeType()));
    stream >> names;
    return names;
}

// Recognises the marker by its vertical line shape, and gives null when the toolbar has no such
// frame.
QFrame *dropMarker(VelToolBar *toolBar)
{
    const QList<QFrame *> frames = toolBar->findChildren<QFrame *>();
    for (QFrame *frame : frames) {
        if (frame->frameShape() == QFrame::VLine) {
            return frame;
        }
    }
    return nullptr;
}

// The offscreen platform has no drag: play the target's side with the real
// events the platform would send, then report what the target decided.
Qt::DropAction replayDrop(QDrag *drag, QObject **target)
{
    // Counted before anything can be refused, so runs tells how many drags started, not how many
    // were dropped.
    ++plan.runs;
    plan.payload = decode(drag->mimeData());
    *target = nullptr;
    if (!plan.target) {
        return Qt::IgnoreAction;
    }
    // Taken before the enter event, because accepting it adds the marker and may change the
    // layout.
    plan.heightAtEnter = plan.target->height();
    QDragEnterEvent enter(plan.enterPos, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plan.target, &enter);
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    // Applies the pending layout now rather than on a later event loop pass, so the newly added
    // marker has its real size when it is measured below.
    plan.target->layout()->activate();
    QDragMoveEvent move(plan.dropPos, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(true);
    QCoreApplication::sendEvent(plan.target, &move);
    // Looked for between move and drop, since the drop takes the marker away again.
    if (QFrame *marker = dropMarker(plan.target)) {
        plan.markerSeen = true;
        plan.markerSize = marker->size();
    }
    QDropEvent drop(plan.dropPos, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plan.target, &drop);
    if (!drop.isAccepted()) {
        return Qt::IgnoreAction;
    }
    *target = plan.target;
    return drop.dropAction();
}

QStringList names(const VelToolBar *toolBar)
{
    QStringList result;
    const QList<QAction *> actions = toolBar->actions();
    for (const QAction *action : actions) {
        result << action->objectName();
    }
    return result;
}

// Writes the same format that decode() reads. The caller owns the result.
QMimeData *payloadFor(const QStringList &actionNames)
{
    QByteArray bytes;
    {
        // The inner scope ends the stream before the bytes are handed to the mime data.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << actionNames;
    }
    auto *data = new QMimeData;
    data->setData(HalvoPrivate::toolBarActionListMimeType(), bytes);
    return data;
}
}

class tst_VelToolBarDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void draggingWithinAToolbarMovesTheButton();
    void draggingOntoAnotherToolbarMovesTheButtonThere();
    void shortMovesStartNoDrag();
    void buttonsAreNotDraggedWhileNotEditable();
    void unknownActionsAreRefused();
    void leavingRemovesTheDropMarker();

private:
    QAction *addButton(VelToolBar *toolBar, const QString &name);
    void dragButton(VelToolBar *toolBar, QAction *action, int distance = 30);

    // The collection is the parent of the actions shown in the window; cleanup() destroys the
    // window first, then the collection.
    std::unique_ptr<VelMainWindow> m_window;
    std::unique_ptr<VelActionCollection> m_collection;
    VelToolBar *m_first = nullptr;
    VelToolBar *m_second = nullptr;
};

void tst_VelToolBarDrag::initTestCase()
{
    // Must come before init(), which deletes configuration files: test mode moves the standard
    // paths away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    HalvoPrivate::setToolBarDragRunner(replayDrop);
}

void tst_VelToolBarDrag::init()
{
    WindowTest::resetProcessState();
    plan = DropPlan();
    m_window = std::make_unique<VelMainWindow>();
    m_collection = std::make_unique<VelActionCollection>(static_cast<QObject *>(nullptr));
    m_first = m_window->toolBar(QStringLiteral("first"));
    m_second = m_window->toolBar(QStringLiteral("second"));
    // The break comes before m_second is added, which gives that toolbar a row of its own.
    m_window->addToolBarBreak();
    m_window->addToolBar(Qt::TopToolBarArea, m_second);
    for (const char *name : {"a", "b", "c"}) {
        addButton(m_first, QLatin1String(name));
    }
    for (const char *name : {"x", "y"}) {
        addButton(m_second, QLatin1String(name));
    }
    m_window->resize(600, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // resetProcessState() turned editing off, so tests start editable unless they switch it off
    // themselves.
    VelToolBar::setToolBarsEditable(true);
}

void tst_VelToolBarDrag::cleanup()
{
    VelToolBar::setToolBarsEditable(false);
    m_window.reset();
    m_collection.reset();
    // If this wait fails, cleanup() returns before removing the files; the next init() still
    // removes them through resetProcessState().
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    WindowTest::removeConfigFiles();
}

QAction *tst_VelToolBarDrag::addButton(VelToolBar *toolBar, const QString &name)
{
    QAction *action = m_collection->addAction(name, new QAction(name.toUpper(), m_collection.get()));
    toolBar->addAction(action);
    return action;
}

void tst_VelToolBarDrag::dragButton(VelToolBar *toolBar, QAction *action, int distance)
{
    QWidget *button = toolBar->widgetForAction(action);
    // A failure here returns from this helper alone; the calling test goes on and fails at its own
    // checks.
    QVERIFY(button);
    const QPoint start = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(button, start + QPoint(distance, 0));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, start + QPoint(distance, 0));
}

void tst_VelToolBarDrag::draggingWithinAToolbarMovesTheButton()
{
    QAction *a = m_first->actions().constFirst();
    // Button geometry is in toolbar coordinates, the same ones the drag events use.
    const QRect c = m_first->widgetForAction(m_first->actions().at(2))->geometry();
    plan.target = m_first;
    plan.enterPos = m_first->widgetForAction(a)->geometry().center();
    // Right of b's centre, left of c's: the drop goes before c.
    plan.dropPos = QPoint(c.center().x() - 2, c.center().y());

    QSignalSpy triggered(a, &QAction::triggered);
    dragButton(m_first, a);
    QCOMPARE(plan.runs, 1);
    QVERIFY2(triggered.isEmpty(), "while editable the button only moves");
    QCOMPARE(plan.payload, QStringList{QStringLiteral("a")});
    QVERIFY(plan.markerSeen);
    // The marker is 8 wide and 4 shorter than the toolbar was at enter: a height of 40 gives 8 by
    // 36.
    QCOMPARE(plan.markerSize, QSize(8, plan.heightAtEnter - 4));
    QCOMPARE(names(m_first), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    QVERIFY2(!dropMarker(m_first), "the marker goes with the drop");
}

void tst_VelToolBarDrag::draggingOntoAnotherToolbarMovesTheButtonThere()
{
    QAction *b = m_first->actions().at(1);
    const QRect y = m_second->widgetForAction(m_second->actions().at(1))->geometry();
    plan.target = m_second;
    plan.enterPos = y.center();
    // One pixel inside y's left edge is still left of its centre, so b lands between x and y.
    plan.dropPos = QPoint(y.left() + 1, y.center().y());

    dragButton(m_first, b);
    QCOMPARE(plan.runs, 1);
    QCOMPARE(names(m_second), (QStringList{QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("y")}));
    QCOMPARE(names(m_first), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    // Dropped at the far end, it goes last.
    QAction *a = m_first->actions().constFirst();
    plan.dropPos = QPoint(m_second->width() - 1, y.center().y());
    // Reset so that the next check counts the second drag alone.
    plan.runs = 0;
    dragButton(m_first, a);
    QCOMPARE(plan.runs, 1);
    QCOMPARE(names(m_second), (QStringList{QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("y"), QStringLiteral("a")}));
    QCOMPARE(names(m_first), QStringList{QStringLiteral("c")});
}

void tst_VelToolBarDrag::shortMovesStartNoDrag()
{
    plan.target = m_second;
    // One pixel under the threshold: with a start distance of 10 the mouse moves 9.
    const int tooShort = QApplication::startDragDistance() - 1;
    dragButton(m_first, m_first->actions().constFirst(), tooShort);
    QCOMPARE(plan.runs, 0);
    QCOMPARE(names(m_first), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

void tst_VelToolBarDrag::buttonsAreNotDraggedWhileNotEditable()
{
    VelToolBar::setToolBarsEditable(false);
    plan.target = m_second;
    QAction *a = m_first->actions().constFirst();
    QSignalSpy triggered(a, &QAction::triggered);
    QWidget *button = m_first->widgetForAction(a);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(triggered.count(), 1);
    dragButton(m_first, a);
    QCOMPARE(plan.runs, 0);

    // The payload names an existing action, so the refusal comes from editing being off.
    std::unique_ptr<QMimeData> data(payloadFor({QStringLiteral("a")}));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_second, &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(!dropMarker(m_second));
}

void tst_VelToolBarDrag::unknownActionsAreRefused()
{
    std::unique_ptr<QMimeData> data(payloadFor({QStringLiteral("no_such_action")}));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_second, &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(!dropMarker(m_second));

    // Here the name is known but copying is the sole action offered, which isolates the second
    // reason for refusal.
    std::unique_ptr<QMimeData> copyOnly(payloadFor({QStringLiteral("a")}));
    QDragEnterEvent copy(QPoint(2, 2), Qt::CopyAction, copyOnly.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_second, &copy);
    QVERIFY2(!copy.isAccepted(), "a drag that cannot move is not taken");
}

void tst_VelToolBarDrag::leavingRemovesTheDropMarker()
{
    const QStringList before = names(m_second);
    std::unique_ptr<QMimeData> data(payloadFor({QStringLiteral("a")}));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_second, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(dropMarker(m_second));
    // While shown, the marker counts as an action of the toolbar: x and y make two, with the
    // marker three. Leaving must bring the list back to two.
    QCOMPARE(m_second->actions().size(), before.size() + 1);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_second, &leave);
    QVERIFY(!dropMarker(m_second));
    QCOMPARE(names(m_second), before);
}

QTEST_MAIN(tst_VelToolBarDrag)
#include "tst_veltoolbardrag.moc"
