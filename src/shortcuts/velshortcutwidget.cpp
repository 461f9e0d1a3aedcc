#include "velshortcutwidget.h"

#include "shortcutsaving_p.h"
#include "velkeysequencewidget.h"
#include "vellocalizedstring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

/*!
    \class VelShortcutWidget
    \inmodule Ornel
    \brief Edits the main and the alternate shortcut of an action.

    The widget is a row of two VelKeySequenceWidget editors, "Main:" and
    "Alternate:". It holds the edited shortcuts as a list, main first, and
    reports every change of it with shortcutChanged(). The editors check
    what the user records against the collections given to
    setCheckActionCollections(); the shortcuts they agree to take from other
    actions are taken when applyStealShortcut() runs.

    \sa VelKeySequenceWidget
*/

class VelShortcutWidgetPrivate
{
public:
    explicit VelShortcutWidgetPrivate(VelShortcutWidget *widget)
        : q(widget)
    {
    }

    void setAt(int index, const QKeySequence &seq);

    VelShortcutWidget *const q;
    VelKeySequenceWidget *priEditor = nullptr;
    VelKeySequenceWidget *altEditor = nullptr;
    QList<QKeySequence> cut;
    bool holdChangedSignal = false;
};

// Index 0 is the main shortcut, 1 the alternate. A list too short for the
// index grows by one, so an alternate recorded alone stands first in it.
void VelShortcutWidgetPrivate::setAt(int index, const QKeySequence &seq)
{
    if (cut.size() <= index) {
        cut.append(seq);
    } else {
        cut[index] = seq;
    }
    if (!holdChangedSignal) {
        Q_EMIT q->shortcutChanged(cut);
    }
}

/*!
    Makes the widget, with \a parent, holding no shortcut.
*/
VelShortcutWidget::VelShortcutWidget(QWidget *parent)
    : QWidget(parent)
    , d(new VelShortcutWidgetPrivate(this))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("VelShortcutWidget"));
    }
    resize(180, 49);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("hboxLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);

    auto *priLabel = new QLabel(veli18nd("ornel6", "Main:").toString(), this);
    priLabel->setObjectName(QStringLiteral("priLabel"));
    layout->addWidget(priLabel);

    d->priEditor = new VelKeySequenceWidget(this);
    d->priEditor->setObjectName(QStringLiteral("priEditor"));
    d->priEditor->setMinimumSize(QSize(0, 0));
    layout->addWidget(d->priEditor);

    layout->addItem(new QSpacerItem(50, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *altLabel = new QLabel(veli18nd("ornel6", "Alternate:").toString(), this);
    altLabel->setObjectName(QStringLiteral("altLabel"));
    layout->addWidget(altLabel);

    d->altEditor = new VelKeySequenceWidget(this);
    d->altEditor->setObjectName(QStringLiteral("altEditor"));
    d->altEditor->setMinimumSize(QSize(0, 0));
    layout->addWidget(d->altEditor);

    connect(d->priEditor, &VelKeySequenceWidget::keySequenceChanged, this, [this](const QKeySequence &seq) {
        d->setAt(0, seq);
    });
    connect(d->altEditor, &VelKeySequenceWidget::keySequenceChanged, this, [this](const QKeySequence &seq) {
        d->setAt(1, seq);
    });
}

/*!
    Destroys the widget.
*/
VelShortcutWidget::~VelShortcutWidget() = default;

/*!
    \property VelShortcutWidget::modifierlessAllowed
    \brief whether the editors record a character key without Ctrl, Alt or
    Meta.

    False by default.
*/
void VelShortcutWidget::setModifierlessAllowed(bool allow)
{
    d->priEditor->setModifierlessAllowed(allow);
    d->altEditor->setModifierlessAllowed(allow);
}

/*!
    Returns whether the editors record a character key without Ctrl, Alt or
    Meta, as the main shortcut's editor says.
*/
bool VelShortcutWidget::isModifierlessAllowed() const
{
    return d->priEditor->isModifierlessAllowed();
}

/*!
    Shows the editors' clear buttons when \a show is true, hides them
    otherwise.
*/
void VelShortcutWidget::setClearButtonsShown(bool show)
{
    d->priEditor->setClearButtonShown(show);
    d->altEditor->setClearButtonShown(show);
}

/*!
    Returns the main and the alternate shortcut, always two sequences; either
    may be empty.
*/
QList<QKeySequence> VelShortcutWidget::shortcut() const
{
    return {d->priEditor->keySequence(), d->altEditor->keySequence()};
}

/*!
    Sets the collections whose actions the editors check recorded shortcuts
    against to \a actionCollections.
    \sa VelKeySequenceWidget::setCheckActionCollections()
*/
void VelShortcutWidget::setCheckActionCollections(const QList<VelActionCollection *> &actionCollections)
{
    d->priEditor->setCheckActionCollections(actionCollections);
    d->altEditor->setCheckActionCollections(actionCollections);
}

/*!
    Shows \a cut in the editors, its first sequence as the main shortcut and
    its second as the alternate, without any check; an editor without a
    sequence in \a cut is cleared. shortcutChanged() is emitted once, with
    \a cut, unless \a cut is the list held already.
*/
void VelShortcutWidget::setShortcut(const QList<QKeySequence> &cut)
{
    if (cut == d->cut) {
        return;
    }
    d->holdChangedSignal = true;
    d->priEditor->setKeySequence(cut.value(0), VelKeySequenceWidget::NoValidate);
    d->altEditor->setKeySequence(cut.value(1), VelKeySequenceWidget::NoValidate);
    d->holdChangedSignal = false;
    // The editors report only the sequences that changed; the list held is
    // the one given, whatever order those reports came in.
    d->cut = cut;
    Q_EMIT shortcutChanged(d->cut);
}

/*!
    Clears both shortcuts.
*/
void VelShortcutWidget::clearShortcut()
{
    setShortcut(QList<QKeySequence>());
}

/*!
    Takes the shortcuts that the user agreed to take from other actions
    while recording, first for the main shortcut, then for the alternate.
    Collections that cannot be written are told about in one error box.
    \sa VelKeySequenceWidget::applyStealShortcut()
*/
void VelShortcutWidget::applyStealShortcut()
{
    const HalvoPrivate::ShortcutSaveReport report(this);
    d->priEditor->applyStealShortcut();
    d->altEditor->applyStealShortcut();
}

/*!
    \fn void VelShortcutWidget::shortcutChanged(const QList<QKeySequence> &cut)
    Emitted when the list of shortcuts held changes, with the new list
    \a cut: recorded in an editor or set with setShortcut().
*/
