#include "veltoggleaction.h"

/*!
    \class VelToggleAction
    \brief A checkable action that can show another text while checked.

    Subclasses react to the toggle in slotToggled(); they call the base
    implementation so the checked-state text keeps following.
*/

class VelToggleActionPrivate
{
public:
    QString checkedText;
    QString uncheckedText;
};

/*!
    Creates a checkable action without text, owned by \a parent.
*/
VelToggleAction::VelToggleAction(QObject *parent)
    : VelToggleAction(QIcon(), QString(), parent)
{
}

/*!
    Creates a checkable action with \a text, owned by \a parent.
*/
VelToggleAction::VelToggleAction(const QString &text, QObject *parent)
    : VelToggleAction(QIcon(), text, parent)
{
}

/*!
    Creates a checkable action with \a icon and \a text, owned by \a parent.
*/
VelToggleAction::VelToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d(new VelToggleActionPrivate)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &VelToggleAction::slotToggled);
}

/*!
    Destroys the action.
*/
VelToggleAction::~VelToggleAction() = default;

/*!
    Makes the action show \a checkedText while it is checked; its present
    text returns when it is unchecked. An empty text leaves the text alone.
*/
void VelToggleAction::setCheckedStateText(const QString &checkedText)
{
    if (d->checkedText.isEmpty() || !isChecked()) {
        d->uncheckedText = text();
    }
    d->checkedText = checkedText;
    slotToggled(isChecked());
}

/*!
    Called whenever the action is toggled, with \a checked its new state:
    switches between the checked-state text and the plain text.
*/
void VelToggleAction::slotToggled(bool checked)
{
    if (d->checkedText.isEmpty()) {
        return;
    }
    setText(checked ? d->checkedText : d->uncheckedText);
}
