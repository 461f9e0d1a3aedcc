/*
 * Public side of a shortcut editing widget: callers hand it action collections, choose which kinds
 * of action and whether letter shortcuts are admitted, then save or undo the edits or exchange
 * them with a configuration. The class holds no data of its own beyond d, so the private class can
 * change without altering this layout.
 */
#ifndef VELSHORTCUTSEDITOR_H
#define VELSHORTCUTSEDITOR_H

#include "ornel_export.h"

#include <QWidget>

#include <memory>

class VelActionCollection;
class VelConfigBase;
class VelConfigGroup;
class VelShortcutsEditorPrivate;

class ORNEL_EXPORT VelShortcutsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ActionTypes actionTypes READ actionTypes WRITE setActionTypes NOTIFY actionTypesChanged)

public:
    enum ActionType : unsigned int {
        WidgetAction = 0x01,
        WindowAction = 0x02,
        GlobalAction = 0x04,
        ApplicationAction = 0x08,
        // Every named kind except GlobalAction: 0x01 | 0x02 | 0x08 gives 0x0B.
        LocalAction = WidgetAction | WindowAction | ApplicationAction,
        AllActions = 0xFFFFFFFF,
    };
    Q_DECLARE_FLAGS(ActionTypes, ActionType)
    Q_FLAG(ActionTypes)

    enum LetterShortcuts {
        LetterShortcutsDisallowed = 0,
        LetterShortcutsAllowed,
    };
    Q_ENUM(LetterShortcuts)

    VelShortcutsEditor(VelActionCollection *collection, QWidget *parent, ActionTypes actionTypes = AllActions,
                       LetterShortcuts allowLetterShortcuts = LetterShortcutsAllowed);
    explicit VelShortcutsEditor(QWidget *parent, ActionTypes actionTypes = AllActions,
                                LetterShortcuts allowLetterShortcuts = LetterShortcutsAllowed);
    // Must be defined where VelShortcutsEditorPrivate is complete, since the unique_ptr deletes it
    // there and the type is only forward declared here.
    ~VelShortcutsEditor() override;

    void addCollection(VelActionCollection *collection, const QString &title = QString());
    void clearCollections();

    bool isModified() const;
    bool save();
    void undo();

    ActionTypes actionTypes() const;
    void setActionTypes(ActionTypes actionTypes);

    void importConfiguration(VelConfigBase *config);
    void exportConfiguration(VelConfigBase *config) const;
    bool writeConfiguration(VelConfigGroup *config = nullptr) const;

public Q_SLOTS:
    void allDefault();

Q_SIGNALS:
    void keyChange();
    void actionTypesChanged(VelShortcutsEditor::ActionTypes actionTypes);

private Q_SLOTS:
    void resizeColumns();
    void printShortcuts() const;

private:
    friend class VelShortcutsEditorPrivate; // its handlers emit keyChange()
    std::unique_ptr<VelShortcutsEditorPrivate> const d;
};

// Lets two ActionType values joined with | give ActionTypes instead of a plain integer.
Q_DECLARE_OPERATORS_FOR_FLAGS(VelShortcutsEditor::ActionTypes)

#endif
