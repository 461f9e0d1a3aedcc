// This file is not part of the Ornel API. It may change without notice.
#ifndef VELSHORTCUTSCHEMESEDITOR_P_H
#define VELSHORTCUTSCHEMESEDITOR_P_H

#include "ornel_export_p.h"

#include <QGroupBox>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class VelShortcutsDialog;

namespace HalvoPrivate
{

// The schemes panel of the shortcuts dialog: which scheme is in use, and
// making, removing, saving, exporting and importing schemes.
class ORNEL_TESTS_EXPORT VelShortcutSchemesEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit VelShortcutSchemesEditor(VelShortcutsDialog *parent);

    void refreshSchemes();
    void addMoreMenuAction(QAction *action);

    // For tests: the parts the user works with.
    QComboBox *schemesList() const { return m_schemesList; }
    QPushButton *deleteButton() const { return m_deleteScheme; }
    QMenu *moreActionsMenu() const { return m_moreActionsMenu; }

Q_SIGNALS:
    void shortcutsSchemeChanged(const QString &scheme);

private Q_SLOTS:
    void newScheme();
    void deleteScheme();
    void exportShortcutsScheme();
    void importShortcutsScheme();
    void saveAsDefaultsForScheme();

private:
    void updateDeleteButton();

    QComboBox *m_schemesList;
    QPushButton *m_newScheme;
    QPushButton *m_deleteScheme;
    QMenu *m_moreActionsMenu;
    VelShortcutsDialog *m_dialog;
};

}

#endif
