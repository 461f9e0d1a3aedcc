// This file is not part of the Ornel API. It may change without notice.
#ifndef ICONTEXTEDITDIALOG_P_H
#define ICONTEXTEDITDIALOG_P_H

#include "ornel_export_p.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

namespace HalvoPrivate
{
// Asks for a toolbar button's text and whether the button hides it when
// the toolbar shows text beside the icons.
class ORNEL_TESTS_EXPORT IconTextEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IconTextEditDialog(QWidget *parent = nullptr);

    void setIconText(const QString &text);
    // The text as typed, without surrounding white space.
    QString iconText() const;

    void setTextAlongsideIconHidden(bool hidden);
    bool textAlongsideIconHidden() const;

private Q_SLOTS:
    void slotTextChanged(const QString &text);

private:
    QLineEdit *m_lineEdit = nullptr;
    QCheckBox *m_hiddenCheck = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
}

#endif
