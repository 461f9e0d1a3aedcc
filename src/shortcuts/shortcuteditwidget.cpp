/*
 * Lets the user choose between an action's default shortcut and a custom one, and reports the
 * choice through keySequenceChanged(). The radio button and the key editor both feed back into the
 * panel: defaultToggled() handles the first, setCustom() the second. Each of these slots changes
 * the other's widgets, so they share m_isUpdating to ignore the signals they cause themselves.
 */
#include "shortcuteditwidget_p.h"

#include "vellocalizedstring.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace HalvoPrivate
{

void TabConnectedWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QPen pen(palette().highlight().color());
    // The line is centred on the widget's edge and clipped there, so about 3 of the 6 pixels show.
    pen.setWidth(6);
    painter.setPen(pen);
    painter.drawLine(0, 0, width(), 0);
    // The leading edge is the left one in left-to-right layouts and the right one otherwise.
    const int edge = QApplication::isLeftToRight() ? 0 : width();
    painter.drawLine(edge, 0, edge, height());
}

ShortcutEditWidget::ShortcutEditWidget(QWidget *viewport, const QKeySequence &defaultSeq, const QKeySequence &activeSeq,
                                       bool allowLetterShortcuts)
    : TabConnectedWidget(viewport)
    , m_defaultKeySequence(defaultSeq)
    , m_noneText(veli18ndc("ornel6", "No shortcut defined", "None").toString())
{
    auto *layout = new QGridLayout(this);

    m_defaultRadio = new QRadioButton(veli18ndc("ornel6", "@option:radio", "Default:").toString(), this);
    m_defaultLabel = new QLabel(displayText(defaultSeq), this);
    layout->addWidget(m_defaultRadio, 0, 0);
    layout->addWidget(m_defaultLabel, 0, 1);

    m_customRadio = new QRadioButton(veli18ndc("ornel6", "@option:radio", "Custom:").toString(), this);
    m_customEditor = new VelKeySequenceWidget(this);
    m_customEditor->setModifierlessAllowed(allowLetterShortcuts);
    layout->addWidget(m_customRadio, 1, 0);
    layout->addWidget(m_customEditor, 1, 1);
    layout->setColumnStretch(2, 1);

    // Runs before the connections below, so showing the initial shortcut emits no
    // keySequenceChanged().
    setKeySequence(activeSeq);

    connect(m_defaultRadio, &QRadioButton::toggled, this, &ShortcutEditWidget::defaultToggled);
    connect(m_customEditor, &VelKeySequenceWidget::keySequenceChanged, this, &ShortcutEditWidget::setCustom);
    connect(m_customEditor, &VelKeySequenceWidget::stealShortcut, this, &ShortcutEditWidget::stealShortcut);
}

QString ShortcutEditWidget::displayText(const QKeySequence &seq) const
{
    return seq.isEmpty() ? m_noneText : seq.toString(QKeySequence::NativeText);
}

void ShortcutEditWidget::setCheckActionCollections(const QList<VelActionCollection *> &checkActionCollections)
{
    m_customEditor->setCheckActionCollections(checkActionCollections);
}

void ShortcutEditWidget::setCheckForConflictsAgainst(VelKeySequenceWidget::ShortcutTypes types)
{
    m_customEditor->setCheckForConflictsAgainst(types);
}

void ShortcutEditWidget::setMultiKeyShortcutsAllowed(bool allow)
{
    m_customEditor->setMultiKeyShortcutsAllowed(allow);
}

void ShortcutEditWidget::setComponentName(const QString &componentName)
{
    m_customEditor->setComponentName(componentName);
}

void ShortcutEditWidget::setAction(QObject *action)
{
    m_action = action;
}

void ShortcutEditWidget::setKeySequence(const QKeySequence &activeSeq)
{
    // Compares the texts as shown, so an empty shortcut counts as the default when the default is
    // empty too: both read as m_noneText.
    if (displayText(activeSeq) == m_defaultLabel->text()) {
        m_defaultRadio->setChecked(true);
        m_customEditor->clearKeySequence();
    } else {
        m_customRadio->setChecked(true);
        // When the sequence comes from the editor itself, it already holds it and is left alone.
        if (m_customEditor->keySequence() != activeSeq) {
            m_customEditor->setKeySequence(activeSeq, VelKeySequenceWidget::NoValidate);
        }
    }
}

void ShortcutEditWidget::defaultToggled(bool checked)
{
    if (m_isUpdating) {
        return;
    }
    m_isUpdating = true;
    if (checked) {
        // The default may be taken by another action meanwhile: the same
        // checks as for a recorded shortcut, dialogs included.
        if (m_customEditor->isKeySequenceAvailable(m_defaultKeySequence)) {
            m_customEditor->clearKeySequence();
            Q_EMIT keySequenceChanged(m_defaultKeySequence);
        } else {
            // The default was refused: the choice goes back to custom and nothing is emitted, so
            // listeners keep the previous shortcut. This unchecks the default button and re-enters
            // this slot, where m_isUpdating stops it from reporting an empty sequence.
            m_customRadio->setChecked(true);
        }
    } else {
        // Switching to custom reports no shortcut at first; setCustom() reports the one recorded
        // afterwards.
        Q_EMIT keySequenceChanged(QKeySequence());
    }
    m_isUpdating = false;
}

void ShortcutEditWidget::setCustom(const QKeySequence &seq)
{
    if (m_isUpdating) {
        return;
    }
    m_isUpdating = true;
    // Recording the default's own keys selects the default: with Ctrl+S as default, recording
    // Ctrl+S checks the default button and clears the editor. The flag keeps defaultToggled() out
    // of it, so the sequence is emitted just once, below.
    setKeySequence(seq);
    Q_EMIT keySequenceChanged(seq);
    m_isUpdating = false;
}

}
