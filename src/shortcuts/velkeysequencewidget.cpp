#include "velkeysequencewidget.h"

#include "shortcutsaving_p.h"
#include "velactioncollection.h"
#include "velkeysequencerecorder.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velstandardshortcut.h"

#include <QAction>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

/*!
    \class VelKeySequenceWidget
    \inmodule Ornel
    \brief A button that records one keyboard shortcut, checked for conflicts.

    A click on the button starts recording (see VelKeySequenceRecorder); the
    keys typed next become the new keySequence once the recording ends. A
    recorded sequence is checked before it is taken, as checkForConflictsAgainst
    selects: against the shortcuts of the actions of the collections given to
    setCheckActionCollections(), and against the platform's standard
    shortcuts. Where it clashes, the user is asked whether the other actions
    are to give up their shortcut; those actions are remembered, and
    stealShortcut() is emitted for each, until the owner calls
    applyStealShortcut(), which clears their shortcuts and saves their
    collections. An action whose shortcut is not configurable never gives it
    up: the sequence is refused.

    A clear button beside the key button empties the sequence without any
    check.

    Setting the dynamic property "_halvo_highlight_neutral" on the widget
    passes it on to the key button, for styles that mark a shortcut that
    differs from its default.

    \sa VelShortcutWidget
*/

/*!
    \enum VelKeySequenceWidget::Validation
    Whether setKeySequence() checks the sequence before taking it.
    \value Validate Run the conflict checks (which may ask the user) first.
    \value NoValidate Take the sequence as it is.
*/

/*!
    \enum VelKeySequenceWidget::ShortcutType
    The kinds of shortcut a recorded sequence is checked against.
    \value None No check: every sequence is available.
    \value LocalShortcuts The actions of the collections given to
           setCheckActionCollections().
    \value StandardShortcuts The platform's standard shortcuts
           (VelStandardShortcut).
    \value GlobalShortcuts Global shortcuts; there is no global shortcut
           service, so this selects no check.
*/

/*!
    \typedef VelKeySequenceWidget::ShortcutTypes

    A combination of ShortcutType values.
*/

class VelKeySequenceWidgetPrivate
{
public:
    explicit VelKeySequenceWidgetPrivate(VelKeySequenceWidget *widget)
        : q(widget)
    {
    }

    void updateShortcutDisplay();
    void recordingEnded();
    bool conflictsWithLocalShortcuts(const QKeySequence &seq);
    bool conflictsWithStandardShortcuts(const QKeySequence &seq);

    VelKeySequenceWidget *const q;
    QHBoxLayout *layout = nullptr;
    QPushButton *keyButton = nullptr;
    QToolButton *clearButton = nullptr;
    VelKeySequenceRecorder *recorder = nullptr;

    QKeySequence keySequence;
    QString componentName;
    VelKeySequenceWidget::ShortcutTypes checkAgainstShortcutTypes =
        VelKeySequenceWidget::LocalShortcuts | VelKeySequenceWidget::GlobalShortcuts;
    QList<VelActionCollection *> checkActionCollections;
    QList<QAction *> stealActions;
};

namespace
{
QString actionText(const QAction *action)
{
    return VelLocalizedString::removeAcceleratorMarker(action->text());
}

// Equal sequences clash, and so does one that begins the other: typing the
// shorter would always trigger before the longer could be completed.
bool clashes(const QKeySequence &shortcut, const QKeySequence &seq)
{
    return shortcut.matches(seq) != QKeySequence::NoMatch || seq.matches(shortcut) != QKeySequence::NoMatch;
}
}

void VelKeySequenceWidgetPrivate::updateShortcutDisplay()
{
    const bool recording = recorder->isRecording();
    const QKeySequence shown = recording ? recorder->currentKeySequence() : keySequence;
    QString text;
    if (shown.isEmpty()) {
        text = recording
            ? veli18ndc("ornel6", "What the user inputs now will be taken as the new shortcut", "Input").toString()
            : veli18ndc("ornel6", "No shortcut defined", "None").toString();
    } else {
        text = shown.toString(QKeySequence::NativeText);
    }
    if (recording) {
        text += QStringLiteral(" ...");
    }
    keyButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
}

void VelKeySequenceWidgetPrivate::recordingEnded()
{
    keyButton->setDown(false);
    stealActions.clear();
    q->setKeySequence(recorder->currentKeySequence(), VelKeySequenceWidget::Validate);
    // a refused sequence leaves the previous one on the button
    updateShortcutDisplay();
}

bool VelKeySequenceWidgetPrivate::conflictsWithLocalShortcuts(const QKeySequence &seq)
{
    if (!(checkAgainstShortcutTypes & VelKeySequenceWidget::LocalShortcuts)) {
        return false;
    }

    QList<QAction *> conflicting;
    for (const VelActionCollection *collection : std::as_const(checkActionCollections)) {
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            const bool clash = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [&seq](const QKeySequence &shortcut) {
                return !shortcut.isEmpty() && clashes(shortcut, seq);
            });
            if (!clash) {
                continue;
            }
            if (!VelActionCollection::isShortcutsConfigurable(action)) {
                VelMessageBox::error(q,
                                     veli18nd("ornel6",
                                              "<qt>The '%1' key combination is already used by the <b>%2</b> "
                                              "action.<br>Please select a different one.</qt>")
                                         .subs(seq.toString(QKeySequence::NativeText))
                                         .subs(actionText(action))
                                         .toString(),
                                     veli18ndc("ornel6", "@title:window", "Shortcut conflict").toString(),
                                     VelMessageBox::Notify);
                return true;
            }
            conflicting.append(action);
        }
    }
    if (conflicting.isEmpty()) {
        return false;
    }

    QString conflictList;
    for (const QAction *action : std::as_const(conflicting)) {
        conflictList += veli18nd("ornel6", "Shortcut '%1' for action '%2'\n")
                            .subs(action->shortcut().toString(QKeySequence::NativeText))
                            .subs(actionText(action))
                            .toString();
    }
    const int count = int(conflicting.size());
    const QString title =
        veli18ndcp("ornel6", "%1 is the number of conflicts", "Shortcut Conflict", "Shortcut Conflicts")
            .subs(count)
            .toString();
    const QString message = veli18ndcp("ornel6", "%1 is the number of ambiguous shortcut clashes (hidden)",
                                       "The \"%2\" shortcut is ambiguous with the following shortcut.\n"
                                       "Do you want to assign an empty shortcut to this action?\n%3",
                                       "The \"%2\" shortcut is ambiguous with the following shortcuts.\n"
                                       "Do you want to assign an empty shortcut to these actions?\n%3")
                                .subs(count)
                                .subs(seq.toString(QKeySequence::NativeText))
                                .subs(conflictList)
                                .toString();
    const VelMessageBox::ButtonCode answer = VelMessageBox::warningContinueCancel(
        q, message, title, VelGuiItem(veli18ndc("ornel6", "@action:button", "Reassign").toString()),
        VelStandardGuiItem::cancel(), QString(), VelMessageBox::Notify);
    if (answer != VelMessageBox::Continue) {
        return true;
    }
    stealActions = conflicting;
    for (QAction *action : std::as_const(conflicting)) {
        Q_EMIT q->stealShortcut(seq, action);
    }
    return false;
}

bool VelKeySequenceWidgetPrivate::conflictsWithStandardShortcuts(const QKeySequence &seq)
{
    if (!(checkAgainstShortcutTypes & VelKeySequenceWidget::StandardShortcuts)) {
        return false;
    }
    const VelStandardShortcut::StandardShortcut id = VelStandardShortcut::find(seq);
    if (id == VelStandardShortcut::AccelNone) {
        return false;
    }
    const QString message = veli18nd("ornel6",
                                     "The '%1' key combination is also used for the standard action \"%2\" that "
                                     "some applications use.\nDo you really want to use it as a global shortcut "
                                     "as well?")
                                .subs(seq.toString(QKeySequence::NativeText))
                                .subs(VelStandardShortcut::label(id))
                                .toString();
    const VelMessageBox::ButtonCode answer = VelMessageBox::warningContinueCancel(
        q, message, veli18ndc("ornel6", "@title:window", "Conflict with Standard Application Shortcut").toString(),
        VelGuiItem(veli18ndc("ornel6", "@action:button", "Reassign").toString()), VelStandardGuiItem::cancel(),
        QString(), VelMessageBox::Notify);
    return answer != VelMessageBox::Continue;
}

/*!
    Makes the widget, with \a parent, showing no shortcut. Modifierless
    shortcuts are not allowed and multi-key shortcuts are; the sequence is
    checked against local shortcuts.
*/
VelKeySequenceWidget::VelKeySequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d(new VelKeySequenceWidgetPrivate(this))
{
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);

    d->keyButton = new QPushButton(this);
    d->keyButton->setFocusPolicy(Qt::StrongFocus);
    d->keyButton->setIcon(QIcon::fromTheme(QStringLiteral("configure")));
    d->keyButton->setToolTip(veli18ndc("ornel6", "@info:tooltip",
                                       "Click on the button, then enter the shortcut like you would in the "
                                       "program.\nExample for Ctrl+A: hold the Ctrl key and press A.")
                                 .toString());
    d->layout->addWidget(d->keyButton);

    d->clearButton = new QToolButton(this);
    d->layout->addWidget(d->clearButton);
    d->clearButton->setIcon(QIcon::fromTheme(QApplication::isLeftToRight()
                                                 ? QStringLiteral("edit-clear-locationbar-rtl")
                                                 : QStringLiteral("edit-clear-locationbar-ltr")));

    d->recorder = new VelKeySequenceRecorder(window()->windowHandle(), this);
    d->recorder->setModifierlessAllowed(false);
    d->recorder->setMultiKeyShortcutsAllowed(true);

    d->updateShortcutDisplay();

    setFocusProxy(d->keyButton);
    connect(d->keyButton, &QPushButton::clicked, this, &VelKeySequenceWidget::captureKeySequence);
    connect(d->clearButton, &QToolButton::clicked, this, &VelKeySequenceWidget::clearKeySequence);
    connect(d->recorder, &VelKeySequenceRecorder::currentKeySequenceChanged, this, [this] {
        d->updateShortcutDisplay();
    });
    connect(d->recorder, &VelKeySequenceRecorder::recordingChanged, this, [this] {
        if (!d->recorder->isRecording()) {
            d->recordingEnded();
        }
    });
}

/*!
    Destroys the widget; pending steals are dropped.
*/
VelKeySequenceWidget::~VelKeySequenceWidget() = default;

/*!
    \property VelKeySequenceWidget::keySequence
    \brief the accepted shortcut; empty after clearKeySequence().

    Writing the property takes the sequence without checks.
    \sa keySequenceChanged()
*/
QKeySequence VelKeySequenceWidget::keySequence() const
{
    return d->keySequence;
}

/*!
    Takes \a seq as the widget's sequence. With \a val Validate the sequence
    is first checked by isKeySequenceAvailable(), which may ask the user;
    a sequence that is not available is not taken. Taking a sequence equal to
    the current one does nothing.
    \sa keySequenceChanged()
*/
void VelKeySequenceWidget::setKeySequence(const QKeySequence &seq, VelKeySequenceWidget::Validation val)
{
    if (seq == d->keySequence) {
        return;
    }
    if (val == Validate && !isKeySequenceAvailable(seq)) {
        return;
    }
    d->keySequence = seq;
    d->updateShortcutDisplay();
    Q_EMIT keySequenceChanged(seq);
}

/*!
    Empties the sequence, without checks.
*/
void VelKeySequenceWidget::clearKeySequence()
{
    setKeySequence(QKeySequence(), NoValidate);
}

/*!
    Starts recording the keys typed in the widget's window, as a click on
    the key button does.
*/
void VelKeySequenceWidget::captureKeySequence()
{
    d->recorder->setWindow(window()->windowHandle());
    d->keyButton->setDown(true);
    d->recorder->startRecording();
    d->updateShortcutDisplay();
}

/*!
    Clears the shortcuts of the actions the user agreed to take them from
    since the last recording, and writes the settings of the collections they
    belong to (the first checked collection holding each). An action in none
    of the checked collections loses its shortcut without being saved. When a
    collection cannot be written, an error box on this widget tells the user;
    the cleared shortcuts stay cleared for the session.
    \sa stealShortcut(), setCheckActionCollections()
*/
void VelKeySequenceWidget::applyStealShortcut()
{
    QList<VelActionCollection *> changed;
    for (QAction *action : std::as_const(d->stealActions)) {
        action->setShortcuts(QList<QKeySequence>());
        for (VelActionCollection *collection : std::as_const(d->checkActionCollections)) {
            if (collection->actions().contains(action)) {
                if (!changed.contains(collection)) {
                    changed.append(collection);
                }
                break;
            }
        }
    }
    d->stealActions.clear();
    HalvoPrivate::saveShortcuts(changed, this);
}

/*!
    Returns whether \a seq may be taken: it is empty, or the checks selected
    by checkForConflictsAgainst find no conflict or the user agrees to
    reassign it. The checks may show dialogs, remember actions for
    applyStealShortcut() and emit stealShortcut().
*/
bool VelKeySequenceWidget::isKeySequenceAvailable(const QKeySequence &seq) const
{
    if (seq.isEmpty()) {
        return true;
    }
    // GlobalShortcuts selects no check: there is no global shortcut service.
    return !d->conflictsWithLocalShortcuts(seq) && !d->conflictsWithStandardShortcuts(seq);
}

/*!
    Sets the collections whose actions a recorded sequence is checked
    against to \a actionCollections, in this order; the collections are not
    owned and must outlive the checks.
*/
void VelKeySequenceWidget::setCheckActionCollections(const QList<VelActionCollection *> &actionCollections)
{
    d->checkActionCollections = actionCollections;
}

/*!
    \property VelKeySequenceWidget::checkForConflictsAgainst
    \brief the kinds of shortcut a recorded sequence is checked against.

    LocalShortcuts and GlobalShortcuts by default.
*/
void VelKeySequenceWidget::setCheckForConflictsAgainst(ShortcutTypes types)
{
    d->checkAgainstShortcutTypes = types;
}

VelKeySequenceWidget::ShortcutTypes VelKeySequenceWidget::checkForConflictsAgainst() const
{
    return d->checkAgainstShortcutTypes;
}

/*!
    Stores \a componentName, the component whose global shortcuts would be
    checked; with no global shortcut service nothing reads it.
*/
void VelKeySequenceWidget::setComponentName(const QString &componentName)
{
    d->componentName = componentName;
}

/*!
    \property VelKeySequenceWidget::multiKeyShortcutsAllowed
    \brief whether a recording may take several key chords, such as
    Ctrl+X, Ctrl+S.

    True by default.
*/
void VelKeySequenceWidget::setMultiKeyShortcutsAllowed(bool allowed)
{
    d->recorder->setMultiKeyShortcutsAllowed(allowed);
}

bool VelKeySequenceWidget::multiKeyShortcutsAllowed() const
{
    return d->recorder->multiKeyShortcutsAllowed();
}

/*!
    \property VelKeySequenceWidget::modifierlessAllowed
    \brief whether a character key without Ctrl, Alt or Meta is recorded.

    False by default.
*/
void VelKeySequenceWidget::setModifierlessAllowed(bool allowed)
{
    d->recorder->setModifierlessAllowed(allowed);
}

bool VelKeySequenceWidget::isModifierlessAllowed() const
{
    return d->recorder->modifierlessAllowed();
}

/*!
    \property VelKeySequenceWidget::modifierOnlyAllowed
    \brief whether modifiers alone, such as Meta, are recorded as a
    shortcut.

    False by default.
*/
void VelKeySequenceWidget::setModifierOnlyAllowed(bool allowed)
{
    d->recorder->setModifierOnlyAllowed(allowed);
}

bool VelKeySequenceWidget::modifierOnlyAllowed() const
{
    return d->recorder->modifierOnlyAllowed();
}

/*!
    Shows the clear button when \a show is true, hides it otherwise.
*/
void VelKeySequenceWidget::setClearButtonShown(bool show)
{
    d->clearButton->setVisible(show);
}

/*!
    \reimp
    Passes the "_halvo_highlight_neutral" property on to the key button.
*/
bool VelKeySequenceWidget::event(QEvent *e)
{
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName();
        if (name == "_halvo_highlight_neutral") {
            d->keyButton->setProperty(name.constData(), property(name.constData()));
            return true;
        }
    }
    return QWidget::event(e);
}

/*!
    \fn void VelKeySequenceWidget::keySequenceChanged(const QKeySequence &seq)
    Emitted when the widget takes a new sequence \a seq, recorded or set.
*/

/*!
    \fn void VelKeySequenceWidget::stealShortcut(const QKeySequence &seq, QAction *action)
    Emitted for each \a action the user agreed to take \a seq from, before
    keySequenceChanged(); the action keeps its shortcut until
    applyStealShortcut() runs.
*/
