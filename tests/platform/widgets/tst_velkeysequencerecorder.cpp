/*
 * Feeds key events to a window and checks what a recorder attached to it takes down, when the
 * recording ends and which keys the window still receives. init() builds a new active window with
 * a focused line edit and a Ctrl+S action, so a key that slips past the recorder shows up as text
 * or as a triggered action. A test creates its recorder on the window's QWindow, sets the options,
 * starts recording and then sends keys, mostly through type(). A recording ends by a completed
 * sequence, by Escape while it is empty, by chordTimeout or by loss of focus, and the tests cover
 * each of these.
 */
#include "velkeysequencerecorder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

// What a test types: a key click, or a modifier pressed and released alone.
using Typing = QList<QKeyCombination>;
// Lets a Typing be stored in a test data column; the declaration has to stand at global scope.
Q_DECLARE_METATYPE(Typing)

class tst_VelKeySequenceRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void recordsTheTypedSequence_data();
    void recordsTheTypedSequence();
    void multiKeyRecordingEndsAfterTheTimeout();
    void furtherChordBeforeTheTimeoutExtendsTheRecording();
    void keysAndShortcutsOfTheWindowAreTakenOnlyWhileRecording();
    void keysSentToAWidgetOfTheWindowAreRecordedToo();
    void recordingEndsWhenTheWindowLosesFocus();
    void signalsFollowTheRecording();
    void otherWindowsKeepTheirKeys();

private:
    void type(const Typing &typing);

    // Owns the edit and the action below through QObject parentage, so those two pointers are
    // valid only from init() until cleanup() resets the window.
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    QAction *m_saveAction = nullptr;
};

void tst_VelKeySequenceRecorder::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_edit = new QLineEdit(m_window.get());
    layout->addWidget(m_edit);
    m_saveAction = new QAction(QStringLiteral("Save"), m_window.get());
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_window->addAction(m_saveAction);
    // windowHandle() is null until the native window exists, and the tests pass it to the
    // recorder, so the window is shown here.
    m_window->show();
    m_window->activateWindow();
    // Shortcuts and focus work only in the active window, so no key may be sent before this wait
    // is over.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_edit->setFocus();
}

void tst_VelKeySequenceRecorder::cleanup()
{
    m_window.reset();
    // Lets the event loop run until no top-level widget is left, so that the next test's window
    // doesn't compete with an old one for activation.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Sends the keys through the window, the way the platform delivers them.
void tst_VelKeySequenceRecorder::type(const Typing &typing)
{
    QWindow *window = m_window->windowHandle();
    for (const QKeyCombination chord : typing) {
        const Qt::Key key = chord.key();
        // A modifier typed alone is one press and one release of that key. A chord goes through
        // keyClick(), which also presses and releases the modifiers around the key: Ctrl+A reaches
        // the recorder as Control down, A down, A up, Control up.
        if (key == Qt::Key_Meta || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt) {
            QTest::keyPress(window, key, chord.keyboardModifiers());
            QTest::keyRelease(window, key, chord.keyboardModifiers());
        } else {
            QTest::keyClick(window, key, chord.keyboardModifiers());
        }
    }
}

void tst_VelKeySequenceRecorder::recordsTheTypedSequence_data()
{
    QTest::addColumn<bool>("multiKey");
    QTest::addColumn<bool>("modifierless");
    QTest::addColumn<bool>("modifierOnly");
    QTest::addColumn<Typing>("typing");
    // The state right after the last key. An ended recording keeps its sequence, so "expected" is
    // compared in both cases.
    QTest::addColumn<bool>("stillRecording");
    QTest::addColumn<QKeySequence>("expected");

    const auto ctrl = [](Qt::Key key) {
        return QKeyCombination(Qt::ControlModifier, key);
    };

    QTest::newRow("single chord ends at once")
        << false << false << false << Typing{ctrl(Qt::Key_A)} << false << QKeySequence(Qt::CTRL | Qt::Key_A);
    // The first chord has already ended the recording, so Ctrl+B goes to the window and must not
    // be added.
    QTest::newRow("single chord takes only the first")
        << false << false << false << Typing{ctrl(Qt::Key_A), ctrl(Qt::Key_B)} << false
        << QKeySequence(Qt::CTRL | Qt::Key_A);
    // Four chords are all a QKeySequence can hold, so the recorder doesn't wait for the timeout
    // once it has them.
    QTest::newRow("fourth chord ends at once")
        << true << false << false << Typing{ctrl(Qt::Key_A), ctrl(Qt::Key_B), ctrl(Qt::Key_C), ctrl(Qt::Key_D)} << false
        << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_D);
    // A refused key is neither recorded nor does it end the recording: A is passed over and Ctrl+B
    // becomes the result.
    QTest::newRow("letter without modifier is refused")
        << false << false << false << Typing{QKeyCombination(Qt::Key_A), ctrl(Qt::Key_B)} << false
        << QKeySequence(Qt::CTRL | Qt::Key_B);
    // Shift+A just types a capital, so it is refused like a plain A and the recording stays open
    // and empty.
    QTest::newRow("shift is no modifier for a letter")
        << false << false << false << Typing{QKeyCombination(Qt::ShiftModifier, Qt::Key_A)} << true << QKeySequence();
    QTest::newRow("function key needs no modifier")
        << false << false << false << Typing{QKeyCombination(Qt::Key_F5)} << false << QKeySequence(Qt::Key_F5);
    // With a key that types no letter, Shift does count as part of the chord.
    QTest::newRow("shift with a function key")
        << false << false << false << Typing{QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete)} << false
        << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("letter when modifierless is allowed")
        << false << true << false << Typing{QKeyCombination(Qt::Key_A)} << false << QKeySequence(Qt::Key_A);
    QTest::newRow("modifier alone when allowed")
        << false << false << true << Typing{QKeyCombination(Qt::Key_Meta)} << false << QKeySequence(Qt::Key_Meta);
    QTest::newRow("modifier alone is ignored otherwise")
        << false << false << false << Typing{QKeyCombination(Qt::Key_Meta)} << true << QKeySequence();
    // Control goes down before E does. The recorder therefore can't settle for the modifier on its
    // press, even with modifier-only sequences allowed, or this row would end with Control alone.
    QTest::newRow("modifier with a key is no modifier-only sequence")
        << false << false << true << Typing{ctrl(Qt::Key_E)} << false << QKeySequence(Qt::CTRL | Qt::Key_E);
    // With nothing recorded Escape cancels, and it does so at once even when several chords are
    // allowed.
    QTest::newRow("escape on an empty recording ends it")
        << true << false << false << Typing{QKeyCombination(Qt::Key_Escape)} << false << QKeySequence();
    // Once a chord is there, Escape is recorded like a key, though it has no modifier. It is the
    // second of four chords here, and the fourth, Ctrl+C, fills the sequence and ends the
    // recording.
    QTest::newRow("escape after a chord is a chord")
        << true << false << false
        << Typing{ctrl(Qt::Key_A), QKeyCombination(Qt::Key_Escape), ctrl(Qt::Key_B), ctrl(Qt::Key_C)} << false
        << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_B,
                        Qt::CTRL | Qt::Key_C);
    // Qt reports Shift+Tab as Key_Backtab; the recorder has to turn it back into Tab, or the
    // sequence would not match a shortcut written as Shift+Tab.
    QTest::newRow("backtab is shift and tab")
        << false << false << false << Typing{QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)} << false
        << QKeySequence(Qt::SHIFT | Qt::Key_Tab);
}

void tst_VelKeySequenceRecorder::recordsTheTypedSequence()
{
    QFETCH(bool, multiKey);
    QFETCH(bool, modifierless);
    QFETCH(bool, modifierOnly);
    QFETCH(Typing, typing);
    QFETCH(bool, stillRecording);
    QFETCH(QKeySequence, expected);

    VelKeySequenceRecorder recorder(m_window->windowHandle());
    // The options are set before startRecording(), so they hold from the first key on.
    recorder.setMultiKeyShortcutsAllowed(multiKey);
    recorder.setModifierlessAllowed(modifierless);
    recorder.setModifierOnlyAllowed(modifierOnly);
    recorder.startRecording();
    type(typing);

    QCOMPARE(recorder.isRecording(), stillRecording);
    QCOMPARE(recorder.currentKeySequence(), expected);
}

void tst_VelKeySequenceRecorder::multiKeyRecordingEndsAfterTheTimeout()
{
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    recorder.setMultiKeyShortcutsAllowed(true);
    QSignalSpy got(&recorder, &VelKeySequenceRecorder::gotKeySequence);
    recorder.startRecording();
    type({QKeyCombination(Qt::ControlModifier, Qt::Key_X), QKeyCombination(Qt::ControlModifier, Qt::Key_S)});

    // Two of the four possible chords are in, so the recording is still open, yet the sequence so
    // far can already be read.
    QVERIFY(recorder.isRecording());
    QCOMPARE(recorder.currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_S));
    // Only the timeout can end it now; the wait allows four times as long to leave room for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.isRecording(), VelKeySequenceRecorder::chordTimeout * 4);
    // One signal for the whole sequence, not one for each chord.
    QCOMPARE(got.count(), 1);
    QCOMPARE(got.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_S));
}

void tst_VelKeySequenceRecorder::furtherChordBeforeTheTimeoutExtendsTheRecording()
{
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    recorder.setMultiKeyShortcutsAllowed(true);
    recorder.startRecording();
    QWindow *window = m_window->windowHandle();
    // Holding Ctrl between the chords keeps the recording open however long it takes.
    // QTest's clicks release their modifiers, so the single events are sent as QTest sends them.
    const auto send = [window](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        qt_handleKeyEvent(window, type, key, modifiers);
    };
    // Control is pressed and not released until both chords are in. Its own press carries no
    // modifier; the events of A and B carry Ctrl.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    send(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    // One and a half timeouts with no new chord: if the time ran while Ctrl is held, the recording
    // would be over before B arrives.
    QTest::qWait(VelKeySequenceRecorder::chordTimeout * 3 / 2);
    QVERIFY(recorder.isRecording());
    send(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_B, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    // Letting go of Ctrl doesn't end the recording at once; from here the timeout is what closes
    // it.
    QVERIFY(recorder.isRecording());
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.isRecording(), VelKeySequenceRecorder::chordTimeout * 4);
    QCOMPARE(recorder.currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B));
}

void tst_VelKeySequenceRecorder::keysAndShortcutsOfTheWindowAreTakenOnlyWhileRecording()
{
    QSignalSpy saved(m_saveAction, &QAction::triggered);
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    recorder.startRecording();
    QTest::keyClick(m_window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // No option was set, so this also shows the default: a single chord completes the recording.
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Ctrl+S is the action's own shortcut, so the recorder must take the keys before Qt matches
    // shortcuts.
    QCOMPARE(saved.count(), 0);

    // once the recording is over the window has its keys again
    QTest::keyClick(m_window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
    QTest::keyClicks(m_edit, QStringLiteral("ok"));
    QCOMPARE(m_edit->text(), QStringLiteral("ok"));

    // refused keys do not reach the widgets either
    recorder.startRecording();
    // A plain Q is refused as a chord but still swallowed; it would otherwise appear in the
    // focused edit as "okQ".
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Q);
    QVERIFY(recorder.isRecording());
    QCOMPARE(m_edit->text(), QStringLiteral("ok"));
}

void tst_VelKeySequenceRecorder::keysSentToAWidgetOfTheWindowAreRecordedToo()
{
    QSignalSpy saved(m_saveAction, &QAction::triggered);
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    recorder.setMultiKeyShortcutsAllowed(true);
    recorder.startRecording();
    // QTest hands these events straight to the widget without going through the QWindow, so
    // watching the QWindow alone would miss them.
    QTest::keyClick(m_edit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(recorder.currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_D));
    QCOMPARE(saved.count(), 0);
    // The edit had the focus and was the target, and still nothing of the chords got through.
    QVERIFY(m_edit->text().isEmpty());
}

void tst_VelKeySequenceRecorder::recordingEndsWhenTheWindowLosesFocus()
{
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    recorder.setMultiKeyShortcutsAllowed(true);
    recorder.startRecording();
    type({QKeyCombination(Qt::ControlModifier, Qt::Key_K)});
    QVERIFY(recorder.isRecording());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!recorder.isRecording());
    // Losing focus closes the recording but doesn't discard it: the chord typed so far is kept.
    QCOMPARE(recorder.currentKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

void tst_VelKeySequenceRecorder::signalsFollowTheRecording()
{
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    QSignalSpy recording(&recorder, &VelKeySequenceRecorder::recordingChanged);
    QSignalSpy current(&recorder, &VelKeySequenceRecorder::currentKeySequenceChanged);
    QList<bool> states;
    // Stores what isRecording() says while the signal is being delivered, so the recorder must
    // change its state before it emits.
    connect(&recorder, &VelKeySequenceRecorder::recordingChanged, this, [&] {
        states.append(recorder.isRecording());
    });

    recorder.startRecording();
    QCOMPARE(states, QList<bool>{true});
    QCOMPARE(current.count(), 0); // it was empty already
    type({QKeyCombination(Qt::AltModifier, Qt::Key_F2)});
    QCOMPARE(states, (QList<bool>{true, false}));
    // A single change, from empty to Alt+F2; the press of Alt that came before it doesn't count as
    // one.
    QCOMPARE(current.count(), 1);

    // a new recording starts empty
    recorder.startRecording();
    QCOMPARE(recorder.currentKeySequence(), QKeySequence());
    // The second change is the clearing of Alt+F2 by startRecording().
    QCOMPARE(current.count(), 2);

    QSignalSpy multi(&recorder, &VelKeySequenceRecorder::multiKeyShortcutsAllowedChanged);
    recorder.setMultiKeyShortcutsAllowed(true);
    recorder.setMultiKeyShortcutsAllowed(true);
    // The first call changes the option, which is off by default; the second sets the same value
    // and must stay silent.
    QCOMPARE(multi.count(), 1);
}

void tst_VelKeySequenceRecorder::otherWindowsKeepTheirKeys()
{
    QWidget other;
    auto *edit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    edit->setFocus();

    // recording for a window that is not the focus window yet
    VelKeySequenceRecorder recorder(m_window->windowHandle());
    // The other window is active at this point. Starting without focus is allowed, and the
    // recording waits instead of ending at once.
    recorder.startRecording();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    // The recorder leaves keys alone that go to a window other than its own, even while it
    // records.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QVERIFY(recorder.isRecording());
    QCOMPARE(recorder.currentKeySequence(), QKeySequence());
}

QTEST_MAIN(tst_VelKeySequenceRecorder)
#include "tst_velkeysequencerecorder.moc"
