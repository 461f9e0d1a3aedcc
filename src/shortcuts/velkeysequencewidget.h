/*
 * Records a shortcut from the keyboard and settles clashes before taking it. A click runs
 * captureKeySequence(); when the recording ends, its result goes through setKeySequence() with
 * Validate, where isKeySequenceAvailable() may open dialogs. An agreed reassignment only emits
 * stealShortcut(), so the owner must call applyStealShortcut() before another recording ends,
 * which empties the list of actions to clear.
 */
#ifndef VELKEYSEQUENCEWIDGET_H
#define VELKEYSEQUENCEWIDGET_H

#include "ornel_export.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class VelActionCollection;
class VelKeySequenceWidgetPrivate;

class ORNEL_EXPORT VelKeySequenceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence keySequence READ keySequence WRITE setKeySequence NOTIFY keySequenceChanged USER true)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed)
    Q_PROPERTY(ShortcutTypes checkForConflictsAgainst READ checkForConflictsAgainst WRITE setCheckForConflictsAgainst)
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)
    Q_PROPERTY(bool modifierOnlyAllowed READ modifierOnlyAllowed WRITE setModifierOnlyAllowed)

public:
    enum Validation {
        Validate = 0,
        NoValidate = 1,
    };
    Q_ENUM(Validation)

    enum ShortcutType {
        // Bits, each tested on its own: the default 0x01 | 0x04 gives 0x05, whose 0x02 bit is
        // clear, so standard shortcuts go unchecked until selected.
        None = 0x00,
        LocalShortcuts = 0x01,
        StandardShortcuts = 0x02,
        GlobalShortcuts = 0x04,
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    explicit VelKeySequenceWidget(QWidget *parent = nullptr);
    // Defined in the source file, where the private class is complete, as unique_ptr needs to
    // delete it.
    ~VelKeySequenceWidget() override;

    QKeySequence keySequence() const;

    bool isKeySequenceAvailable(const QKeySequence &seq) const;

    void setCheckActionCollections(const QList<VelActionCollection *> &actionCollections);
    void setCheckForConflictsAgainst(ShortcutTypes types);
    ShortcutTypes checkForConflictsAgainst() const;

    // Kept for the global shortcut columns; nothing reads it.
    void setComponentName(const QString &componentName);

    void setMultiKeyShortcutsAllowed(bool allowed);
    bool multiKeyShortcutsAllowed() const;
    void setModifierlessAllowed(bool allowed);
    bool isModifierlessAllowed() const;
    void setModifierOnlyAllowed(bool allowed);
    bool modifierOnlyAllowed() const;

    void setClearButtonShown(bool show);

public Q_SLOTS:
    void setKeySequence(const QKeySequence &seq, VelKeySequenceWidget::Validation val = NoValidate);
    void clearKeySequence();
    // Gives the recorder the window handle afresh on each call, since the one read at construction
    // may be null or belong to an earlier window.
    void captureKeySequence();
    void applyStealShortcut();

Q_SIGNALS:
    void keySequenceChanged(const QKeySequence &seq);
    void stealShortcut(const QKeySequence &seq, QAction *action);

protected:
    bool event(QEvent *e) override;

private:
    friend class VelKeySequenceWidgetPrivate; // emits the signals from the checks
    std::unique_ptr<VelKeySequenceWidgetPrivate> const d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VelKeySequenceWidget::ShortcutTypes)

#endif
