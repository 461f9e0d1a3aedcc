/*
 * Shows the shortcut schemes found on disk in a combo box and lets the user switch between them or
 * change the set. The slots work on the name selected in the box and fetch the collections from
 * the dialog each time. Picking, making and deleting a scheme end in shortcutsSchemeChanged(), on
 * which VelShortcutsDialog loads the scheme into the actions, so files must be written or removed
 * before it is emitted. Saving, exporting and importing do not emit it. When the dialog turns a
 * switch down, it calls refreshSchemes() to put the box back on the scheme in use.
 */
#include "velshortcutschemeseditor_p.h"

#include "ornel_debug_p.h"
#include "ornelclient.h"
#include "velactioncollection.h"
#include "vellocalizedstring.h"
#include "velmessagebox.h"
#include "velshortcutschemes_p.h"
#include "velshortcutsdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

namespace HalvoPrivate
{

// The slots call through the parent without checking it, so it must not be null. The dialog builds
// this panel before it holds any collection, so the collections are not read here.
VelShortcutSchemesEditor::VelShortcutSchemesEditor(VelShortcutsDialog *parent)
    : QGroupBox(parent)
    , m_dialog(parent)
{
    setTitle(veli18ndc("ornel6", "@title:group", "Shortcut Schemes").toString());
    auto *layout = new QHBoxLayout(this);

    auto *label = new QLabel(veli18nd("ornel6", "Current scheme:").toString(), this);
    layout->addWidget(label);
    m_schemesList = new QComboBox(this);
    m_schemesList->setEditable(false);
    m_schemesList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(m_schemesList);
    layout->addWidget(m_schemesList);
    // Runs before the delete button exists and so must not touch it; the constructor calls
    // updateDeleteButton() once everything is built.
    refreshSchemes();

    m_newScheme = new QPushButton(QIcon::fromTheme(QStringLiteral("document-new")),
                                  veli18ndc("ornel6", "@action:button", "New...").toString(), this);
    layout->addWidget(m_newScheme);
    m_deleteScheme = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")),
                                     veli18ndc("ornel6", "@action:button", "Delete").toString(), this);
    layout->addWidget(m_deleteScheme);

    auto *moreActions = new QPushButton(QIcon::fromTheme(QStringLiteral("view-more-symbolic")),
                                        veli18ndc("ornel6", "@action:button", "More Actions").toString(), this);
    // QPushButton::setMenu() does not take ownership, so the button is made the menu's parent in
    // order to delete it.
    m_moreActionsMenu = new QMenu(moreActions);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-save")),
                                 veli18ndc("ornel6", "@action:inmenu", "Save shortcuts to scheme").toString(), this,
                                 &VelShortcutSchemesEditor::saveAsDefaultsForScheme);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-export")),
                                 veli18ndc("ornel6", "@action:inmenu", "Export Scheme...").toString(), this,
                                 &VelShortcutSchemesEditor::exportShortcutsScheme);
    m_moreActionsMenu->addAction(QIcon::fromTheme(QStringLiteral("document-import")),
                                 veli18ndc("ornel6", "@action:inmenu", "Import Scheme...").toString(), this,
                                 &VelShortcutSchemesEditor::importShortcutsScheme);
    moreActions->setMenu(m_moreActionsMenu);
    layout->addWidget(moreActions);
    layout->addStretch(1);

    // textActivated comes from a choice by the user, not from setCurrentIndex(). refreshSchemes()
    // can therefore move the selection without starting another switch, while newScheme() and
    // deleteScheme() have to emit the signal themselves.
    connect(m_schemesList, &QComboBox::textActivated, this, &VelShortcutSchemesEditor::shortcutsSchemeChanged);
    connect(m_newScheme, &QPushButton::clicked, this, &VelShortcutSchemesEditor::newScheme);
    connect(m_deleteScheme, &QPushButton::clicked, this, &VelShortcutSchemesEditor::deleteScheme);
    updateDeleteButton();
}

void VelShortcutSchemesEditor::updateDeleteButton()
{
    m_deleteScheme->setEnabled(m_schemesList->count() >= 1);
}

void VelShortcutSchemesEditor::refreshSchemes()
{
    // "Default" has no file, so the scan below cannot supply it.
    QStringList schemes{QStringLiteral("Default")};
    // System-wide data folders are searched along with the user's own, so schemes installed there
    // are listed too. For an application named "demo" the folders end in "demo/shortcuts", and
    // each file name in them is taken as a scheme name.
    const QStringList dirs = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QCoreApplication::applicationName() + QLatin1String("/shortcuts"),
        QStandardPaths::LocateDirectory);
    qCDebug(ORNEL_LOG) << "shortcut scheme dirs:" << dirs;
    for (const QString &dir : dirs) {
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &file : files) {
            qCDebug(ORNEL_LOG) << "shortcut scheme file:" << file;
            schemes.append(file);
        }
    }

    m_schemesList->clear();
    m_schemesList->addItems(schemes);

    const QString current = VelShortcutSchemes::currentShortcutSchemeName();
    qCDebug(ORNEL_LOG) << "Current Scheme" << current;
    // Case counts: "Work" does not match "work". Without a match the box stays on its first entry,
    // "Default", which addItems() selected when it filled the empty box.
    const int index = m_schemesList->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        m_schemesList->setCurrentIndex(index);
    } else {
        qCWarning(ORNEL_LOG) << "Current scheme" << current << "not found in" << dirs;
    }
}

// The menu does not become the owner of the action; the caller keeps it alive for as long as it
// should be shown.
void VelShortcutSchemesEditor::addMoreMenuAction(QAction *action)
{
    m_moreActionsMenu->addAction(action);
}

void VelShortcutSchemesEditor::newScheme()
{
    bool ok = false;
    const QString typed =
        QInputDialog::getText(this, veli18ndc("ornel6", "@title:window", "Name for New Scheme").toString(),
                              veli18nd("ornel6", "Name for new scheme:").toString(), QLineEdit::Normal,
                              veli18nd("ornel6", "New Scheme").toString(), &ok);
    if (!ok) {
        return;
    }
    // The name becomes a file name: it must stay inside the scheme folder.
    const QString name = typed.trimmed();
    const QString refusal = VelShortcutSchemes::schemeNameError(name);
    if (!refusal.isEmpty()) {
        VelMessageBox::error(this, refusal);
        return;
    }
    // The list also holds schemes from the system-wide folders, so their names are taken as well.
    if (m_schemesList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) != -1) {
        VelMessageBox::error(this, veli18nd("ornel6", "A scheme with this name already exists.").toString());
        return;
    }

    // A new scheme starts with an empty ActionProperties element and so names no shortcut yet.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("gui"));
    document.appendChild(root);
    root.appendChild(document.createElement(QStringLiteral("ActionProperties")));
    // The file must exist before the scheme is announced, because the dialog reads it during the
    // switch. If writing fails, the list and the scheme in use stay as they are.
    if (!VelShortcutSchemes::writeShortcutSchemeFile(
            VelShortcutSchemes::writableApplicationShortcutSchemeFileName(name), document, 4)) {
        return;
    }

    m_schemesList->addItem(name);
    // addItem() appends, so the new entry is the last: with two schemes before, count() is now 3
    // and the index 2.
    m_schemesList->setCurrentIndex(m_schemesList->count() - 1);
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(name);
}

void VelShortcutSchemesEditor::deleteScheme()
{
    // Kept in a variable because removing the entry makes the box select another one.
    const QString current = m_schemesList->currentText();
    const VelMessageBox::ButtonCode answer =
        VelMessageBox::questionTwoActions(this,
                                          veli18nd("ornel6",
                                                   "Do you really want to delete the scheme %1?\n"
                                                   "Note that this will not remove any system wide shortcut schemes.")
                                              .subs(current)
                                              .toString(),
                                          QString(), VelStandardGuiItem::del(), VelStandardGuiItem::cancel());
    if (answer != VelMessageBox::PrimaryAction) {
        return;
    }

    // Refused names give no path, so nothing outside the scheme folders goes.
    const QString applicationFile = VelShortcutSchemes::writableApplicationShortcutSchemeFileName(current);
    if (!applicationFile.isEmpty()) {
        QFile::remove(applicationFile);
    }
    const QList<VelActionCollection *> collections = m_dialog->actionCollections();
    for (VelActionCollection *collection : collections) {
        // Each component has its own file for the scheme; a collection without a client gives no
        // component name to look under. Two clients of one component lead to the same path, and
        // the second removal then simply finds no file.
        if (const OrnelClient *client = collection->parentGUIClient()) {
            const QString file = VelShortcutSchemes::writableShortcutSchemeFileName(client->componentName(), current);
            if (!file.isEmpty()) {
                QFile::remove(file);
            }
        }
    }

    m_schemesList->removeItem(m_schemesList->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    updateDeleteButton();
    // The box has moved to another entry by now, and the dialog is told to load that one in place
    // of the deleted scheme.
    Q_EMIT shortcutsSchemeChanged(m_schemesList->currentText());
}

void VelShortcutSchemesEditor::saveAsDefaultsForScheme()
{
    if (VelShortcutSchemes::saveShortcutScheme(m_dialog->actionCollections(), m_schemesList->currentText())) {
        VelMessageBox::information(this, veli18nd("ornel6", "Shortcut scheme successfully saved.").toString());
    } else {
        VelMessageBox::error(this, veli18nd("ornel6", "Error saving the shortcut scheme.").toString());
    }
}

void VelShortcutSchemesEditor::exportShortcutsScheme()
{
    const QString path =
        QFileDialog::getSaveFileName(this, veli18ndc("ornel6", "@title:window", "Export Shortcuts").toString(),
                                     QDir::currentPath(), veli18nd("ornel6", "Shortcuts (*.shortcuts)").toString());
    // An empty path means the user cancelled, which is no error and gets no message.
    if (!path.isEmpty() && !m_dialog->exportConfiguration(path)) {
        VelMessageBox::error(this,
                             veli18nd("ornel6", "The shortcuts could not be written to %1.").subs(path).toString());
    }
}

void VelShortcutSchemesEditor::importShortcutsScheme()
{
    const QString path =
        QFileDialog::getOpenFileName(this, veli18ndc("ornel6", "@title:window", "Import Shortcuts").toString(),
                                     QDir::currentPath(), veli18nd("ornel6", "Shortcuts (*.shortcuts)").toString());
    // Imported shortcuts count as edits in the dialog's editor: they work at once, Cancel undoes
    // them, and the selected scheme stays the same.
    if (!path.isEmpty() && !m_dialog->importConfiguration(path)) {
        VelMessageBox::error(
            this,
            veli18nd("ornel6", "The file %1 holds no shortcuts that could be read; no shortcut was changed.")
                .subs(path)
                .toString());
    }
}

}
