/*
 * Interface of a recorder that captures a key sequence in a window. Properties configure it,
 * startRecording() begins a recording and the outcome comes back through signals; startRecording()
 * returns nothing, so callers connect to gotKeySequence() first. Events reach the object through
 * eventFilter(). The working state sits behind d, whose class can end a recording from its timer.
 */
#ifndef VELKEYSEQUENCERECORDER_H
#define VELKEYSEQUENCERECORDER_H

#include "ornel_export.h"

#include <QKeySequence>
#include <QObject>

#include <memory>

// Pointers need only this declaration, but moc's code for the window property needs the whole
// type, hence Q_MOC_INCLUDE.
class QWindow;
class VelKeySequenceRecorderPrivate;

class ORNEL_EXPORT VelKeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QWindow>)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence NOTIFY currentKeySequenceChanged)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed NOTIFY
                   multiKeyShortcutsAllowedChanged)
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed NOTIFY
                   modifierlessAllowedChanged)
    Q_PROPERTY(bool modifierOnlyAllowed READ modifierOnlyAllowed WRITE setModifierOnlyAllowed NOTIFY
                   modifierOnlyAllowedChanged)

public:
    explicit VelKeySequenceRecorder(QWindow *window, QObject *parent = nullptr);
    // Must be defined where VelKeySequenceRecorderPrivate is complete, because unique_ptr deletes
    // it there; defaulting it here would not compile.
    ~VelKeySequenceRecorder() override;

    QWindow *window() const;
    void setWindow(QWindow *window);

    bool isRecording() const;
    QKeySequence currentKeySequence() const;

    bool multiKeyShortcutsAllowed() const;
    void setMultiKeyShortcutsAllowed(bool allowed);
    bool modifierlessAllowed() const;
    void setModifierlessAllowed(bool allowed);
    bool modifierOnlyAllowed() const;
    void setModifierOnlyAllowed(bool allowed);

    // How long a multi-key recording waits for a further chord once every
    // key is released.
    static constexpr int chordTimeout = 800;

public Q_SLOTS:
    void startRecording();

Q_SIGNALS:
    void windowChanged();
    void recordingChanged();
    void currentKeySequenceChanged();
    void gotKeySequence(const QKeySequence &keySequence);
    void multiKeyShortcutsAllowedChanged();
    void modifierlessAllowedChanged();
    void modifierOnlyAllowedChanged();

protected:
    // Called only for objects this one was installed on with installEventFilter(); returning true
    // keeps the event from watched.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class VelKeySequenceRecorderPrivate; // ends recordings from its timer
    std::unique_ptr<VelKeySequenceRecorderPrivate> const d;
};

#endif
