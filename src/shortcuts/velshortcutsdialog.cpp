#include "velshortcutsdialog.h"

#include "ornel_debug_p.h"
#include "ornelclient.h"
#include "ornelfactory.h"
#include "ornelupcalls_p.h"
#include "shortcutsaving_p.h"
#include "velactioncollection.h"
#include "velcheatsheet.h"
#include "velconfig.h"
#include "velconfig_p.h"
#include "velconfiggroup.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velsharedconfig.h"
#include "velshortcutschemes_p.h"
#include "velshortcutschemeseditor_p.h"
#include "velstandardguiitem.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

/*!
    \class VelShortcutsDialog
    \inmodule Ornel
    \brief The "Configure Keyboard Shortcuts" dialog.

    The dialog holds a VelShortcutsEditor for the collections added with
    addCollection(), a button that prints the shortcut list, one that saves
    it as a cheat sheet grouped by menu (VelCheatSheet), one that gives
    every action its default shortcuts back, and a panel for shortcut
    schemes, hidden until the user asks for it ("Manage Schemes").

    A shortcut scheme is a named set of shortcuts kept in files, one per
    component: "<component>/shortcuts/<scheme>" in the generic data
    locations. "Default", the actions' own default shortcuts, has no file.
    Switching schemes saves or discards the edits made so far, has the
    factory of the first collection's client apply the new scheme to all its
    clients, and shows the shortcuts anew.

    Edits change the actions at once. Accepting the dialog, when started with
    configure(true), saves them and emits saved(); Cancel undoes them. When
    they cannot be saved (a read-only data folder, a full disk), an error
    box says so and they stay in effect until the application quits.

    \sa VelShortcutsEditor, OrnelFactory::showConfigureShortcutsDialog()
*/

/*!
    \fn void VelShortcutsDialog::saved()
    Emitted when the dialog has been accepted and the shortcuts saved; not
    when they could not be written.
*/

class VelShortcutsDialogPrivate
{
public:
    explicit VelShortcutsDialogPrivate(VelShortcutsDialog *dialog)
        : q(dialog)
    {
    }

    void toggleDetails();
    void exportCheatSheet();
    void changeShortcutScheme(const QString &scheme);
    bool saveEdits();
    bool schemeFilesAreReadable(const QString &scheme) const;

    VelShortcutsDialog *const q;
    QList<VelActionCollection *> collections;
    VelShortcutsEditor *editor = nullptr;
    HalvoPrivate::VelShortcutSchemesEditor *schemeEditor = nullptr;
    QPushButton *detailsButton = nullptr;
    bool saveSettings = false;
};

// The shortcuts as they are in the dialog now, edits not yet saved
// included, to a file the user names: PDF for a ".pdf" name, HTML else.
void VelShortcutsDialogPrivate::exportCheatSheet()
{
    QFileDialog fileDialog(q, veli18ndc("ornel6", "@title:window", "Export Cheat Sheet").toString(),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString html = veli18ndc("ornel6", "@item:inlistbox file type", "Web page (*.html)").toString();
    const QString pdf = veli18ndc("ornel6", "@item:inlistbox file type", "PDF document (*.pdf)").toString();
    fileDialog.setNameFilters({html, pdf});
    fileDialog.setDefaultSuffix(QStringLiteral("html"));
    fileDialog.selectFile(QGuiApplication::applicationName() + QStringLiteral("-shortcuts.html"));
    QObject::connect(&fileDialog, &QFileDialog::filterSelected, &fileDialog, [&fileDialog, pdf](const QString &filter) {
        fileDialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("html"));
    });
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString fileName = fileDialog.selectedFiles().constFirst();
    const bool written = fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
        ? VelCheatSheet::writePdf(q->actionCollections(), fileName)
        : VelCheatSheet::writeHtml(q->actionCollections(), fileName);
    if (!written) {
        VelMessageBox::error(q,
                             veli18nd("ornel6", "The cheat sheet could not be written to %1.")
                                 .subs(QDir::toNativeSeparators(fileName))
                                 .toString());
    }
}

static QString detailsText(bool shown)
{
    return veli18nd("ornel6", "Manage &Schemes").toString() + (shown ? QLatin1String(" <<") : QLatin1String(" >>"));
}

static VelConfigGroup dialogSettings()
{
    return VelConfigGroup(VelSharedConfig::openConfig(), QStringLiteral("VelShortcutsDialog Settings"));
}

void VelShortcutsDialogPrivate::toggleDetails()
{
    const bool show = !schemeEditor->isVisible();
    schemeEditor->setVisible(show);
    detailsButton->setText(detailsText(show));
}

// A scheme file that does not parse would be skipped for its component,
// leaving some clients on the old scheme and some on the new one.
bool VelShortcutsDialogPrivate::schemeFilesAreReadable(const QString &scheme) const
{
    if (scheme == QLatin1String("Default")) {
        return true;
    }
    for (VelActionCollection *collection : collections) {
        const OrnelClient *client = collection->parentGUIClient();
        if (!client) {
            continue;
        }
        const QString file = VelShortcutSchemes::shortcutSchemeFileFor(client->componentName(), scheme);
        QDomDocument document;
        if (!file.isEmpty() && !VelShortcutSchemes::readShortcutSchemeFile(file, &document)) {
            VelMessageBox::error(q,
                                 veli18nd("ornel6",
                                          "The shortcut scheme file %1 cannot be read. "
                                          "The shortcuts were not changed.")
                                     .subs(file)
                                     .toString());
            return false;
        }
    }
    return true;
}

// The edits are final even when they could not be written: they stay in
// effect for the session, which the user is told.
bool VelShortcutsDialogPrivate::saveEdits()
{
    const HalvoPrivate::ShortcutSaveReport report(q);
    return editor->save();
}

void VelShortcutsDialogPrivate::changeShortcutScheme(const QString &scheme)
{
    if (!schemeFilesAreReadable(scheme)) {
        schemeEditor->refreshSchemes();
        return;
    }
    if (editor->isModified()
        && VelMessageBox::questionTwoActions(
               q,
               veli18nd("ornel6", "The current shortcut scheme is modified. Save before switching to the new one?")
                   .toString(),
               QString(), VelStandardGuiItem::save(), VelStandardGuiItem::discard())
            == VelMessageBox::PrimaryAction) {
        if (!saveEdits()) {
            // The switch reads the shortcuts back from the files, which lack the edits.
            schemeEditor->refreshSchemes();
            return;
        }
    } else {
        editor->undo();
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    editor->clearCollections();
    for (VelActionCollection *collection : std::as_const(collections)) {
        if (const OrnelClient *client = collection->parentGUIClient()) {
            // the next build reads the client's document again
            const_cast<OrnelClient *>(client)->setOrnelBuildDocument(QDomDocument());
        }
    }
    if (!collections.isEmpty()) {
        const OrnelClient *client = collections.first()->parentGUIClient();
        if (client && client->factory()) {
            client->factory()->changeShortcutScheme(scheme);
        }
    }
    for (VelActionCollection *collection : std::as_const(collections)) {
        editor->addCollection(collection, QString());
    }
    QApplication::restoreOverrideCursor();
}

/*!
    Constructs a modal dialog with \a parent for actions of every kind, in
    which shortcuts without a modifier may be recorded.
*/
VelShortcutsDialog::VelShortcutsDialog(QWidget *parent)
    : VelShortcutsDialog(VelShortcutsEditor::AllActions, VelShortcutsEditor::LetterShortcutsAllowed, parent)
{
}

/*!
    Constructs a modal dialog with \a parent for actions of the kinds \a
    types; \a allowLetterShortcuts says whether shortcuts without a modifier
    may be recorded.
*/
VelShortcutsDialog::VelShortcutsDialog(VelShortcutsEditor::ActionTypes types,
                                       VelShortcutsEditor::LetterShortcuts allowLetterShortcuts, QWidget *parent)
    : QDialog(parent)
    , d(new VelShortcutsDialogPrivate(this))
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "Configure Keyboard Shortcuts").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    d->editor = new VelShortcutsEditor(this, types, allowLetterShortcuts);
    layout->addWidget(d->editor);
    d->schemeEditor = new HalvoPrivate::VelShortcutSchemesEditor(this);
    layout->addWidget(d->schemeEditor);
    d->schemeEditor->hide();

    auto *buttons = new QDialogButtonBox(this);
    d->detailsButton = new QPushButton(detailsText(false), this);
    auto *printButton = new QPushButton(this);
    VelGuiItem::assign(printButton, VelStandardGuiItem::print());
    buttons->addButton(d->detailsButton, QDialogButtonBox::ActionRole);
    buttons->addButton(printButton, QDialogButtonBox::ActionRole);
    auto *exportButton = new QPushButton(veli18ndc("ornel6", "@action:button", "Export Cheat Sheet…").toString(), this);
    exportButton->setObjectName(QStringLiteral("exportCheatSheet"));
    exportButton->setToolTip(
        veli18ndc("ornel6", "@info:tooltip", "Save the shortcuts, grouped by menu, as a web page or a PDF document")
            .toString());
    buttons->addButton(exportButton, QDialogButtonBox::ActionRole);
    buttons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    VelGuiItem::assign(buttons->button(QDialogButtonBox::Ok), VelStandardGuiItem::ok());
    VelGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), VelStandardGuiItem::cancel());
    VelGuiItem::assign(buttons->button(QDialogButtonBox::RestoreDefaults), VelStandardGuiItem::defaults());
    layout->addWidget(buttons);

    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, d->editor,
            &VelShortcutsEditor::allDefault);
    connect(d->detailsButton, &QPushButton::clicked, this, [this] {
        d->toggleDetails();
    });
    connect(printButton, &QPushButton::clicked, d->editor, [this] {
        QMetaObject::invokeMethod(d->editor, "printShortcuts");
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        d->exportCheatSheet();
    });
    connect(d->schemeEditor, &HalvoPrivate::VelShortcutSchemesEditor::shortcutsSchemeChanged, this,
            [this](const QString &scheme) {
                d->changeShortcutScheme(scheme);
            });
    connect(buttons, &QDialogButtonBox::rejected, d->editor, &VelShortcutsEditor::undo);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &VelShortcutsDialog::accept);

    resize(dialogSettings().readEntry("Dialog Size", sizeHint()));
}

/*!
    Destroys the dialog and remembers its size for the next one. Edits not
    saved are undone.
*/
VelShortcutsDialog::~VelShortcutsDialog()
{
    dialogSettings().writeEntry("Dialog Size", size(), VelConfigGroup::Persistent | VelConfigGroup::Global);
}

/*!
    Adds the actions of \a collection under a row titled \a title (the
    collection's component display name when empty).
*/
void VelShortcutsDialog::addCollection(VelActionCollection *collection, const QString &title)
{
    d->editor->addCollection(collection, title);
    d->collections.append(collection);
}

/*!
    Returns every collection added, in order.
*/
QList<VelActionCollection *> VelShortcutsDialog::actionCollections() const
{
    return d->collections;
}

/*!
    Runs the dialog; when \a saveSettings is true, accepting it saves the
    shortcuts. A modal dialog (the default) returns whether the user
    accepted it; otherwise the dialog is only shown and false is returned.
*/
bool VelShortcutsDialog::configure(bool saveSettings)
{
    d->saveSettings = saveSettings;
    if (isModal()) {
        return exec() != 0;
    }
    show();
    return false;
}

/*!
    Opens a dialog for \a collection with \a parent, without waiting for it;
    accepting it saves the shortcuts. \a allowLetterShortcuts says whether
    shortcuts without a modifier may be recorded. The dialog deletes itself
    when closed.
*/
void VelShortcutsDialog::showDialog(VelActionCollection *collection,
                                    VelShortcutsEditor::LetterShortcuts allowLetterShortcuts, QWidget *parent)
{
    auto *dialog = new VelShortcutsDialog(VelShortcutsEditor::AllActions, allowLetterShortcuts, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->d->saveSettings = true;
    dialog->addCollection(collection);
    dialog->show();
}

/*!
    Gives the actions the shortcuts of the shortcuts file at \a path (group
    "Shortcuts", as exportConfiguration() writes it). Returns false, and
    changes no shortcut, when the file cannot be read, is no configuration
    file or holds no shortcuts.
*/
bool VelShortcutsDialog::importConfiguration(const QString &path)
{
    if (!HalvoPrivate::isReadableConfigFile(path)) {
        qCWarning(ORNEL_LOG) << "Not importing" << path << "- it is no configuration file";
        return false;
    }
    VelConfig config(path, VelConfig::SimpleConfig);
    if (!config.hasGroup(QStringLiteral("Shortcuts"))) {
        qCWarning(ORNEL_LOG) << "Not importing" << path << "- it holds no shortcuts";
        return false;
    }
    d->editor->importConfiguration(&config);
    return true;
}

/*!
    Writes the shortcuts of every configurable action into the shortcuts
    file at \a path. An existing file is replaced only once the new one is
    complete; returns false when it could not be written.
*/
bool VelShortcutsDialog::exportConfiguration(const QString &path) const
{
    VelConfig config(path, VelConfig::SimpleConfig);
    d->editor->exportConfiguration(&config);
    if (!config.sync()) {
        // reported; no second attempt when the configuration goes
        config.markAsClean();
        return false;
    }
    return true;
}

/*!
    Reads the list of schemes again.
*/
void VelShortcutsDialog::refreshSchemes()
{
    d->schemeEditor->refreshSchemes();
}

/*!
    Adds \a action to the menu of the schemes panel's "More Actions" button.
*/
void VelShortcutsDialog::addActionToSchemesMoreButton(QAction *action)
{
    d->schemeEditor->addMoreMenuAction(action);
}

/*!
    \reimp
*/
QSize VelShortcutsDialog::sizeHint() const
{
    return QSize(600, 480);
}

/*!
    \reimp
    Saves the shortcuts first when the dialog was started to do so, and
    emits saved() when they were written. Shortcuts that cannot be written
    are told about in an error box; the dialog closes all the same, and the
    shortcuts stay in effect until the application quits.
*/
void VelShortcutsDialog::accept()
{
    if (d->saveSettings && d->saveEdits()) {
        Q_EMIT saved();
    }
    QDialog::accept();
}

namespace HalvoPrivate
{
void showShortcutsDialog(OrnelFactory *factory)
{
    auto *dialog = new VelShortcutsDialog(VelShortcutsEditor::AllActions, VelShortcutsEditor::LetterShortcutsAllowed,
                                          qobject_cast<QWidget *>(factory->parent()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QList<OrnelClient *> clients = factory->clients();
    for (OrnelClient *client : clients) {
        if (!client) {
            continue;
        }
        qCDebug(ORNEL_LOG) << "Adding collection from client" << client->componentName() << "with"
                           << client->actionCollection()->count() << "actions";
        dialog->addCollection(client->actionCollection(), client->componentName());
    }
    QObject::connect(dialog, &VelShortcutsDialog::saved, factory, &OrnelFactory::shortcutsSaved);
    dialog->configure(true);
}
}
