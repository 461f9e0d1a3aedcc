/*
 * Joins a VelShortcutsEditor and the schemes panel in one dialog. Collections are added first,
 * then configure() runs it; accept() saves only if configure(true) or showDialog() asked for that.
 * Edits not yet saved are already on the actions.
 */
#ifndef VELSHORTCUTSDIALOG_H
#define VELSHORTCUTSDIALOG_H

#include "ornel_export.h"
#include "velshortcutseditor.h"

#include <QDialog>
#include <QList>

#include <memory>

class QAction;
class VelActionCollection;
class VelShortcutsDialogPrivate;

class ORNEL_EXPORT VelShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VelShortcutsDialog(QWidget *parent = nullptr);
    VelShortcutsDialog(VelShortcutsEditor::ActionTypes types, VelShortcutsEditor::LetterShortcuts allowLetterShortcuts,
                       QWidget *parent = nullptr);
    ~VelShortcutsDialog() override;

    void addCollection(VelActionCollection *collection, const QString &title = QString());
    QList<VelActionCollection *> actionCollections() const;

    bool configure(bool saveSettings = true);

    static void
    showDialog(VelActionCollection *collection,
               VelShortcutsEditor::LetterShortcuts allowLetterShortcuts = VelShortcutsEditor::LetterShortcutsAllowed,
               QWidget *parent = nullptr);

    bool importConfiguration(const QString &path);
    bool exportConfiguration(const QString &path) const;

    void refreshSchemes();
    void addActionToSchemesMoreButton(QAction *action);

    QSize sizeHint() const override;

Q_SIGNALS:
    void saved();

public Q_SLOTS:
    void accept() override;

private:
    friend class VelShortcutsDialogPrivate; // the scheme switch reaches the editor through this
    // The private class is incomplete here, so the destructor has to be defined in the source
    // file, where unique_ptr can delete it. The const keeps the pointer fixed for the dialog's
    // lifetime.
    std::unique_ptr<VelShortcutsDialogPrivate> const d;
};

#endif
