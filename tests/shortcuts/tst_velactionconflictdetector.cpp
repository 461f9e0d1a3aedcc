// Every application is told about a key sequence that two of its actions share.

#include <VelMessageBox>

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// No test calls the detector; it is expected to be at work in the application already. The tests
// press keys in a real window and look at the message requests that arrive.
class tst_VelActionConflictDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void detectorWatchesTheApplication();
    void ambiguousActionsAreReportedAndNeitherTriggers();
    void ambiguousShortcutObjectsPassThrough();
    void uniqueShortcutTriggersWithoutMessage();

private:
    // Makes an action that the window owns and whose shortcut works while the window is active.
    QAction *addAction(const QString &text, const QKeySequence &shortcut);

    std::unique_ptr<QWidget> m_window;
    // The requests of the current test, collected by the hook in place of open boxes.
    QList<VelMessageBox::Request> m_shown;
};

void tst_VelActionConflictDetector::init()
{
    m_shown.clear();
    // Without the hook a report would open a modal box and the key press would not return.
    VelMessageBox::setAnswerHook([this](const VelMessageBox::Request &request) {
        m_shown.append(request);
        return VelMessageBox::Ok;
    });
    m_window = std::make_unique<QWidget>();
    m_window->show();
    m_window->activateWindow();
    // Shortcuts are matched only in the active window, so keys sent earlier would trigger nothing.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_VelActionConflictDetector::cleanup()
{
    // Deletes the actions too, since they are its children, so no shortcut is left to clash with
    // the next test.
    m_window.reset();
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QAction *tst_VelActionConflictDetector::addAction(const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, m_window.get());
    action->setShortcut(shortcut);
    // The parent alone only owns the action; being added to the widget is what makes its shortcut
    // take effect.
    m_window->addAction(action);
    return action;
}

void tst_VelActionConflictDetector::detectorWatchesTheApplication()
{
    const QList<QObject *> children = qApp->children();
    // Finds the detector by its class name with the namespace, so the class itself need not be
    // known here. It must be a direct child of the application, and exactly one.
    const auto detectors = std::count_if(children.cbegin(), children.cend(), [](const QObject *child) {
        return QLatin1String(child->metaObject()->className())
            == QLatin1String("HalvoPrivate::VelActionConflictDetector");
    });
    QCOMPARE(detectors, 1);
}

void tst_VelActionConflictDetector::ambiguousActionsAreReportedAndNeitherTriggers()
{
    // Both actions get Ctrl+<, so Qt cannot decide between them and sends an ambiguous shortcut
    // event.
    const QKeySequence shared(Qt::CTRL | Qt::Key_Less);
    QSignalSpy first(addAction(QStringLiteral("First"), shared), &QAction::triggered);
    QSignalSpy second(addAction(QStringLiteral("Second"), shared), &QAction::triggered);

    QTest::keyClick(m_window.get(), Qt::Key_Less, Qt::ControlModifier);
    QCOMPARE(m_shown.count(), 1);
    const VelMessageBox::Request &request = m_shown.first();
    QCOMPARE(request.type, VelMessageBox::Information);
    // The report belongs to no window, as the clash concerns the whole application.
    QCOMPARE(request.parent, nullptr);
    QCOMPARE(request.title, QStringLiteral("Ambiguous shortcut detected"));
    // The key is put in as native text, the form in which the user sees it in menus.
    QCOMPARE(request.text,
             QStringLiteral("The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                            "from the 'Settings' menu to solve the ambiguity.\n"
                            "No action will be triggered.")
                 .arg(shared.toString(QKeySequence::NativeText)));
    // No name means no "don't ask again", so the report cannot be switched off.
    QCOMPARE(request.dontShowAgainName, QString());
    QVERIFY(request.options & VelMessageBox::Notify);
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 0);

    // each press is one more ambiguous event, and one more message
    QTest::keyClick(m_window.get(), Qt::Key_Less, Qt::ControlModifier);
    QCOMPARE(m_shown.count(), 2);
}

// The report is for actions only. QShortcut has its own signal for this case, and the event must
// still reach it.
void tst_VelActionConflictDetector::ambiguousShortcutObjectsPassThrough()
{
    const QKeySequence shared(Qt::CTRL | Qt::Key_J);
    QShortcut one(shared, m_window.get());
    QShortcut two(shared, m_window.get());
    QSignalSpy ambiguous(&one, &QShortcut::activatedAmbiguously);
    QSignalSpy ambiguousToo(&two, &QShortcut::activatedAmbiguously);
    QTest::keyClick(m_window.get(), Qt::Key_J, Qt::ControlModifier);
    // Qt notifies one of the two per key press, and the test does not rely on which, so the sum is
    // checked.
    QCOMPARE(ambiguous.count() + ambiguousToo.count(), 1);
    QVERIFY(m_shown.isEmpty());
}

void tst_VelActionConflictDetector::uniqueShortcutTriggersWithoutMessage()
{
    QSignalSpy triggered(addAction(QStringLiteral("Alone"), QKeySequence(Qt::CTRL | Qt::Key_K)), &QAction::triggered);
    QTest::keyClick(m_window.get(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    // A key with one owner must not be reported.
    QVERIFY(m_shown.isEmpty());
}

QTEST_MAIN(tst_VelActionConflictDetector)
#include "tst_velactionconflictdetector.moc"
