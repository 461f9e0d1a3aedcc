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

VelToggleAction::VelToggleAction(QObject *parent)
    : VelToggleAction(QIcon(), QString(), parent)
{
}

VelToggleAction::VelToggleAction(const QString &text, QObject *parent)
    : VelToggleAction(QIcon(), text, parent)
{
}

VelToggleAction::VelToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d(new VelToggleActionPrivate)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &VelToggleAction::slotToggled);
}

VelToggleAction::~VelToggleAction() = default;

void VelToggleAction::setCheckedStateText(const QString &checkedText)
{
    if (d->checkedText.isEmpty() || !isChecked()) {
        d->uncheckedText = text();
    }
    d->checkedText = checkedText;
    slotToggled(isChecked());
}

void VelToggleAction::slotToggled(bool checked)
{
    if (d->checkedText.isEmpty()) {
        return;
    }
    setText(checked ? d->checkedText : d->uncheckedText);
}
