#include "velkeysequencerecorder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

/*!
    \class VelKeySequenceRecorder
    \inmodule Ornel
    \brief Records the key sequence a user types in a window.

    After startRecording() the recorder takes the key events meant for its
    window() (they no longer reach any widget there, and no shortcut of the
    window triggers) and builds a QKeySequence from them: one key chord per
    key pressed together with the modifiers held at the time.

    A recording ends
    \list
    \li at once when its chord is complete, unless multiKeyShortcutsAllowed
        is set; then it takes up to four chords and ends at once with the
        fourth, or chordTimeout milliseconds after the last key of the
        recording was released;
    \li when the window loses the focus, or is destroyed;
    \li when Escape is pressed before any chord was recorded; the recording
        then ends empty.
    \endlist

    A chord of a character key without Ctrl, Alt or Meta (Shift alone does
    not count) is refused unless modifierlessAllowed is set; function keys and
    the other keys that type no character are always taken. Pressing and
    releasing modifiers alone records them as the whole sequence only when
    modifierOnlyAllowed is set.

    \sa VelKeySequenceWidget
*/

namespace
{
constexpr Qt::KeyboardModifiers chordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
constexpr int maxChords = 4;

// The modifier a modifier key stands for; NoModifier for every other key.
Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

bool isModifierKey(int key)
{
    return modifierOfKey(key) != Qt::NoModifier;
}

// Keys below Key_Escape are Unicode characters; the rest (function keys,
// arrows, Tab, Return, ...) type no character.
bool typesCharacter(int key)
{
    return key < Qt::Key_Escape;
}
}

class VelKeySequenceRecorderPrivate
{
public:
    explicit VelKeySequenceRecorderPrivate(VelKeySequenceRecorder *recorder)
        : q(recorder)
    {
    }

    bool belongsToWindow(QObject *object) const;
    void keyPressed(QKeyEvent *event);
    void keyReleased(QKeyEvent *event);
    void addChord(QKeyCombination chord);
    void setCurrent(const QKeySequence &sequence);
    void setOption(bool &option, bool value, void (VelKeySequenceRecorder::*changed)());
    void finishRecording();

    VelKeySequenceRecorder *const q;
    QPointer<QWindow> window;
    QMetaObject::Connection windowGone;
    QTimer chordTimer;

    bool recording = false;
    bool multiKeyShortcutsAllowed = false;
    bool modifierlessAllowed = false;
    bool modifierOnlyAllowed = false;

    QKeySequence current;
    QList<QKeyCombination> chords;
    QSet<int> heldKeys; // keys other than modifiers that are down
    Qt::KeyboardModifiers heldModifiers;
    // Modifiers were pressed and no other key since: releasing one of them
    // may make a modifier-only sequence.
    bool modifiersAlone = false;
};

bool VelKeySequenceRecorderPrivate::belongsToWindow(QObject *object) const
{
    if (!window) {
        return false;
    }
    if (object == window) {
        return true;
    }
    if (object->isWidgetType()) {
        const QWidget *top = static_cast<QWidget *>(object)->window();
        return top && top->windowHandle() == window;
    }
    return false;
}

void VelKeySequenceRecorderPrivate::keyPressed(QKeyEvent *event)
{
    int key = event->key();
    Qt::KeyboardModifiers modifiers = event->modifiers() & chordModifiers;
    if (event->isAutoRepeat() || key == 0 || key == Qt::Key_unknown) {
        return;
    }
    chordTimer.stop();

    if (isModifierKey(key)) {
        heldModifiers = modifiers | modifierOfKey(key);
        modifiersAlone = heldKeys.isEmpty();
        return;
    }
    modifiersAlone = false;

    if (key == Qt::Key_Escape && chords.isEmpty() && !modifiers) {
        finishRecording();
        return;
    }
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    if (!modifierlessAllowed && typesCharacter(key) && !(modifiers & ~Qt::KeyboardModifiers(Qt::ShiftModifier))) {
        return;
    }
    heldKeys.insert(key);
    heldModifiers = modifiers;
    addChord(QKeyCombination(modifiers, Qt::Key(key)));
}

void VelKeySequenceRecorderPrivate::keyReleased(QKeyEvent *event)
{
    const int key = event->key();
    if (event->isAutoRepeat()) {
        return;
    }
    // Platforms differ in whether a release event still carries the modifier
    // of the key released; take it off in any case.
    const Qt::KeyboardModifier released = modifierOfKey(key);
    if (released != Qt::NoModifier) {
        if (modifiersAlone && modifierOnlyAllowed && chords.isEmpty()) {
            const Qt::KeyboardModifiers others = heldModifiers & ~Qt::KeyboardModifiers(released);
            addChord(QKeyCombination(others, Qt::Key(key)));
            finishRecording();
            return;
        }
        modifiersAlone = false;
        heldModifiers = (event->modifiers() & chordModifiers) & ~Qt::KeyboardModifiers(released);
    } else {
        heldKeys.remove(key == Qt::Key_Backtab ? int(Qt::Key_Tab) : key);
        heldModifiers = event->modifiers() & chordModifiers;
    }
    if (recording && !chords.isEmpty() && heldKeys.isEmpty() && !heldModifiers) {
        chordTimer.start();
    }
}

void VelKeySequenceRecorderPrivate::addChord(QKeyCombination chord)
{
    chords.append(chord);
    const auto at = [this](int i) {
        return i < chords.size() ? chords.at(i).toCombined() : 0;
    };
    setCurrent(QKeySequence(at(0), at(1), at(2), at(3)));
    if (!multiKeyShortcutsAllowed || chords.size() == maxChords) {
        finishRecording();
    }
}

void VelKeySequenceRecorderPrivate::setCurrent(const QKeySequence &sequence)
{
    if (current == sequence) {
        return;
    }
    current = sequence;
    Q_EMIT q->currentKeySequenceChanged();
}

void VelKeySequenceRecorderPrivate::setOption(bool &option, bool value, void (VelKeySequenceRecorder::*changed)())
{
    if (option == value) {
        return;
    }
    option = value;
    Q_EMIT(q->*changed)();
}

void VelKeySequenceRecorderPrivate::finishRecording()
{
    if (!recording) {
        return;
    }
    chordTimer.stop();
    QCoreApplication::instance()->removeEventFilter(q);
    recording = false;
    heldKeys.clear();
    heldModifiers = Qt::NoModifier;
    modifiersAlone = false;
    Q_EMIT q->gotKeySequence(current);
    Q_EMIT q->recordingChanged();
}

/*!
    Makes a recorder for the keys typed in \a window, with \a parent as its
    QObject parent. It records nothing until startRecording().
*/
VelKeySequenceRecorder::VelKeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , d(new VelKeySequenceRecorderPrivate(this))
{
    d->chordTimer.setSingleShot(true);
    d->chordTimer.setInterval(chordTimeout);
    connect(&d->chordTimer, &QTimer::timeout, this, [this] {
        d->finishRecording();
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focusWindow) {
        if (d->recording && focusWindow != d->window) {
            d->finishRecording();
        }
    });
    setWindow(window);
}

/*!
    Destroys the recorder; a recording in progress ends without a signal.
*/
VelKeySequenceRecorder::~VelKeySequenceRecorder()
{
    if (d->recording) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

/*!
    \property VelKeySequenceRecorder::window
    \brief the window whose key events are recorded.

    Set it before startRecording(); a recording in progress goes on with the
    new window.
*/
QWindow *VelKeySequenceRecorder::window() const
{
    return d->window;
}

void VelKeySequenceRecorder::setWindow(QWindow *window)
{
    if (d->window == window) {
        return;
    }
    disconnect(d->windowGone);
    d->window = window;
    if (window) {
        d->windowGone = connect(window, &QObject::destroyed, this, [this] {
            d->finishRecording();
        });
    }
    Q_EMIT windowChanged();
}

/*!
    \property VelKeySequenceRecorder::isRecording
    \brief whether the recorder is taking the window's keys now.
    \sa recordingChanged()
*/
bool VelKeySequenceRecorder::isRecording() const
{
    return d->recording;
}

/*!
    \property VelKeySequenceRecorder::currentKeySequence
    \brief the chords recorded so far while recording, the sequence recorded
    last once the recording ended.
    \sa currentKeySequenceChanged()
*/
QKeySequence VelKeySequenceRecorder::currentKeySequence() const
{
    return d->current;
}

/*!
    \property VelKeySequenceRecorder::multiKeyShortcutsAllowed
    \brief whether a recording takes up to four chords instead of one.

    False by default.
*/
bool VelKeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return d->multiKeyShortcutsAllowed;
}

void VelKeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    d->setOption(d->multiKeyShortcutsAllowed, allowed, &VelKeySequenceRecorder::multiKeyShortcutsAllowedChanged);
}

/*!
    \property VelKeySequenceRecorder::modifierlessAllowed
    \brief whether a character key is taken without Ctrl, Alt or Meta.

    False by default.
*/
bool VelKeySequenceRecorder::modifierlessAllowed() const
{
    return d->modifierlessAllowed;
}

void VelKeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    d->setOption(d->modifierlessAllowed, allowed, &VelKeySequenceRecorder::modifierlessAllowedChanged);
}

/*!
    \property VelKeySequenceRecorder::modifierOnlyAllowed
    \brief whether modifiers pressed and released alone make a sequence.

    False by default.
*/
bool VelKeySequenceRecorder::modifierOnlyAllowed() const
{
    return d->modifierOnlyAllowed;
}

void VelKeySequenceRecorder::setModifierOnlyAllowed(bool allowed)
{
    d->setOption(d->modifierOnlyAllowed, allowed, &VelKeySequenceRecorder::modifierOnlyAllowedChanged);
}

/*!
    Starts a new recording with an empty currentKeySequence. Starting again
    while recording throws away what was recorded so far.
*/
void VelKeySequenceRecorder::startRecording()
{
    d->chordTimer.stop();
    d->chords.clear();
    d->heldKeys.clear();
    d->heldModifiers = Qt::NoModifier;
    d->modifiersAlone = false;
    d->setCurrent(QKeySequence());
    if (d->recording) {
        return;
    }
    d->recording = true;
    // The application sees the shortcut override before the window does;
    // accepting it there keeps the window's shortcuts from triggering.
    QCoreApplication::instance()->installEventFilter(this);
    Q_EMIT recordingChanged();
}

/*!
    \reimp
*/
bool VelKeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    if (!d->recording || !d->belongsToWindow(watched)) {
        return QObject::eventFilter(watched, event);
    }
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyPress) {
        d->keyPressed(keyEvent);
    } else if (type == QEvent::KeyRelease) {
        d->keyReleased(keyEvent);
    }
    event->accept();
    return true;
}

/*!
    \fn void VelKeySequenceRecorder::windowChanged()
    Emitted when the recorded window changes.
*/

/*!
    \fn void VelKeySequenceRecorder::recordingChanged()
    Emitted when a recording starts and when it ends; isRecording() tells
    which.
*/

/*!
    \fn void VelKeySequenceRecorder::currentKeySequenceChanged()
    Emitted whenever the recorded chords change, and when a new recording
    clears them.
*/

/*!
    \fn void VelKeySequenceRecorder::gotKeySequence(const QKeySequence &keySequence)
    Emitted when a recording ends, with the \a keySequence it recorded (empty
    when it recorded nothing), just before recordingChanged().
*/

/*!
    \fn void VelKeySequenceRecorder::multiKeyShortcutsAllowedChanged()
    Emitted when multiKeyShortcutsAllowed changes.
*/

/*!
    \fn void VelKeySequenceRecorder::modifierlessAllowedChanged()
    Emitted when modifierlessAllowed changes.
*/

/*!
    \fn void VelKeySequenceRecorder::modifierOnlyAllowedChanged()
    Emitted when modifierOnlyAllowed changes.
*/

/*!
    \variable VelKeySequenceRecorder::chordTimeout
    \brief milliseconds a multi-key recording waits, once every key is up,
    for another chord before it ends.
*/
