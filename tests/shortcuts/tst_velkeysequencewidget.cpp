// Recording a shortcut on the key button and checking it against the
// shortcuts of other actions and the standard ones.

#include "keyrecordingsupport.h"
#include "testconfigfiles.h"
#include "unwritablecopysupport.h"

#include <VelActionCollection>
#include <VelConfigGroup>
#include <VelKeySequenceWidget>
#include <VelMessageBox>
#include <VelSharedConfig>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using Shortcuts = QList<QKeySequence>;
// Lets QTest::addColumn and QFETCH carry a whole list of sequences as one column, as the rows of
// clashesWithLocalShortcuts need.
Q_DECLARE_METATYPE(Shortcuts)

class tst_VelKeySequenceWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buttonShowsTheSequenceAndTheRecording();
    void recordedKeysBecomeTheSequence();
    void emptyRecordingClearsWithoutAsking();
    void sameSequenceEmitsNothing();
    void clearButtonClearsWithoutAsking();
    void clashesWithLocalShortcuts_data();
    void clashesWithLocalShortcuts();
    void reassignQuestionListsEachActionWithItsPrimaryShortcut();
    void acceptedStealsComeBeforeTheChange();
    void notConfigurableActionRefusesEvenAfterConfigurableOnes();
    void declinedReassignKeepsTheOldSequence();
    void applyStealShortcutClearsAndSavesOncePerCollection();
    void stealsThatCannotBeSavedAreToldOnce_data();
    void stealsThatCannotBeSavedAreToldOnce();
    void nextRecordingDropsPendingSteals();
    void standardShortcutsAreCheckedOnlyWhenAsked_data();
    void standardShortcutsAreCheckedOnlyWhenAsked();
    void noCheckAcceptsEverything();
    void neutralHighlightGoesToTheKeyButton();
    void settingsGoToTheRecorder();

private:
    QAction *addAction(VelActionCollection *collection, const QString &name, const Shortcuts &shortcuts);
    QPushButton *keyButton() const;
    void record(const QKeySequence &chords);
    void answerAll(VelMessageBox::ButtonCode answer);

    // Owns m_widget through the parent relation, so resetting the window deletes the widget as
    // well.
    std::unique_ptr<QWidget> m_window;
    // A child of m_window that is never deleted on its own. It dangles after cleanup() until the
    // next init() sets it again.
    VelKeySequenceWidget *m_widget = nullptr;
    // The collection init() hands to the widget for clash checks. It is made anew for each test,
    // so no action or shortcut carries over from one test to the next.
    std::unique_ptr<VelActionCollection> m_collection;
    // The message box requests seen since the last clear, in the order they came. Its size tells a
    // test how often the user was asked.
    QList<VelMessageBox::Request> m_asked;
};

void tst_VelKeySequenceWidget::initTestCase()
{
    // Must run before anything opens a configuration: test mode moves the standard locations
    // elsewhere, and applyStealShortcut() would otherwise write to the real settings of whoever
    // runs the test.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tst_velkeysequencewidget"));
}

void tst_VelKeySequenceWidget::cleanupTestCase()
{
    QVERIFY(removeTestConfigFiles());
}

void tst_VelKeySequenceWidget::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_widget = new VelKeySequenceWidget(m_window.get());
    layout->addWidget(m_widget);
    m_window->show();
    m_window->activateWindow();
    // The recording tests send keys to the window, and those reach the focus widget only while the
    // window is active. A failure here returns from init() at once, and QTest then leaves out the
    // test function.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // No parent is given because the unique_ptr is the owner.
    m_collection = std::make_unique<VelActionCollection>(nullptr, QStringLiteral("tst_velkeysequencewidget"));
    m_widget->setCheckActionCollections({m_collection.get()});
    // Declining is the starting answer, so an unexpected question is noted in m_asked and changes
    // nothing. A test that wants a reassignment has to call answerAll() again with Continue.
    answerAll(VelMessageBox::Cancel);
}

void tst_VelKeySequenceWidget::cleanup()
{
    // The hook holds a pointer to this test object and writes to m_asked, so it is taken out
    // before the state it works on is torn down.
    VelMessageBox::setAnswerHook(VelMessageBox::AnswerHook());
    m_asked.clear();
    // The window goes before the collection, because the widget inside it was given a pointer to
    // that collection.
    m_window.reset();
    m_collection.reset();
    // Windows may be deleted only when the event loop runs, so this polls instead of checking
    // once. A window or box left open by a test fails here rather than disturbing the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The object name and the visible text differ only by the ampersand, a mnemonic marker that must
// not turn up in the messages the tests compare.
QAction *tst_VelKeySequenceWidget::addAction(VelActionCollection *collection, const QString &name,
                                             const Shortcuts &shortcuts)
{
    QAction *action = collection->addAction(name);
    action->setText(QStringLiteral("&") + name);
    // The shortcuts are set as defaults, so an action that loses them afterwards differs from its
    // default. The saved "none" entries in applyStealShortcutClearsAndSavesOncePerCollection()
    // rest on this.
    VelActionCollection::setDefaultShortcuts(action, shortcuts);
    return action;
}

QPushButton *tst_VelKeySequenceWidget::keyButton() const
{
    // The type alone finds the right button: the clear button is a QToolButton, which does not
    // derive from QPushButton.
    return m_widget->findChild<QPushButton *>();
}

void tst_VelKeySequenceWidget::record(const QKeySequence &chords)
{
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on, so its later comparisons may fail too.
    QVERIFY(recordKeys(m_widget, chords));
}

void tst_VelKeySequenceWidget::answerAll(VelMessageBox::ButtonCode answer)
{
    // Each call replaces the earlier hook but leaves m_asked as it is, so requests noted before
    // the call still count until the test clears them.
    VelMessageBox::setAnswerHook([this, answer](const VelMessageBox::Request &request) {
        m_asked.append(request);
        return answer;
    });
}

void tst_VelKeySequenceWidget::buttonShowsTheSequenceAndTheRecording()
{
    QCOMPARE(keyButton()->text(), QStringLiteral(" None "));
    m_widget->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_J));
    // The text is padded with one blank on each side in every state, so the blanks belong to the
    // expected strings.
    QCOMPARE(keyButton()->text(), QStringLiteral(" Ctrl+J "));

    QTest::mouseClick(keyButton(), Qt::LeftButton);
    QCOMPARE(keyButton()->text(), QStringLiteral(" Input ... "));
    // The key goes to the native window handle, so it takes the same way through focus and
    // shortcut handling as a real key press instead of being put into one widget.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_X, Qt::ControlModifier);
    // Several chords are allowed by default, so the first one does not end the recording; the dots
    // show that another may follow.
    QCOMPARE(keyButton()->text(), QStringLiteral(" Ctrl+X ... "));
    // No further key is sent. The recording ends by itself after a while, which is why this
    // comparison polls.
    QTRY_COMPARE(keyButton()->text(), QStringLiteral(" Ctrl+X "));
    QVERIFY(!keyButton()->isDown());
}

void tst_VelKeySequenceWidget::recordedKeysBecomeTheSequence()
{
    QSignalSpy changed(m_widget, &VelKeySequenceWidget::keySequenceChanged);
    const QKeySequence twoChords(Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_S);
    record(twoChords);
    QCOMPARE(m_widget->keySequence(), twoChords);
    // Two chords give one signal: the change is reported when the recording ends, not after each
    // chord.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QKeySequence>(), twoChords);
    QVERIFY(m_asked.isEmpty());

    // without multi-key shortcuts the first chord ends the recording
    m_widget->setMultiKeyShortcutsAllowed(false);
    QTest::mouseClick(keyButton(), Qt::LeftButton);
    // Sent by hand instead of through record(), and compared right after without polling: the
    // sequence must already be set when the key event has been handled.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_F7, Qt::AltModifier);
    QCOMPARE(m_widget->keySequence(), QKeySequence(Qt::ALT | Qt::Key_F7));
}

void tst_VelKeySequenceWidget::emptyRecordingClearsWithoutAsking()
{
    addAction(m_collection.get(), QStringLiteral("other"), {QKeySequence(Qt::CTRL | Qt::Key_E)});
    // Setting a sequence from code without asking for validation takes it although the other
    // action holds it; the empty m_asked below covers this call as well.
    m_widget->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_E));
    QSignalSpy changed(m_widget, &VelKeySequenceWidget::keySequenceChanged);
    // An empty recording takes nothing from another action, so it is accepted without a clash
    // check and reported as a change from Ctrl+E to empty.
    record(QKeySequence());
    QCOMPARE(m_widget->keySequence(), QKeySequence());
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_asked.isEmpty());
    QCOMPARE(keyButton()->text(), QStringLiteral(" None "));

    // already empty: nothing to report
    record(QKeySequence());
    QCOMPARE(changed.count(), 1);
}

void tst_VelKeySequenceWidget::sameSequenceEmitsNothing()
{
    QSignalSpy changed(m_widget, &VelKeySequenceWidget::keySequenceChanged);
    m_widget->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_widget->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_T), VelKeySequenceWidget::Validate);
    // Takes the way through the meta-object, which must compare with the current sequence just as
    // the setter does.
    m_widget->setProperty("keySequence", QKeySequence(Qt::CTRL | Qt::Key_T));
    // Only the first of the three calls changed anything, from empty to Ctrl+T. The validated call
    // and the property write both named the sequence already set.
    QCOMPARE(changed.count(), 1);
    m_widget->setProperty("keySequence", QKeySequence(Qt::CTRL | Qt::Key_U));
    QCOMPARE(changed.count(), 2);
}

void tst_VelKeySequenceWidget::clearButtonClearsWithoutAsking()
{
    m_widget->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_T));
    auto *clear = m_widget->findChild<QToolButton *>();
    QVERIFY(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(m_widget->keySequence(), QKeySequence());
    m_widget->setClearButtonShown(false);
    QVERIFY(!clear->isVisible());
}

void tst_VelKeySequenceWidget::clashesWithLocalShortcuts_data()
{
    QTest::addColumn<Shortcuts>("existing");
    QTest::addColumn<QKeySequence>("recorded");
    QTest::addColumn<bool>("clash");

    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    // One sequence of two chords: Ctrl+A, then B without a modifier.
    const QKeySequence ctrlAthenB(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_B));
    QTest::newRow("equal") << Shortcuts{ctrlA} << ctrlA << true;
    // After Ctrl+A nobody could tell whether the new shortcut is meant or the first half of
    // "Ctrl+A, B", so a common beginning clashes in both directions.
    QTest::newRow("recorded begins the existing") << Shortcuts{ctrlAthenB} << ctrlA << true;
    QTest::newRow("existing begins the recorded") << Shortcuts{ctrlA} << ctrlAthenB << true;
    // The clash is with the second shortcut of the action, so looking at the primary one alone
    // would miss it.
    QTest::newRow("alternate shortcut") << Shortcuts{QKeySequence(Qt::Key_F2), ctrlA} << ctrlA << true;
    // The empty primary shortcut must neither count as a beginning of every sequence nor end the
    // search before the alternate one is reached.
    QTest::newRow("empty primary is skipped") << Shortcuts{QKeySequence(), ctrlA} << ctrlA << true;
    QTest::newRow("different") << Shortcuts{ctrlA} << QKeySequence(Qt::CTRL | Qt::Key_B) << false;
    // "Ctrl+A, B" and "Ctrl+C, B" already differ in the first chord, so they can be told apart and
    // the shared B does not matter.
    QTest::newRow("same second chord only")
        << Shortcuts{ctrlAthenB} << QKeySequence(Qt::CTRL | Qt::Key_C, QKeyCombination(Qt::Key_B)) << false;
}

void tst_VelKeySequenceWidget::clashesWithLocalShortcuts()
{
    QFETCH(Shortcuts, existing);
    QFETCH(QKeySequence, recorded);
    QFETCH(bool, clash);

    addAction(m_collection.get(), QStringLiteral("existing"), existing);
    // The answer is still the Cancel set in init(), so a clash comes back as not available. With
    // Continue the same call would return true.
    QCOMPARE(m_widget->isKeySequenceAvailable(recorded), !clash);
    QCOMPARE(m_asked.count(), clash ? 1 : 0);

    // with no collection to check nothing clashes
    m_asked.clear();
    m_widget->setCheckActionCollections({});
    QVERIFY(m_widget->isKeySequenceAvailable(recorded));
    QVERIFY(m_asked.isEmpty());
}

void tst_VelKeySequenceWidget::reassignQuestionListsEachActionWithItsPrimaryShortcut()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    // The clashing Ctrl+A is only the alternate shortcut here. The question names the primary F3,
    // by which the user knows the action.
    addAction(m_collection.get(), QStringLiteral("first"), {QKeySequence(Qt::Key_F3), ctrlA});
    QVERIFY(!m_widget->isKeySequenceAvailable(ctrlA));
    QCOMPARE(m_asked.count(), 1);
    // Taking the request out leaves the list empty, so the next takeFirst() gets the second
    // question.
    VelMessageBox::Request request = m_asked.takeFirst();
    QCOMPARE(request.type, VelMessageBox::WarningContinueCancel);
    QCOMPARE(request.parent, m_widget);
    QCOMPARE(request.title, QStringLiteral("Shortcut Conflict"));
    QCOMPARE(request.text,
             QStringLiteral("The \"Ctrl+A\" shortcut is ambiguous with the following shortcut.\n"
                            "Do you want to assign an empty shortcut to this action?\n"
                            "Shortcut 'F3' for action 'first'\n"));
    QCOMPARE(request.primaryText, QStringLiteral("Reassign"));
    QCOMPARE(request.cancelText, VelStandardGuiItem::cancel().text());
    QCOMPARE(request.dontShowAgainName, QString());
    QVERIFY(request.options & VelMessageBox::Notify);

    // A second holder turns the title and both sentences into the plural and adds a line. The
    // lines follow the order in which the actions were added.
    addAction(m_collection.get(), QStringLiteral("second"), {ctrlA});
    QVERIFY(!m_widget->isKeySequenceAvailable(ctrlA));
    request = m_asked.takeFirst();
    QCOMPARE(request.title, QStringLiteral("Shortcut Conflicts"));
    QCOMPARE(request.text,
             QStringLiteral("The \"Ctrl+A\" shortcut is ambiguous with the following shortcuts.\n"
                            "Do you want to assign an empty shortcut to these actions?\n"
                            "Shortcut 'F3' for action 'first'\n"
                            "Shortcut 'Ctrl+A' for action 'second'\n"));
}

void tst_VelKeySequenceWidget::acceptedStealsComeBeforeTheChange()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    QAction *first = addAction(m_collection.get(), QStringLiteral("first"), {ctrlA});
    VelActionCollection other(nullptr, QStringLiteral("other"));
    // Holds "Ctrl+A, Z", so it clashes because the recorded sequence is its beginning, and it sits
    // in a second collection to show that each checked one is searched.
    QAction *second =
        addAction(&other, QStringLiteral("second"), {QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Z))});
    m_widget->setCheckActionCollections({m_collection.get(), &other});
    answerAll(VelMessageBox::Continue);

    QStringList events;
    connect(m_widget, &VelKeySequenceWidget::stealShortcut, this, [&events](const QKeySequence &seq, QAction *action) {
        // The signal carries the recorded sequence, not the one the action holds: the second entry
        // reads "second Ctrl+A" although that action has "Ctrl+A, Z".
        events.append(action->objectName() + QLatin1Char(' ') + seq.toString());
    });
    connect(m_widget, &VelKeySequenceWidget::keySequenceChanged, this, [&events](const QKeySequence &seq) {
        events.append(QStringLiteral("changed ") + seq.toString());
    });
    record(ctrlA);

    // Whoever reacts to the change must already know which actions are to lose their shortcut, so
    // both steals come first.
    QCOMPARE(events,
             (QStringList{QStringLiteral("first Ctrl+A"), QStringLiteral("second Ctrl+A"),
                          QStringLiteral("changed Ctrl+A")}));
    // nothing is taken before the owner applies the steals
    QCOMPARE(first->shortcut(), ctrlA);
    QCOMPARE(second->shortcuts().count(), 1);
}

void tst_VelKeySequenceWidget::notConfigurableActionRefusesEvenAfterConfigurableOnes()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    // Added before the fixed one, so the search meets an action it could take from first. It must
    // still go on and find the one that forbids the recording.
    addAction(m_collection.get(), QStringLiteral("configurable"), {ctrlA});
    QAction *fixed = addAction(m_collection.get(), QStringLiteral("fixed"), {ctrlA});
    VelActionCollection::setShortcutsConfigurable(fixed, false);
    // Continue would accept a reassignment, so the refusal below cannot come from the answer.
    answerAll(VelMessageBox::Continue);
    QSignalSpy steals(m_widget, &VelKeySequenceWidget::stealShortcut);

    record(ctrlA);
    QCOMPARE(m_widget->keySequence(), QKeySequence());
    QCOMPARE(steals.count(), 0);
    // One message in all: the error comes without a reassign question for the configurable action
    // before it.
    QCOMPARE(m_asked.count(), 1);
    QCOMPARE(m_asked.at(0).type, VelMessageBox::Error);
    QCOMPARE(m_asked.at(0).title, QStringLiteral("Shortcut conflict"));
    QCOMPARE(m_asked.at(0).text,
             QStringLiteral("<qt>The 'Ctrl+A' key combination is already used by the "
                            "<b>fixed</b> action.<br>Please select a different one.</qt>"));
    QCOMPARE(keyButton()->text(), QStringLiteral(" None "));

    // and no steal was remembered
    m_widget->applyStealShortcut();
    QCOMPARE(m_collection->action(QStringLiteral("configurable"))->shortcut(), ctrlA);
}

void tst_VelKeySequenceWidget::declinedReassignKeepsTheOldSequence()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    QAction *action = addAction(m_collection.get(), QStringLiteral("holder"), {ctrlA});
    // A sequence of its own, so that keeping the old one can be told from clearing it.
    m_widget->setKeySequence(QKeySequence(Qt::Key_F9));
    QSignalSpy changed(m_widget, &VelKeySequenceWidget::keySequenceChanged);
    QSignalSpy steals(m_widget, &VelKeySequenceWidget::stealShortcut);

    record(ctrlA);
    QCOMPARE(m_asked.count(), 1);
    QCOMPARE(m_widget->keySequence(), QKeySequence(Qt::Key_F9));
    QCOMPARE(keyButton()->text(), QStringLiteral(" F9 "));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(steals.count(), 0);
    // Declining must leave no steal behind for a later apply, or the holder would lose a shortcut
    // the widget never took.
    m_widget->applyStealShortcut();
    QCOMPARE(action->shortcut(), ctrlA);
}

void tst_VelKeySequenceWidget::applyStealShortcutClearsAndSavesOncePerCollection()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    QAction *first = addAction(m_collection.get(), QStringLiteral("first"), {ctrlA});
    // The clash is with the alternate shortcut, but a steal empties the whole list, so F4 is lost
    // as well.
    QAction *second = addAction(m_collection.get(), QStringLiteral("second"), {QKeySequence(Qt::Key_F4), ctrlA});
    // The collection is only the QObject parent that deletes the action. It does not know the
    // action as one of its own; that is registered in the other collection below.
    QAction *stray = new QAction(QStringLiteral("stray"), m_collection.get());
    VelActionCollection::setDefaultShortcut(stray, ctrlA);
    VelActionCollection elsewhere(nullptr, QStringLiteral("elsewhere"));
    elsewhere.addAction(QStringLiteral("stray"), stray);
    m_widget->setCheckActionCollections({m_collection.get(), &elsewhere});
    answerAll(VelMessageBox::Continue);

    record(ctrlA);
    QCOMPARE(m_widget->keySequence(), ctrlA);
    // the stray action is now in no checked collection: it loses its shortcut without being saved
    m_widget->setCheckActionCollections({m_collection.get()});
    m_widget->applyStealShortcut();

    QVERIFY(first->shortcuts().isEmpty());
    QVERIFY(second->shortcuts().isEmpty());
    QVERIFY(stray->shortcuts().isEmpty());
    // Reads the file again, so the entries compared below come from disk and not from values still
    // held in memory.
    VelSharedConfig::openConfig()->reparseConfiguration();
    const VelConfigGroup group(VelSharedConfig::openConfig(), QStringLiteral("Shortcuts"));
    // An emptied shortcut is stored as the word "none", which keeps it apart from a missing entry.
    // The stray action has no entry, so the given default, an empty string, comes back.
    QCOMPARE(group.readEntry("first", QString()), QStringLiteral("none"));
    QCOMPARE(group.readEntry("second", QString()), QStringLiteral("none"));
    QCOMPARE(group.readEntry("stray", QString()), QString());
}

void tst_VelKeySequenceWidget::stealsThatCannotBeSavedAreToldOnce_data()
{
    addUnwritableCopyRows();
}

void tst_VelKeySequenceWidget::stealsThatCannotBeSavedAreToldOnce()
{
    QFETCH(int, unwritable);
    UnwritableCopyPair pair(QStringLiteral("tst_steal"), unwritable);
    QVERIFY(pair.isValid());
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    pair.first.addAction(QStringLiteral("one"), ctrlA);
    pair.second.addAction(QStringLiteral("two"), ctrlA);
    m_widget->setCheckActionCollections({pair.first.actionCollection(), pair.second.actionCollection()});
    answerAll(VelMessageBox::Continue);
    record(ctrlA);
    QCOMPARE(m_widget->keySequence(), ctrlA);
    // Drops the reassign question of the recording, so that only what applyStealShortcut() tells
    // is left to verify.
    m_asked.clear();

    // Has to come before the call that writes, since the failures it announces happen inside that
    // call.
    pair.expectFailedWrites();
    m_widget->applyStealShortcut();
    pair.verifyToldOnce(m_asked, m_widget);
}

void tst_VelKeySequenceWidget::nextRecordingDropsPendingSteals()
{
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    QAction *holder = addAction(m_collection.get(), QStringLiteral("holder"), {ctrlA});
    answerAll(VelMessageBox::Continue);
    record(ctrlA);
    // Ctrl+B clashes with nothing, so this recording adds no steal. It must forget the earlier
    // one, or the holder would lose Ctrl+A to a widget that now has Ctrl+B.
    record(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_widget->applyStealShortcut();
    QCOMPARE(holder->shortcut(), ctrlA);
}

void tst_VelKeySequenceWidget::standardShortcutsAreCheckedOnlyWhenAsked_data()
{
    QTest::addColumn<VelKeySequenceWidget::ShortcutTypes>("types");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("available");

    QTest::newRow("default types") << (VelKeySequenceWidget::LocalShortcuts | VelKeySequenceWidget::GlobalShortcuts)
                                   << int(VelMessageBox::Cancel) << false << true;
    // The explicit conversion is needed because QTest checks that each value has exactly the type
    // of its column, and a single enumerator is not yet a flags value. The first row gets its
    // flags from the | operator.
    QTest::newRow("standard, declined") << VelKeySequenceWidget::ShortcutTypes(VelKeySequenceWidget::StandardShortcuts)
                                        << int(VelMessageBox::Cancel) << true << false;
    QTest::newRow("standard, reassigned")
        << VelKeySequenceWidget::ShortcutTypes(VelKeySequenceWidget::StandardShortcuts) << int(VelMessageBox::Continue)
        << true << true;
}

void tst_VelKeySequenceWidget::standardShortcutsAreCheckedOnlyWhenAsked()
{
    QFETCH(VelKeySequenceWidget::ShortcutTypes, types);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, available);

    QCOMPARE(m_widget->checkForConflictsAgainst(),
             VelKeySequenceWidget::LocalShortcuts | VelKeySequenceWidget::GlobalShortcuts);
    m_widget->setCheckForConflictsAgainst(types);
    answerAll(VelMessageBox::ButtonCode(answer));
    // The collection is empty in this test, so only the standard Copy shortcut can cause a
    // question.
    const QKeySequence copy(Qt::CTRL | Qt::Key_C);
    QCOMPARE(m_widget->isKeySequenceAvailable(copy), available);
    QCOMPARE(m_asked.count(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(m_asked.at(0).type, VelMessageBox::WarningContinueCancel);
        QCOMPARE(m_asked.at(0).title, QStringLiteral("Conflict with Standard Application Shortcut"));
        QCOMPARE(m_asked.at(0).text,
                 QStringLiteral("The 'Ctrl+C' key combination is also used for the standard "
                                "action \"Copy\" that some applications use.\nDo you really "
                                "want to use it as a global shortcut as well?"));
        QCOMPARE(m_asked.at(0).primaryText, QStringLiteral("Reassign"));
    }
}

void tst_VelKeySequenceWidget::noCheckAcceptsEverything()
{
    // Ctrl+C would clash twice, with this action and with the standard Copy, so an unasked yes
    // shows that both checks are off.
    addAction(m_collection.get(), QStringLiteral("holder"), {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m_widget->setCheckForConflictsAgainst(VelKeySequenceWidget::None);
    QVERIFY(m_widget->isKeySequenceAvailable(QKeySequence(Qt::CTRL | Qt::Key_C)));
    QVERIFY(m_asked.isEmpty());
}

void tst_VelKeySequenceWidget::neutralHighlightGoesToTheKeyButton()
{
    // Not a declared property of QWidget, so Qt keeps it as a dynamic one. The button must get a
    // copy, since it is the visible part to highlight.
    m_widget->setProperty("_halvo_highlight_neutral", true);
    QCOMPARE(keyButton()->property("_halvo_highlight_neutral"), QVariant(true));
    // False is passed on as a value. The button must hold false afterwards, not the earlier true
    // or no property at all.
    m_widget->setProperty("_halvo_highlight_neutral", false);
    QCOMPARE(keyButton()->property("_halvo_highlight_neutral"), QVariant(false));
}

void tst_VelKeySequenceWidget::settingsGoToTheRecorder()
{
    QVERIFY(m_widget->multiKeyShortcutsAllowed());
    QVERIFY(!m_widget->isModifierlessAllowed());
    QVERIFY(!m_widget->modifierOnlyAllowed());
    // Focus given to the widget as a whole lands on the key button.
    QCOMPARE(m_widget->focusProxy(), keyButton());

    // Off by default, as checked above; a plain Q is recorded only with this set.
    m_widget->setModifierlessAllowed(true);
    record(QKeySequence(Qt::Key_Q));
    QCOMPARE(m_widget->keySequence(), QKeySequence(Qt::Key_Q));

    m_widget->setModifierOnlyAllowed(true);
    QTest::mouseClick(keyButton(), Qt::LeftButton);
    // Press and release are sent apart because a modifier alone can only be told from the start of
    // a chord once it is let go. The result is read right after the release.
    QTest::keyPress(m_window->windowHandle(), Qt::Key_Meta);
    QTest::keyRelease(m_window->windowHandle(), Qt::Key_Meta);
    QCOMPARE(m_widget->keySequence(), QKeySequence(Qt::Key_Meta));
}

QTEST_MAIN(tst_VelKeySequenceWidget)
#include "tst_velkeysequencewidget.moc"
