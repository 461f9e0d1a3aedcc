/*
 * Builds a small modal dialog with a text field, a check box and OK and Cancel buttons. The caller
 * sets both values before showing it and reads them back after it is accepted; nothing is applied
 * here. Each text change passes through slotTextChanged(), which allows OK only while there is
 * visible text.
 */
#include "icontexteditdialog_p.h"

#include "vellocalizedstring.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HalvoPrivate;

IconTextEditDialog::IconTextEditDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(veli18ndc("ornel6", "@title:window", "Change Text").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setClearButtonEnabled(true);
    auto *label = new QLabel(veli18ndc("ornel6", "@label:textbox", "Icon te&xt:").toString(), this);
    // The buddy lets the label's Alt+X shortcut move the focus to the field.
    label->setBuddy(m_lineEdit);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_lineEdit, 0, 1);

    m_hiddenCheck = new QCheckBox(
        veli18ndc("ornel6", "@option:check", "&Hide text when toolbar shows text alongside icons").toString(), this);
    grid->addWidget(m_hiddenCheck, 1, 1);
    layout->addLayout(grid);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    connect(m_lineEdit, &QLineEdit::textChanged, this, &IconTextEditDialog::slotTextChanged);
    // The field starts empty and has sent no signal yet, so this first call is what disables OK.
    slotTextChanged(QString());

    m_lineEdit->setFocus();
    // Comes last because the size hint counts only what is in the layout by now. The width stays
    // free.
    setFixedHeight(sizeHint().height());
}

void IconTextEditDialog::setIconText(const QString &text)
{
    // Setting a different text emits textChanged(), so OK follows without further work.
    m_lineEdit->setText(text);
}

QString IconTextEditDialog::iconText() const
{
    return m_lineEdit->text().trimmed();
}

void IconTextEditDialog::setTextAlongsideIconHidden(bool hidden)
{
    m_hiddenCheck->setChecked(hidden);
}

bool IconTextEditDialog::textAlongsideIconHidden() const
{
    return m_hiddenCheck->isChecked();
}

void IconTextEditDialog::slotTextChanged(const QString &text)
{
    // a button without text would show nothing when the toolbar shows text only
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
}
