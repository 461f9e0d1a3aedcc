#include "veltoggletoolbaraction.h"

#include "velauthorized.h"
#include "velmainwindow.h"
#include "veltoolbar.h"

#include <QEvent>
#include <QPointer>

/*!
    \class VelToggleToolBarAction
    \brief A checkable action that shows and hides one toolbar.

    The action follows the toolbar both ways: checking it shows the toolbar,
    and the toolbar being shown or hidden by any other means (its own
    toggle-view action, code, a restored layout) checks or unchecks it.
    Showing or hiding through the action marks the window's settings dirty,
    so the choice is saved with the layout.

    "Shown" means not hidden on its own account: a toolbar of a window that
    is not on screen yet counts as shown.

    Administrators can forbid the action with the "options_show_toolbar"
    restriction; it is then disabled and hidden.
*/

class VelToggleToolBarActionPrivate
{
public:
    QPointer<VelToolBar> toolBar;
    // The filtered object; compared and asked as a plain widget, since
    // events still come while the toolbar is being destroyed.
    QWidget *watched = nullptr;
    // set while the action and the toolbar bring each other in line
    bool syncInProgress = false;
};

/*!
    Creates an action with \a text, owned by \a parent, that shows and hides
    \a toolBar; it starts checked when the toolbar is not hidden.
*/
VelToggleToolBarAction::VelToggleToolBarAction(VelToolBar *toolBar, const QString &text, QObject *parent)
    : VelToggleAction(text, parent)
    , d(new VelToggleToolBarActionPrivate)
{
    const bool authorized = VelAuthorized::authorizeAction(QStringLiteral("options_show_toolbar"));
    setEnabled(authorized);
    setVisible(authorized);

    d->toolBar = toolBar;
    d->watched = toolBar;
    if (toolBar) {
        toolBar->installEventFilter(this);
        connect(toolBar, &QObject::destroyed, this, [this] {
            d->watched = nullptr;
        });
        d->syncInProgress = true;
        setChecked(!toolBar->isHidden());
        d->syncInProgress = false;
    }
}

/*!
    Destroys the action; the toolbar stays as it is.
*/
VelToggleToolBarAction::~VelToggleToolBarAction()
{
    if (d->toolBar) {
        d->toolBar->removeEventFilter(this);
    }
}

/*!
    Returns the toolbar the action controls, or \nullptr once it is gone.
*/
VelToolBar *VelToggleToolBarAction::toolBar()
{
    return d->toolBar;
}

/*!
    \reimp

    Checks or unchecks the action when the toolbar (\a watched) is shown or
    hidden by other means (\a event); the event itself goes on.
*/
bool VelToggleToolBarAction::eventFilter(QObject *watched, QEvent *event)
{
    if (d->syncInProgress || !watched || watched != d->watched) {
        return false;
    }
    d->syncInProgress = true;
    // The *ToParent events also come while the window itself is hidden, and
    // a Hide that only follows the window going away leaves the entry checked.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ShowToParent:
        if (!isChecked()) {
            setChecked(true);
        }
        break;
    case QEvent::Hide:
    case QEvent::HideToParent:
        if (isChecked() && d->watched->isHidden()) {
            setChecked(false);
        }
        break;
    default:
        break;
    }
    d->syncInProgress = false;
    return false;
}

/*!
    \reimp

    Shows the toolbar when \a checked, hides it otherwise, and marks the
    window's settings dirty.
*/
void VelToggleToolBarAction::slotToggled(bool checked)
{
    if (!d->syncInProgress && d->toolBar && checked == d->toolBar->isHidden()) {
        d->syncInProgress = true;
        d->toolBar->setVisible(checked);
        d->syncInProgress = false;
        if (VelMainWindow *window = d->toolBar->mainWindow()) {
            window->setSettingsDirty();
        }
    }
    VelToggleAction::slotToggled(checked);
}
