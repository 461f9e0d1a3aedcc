#include "veledittoolbar.h"

#include "unsavedfiles_p.h"
#include "veledittoolbarwidget_p.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velstandardguiitem.h"
#include "veltoolbar.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

/*!
    \class VelEditToolBar
    \inmodule Ornel
    \brief The "Configure Toolbars" dialog: the user chooses which actions
    each toolbar shows, in which order, with which icon and text.

    The dialog edits the toolbars of the GUI description documents, not the
    toolbar widgets. OK and Apply save the changed documents as the user's
    local copies and emit newToolBarConfig(); Restore Defaults deletes those
    copies, so the installed documents apply again. Cancel saves nothing.

    Usually the dialog edits the documents of every client of a window's
    factory; OrnelWindow::configureToolbars() opens it that way:

    \code
    auto *dialog = new VelEditToolBar(guiFactory(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &VelEditToolBar::newToolBarConfig, this, &MyWindow::rebuild);
    dialog->show();
    \endcode

    Without a factory it edits one document, given with setResourceFile(),
    whose actions are those of the collection it was made with.

    While the dialog is shown, VelToolBar::toolBarsEditable() is true and
    buttons can be dragged between the toolbars themselves.

    \sa OrnelWindow::configureToolbars()
*/

namespace
{
// Which toolbar the next editor opens on; the toolbar whose context menu
// was opened last sets it.
QString &nextPreselectedToolBar()
{
    static QString name;
    return name;
}
}

class VelEditToolBarPrivate
{
public:
    explicit VelEditToolBarPrivate(VelEditToolBar *dialog)
        : q(dialog)
    {
    }

    void init(HalvoPrivate::VelEditToolBarWidget *editor);
    void connectWidget();
    void buttonClicked(QAbstractButton *button);
    void setOkEnabled(bool enabled);
    bool save();
    void restoreDefaults();

    VelEditToolBar *const q;
    bool okSaves = false;
    bool mergeStandards = false;
    VelActionCollection *collection = nullptr;
    QString resourceFile;
    QString preselectedToolBar;
    OrnelFactory *factory = nullptr;
    HalvoPrivate::VelEditToolBarWidget *widget = nullptr;
    QVBoxLayout *layout = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

void VelEditToolBarPrivate::init(HalvoPrivate::VelEditToolBarWidget *editor)
{
    widget = editor;
    preselectedToolBar = nextPreselectedToolBar();
    q->setWindowTitle(veli18ndc("ornel6", "@title:window", "Configure Toolbars").toString());
    q->setModal(false);

    layout = new QVBoxLayout(q);
    layout->addWidget(widget);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel
                                       | QDialogButtonBox::RestoreDefaults,
                                   q);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::Ok), VelStandardGuiItem::Ok);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::Apply), VelStandardGuiItem::Apply);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), VelStandardGuiItem::Cancel);
    VelStandardGuiItem::assign(buttons->button(QDialogButtonBox::RestoreDefaults), VelStandardGuiItem::Defaults);
    layout->addWidget(buttons);

    QObject::connect(buttons, &QDialogButtonBox::clicked, q, [this](QAbstractButton *button) {
        buttonClicked(button);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, q, &QDialog::reject);
    connectWidget();
    buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    q->setMinimumSize(q->sizeHint());
}

void VelEditToolBarPrivate::connectWidget()
{
    QObject::connect(widget, &HalvoPrivate::VelEditToolBarWidget::enableOk, q, [this](bool enabled) {
        setOkEnabled(enabled);
    });
}

void VelEditToolBarPrivate::setOkEnabled(bool enabled)
{
    okSaves = enabled;
    buttons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
    buttons->button(QDialogButtonBox::Apply)->setEnabled(enabled);
}

// A document that could not be written keeps Apply enabled and the dialog
// open, so the user's changes are neither lost nor taken as saved. The GUI
// is built again all the same, from the files as they are.
bool VelEditToolBarPrivate::save()
{
    const QStringList failed = widget->save();
    Q_EMIT q->newToolBarConfig();
    if (failed.isEmpty()) {
        buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
        return true;
    }
    HalvoPrivate::tellUnsavedFiles(
        q,
        veli18ndc("ornel6", "@info", "The toolbar changes could not be saved to %1. The toolbars stay as they were."),
        failed, veli18ndc("ornel6", "@title:window", "Configure Toolbars").toString());
    return false;
}

void VelEditToolBarPrivate::buttonClicked(QAbstractButton *button)
{
    switch (buttons->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (!okSaves) {
            q->reject();
            return;
        }
        // Apply already saved what there was, unless it is enabled again
        if (buttons->button(QDialogButtonBox::Apply)->isEnabled() && !save()) {
            return;
        }
        q->accept();
        return;
    case QDialogButtonBox::Apply:
        save();
        return;
    case QDialogButtonBox::RestoreDefaults:
        restoreDefaults();
        return;
    default:
        return; // Cancel: rejected() closes the dialog
    }
}

void VelEditToolBarPrivate::restoreDefaults()
{
    VelGuiItem reset(veli18ndc("ornel6", "@action:button", "Reset").toString());
    const VelMessageBox::ButtonCode answer = VelMessageBox::warningContinueCancel(
        q,
        veli18ndc("ornel6", "@info",
                  "Do you really want to reset all toolbars of this application to their default? The changes will "
                  "be applied immediately.")
            .toString(),
        veli18ndc("ornel6", "@title:window", "Reset Toolbars").toString(), reset, VelStandardGuiItem::cancel(),
        QString(), VelMessageBox::Notify);
    if (answer != VelMessageBox::Continue) {
        return;
    }

    okSaves = false;
    widget->resetToDefaults();

    auto *fresh =
        factory ? new HalvoPrivate::VelEditToolBarWidget(q) : new HalvoPrivate::VelEditToolBarWidget(collection, q);
    if (factory) {
        fresh->load(factory, preselectedToolBar);
    } else {
        fresh->load(resourceFile, mergeStandards, preselectedToolBar);
    }
    fresh->setGeometry(widget->geometry());
    delete widget;
    widget = fresh;
    layout->insertWidget(0, widget);
    connectWidget();
    buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    Q_EMIT q->newToolBarConfig();
}

/*!
    Constructs a dialog that edits one document, set with setResourceFile(),
    whose Action elements name the actions of \a collection; \a parent is
    the dialog's parent.
*/
VelEditToolBar::VelEditToolBar(VelActionCollection *collection, QWidget *parent)
    : QDialog(parent)
    , d(new VelEditToolBarPrivate(this))
{
    d->init(new HalvoPrivate::VelEditToolBarWidget(collection, this));
    d->collection = collection;
}

/*!
    Constructs a dialog that edits the documents of every client of
    \a factory that has one; \a parent is the dialog's parent. The clients
    are rebuilt from the saved documents when the user applies a change.
*/
VelEditToolBar::VelEditToolBar(OrnelFactory *factory, QWidget *parent)
    : QDialog(parent)
    , d(new VelEditToolBarPrivate(this))
{
    d->init(new HalvoPrivate::VelEditToolBarWidget(this));
    d->factory = factory;
}

/*!
    Destroys the dialog. The next dialog opens on its first toolbar again
    unless setGlobalDefaultToolBar() is called anew.
*/
VelEditToolBar::~VelEditToolBar()
{
    nextPreselectedToolBar().clear();
}

/*!
    Sets the document edited without a factory to \a file: a path, or a
    name looked up in the application's data directories like a client's
    document. With \a global, the standard containers document is merged in
    first, as for a window's own document. The dialog loads the file at once.
*/
void VelEditToolBar::setResourceFile(const QString &file, bool global)
{
    d->resourceFile = file;
    d->mergeStandards = global;
    d->widget->load(d->resourceFile, d->mergeStandards, d->preselectedToolBar);
}

/*!
    Makes the toolbar whose object name is \a toolBarName the one shown
    first; an empty name takes the one set with setGlobalDefaultToolBar().
    A name that matches no toolbar shows the first.
*/
void VelEditToolBar::setDefaultToolBar(const QString &toolBarName)
{
    d->preselectedToolBar = toolBarName.isEmpty() ? nextPreselectedToolBar() : toolBarName;
}

/*!
    Makes \a toolBarName the toolbar that the next dialog created shows
    first. Toolbars call this when their context menu opens, so that
    "Configure Toolbars…" there opens on the toolbar clicked.
*/
void VelEditToolBar::setGlobalDefaultToolBar(const QString &toolBarName)
{
    nextPreselectedToolBar() = toolBarName;
}

/*!
    \reimp
    The documents are read when the dialog is first shown, so they are as
    the factory's clients have them then. Toolbars accept dragged buttons
    while the dialog is shown.
*/
void VelEditToolBar::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // a widget loads once: later shows keep the user's unsaved edits
        if (d->factory) {
            d->widget->load(d->factory, d->preselectedToolBar);
        } else {
            d->widget->load(d->resourceFile, d->mergeStandards, d->preselectedToolBar);
        }
        VelToolBar::setToolBarsEditable(true);
    }
    QDialog::showEvent(event);
}

/*!
    \reimp
*/
void VelEditToolBar::hideEvent(QHideEvent *event)
{
    VelToolBar::setToolBarsEditable(false);
    QDialog::hideEvent(event);
}

/*!
    \fn void VelEditToolBar::newToolBarConfig()
    Emitted when the documents were saved or reset to their defaults: the
    GUI must be built again from them. It is emitted after a save of which
    some documents could not be written too (the user is told which): the
    GUI then shows what the files hold.
*/
