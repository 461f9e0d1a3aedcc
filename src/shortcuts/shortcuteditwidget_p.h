// This file is not part of the Ornel API. It may change without notice.
#ifndef SHORTCUTEDITWIDGET_P_H
#define SHORTCUTEDITWIDGET_P_H

#include "ornel_export_p.h"
#include "velkeysequencewidget.h"

#include <QKeySequence>
#include <QWidget>

class QAction;
class QLabel;
class QRadioButton;
class VelActionCollection;

namespace HalvoPrivate
{

// Draws a tab-like frame along its top and leading edges, tying the panel to
// the row above it.
class TabConnectedWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TabConnectedWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The panel under a shortcut cell: the default shortcut, or one the user
// records.
class ORNEL_TESTS_EXPORT ShortcutEditWidget : public TabConnectedWidget
{
    Q_OBJECT

public:
    ShortcutEditWidget(QWidget *viewport, const QKeySequence &defaultSeq, const QKeySequence &activeSeq,
                       bool allowLetterShortcuts);

    void setCheckActionCollections(const QList<VelActionCollection *> &checkActionCollections);
    void setCheckForConflictsAgainst(VelKeySequenceWidget::ShortcutTypes types);
    void setMultiKeyShortcutsAllowed(bool allow);
    void setComponentName(const QString &componentName);
    void setAction(QObject *action);

    // For tests: the parts the user works with.
    QRadioButton *defaultRadio() const { return m_defaultRadio; }
    QRadioButton *customRadio() const { return m_customRadio; }
    VelKeySequenceWidget *customEditor() const { return m_customEditor; }

public Q_SLOTS:
    void setKeySequence(const QKeySequence &activeSeq);

Q_SIGNALS:
    void keySequenceChanged(const QKeySequence &seq);
    void stealShortcut(const QKeySequence &seq, QAction *action);

private Q_SLOTS:
    void defaultToggled(bool checked);
    void setCustom(const QKeySequence &seq);

private:
    QString displayText(const QKeySequence &seq) const;

    QLabel *m_defaultLabel;
    QKeySequence m_defaultKeySequence;
    QRadioButton *m_defaultRadio;
    QRadioButton *m_customRadio;
    VelKeySequenceWidget *m_customEditor;
    bool m_isUpdating = false;
    QObject *m_action = nullptr;
    QString m_noneText;
};

}

#endif
